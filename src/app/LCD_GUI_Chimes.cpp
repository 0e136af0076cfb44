#include "LCD_GUI.h"

#include "BellPlayer.h"
#include "ChimeSchedule.h"
#include "Clock.h"
#include "SoundServices.h"

#include <QLabel>

void LCD_GUI::Timer1_Timer()
{
    const ChimeStep step = chimeScheduleTick(m_services.clock->now());
    Label1->setText(QString::fromStdString(step.label1Caption));
    if (step.soundId != 0)
        runChimeEntry(step.soundId);
    if (step.redrawHands)
        Command1_Click();
}

void LCD_GUI::runChimeEntry(int16_t soundId)
{
    switch (soundId) {
    case 16:
        FourQuarterhourChime();
        break;
    case 15:
        ThreeQuarterhourChime();
        break;
    case 14:
        HalfhourChime();
        break;
    case 13:
        QuarterhourChime();
        break;
    case 12:
        Bells12();
        break;
    case 11:
        Bells11();
        break;
    case 10:
        Bells10();
        break;
    case 9:
        Bells9();
        break;
    case 8:
        Bells8();
        break;
    case 7:
        Bells7();
        break;
    case 6:
        Bells6();
        break;
    case 5:
        Bells5();
        break;
    case 4:
        Bells4();
        break;
    case 3:
        Bells3();
        break;
    case 2:
        Bells2();
        break;
    case 1:
        Bells1();
        break;
    default:
        break;
    }
}

void LCD_GUI::playBell(int16_t soundId, const QLabel *switchLabel)
{
    // The switch is the label's own visible flag, which holds while the window is hidden.
    ::playBell(*m_services.sound, m_soundLoader, soundId, !switchLabel->isHidden());
}

void LCD_GUI::FourQuarterhourChime()
{
    playBell(16, Label16);
}
void LCD_GUI::ThreeQuarterhourChime()
{
    playBell(15, Label16);
}
void LCD_GUI::HalfhourChime()
{
    playBell(14, Label16);
}
void LCD_GUI::QuarterhourChime()
{
    playBell(13, Label16);
}
void LCD_GUI::Bells12()
{
    playBell(12, Label17);
}
void LCD_GUI::Bells11()
{
    playBell(11, Label17);
}
void LCD_GUI::Bells10()
{
    playBell(10, Label17);
}
void LCD_GUI::Bells9()
{
    playBell(9, Label17);
}
void LCD_GUI::Bells8()
{
    playBell(8, Label17);
}
void LCD_GUI::Bells7()
{
    playBell(7, Label17);
}
void LCD_GUI::Bells6()
{
    playBell(6, Label17);
}
void LCD_GUI::Bells5()
{
    playBell(5, Label17);
}
void LCD_GUI::Bells4()
{
    playBell(4, Label17);
}
void LCD_GUI::Bells3()
{
    playBell(3, Label17);
}
void LCD_GUI::Bells2()
{
    playBell(2, Label17);
}
void LCD_GUI::Bells1()
{
    playBell(1, Label17);
}

namespace {

SoundLabels currentSoundLabels(const QLabel *label15, const QLabel *label16, const QLabel *label17)
{
    SoundLabels labels;
    labels.label15Visible = !label15->isHidden();
    labels.label16Visible = !label16->isHidden();
    labels.label17Visible = !label17->isHidden();
    labels.label15Caption = label15->text().toStdString();
    return labels;
}

} // namespace

void LCD_GUI::SoundsOff_Click()
{
    SoundLabels labels = currentSoundLabels(Label15, Label16, Label17);
    applySoundsOff(m_services.sound->waveOutGetNumDevs(), labels);
    applySoundLabels(labels);
}

void LCD_GUI::SoundsOn_Click()
{
    SoundLabels labels = currentSoundLabels(Label15, Label16, Label17);
    applySoundsOn(m_services.sound->waveOutGetNumDevs(), labels);
    applySoundLabels(labels);
}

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

void LCD_GUI::playBell(int16_t soundId)
{
    ::playBell(*m_services.sound, m_soundLoader, soundId, bellSwitchOn(m_bellSwitches, soundId));
}

void LCD_GUI::FourQuarterhourChime()
{
    playBell(16);
}
void LCD_GUI::ThreeQuarterhourChime()
{
    playBell(15);
}
void LCD_GUI::HalfhourChime()
{
    playBell(14);
}
void LCD_GUI::QuarterhourChime()
{
    playBell(13);
}
void LCD_GUI::Bells12()
{
    playBell(12);
}
void LCD_GUI::Bells11()
{
    playBell(11);
}
void LCD_GUI::Bells10()
{
    playBell(10);
}
void LCD_GUI::Bells9()
{
    playBell(9);
}
void LCD_GUI::Bells8()
{
    playBell(8);
}
void LCD_GUI::Bells7()
{
    playBell(7);
}
void LCD_GUI::Bells6()
{
    playBell(6);
}
void LCD_GUI::Bells5()
{
    playBell(5);
}
void LCD_GUI::Bells4()
{
    playBell(4);
}
void LCD_GUI::Bells3()
{
    playBell(3);
}
void LCD_GUI::Bells2()
{
    playBell(2);
}
void LCD_GUI::Bells1()
{
    playBell(1);
}

void LCD_GUI::SoundsOff_Click()
{
    applySoundsOff(m_services.sound->waveOutGetNumDevs(), m_bellSwitches);
    showBellSwitches();
}

void LCD_GUI::SoundsOn_Click()
{
    applySoundsOn(m_services.sound->waveOutGetNumDevs(), m_bellSwitches);
    showBellSwitches();
}

void LCD_GUI::showBellSwitches()
{
    Label15->setVisible(m_bellSwitches.statusShown);
    Label16->setVisible(m_bellSwitches.chimesOn);
    Label17->setVisible(m_bellSwitches.tollsOn);
    Label15->setText(QString::fromStdString(m_bellSwitches.statusCaption));
}

#include "LCD_GUI.h"

#include "BellPlayer.h"
#include "ChimeSchedule.h"
#include "Clock.h"
#include "SoundServices.h"
#include "SoundTable.h"

#include <QLabel>

void LCD_GUI::Timer1_Timer()
{
    const ChimeStep step = chimeScheduleTick(m_services.clock->now());
    Label1->setText(QString::fromStdString(step.label1Caption));
    if (step.soundId != 0)
        playBell(step.soundId);
    if (step.redrawHands)
        redrawHands();
}

void LCD_GUI::playBell(int16_t soundId)
{
    // The built-in sound table gives each player its switch: the chimes read "Bell Chimes",
    // the tolls "Bell Tolls".
    const BuiltInSound *sound = findBuiltInSound(soundId);
    if (sound == nullptr)
        return;
    const QLabel *switchLabel = sound->soundSwitch == SoundSwitch::Chimes ? Label16 : Label17;
    // The switch is the label's own visible flag, which holds while the window is hidden.
    ::playBell(*m_services.sound, m_soundLoader, soundId, !switchLabel->isHidden());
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

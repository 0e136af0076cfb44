/*
 * Turns clock readings into bells, countdown text and hand redraws, and handles the two sound
 * buttons. The buttons change m_bellSwitches, which playBell consults for each sound and
 * showBellSwitches copies to the labels.
 */
#include "LCD_GUI.h"

#include "BellPlayer.h"
#include "ChimeSchedule.h"
#include "Clock.h"
#include "SoundServices.h"
#include "SoundTable.h"

#include <QLabel>

void LCD_GUI::Timer1_Timer()
{
    // One reading decides the caption, the bell and the redraw, so the three agree within a tick.
    const ChimeStep step = chimeScheduleTick(m_services.clock->now());
    Label1->setText(QString::fromStdString(step.label1Caption));
    // Id 0 means no bell on this tick.
    if (step.soundId != 0)
        playBell(step.soundId);
    if (step.redrawHands)
        redrawHands();
}

void LCD_GUI::playBell(int16_t soundId)
{
    ::playBell(*m_services.sound, m_soundLoader, soundId, bellSwitchOn(m_bellSwitches, soundId));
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

#pragma once

#include "FakeServices.h"
#include "FirstStartLines.h"
#include "LCD_GUI.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

// A main window on fakes in a fresh program folder. The built-in sounds are small stand-in
// RIFF files of one second, so the fake device plays each for one virtual second; soundName
// tells which one a played sound was.
class AppTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        fakes.clock.set(2026, 12, 19, 10, 0, 5);
        fakes.sound.useVirtualTime(fakes.clock);
    }

    LCD_GUI &start()
    {
        gui = std::make_unique<LCD_GUI>(fakes.services());
        gui->setSoundLoader(&stubSound);
        gui->setPopupRunner([this](QMenu *menu) {
            ++popupRuns;
            popupOpenInside = gui->popupOpen();
            if (popupChoice)
                popupChoice(menu);
        });
        gui->Form_Load();
        return *gui;
    }

    // Ticks the system timer n times, moving the clock by the timer's interval first.
    void systemTicks(int count, int intervalMs = 1000)
    {
        for (int tick = 0; tick < count; ++tick) {
            fakes.clock.advanceMs(intervalMs);
            gui->System_Timer();
        }
    }

    // The settings file a first start writes in the test's folder, which holds no MIDI file,
    // with the lines given by number (from 1) replaced.
    static std::string expectedConfig(std::vector<std::pair<int, std::string>> changes = {})
    {
        std::vector<std::string> lines = firstStartLines();
        lines.at(9) = "-1 "; // MidiList: no MIDI file to choose
        for (const auto &[number, text] : changes)
            lines.at(static_cast<size_t>(number - 1)) = text;
        return configFileOf(lines);
    }

    static std::vector<uint8_t> stubSound(int name, const std::string &type);
    static int soundName(const std::vector<uint8_t> &riff);

    FakeServices fakes;
    std::unique_ptr<LCD_GUI> gui;
    int popupRuns = 0;
    bool popupOpenInside = false;
    std::function<void(QMenu *)> popupChoice;
};

// The menu item with the caption, searched through the submenus too; null if none.
QAction *findAction(QMenu *menu, const QString &caption);

"""The dot-matrix panel shows the clock's time once a second while the window is up, and F1/F2
pressed anywhere on the desktop set the level of the lit dots, which is stored at once."""

import re
import time
import unittest

from desktop import (PANEL_HEIGHT, PANEL_LEFT, PANEL_TOP, PANEL_WIDTH, UNLIT_DOT, crop,
                     DesktopTestCase, holds, panel_lines, Program, sample_steps, settings_file,
                     settings_lines, wait_until, window_origin)

FAKE_START = "2026-12-19 10:09:20"
NO_AUTO_HIDE = b"False"             # line 28: the window stays up once shown


class Panel(DesktopTestCase):
    def setUp(self):
        super().setUp()
        self.folder.write("Config.dat", settings_file(settings_lines(l28=NO_AUTO_HIDE)))
        self.program = Program(self.desktop, self.folder, fake_time=FAKE_START)

    def wait_panel_text(self):
        """Waits for the first tick with the window up, which puts text on the panel."""
        wait_until(lambda: panel_lines(self.program.panel())[0].strip(), 10,
                   what="text on the panel")

    def test_the_shown_window_gives_the_fake_time_and_then_the_alarm_time(self):
        window = self.program.hover_icon()
        self.wait_panel_text()
        # Every picture the panel shows over some seven ticks: one round of five phases and more.
        steps = sample_steps(self.program.panel, 7.0)
        seen = [(first - self.program.started, *panel_lines(panel), panel)
                for first, _, panel in steps]

        shot = self.desktop.screenshot("panel-last.png")
        left, top = window_origin(self.desktop, window)
        crop(self.desktop, shot, left + PANEL_LEFT - 4, top + PANEL_TOP - 4, PANEL_WIDTH + 8,
             PANEL_HEIGHT + 8, "panel-last-crop.png")
        times = []
        for elapsed, line1, line2, panel in seen:
            match = re.fullmatch(r"Time:10:09:(\d\d)   ", line1)
            if match:
                second = int(match.group(1))
                # The fake clock started at second 20 and runs in real time.
                self.assertLessEqual(20, second)
                self.assertLessEqual(second, 20 + elapsed + 0.5, f"{line1!r} after {elapsed:.1f} s")
                self.assertEqual(line2.strip(), "")
                times.append((second, panel))
            else:
                # "Alternate showing..." is on at the first start: the alarm time in between.
                self.assertEqual((line1, line2), ("Alarm Time      ", "    Not set     "))
        self.assertGreaterEqual(len({second for second, _ in times}), 2, [s[1] for s in seen])
        self.assertEqual([second for second, _ in times], sorted(second for second, _ in times),
                         "the seconds only go forward")
        self.assertTrue(any(s[1] == "Alarm Time      " for s in seen), "the alarm time in between")
        first, last = times[0], times[-1]
        self.assertNotEqual(first[0], last[0])
        self.assertNotEqual(first[1], last[1], "the panel's pixels must change with the second")
        # Level 0 draws the lit dots black on line 1 (image rows 3 to 25).
        black = sum(first[1].at(x, y) == (0, 0, 0) for x in range(PANEL_WIDTH) for y in range(3, 26))
        self.assertGreater(black, 100)

    def test_f2_pressed_in_another_window_lightens_the_dots_and_stores_the_level(self):
        self.program.wait_docked()
        wait_until(lambda: self.folder.config_lines()[25:26] == [b" 0"], 5, what="Config.dat")
        self.desktop.start_helper("xmessage", "-center", "focus")
        helper = wait_until(lambda: self.desktop.windows(["--onlyvisible", "--class", "xmessage"]),
                            5, what="xmessage")[0]
        self.desktop.run("xdotool", "windowfocus", "--sync", str(helper))
        self.desktop.run("xdotool", "key", "F2")
        wait_until(lambda: self.folder.config_lines()[25] == b" 50", 3, what="line 26 at 50")
        # A second press steps again: each press is taken once, not held.
        self.desktop.run("xdotool", "key", "F2")
        wait_until(lambda: self.folder.config_lines()[25] == b" 100", 3, what="line 26 at 100")
        self.desktop.run("xdotool", "key", "F1")
        wait_until(lambda: self.folder.config_lines()[25] == b" 50", 3, what="line 26 back at 50")
        holds(lambda: self.folder.config_lines()[25] == b" 50", 1.5, what="line 26 at 50")

        # The panel draws its lit dots in that grey.
        self.program.hover_icon()
        self.wait_panel_text()
        panel = self.program.panel()
        self.desktop.screenshot("panel-level-50.png")
        greys = {panel.at(x, y) for x in range(PANEL_WIDTH) for y in range(3, 26)} - {
            UNLIT_DOT, (192, 255, 192)}
        self.assertEqual(greys, {(50, 50, 50)})


if __name__ == "__main__":
    unittest.main()

"""The dot-matrix panel shows the clock's time once a second while the window is up, and F1/F2
pressed anywhere on the desktop set the level of the lit dots, which is stored at once."""

import re
import time
import unittest

from desktop import (PANEL_HEIGHT, PANEL_LEFT, PANEL_TOP, PANEL_WIDTH, crop, DesktopTestCase,
                     panel_lines, panel_raster, Program, wait_until, window_origin)

FAKE_START = "2026-12-19 10:09:20"


class Panel(DesktopTestCase):
    def setUp(self):
        super().setUp()
        self.program = Program(self.desktop, self.folder, fake_time=FAKE_START)

    def test_the_shown_window_gives_the_fake_time_and_then_the_alarm_time(self):
        window = self.program.hover_icon()
        time.sleep(1.2)   # the panel text is set by the first tick with the window up
        seen = []   # (seconds since start, line 1, line 2, panel pixels)
        for index in range(12):
            time.sleep(0.45)
            self.program.hover_icon()   # pointer events from the icon hold off the auto-hide
            shot = self.desktop.screenshot(f"panel-{index:02}.png")
            panel = panel_raster(self.desktop, self.program, shot)
            seen.append((time.monotonic() - self.program.started, *panel_lines(panel), panel))

        left, top = window_origin(self.desktop, window)
        crop(self.desktop, shot, left + PANEL_LEFT - 4, top + PANEL_TOP - 4, PANEL_WIDTH + 8,
             PANEL_HEIGHT + 8, "panel-last.png")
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
        time.sleep(1.5)
        self.assertEqual(self.folder.config_lines()[25], b" 50")

        # The panel draws its lit dots in that grey.
        self.program.hover_icon()
        time.sleep(1.2)
        panel = panel_raster(self.desktop, self.program, self.desktop.screenshot("panel-level-50.png"))
        greys = {panel.at(x, y) for x in range(PANEL_WIDTH) for y in range(3, 26)} - {
            (0, 255, 0), (192, 255, 192)}
        self.assertEqual(greys, {(50, 50, 50)})


if __name__ == "__main__":
    unittest.main()

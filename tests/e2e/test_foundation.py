"""The program starts into the tray, shows its window from the icon, keeps to one instance and
exits from the menu or the face's "Exit" button."""

import os
import re
import unittest

from desktop import (SCREEN_HEIGHT, SCREEN_WIDTH, WINDOW_HEIGHT, WINDOW_WIDTH, DesktopTestCase,
                     holds, panel_lines, Program, wait_until)


class Foundation(DesktopTestCase):
    def setUp(self):
        super().setUp()
        self.program = Program(self.desktop, self.folder)

    def test_starts_docked_with_the_window_hidden_and_shows_it_from_the_icon(self):
        self.program.wait_docked()
        # The settings file is written once the start-up has run; the window stays down
        # through it and the ticks after.
        wait_until(lambda: os.path.exists(self.folder.file("Config.dat")), 10, what="Config.dat")
        holds(lambda: self.program.main_window() is None, 1.5,
              what="the window hidden at start")

        window = self.program.hover_icon(strict=True)
        x, y, width, height = self.desktop.geometry(window)
        self.assertEqual((width, height), (WINDOW_WIDTH, WINDOW_HEIGHT))
        self.assertEqual(x, SCREEN_WIDTH - WINDOW_WIDTH)
        self.assertEqual(y, SCREEN_HEIGHT - WINDOW_HEIGHT - 50)
        wait_until(lambda: re.fullmatch(r"Time:\d\d:\d\d:\d\d   |Alarm Time      ",
                                        panel_lines(self.program.panel())[0]),
                   10, what="the panel's first text")
        self.desktop.screenshot("foundation-window.png")

    def test_a_second_start_ends_at_once_and_leaves_one_icon(self):
        first_icon = self.program.wait_docked()
        second = Program(self.desktop, self.folder)
        try:
            self.assertEqual(second.wait_exit(10), 0)
        finally:
            second.stop()
        self.assertEqual(self.program.tray_icon(), first_icon)
        self.assertIsNone(self.program.process.poll())

    def test_exit_from_the_menu_ends_the_program_and_removes_the_icon(self):
        self.program.wait_docked()
        self.assertFalse(self.desktop.tray_is_empty())
        self.program.open_menu()
        self.desktop.screenshot("foundation-menu.png")
        # The last item is "Exit...": Up from no selection wraps to it.
        self.program.menu_keys("Up", "Return")
        self.assertEqual(self.program.wait_exit(10), 0)
        wait_until(self.desktop.tray_is_empty, 10, what="the tray to lose the icon")

    def test_the_exit_button_ends_the_program_and_removes_the_icon(self):
        self.program.hover_icon()
        self.assertFalse(self.desktop.tray_is_empty())
        # "Exit" sits at 4560, 960 twips, 1215 x 495: its middle is at about (344, 80) pixels.
        self.program.click_window(344, 80)
        self.assertEqual(self.program.wait_exit(10), 0)
        wait_until(self.desktop.tray_is_empty, 10, what="the tray to lose the icon")


if __name__ == "__main__":
    unittest.main()

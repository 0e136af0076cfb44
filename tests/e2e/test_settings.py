"""The settings file beside the program: written whole at the first start, read back at the next
one, rewritten by the menu's switches; and the general settings dialog from the tray menu."""

import os
import unittest

from desktop import (FIRST_START_LINES, crop, DesktopTestCase, holds, Program, settings_file,
                     wait_until)

LIGHT_GREY = (192, 192, 192)


class Settings(DesktopTestCase):
    def start(self):
        self.program = Program(self.desktop, self.folder)
        self.program.wait_docked()

    def settings(self):
        path = self.folder.file("Config.dat")
        return self.folder.read("Config.dat") if os.path.exists(path) else None

    def test_a_first_start_writes_the_default_file(self):
        self.assertFalse(os.path.exists(self.folder.file("Config.dat")))
        self.start()
        written = wait_until(self.settings, 5, what="Config.dat")
        self.assertEqual(written, settings_file(FIRST_START_LINES))

    def test_a_file_edited_by_hand_survives_a_restart_and_a_rewrite(self):
        self.start()
        wait_until(self.settings, 5, what="Config.dat")
        self.program.stop()

        edited = list(FIRST_START_LINES)
        edited[5] = b" 10 "                  # SnoozeTime
        edited[8] = b" 0 "                   # PlayMidis
        edited[10], edited[11] = b"False", b"True"   # 12-hour mode
        edited[14] = b" 0 "                  # ClearOnStart off keeps the alarm below
        edited[15:25] = [b" 0 ", b"24", b"12", b"26", b"05", b"30", b"07", b"True", b"False",
                         b" Caf\xe9 at seven "]  # Latin-1, blanks at both ends
        edited[25] = b" 100"                 # LCDDotLevel
        self.folder.write("Config.dat", settings_file(edited))
        written = os.stat(self.folder.file("Config.dat")).st_ino

        # A rewrite replaces the file, so even one with the same bytes shows as a new inode.
        self.start()
        holds(lambda: os.stat(self.folder.file("Config.dat")).st_ino == written, 1.5,
              what="with ClearOnStart off, the file not rewritten")
        self.assertEqual(self.settings(), settings_file(edited))

        # "Auto Hide" is the fourth item from the top; flipping it rewrites every line.
        self.program.open_menu()
        self.program.menu_keys("Down", "Down", "Down", "Down", "Return")
        wait_until(lambda: self.settings() != settings_file(edited), 5, what="the rewrite")
        rewritten = self.settings().split(b"\r\n")
        self.assertEqual(rewritten[-1], b"", "the last line ends with CR LF")
        self.assertEqual(rewritten[:-1], edited[:27] + [b"False"])

    def test_the_general_settings_dialog_opens_from_the_tray_menu(self):
        self.start()
        self.program.open_menu()
        self.program.menu_keys("Down", "Right", "Return")    # Settings > General
        dialog = wait_until(lambda: self.desktop.windows(["--onlyvisible", "--name", "^ Settings...$"]),
                            5, what="the dialog")[0]
        # The client area is 3375 x 5340 twips at 45, 315 twips from the screen's top-left.
        self.assertEqual(self.desktop.geometry(dialog), (3, 21, 225, 356))
        # Light grey around the controls, once the dialog has drawn itself.
        wait_until(lambda: self.desktop.grab(5, 340, 1, 1).at(0, 0) == LIGHT_GREY, 10,
                   what="the dialog drawn")
        shot = self.desktop.screenshot("settings-screen.png")
        crop(self.desktop, shot, 0, 0, 240, 390, "settings-dialog.png")


if __name__ == "__main__":
    unittest.main()

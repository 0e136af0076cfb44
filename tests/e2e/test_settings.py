"""The settings file beside the program: written whole at the first start, read back at the next
one, rewritten by the menu's switches; and the general settings dialog from the tray menu."""

import os
import time
import unittest

from desktop import crop, DesktopTestCase, Program, raster, settings_file, wait_until

# What a first start writes, line by line, with one MIDI file in the folder.
FIRST_START = [
    b" 1 ", b" 1 ", b" 1 ", b" 1 ", b" 1 ", b" 300 ", b" 1 ", b" 59 ", b" 1 ", b" 0 ",
    b"True", b"False", b" 0 ", b" 0 ", b" 1 ",
    b" 0 ", b"", b"", b"", b"", b"", b"", b"False", b"True", b"",
    b" 0", b"True", b"True",
]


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
        self.assertEqual(written, settings_file(FIRST_START))

    def test_a_file_edited_by_hand_survives_a_restart_and_a_rewrite(self):
        self.start()
        wait_until(self.settings, 5, what="Config.dat")
        self.program.stop()

        edited = list(FIRST_START)
        edited[5] = b" 10 "                  # SnoozeTime
        edited[8] = b" 0 "                   # PlayMidis
        edited[10], edited[11] = b"False", b"True"   # 12-hour mode
        edited[14] = b" 0 "                  # ClearOnStart off keeps the alarm below
        edited[15:25] = [b" 0 ", b"24", b"12", b"26", b"05", b"30", b"07", b"True", b"False",
                         b" Caf\xe9 at seven "]  # Latin-1, blanks at both ends
        edited[25] = b" 100"                 # LCDDotLevel
        self.folder.write("Config.dat", settings_file(edited))

        self.start()
        time.sleep(1.5)
        self.assertEqual(self.settings(), settings_file(edited),
                         "with ClearOnStart off a start must not rewrite the file")

        # "Auto Hide" is the fourth item from the top; flipping it rewrites every line.
        self.program.open_menu()
        self.desktop.key("Down", "Down", "Down", "Down", "Return")
        wait_until(lambda: self.settings() != settings_file(edited), 5, what="the rewrite")
        rewritten = self.settings().split(b"\r\n")
        self.assertEqual(rewritten[-1], b"", "the last line ends with CR LF")
        self.assertEqual(rewritten[:-1], edited[:27] + [b"False"])

    def test_the_general_settings_dialog_opens_from_the_tray_menu(self):
        self.start()
        self.program.open_menu()
        self.desktop.key("Down", "Right")    # Settings > General
        time.sleep(0.3)
        self.desktop.key("Return")
        dialog = wait_until(lambda: self.desktop.windows(["--onlyvisible", "--name", "^ Settings...$"]),
                            5, what="the dialog")[0]
        # The client area is 3375 x 5340 twips at 45, 315 twips from the screen's top-left.
        self.assertEqual(self.desktop.geometry(dialog), (3, 21, 225, 356))
        time.sleep(0.5)
        shot = self.desktop.screenshot("settings-screen.png")
        crop(self.desktop, shot, 0, 0, 240, 390, "settings-dialog.png")
        # Light grey around the controls.
        self.assertEqual(raster(self.desktop, shot, 5, 340, 1, 1).at(0, 0), (192, 192, 192))


if __name__ == "__main__":
    unittest.main()

"""The alarm, set by typing into its dialogs: at its time the window comes up over everything,
the panel scrolls the message above a blinking "     Alarm!", the MIDI tune plays, and a double
click on the panel ends it all. A bad time is refused with an "Error" box, and an alarm due while
the bells toll midnight still rings."""

import os
import time
import unittest

from desktop import (ARTIFACT_DIR, BLOCK_FRAMES, FRAME_BYTES, PANEL_HEIGHT, PANEL_LEFT, PANEL_TOP,
                     PANEL_WIDTH, AudioCapture, crop, DesktopTestCase, loud_blocks, panel_lines,
                     panel_raster, Program, settings_file, settings_lines, wait_until, window_origin)

SET_ALARM_OK = (244, 145)           # on the screen: the dialogs sit at its top-left corner
SET_MESSAGE_OK = (244, 121)
SOUNDS_ON = (752, 56)               # within the main window
PANEL_MIDDLE = (540, 62)
MESSAGE = "Wake up, Belfry"
FLASH = "     Alarm!"
TEN_SECOND_LIMIT = b" 9 "           # the limit is the position plus one


def flash_or_blank(line2):
    """Line 2 while ringing: blank, or "     Alarm!" behind the top line's text, whose start
    falls off the left when the scrolled text is shorter than the line."""
    return line2.rstrip() == "" or (line2 == line2.rstrip().ljust(16) and
                                    FLASH.endswith(line2.rstrip()) and "!" in line2)


class Alarm(DesktopTestCase):
    folder_keep = ("LCDROM.bin", "Ode to Joy.mid")  # no start-up tune

    def setUp(self):
        super().setUp()
        self.capture = None

    def tearDown(self):
        if self.capture:
            self.capture.running = False
        super().tearDown()

    def start(self, fake_time, lines, **audio):
        self.folder.write("Config.dat", settings_file(lines))
        if audio.get("audio") == "disk":
            audio["audio_file"] = self.folder.file("audio.raw")
            self.capture = AudioCapture(audio["audio_file"])
            self.capture.start()
        self.program = Program(self.desktop, self.folder, fake_time=fake_time, **audio)
        self.program.wait_docked()

    def since_start(self):
        return time.monotonic() - self.program.started

    def visible_named(self, title):
        return self.desktop.windows(["--onlyvisible", "--name", f"^{title}$"])

    def open_dialog(self, keys, title):
        self.program.open_menu()
        self.desktop.key(*keys)
        time.sleep(0.3)
        self.desktop.key("Return")
        dialog = wait_until(lambda: self.visible_named(title), 5, what=title)[0]
        self.desktop.run("xdotool", "windowfocus", "--sync", str(dialog))
        time.sleep(0.3)
        return dialog

    def type_fields(self, *texts):
        for index, text in enumerate(texts):
            if index:
                self.desktop.key("Tab")
            self.desktop.type_text(text)

    def set_alarm_time(self, *fields, daily=False):
        """Types day, month, year, hours, minutes, seconds (the focus order) and presses OK."""
        dialog = self.open_dialog(["Down", "Down", "Right"], " Set Alarm")
        self.type_fields(*fields)
        if daily:
            self.desktop.key("Tab", "space")   # past the AM/PM pair, disabled in 24-hour mode
        self.desktop.mouse_to(*SET_ALARM_OK)
        self.desktop.click()
        return dialog

    def ringing_panels(self, name, enough, timeout=5.0):
        """The panel's two lines, read from screenshots taken while it rings, until enough has
        been seen; the first screenshot with a whole "     Alarm!" is kept as name.png."""
        readings, kept = [], False
        deadline = time.monotonic() + timeout
        while not enough(readings) and time.monotonic() < deadline:
            shot = self.desktop.screenshot(f"{name}-last.png")
            readings.append(panel_lines(panel_raster(self.desktop, self.program, shot)))
            if not kept and readings[-1][1] == FLASH.ljust(16) and readings[-1][0].strip():
                kept = True
                left, top = window_origin(self.desktop, self.program.main_window())
                os.replace(shot, os.path.join(ARTIFACT_DIR, f"{name}.png"))
                crop(self.desktop, os.path.join(ARTIFACT_DIR, f"{name}.png"),
                     left + PANEL_LEFT - 4, top + PANEL_TOP - 4, PANEL_WIDTH + 8,
                     PANEL_HEIGHT + 8, f"{name}-panel.png")
        return readings

    def test_a_typed_alarm_rings_with_message_and_music_until_a_double_click(self):
        self.start("2026-12-19 07:29:40", settings_lines(l8=TEN_SECOND_LIMIT), audio="disk")
        due = self.program.started + 20.0
        dialog = self.set_alarm_time("19", "12", "26", "07", "30", "00")
        wait_until(lambda: dialog not in self.visible_named(" Set Alarm") and
                   self.folder.config_lines()[16:22] == [b"19", b"12", b"26", b"00", b"30", b"07"],
                   5, what="the alarm time stored")
        self.open_dialog(["Down", "Down", "Right", "Down"], " Set Message")
        self.desktop.type_text(MESSAGE)
        self.desktop.mouse_to(*SET_MESSAGE_OK)
        self.desktop.click()
        wait_until(lambda: self.folder.config_lines()[24] == MESSAGE.encode(), 5,
                   what="the message stored")
        # Something of another program lies over the window's place; the alarm must come above it.
        self.desktop.start_helper("xmessage", "-geometry", "700x300+1150+150", "cover")
        # The right clicks on the icon showed the window; it hides itself eight ticks later.
        wait_until(lambda: self.program.main_window() is None, due - time.monotonic() - 0.3,
                   what="the window hidden before the alarm")

        wait_until(self.program.main_window, 20, what="the ringing window")
        shown = time.monotonic() - due
        self.assertTrue(-0.2 < shown < 1.5, f"the window came up {shown:.2f} s after 07:30:00")
        time.sleep(1.5)     # the steps come every 250 ms from the second tick on
        def blinks_and_moves(seen):
            # Screenshots come at their own pace, not in step with the 250 ms blink, so any
            # showing of the alarm line counts, whole or with its start fallen off the left.
            shown = {line2.strip() != "" for _, line2 in seen}
            return (shown == {True, False} and
                    len({line1 for line1, _ in seen}) > 3 and
                    any(len(line1.strip()) >= 8 for line1, _ in seen))
        readings = self.ringing_panels("alarm-ringing", blinks_and_moves, timeout=6.0)
        self.assertTrue(blinks_and_moves(readings), readings)
        whole = " " * 16 + MESSAGE + " " * 16
        for line1, line2 in readings:
            self.assertIn(line1, whole, "the top line shows a part of the scrolling message")
            self.assertTrue(flash_or_blank(line2), line2)

        self.program.click_window(*PANEL_MIDDLE, repeat=2)
        stopped = time.monotonic()
        wait_until(lambda: self.program.main_window() is None, 2, what="the window to hide")
        self.assertLess(stopped - due, 9, "the double click, not the ten-second limit, stopped it")
        # Still within its due minute, the alarm rings again on a later tick.
        wait_until(self.program.main_window, 3, what="the ringing to start again")
        again = time.monotonic()
        time.sleep(1.0)

        loud = loud_blocks(self.folder.read("audio.raw"))
        self.assertTrue(loud, "the alarm music was not heard")
        def written(block):
            return self.capture.written_by((block + 1) * BLOCK_FRAMES * FRAME_BYTES - 1)
        first = written(loud[0]) - due
        silences = [(written(a), (b - a) / 100) for a, b in zip(loud, loud[1:]) if b - a > 20]
        print(f"\nalarm music: first sound {first:.2f} s after 07:30:00; silences (start after "
              f"the double click, length): {[(round(t - stopped, 2), s) for t, s in silences]}; "
              f"rang again {again - stopped:.2f} s after it")
        self.assertTrue(-0.1 < first < 2.5, "the music starts with the ringing, not before")
        self.assertEqual(len(silences), 1, "one silence, from the double click to the new ringing")
        start, _ = silences[0]
        self.assertTrue(-0.3 < start - stopped < 0.6, "the music stops with the double click")
        self.assertGreater(written(loud[-1]), again, "and plays again with the new ringing")

    def test_an_hour_of_24_is_refused_with_an_error_box(self):
        self.start("2026-12-19 07:29:45", settings_lines())
        stored = self.folder.read("Config.dat")
        dialog = self.set_alarm_time("", "", "", "24", "00", "00", daily=True)
        error = wait_until(lambda: self.visible_named("Error"), 5, what="the Error box")[0]
        time.sleep(0.5)
        shot = self.desktop.screenshot("alarm-error.png")
        x, y, width, height = self.desktop.geometry(error)
        crop(self.desktop, shot, x, y, width, height, "alarm-error-box.png")
        self.assertIn(dialog, self.visible_named(" Set Alarm"),
                        "the dialog stays open after a refusal")
        self.assertEqual(self.folder.read("Config.dat"), stored, "a refusal writes nothing")

    def test_an_alarm_due_while_midnight_tolls_still_rings(self):
        daily_at_twenty_past = settings_lines(l8=TEN_SECOND_LIMIT, l15=b" 0 ", l16=b" 1 ",
                                              l20=b"20", l21=b"00", l22=b"00", l24=b"False",
                                              l25=b"Midnight bell")
        self.start("2026-12-19 23:59:50", daily_at_twenty_past, audio="dummy")
        self.program.hover_icon()
        self.program.click_window(*SOUNDS_ON)
        self.assertLess(self.since_start(), 8, "the bells must be on before 23:59:59")
        # The window hides itself eight ticks after the pointer left the icon.
        wait_until(lambda: self.program.main_window() is None, 12, what="the auto-hide")
        self.assertLess(self.since_start(), 29)

        wait_until(self.program.main_window, 33 - self.since_start(), what="the ringing window")
        shown = self.since_start() - 30.0
        print(f"\nalarm under the toll: the window came up {shown:.2f} s after 00:00:20")
        self.assertTrue(-0.2 < shown < 1.5, f"the window came up {shown:.2f} s after 00:00:20")
        time.sleep(1.5)
        readings = self.ringing_panels("alarm-toll", lambda seen: len(seen) >= 6)
        whole = " " * 16 + "Midnight bell" + " " * 16
        self.assertTrue(all(line1 in whole and flash_or_blank(line2) for line1, line2 in readings),
                        readings)
        self.assertTrue(any(line1.strip() for line1, _ in readings), "the message scrolls")
        # The twelve strokes go on to about 00:01:05; the ten-second limit ends the ringing.
        wait_until(lambda: self.program.main_window() is None, 12, what="the limit to end it")
        ended = self.since_start() - 30.0
        self.assertTrue(9.5 < ended < 12, f"the ringing ended {ended:.2f} s after it began")


if __name__ == "__main__":
    unittest.main()

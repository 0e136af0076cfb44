"""The alarm, set by typing into its dialogs: at its time the window comes up over everything,
the panel scrolls the message above a blinking "     Alarm!", the MIDI tune plays, and a double
click on the panel ends it all. A bad time is refused with an "Error" box, and an alarm due while
the bells toll midnight still rings."""

import datetime
import os
import time
import unittest

from desktop import (BLOCK_FRAMES, FRAME_BYTES, PANEL_HEIGHT, PANEL_LEFT, PANEL_TOP, PANEL_WIDTH,
                     AudioCapture, crop, DesktopTestCase, loud_blocks, panel_lines, Program,
                     sample_steps, settings_file, settings_lines, wait_until, window_origin)

SET_ALARM_OK = (244, 145)           # on the screen: the dialogs sit at its top-left corner
SET_MESSAGE_OK = (244, 121)
SOUNDS_ON = (752, 56)               # within the main window
PANEL_MIDDLE = (540, 62)
MESSAGE = "Wake up, Belfry"
FLASH = "     Alarm!"
TEN_SECOND_LIMIT = b" 9 "           # the limit is the position plus one
# Ten seconds are 40 steps of 250 ms; the 40th ends the ringing, and the window goes down
# before that step's drawing reaches the screen, so 39 are seen.
STEPS_SEEN_IN_TEN_SECONDS = 39
STEP_SECONDS = 0.25
# A pause of the test's own sampling longer than this may hide a whole step of the program.
SAMPLING_PAUSE = 0.1


def flash_or_blank(line2):
    """Line 2 while ringing: blank, or "     Alarm!" behind the top line's text, whose start
    falls off the left when the scrolled text is shorter than the line."""
    return line2.rstrip() == "" or (line2 == line2.rstrip().ljust(16) and
                                    FLASH.endswith(line2.rstrip()) and "!" in line2)


class RingingSteps:
    """The steps of a ringing panel, read from grabs taken about every 10 ms: each step is
    (first seen, last seen, scroll position, line 2). The scroll position is the 0-based start
    of the top line within 16 blanks and the message, which the top line's text tells exactly,
    since no two positions show the same text."""

    def __init__(self, message, grabbed):
        self.track = " " * 16 + message
        whole = self.track + " " * 16
        self.steps, self.readings = [], []
        for first, last, panel in grabbed:
            line1, line2 = panel_lines(panel)
            self.readings.append((line1, line2))
            ringing = line1 in whole and flash_or_blank(line2)
            if not ringing and not self.steps:
                continue        # the window came up before its first ringing drawing
            if not ringing:
                break           # the ringing is over; what is left is no longer the panel
            self.steps.append((first, last, whole.index(line1), line2))

    def alarm_line(self, position):
        """Line 2 with the alarm line on: "     Alarm!" moves left by as much as the scrolled
        text falls short of the line."""
        shift = max(0, 16 - (len(self.track) - position))
        return FLASH[shift:].ljust(16)

    def check(self, test):
        """Each step moves the scroll on by one and turns the alarm line on or off. Where the
        sampling paused for longer than a step could last, the scroll tells how many steps
        went by unseen, and the alarm line must have turned that many times. Returns the
        steps' numbers, counted from the first seen one."""
        test.assertGreater(len(self.steps), 1, self.readings)
        numbers = [0]
        for (_, seen_last, before, _), (seen_first, _, after, _) in zip(self.steps,
                                                                        self.steps[1:]):
            move = (after - before) % len(self.track)
            if seen_first - seen_last < SAMPLING_PAUSE:
                test.assertEqual(move, 1, f"a step from {before} to {after}: {self.readings}")
            test.assertGreater(move, 0, self.readings)
            numbers.append(numbers[-1] + move)
        # Whether the alarm line is on at the first step, from the first step that can tell.
        telling = [(number, line2 != " " * 16)
                   for number, (_, _, position, line2) in zip(numbers, self.steps)
                   if self.alarm_line(position).strip()]
        test.assertTrue(telling, self.readings)
        on_at_first = telling[0][1] != (telling[0][0] % 2 == 1)
        for number, (_, _, position, line2) in zip(numbers, self.steps):
            on = on_at_first != (number % 2 == 1)
            test.assertEqual(line2, self.alarm_line(position) if on else " " * 16,
                             f"step {number}: the alarm line must turn at each step: "
                             f"{self.readings}")
        return numbers

    def count(self, test):
        """How many steps the ringing made, the first seen one's included: the first step
        moves the scroll from the start to position 1."""
        return self.steps[0][2] + self.check(test)[-1]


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

    def visible_named(self, title):
        return self.desktop.windows(["--onlyvisible", "--name", f"^{title}$"])

    def open_dialog(self, keys, title):
        self.program.open_menu()
        self.program.menu_keys(*keys, "Return")
        dialog = wait_until(lambda: self.visible_named(title), 10, what=title)[0]
        # Keys typed from here on go to the dialog, in order.
        self.desktop.run("xdotool", "windowfocus", "--sync", str(dialog))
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

    def wait_ringing_window(self, due):
        """Waits for the window to come up for the alarm, and checks it came with its time."""
        wait_until(lambda: self.program.window_up(), due - time.monotonic() + 20, interval=0.01,
                   what="the ringing window")
        return time.monotonic() - due

    def panel_grabber(self):
        left, top = window_origin(self.desktop, wait_until(self.program.main_window, 5,
                                                           what="the main window"))
        return lambda: self.desktop.grab(left + PANEL_LEFT, top + PANEL_TOP, PANEL_WIDTH,
                                         PANEL_HEIGHT)

    def keep_picture(self, name):
        shot = self.desktop.screenshot(f"{name}.png")
        left, top = window_origin(self.desktop, self.program.main_window())
        crop(self.desktop, shot, left + PANEL_LEFT - 4, top + PANEL_TOP - 4, PANEL_WIDTH + 8,
             PANEL_HEIGHT + 8, f"{name}-panel.png")

    def panel_time(self):
        """The clock's time as the panel shows it next, "HH:MM:SS"."""
        def shown():
            line1 = panel_lines(self.program.panel())[0]
            return line1.startswith("Time:") and line1[5:13]
        return wait_until(shown, 10, what="the time on the panel")

    def test_a_typed_alarm_rings_with_message_and_music_until_a_double_click(self):
        self.start("2026-12-19 07:29:30", settings_lines(l8=TEN_SECOND_LIMIT), audio="disk")
        self.open_dialog(["Down", "Down", "Right", "Down"], " Set Message")
        self.desktop.type_text(MESSAGE)
        self.desktop.mouse_to(*SET_MESSAGE_OK)
        self.desktop.click()
        wait_until(lambda: self.folder.config_lines()[24] == MESSAGE.encode(), 10,
                   what="the message stored")

        # The alarm is due well after the window, shown by the right clicks on the icon, has
        # hidden itself again eight ticks after the last one.
        due_time = (self.program.fake_now() + datetime.timedelta(seconds=18)).replace(microsecond=0)
        due = self.program.at_fake(due_time)
        fields = [f"{value:02}" for value in (due_time.day, due_time.month, due_time.year % 100,
                                             due_time.hour, due_time.minute, due_time.second)]
        dialog = self.set_alarm_time(*fields)
        stored = [fields[0], fields[1], fields[2], fields[5], fields[4], fields[3]]
        wait_until(lambda: dialog not in self.visible_named(" Set Alarm") and
                   self.folder.config_lines()[16:22] == [field.encode() for field in stored],
                   10, what="the alarm time stored")
        # Something of another program lies over the window's place; the alarm must come above it.
        self.desktop.start_helper("xmessage", "-geometry", "700x300+1150+150", "cover")
        wait_until(lambda: not self.program.window_up(), due - time.monotonic() - 0.3,
                   what="the window hidden before the alarm")

        shown = self.wait_ringing_window(due)
        self.assertTrue(-0.2 < shown < 1.5, f"the window came up {shown:.2f} s after the alarm time")
        ringing = RingingSteps(MESSAGE, sample_steps(self.panel_grabber(), 3.0))
        self.keep_picture("alarm-ringing")
        ringing.check(self)
        self.assertEqual({line2.strip() != "" for *_, line2 in ringing.steps}, {True, False},
                         "it blinks")

        self.program.click_window(*PANEL_MIDDLE, repeat=2)
        stopped = time.monotonic()
        wait_until(lambda: not self.program.window_up(), 5, interval=0.01,
                   what="the window to hide")
        self.assertLess(stopped - due, 9, "the double click, not the ten-second limit, stopped it")
        # Still within its due minute, the alarm rings again on a later tick.
        wait_until(self.program.window_up, 10, interval=0.01, what="the ringing to start again")
        again = time.monotonic()

        def written(block):
            return self.capture.written_by((block + 1) * BLOCK_FRAMES * FRAME_BYTES - 1)
        def heard_again():
            loud = loud_blocks(self.folder.read("audio.raw"))
            last = written(loud[-1]) if loud else None
            return loud if last is not None and last > again else None
        loud = wait_until(heard_again, 10, interval=0.2, what="the music with the new ringing")
        first = written(loud[0]) - due
        silences = [(written(a), (b - a) / 100) for a, b in zip(loud, loud[1:]) if b - a > 20]
        print(f"\nalarm music: first sound {first:.2f} s after the alarm time; silences (start "
              f"after the double click, length): {[(round(t - stopped, 2), s) for t, s in silences]}"
              f"; rang again {again - stopped:.2f} s after it")
        self.assertTrue(-0.1 < first < 2.5, "the music starts with the ringing, not before")
        self.assertEqual(len(silences), 1, "one silence, from the double click to the new ringing")
        start, _ = silences[0]
        self.assertTrue(-0.3 < start - stopped < 0.6, "the music stops with the double click")

    def test_an_hour_of_24_is_refused_with_an_error_box(self):
        self.start("2026-12-19 07:29:45", settings_lines())
        stored = self.folder.read("Config.dat")
        dialog = self.set_alarm_time("", "", "", "24", "00", "00", daily=True)
        error = wait_until(lambda: self.visible_named("Error"), 10, what="the Error box")[0]
        x, y, width, height = self.desktop.geometry(error)
        self.desktop.wait_drawn(x, y, width, height)
        shot = self.desktop.screenshot("alarm-error.png")
        crop(self.desktop, shot, x, y, width, height, "alarm-error-box.png")
        self.assertIn(dialog, self.visible_named(" Set Alarm"),
                        "the dialog stays open after a refusal")
        self.assertEqual(self.folder.read("Config.dat"), stored, "a refusal writes nothing")

    def test_an_alarm_due_while_midnight_tolls_still_rings(self):
        daily_at_five_past = settings_lines(l8=TEN_SECOND_LIMIT, l15=b" 0 ", l16=b" 1 ",
                                            l20=b"05", l21=b"00", l22=b"00", l24=b"False",
                                            l25=b"Midnight bell")
        self.start("2026-12-19 23:59:40", daily_at_five_past, audio="dummy")
        due = self.program.at_fake(datetime.datetime(2026, 12, 20, 0, 0, 5))
        self.program.hover_icon()
        self.program.click_window(*SOUNDS_ON)
        self.assertLess(self.panel_time(), "23:59:59", "the bells must be on before the toll")
        # The window hides itself eight ticks after the pointer left the icon.
        wait_until(lambda: not self.program.window_up(), 15, what="the auto-hide")
        self.assertLess(time.monotonic(), due - 1, "the window must be down before the alarm")

        shown = self.wait_ringing_window(due)
        print(f"\nalarm under the toll: the window came up {shown:.2f} s after 00:00:05")
        self.assertTrue(-0.2 < shown < 1.5, f"the window came up {shown:.2f} s after 00:00:05")
        # The twelve strokes go on to about 00:01:05; the ten-second limit ends the ringing.
        ringing = RingingSteps("Midnight bell", sample_steps(
            self.panel_grabber(), 30.0, until=lambda steps: not self.program.window_up()))
        wait_until(lambda: not self.program.window_up(), 5, what="the limit to end it")
        self.assertEqual(ringing.count(self), STEPS_SEEN_IN_TEN_SECONDS, ringing.readings)
        lasted = ringing.steps[-1][0] - ringing.steps[0][0]
        self.assertGreater(lasted, (STEPS_SEEN_IN_TEN_SECONDS - ringing.steps[0][2] - 0.5) *
                           STEP_SECONDS, "steps come no faster than every 250 ms")


if __name__ == "__main__":
    unittest.main()

"""The bells, heard through SDL's disk audio driver: once switched on, the quarter chime sounds
one second before the quarter, for about 15 s, while the clock goes on ticking."""

import datetime
import re
import time
import unittest

from desktop import (BLOCK_FRAMES, FRAME_BYTES, RATE, AudioCapture, DesktopTestCase, loud_blocks,
                     panel_lines, Program, sample_steps, settings_file, settings_lines,
                     wait_until)

FAKE_START = "2026-12-19 10:14:47"
WINDOW_OPENS = datetime.datetime(2026, 12, 19, 10, 14, 59)  # the quarter chime's second
SOUNDS_ON = (752, 56)               # the middle of "Vellmark Sounds On"


class Bells(DesktopTestCase):
    folder_keep = ("LCDROM.bin", "Ode to Joy.mid")  # no start-up tune

    def setUp(self):
        super().setUp()
        self.audio = self.folder.file("audio.raw")
        self.growth = AudioCapture(self.audio)
        self.growth.start()
        # Without the auto-hide the window stays up from the first hover to the end.
        self.folder.write("Config.dat", settings_file(settings_lines(l28=b"False")))
        self.program = Program(self.desktop, self.folder, fake_time=FAKE_START, audio="disk",
                               audio_file=self.audio)

    def tearDown(self):
        self.growth.running = False
        super().tearDown()

    def test_the_quarter_chime_sounds_for_fifteen_seconds_while_the_panel_ticks_on(self):
        self.program.hover_icon()
        self.program.click_window(*SOUNDS_ON)
        # The time the panel shows after the click tells that the bells were on in time.
        def panel_time():
            match = re.fullmatch(r"Time:(10:1\d:\d\d)   ", panel_lines(self.program.panel())[0])
            return match and match.group(1)
        self.assertLess(wait_until(panel_time, 10, what="the time on the panel"), "10:14:59",
                        "the bells must be on before the quarter chime's second")

        # Every picture the panel shows until the chime is over.
        end = self.program.at_fake(WINDOW_OPENS) + 17
        steps = sample_steps(self.program.panel, end - time.monotonic(), interval=0.02)
        lines = [panel_lines(panel)[0] for _, _, panel in steps]
        self.desktop.screenshot("bells-panel-last.png")
        times = [line for line in lines if re.fullmatch(r"Time:10:15:\d\d   ", line)]
        self.assertEqual(times, sorted(times), "the seconds only go forward")
        self.assertGreaterEqual(len(set(times)), 5, f"the panel must keep ticking while the bell "
                                f"sounds: {lines}")

        with open(self.audio, "rb") as handle:
            data = handle.read()
        loud = loud_blocks(data)
        self.assertTrue(loud, "the quarter chime was not heard")
        gaps = [(b - a) / 100 for a, b in zip(loud, loud[1:]) if b - a > 100]
        self.assertEqual(gaps, [], "one chime, not two: no silence of a second within it")
        first, last = loud[0] * BLOCK_FRAMES, (loud[-1] + 1) * BLOCK_FRAMES
        heard = (last - first) / RATE
        window = self.program.at_fake(WINDOW_OPENS)
        delay = self.growth.written_by(first * FRAME_BYTES) - window
        print(f"\nquarter chime: heard for {heard:.2f} s, first sound {delay * 1000:.0f} ms "
              "after 10:14:59.0")
        self.assertTrue(-0.05 < delay < 1.0, f"first sound {delay:.3f} s after the window opened")
        # The quarter chime is a sound of 15.01 s.
        self.assertTrue(13 <= heard <= 16, f"the chime was heard for {heard:.2f} s, not about 15 s")

if __name__ == "__main__":
    unittest.main()

"""The bells, heard through SDL's disk audio driver: once switched on, the quarter chime sounds
one second before the quarter, for about 15 s, while the clock goes on ticking."""

import re
import time
import unittest

from desktop import (BLOCK_FRAMES, FRAME_BYTES, RATE, AudioCapture, DesktopTestCase, loud_blocks,
                     panel_lines, panel_raster, Program)

FAKE_START = "2026-12-19 10:14:55"
FIRING_AFTER_START = 4.0            # 10:14:59.0, where the quarter chime's window opens
SOUNDS_ON = (752, 56)               # the middle of "Vellmark Sounds On"


class Bells(DesktopTestCase):
    folder_keep = ("LCDROM.bin", "Ode to Joy.mid")  # no start-up tune

    def setUp(self):
        super().setUp()
        self.audio = self.folder.file("audio.raw")
        self.growth = AudioCapture(self.audio)
        self.growth.start()
        self.program = Program(self.desktop, self.folder, fake_time=FAKE_START, audio="disk",
                               audio_file=self.audio)

    def tearDown(self):
        self.growth.running = False
        super().tearDown()

    def test_the_quarter_chime_sounds_for_fifteen_seconds_while_the_panel_ticks_on(self):
        self.program.hover_icon()
        self.program.click_window(*SOUNDS_ON)
        self.assertLess(time.monotonic() - self.program.started, FIRING_AFTER_START - 0.5,
                        "the bells must be on before the quarter")

        times = set()
        while time.monotonic() - self.program.started < FIRING_AFTER_START + 17:
            time.sleep(0.8)
            elapsed = time.monotonic() - self.program.started
            self.program.hover_icon()
            shot = self.desktop.screenshot(f"bells-panel-{int(elapsed):02}.png")
            line1 = panel_lines(panel_raster(self.desktop, self.program, shot))[0]
            if elapsed > FIRING_AFTER_START + 1 and re.fullmatch(r"Time:10:15:\d\d   ", line1):
                times.add(line1)
        self.assertGreaterEqual(len(times), 5, "the panel must keep ticking while the bell sounds")

        with open(self.audio, "rb") as handle:
            data = handle.read()
        loud = loud_blocks(data)
        self.assertTrue(loud, "the quarter chime was not heard")
        gaps = [(b - a) / 100 for a, b in zip(loud, loud[1:]) if b - a > 100]
        self.assertEqual(gaps, [], "one chime, not two: no silence of a second within it")
        first, last = loud[0] * BLOCK_FRAMES, (loud[-1] + 1) * BLOCK_FRAMES
        heard = (last - first) / RATE
        window = self.program.started + FIRING_AFTER_START
        delay = self.growth.written_by(first * FRAME_BYTES) - window
        print(f"\nquarter chime: heard for {heard:.2f} s, first sound {delay * 1000:.0f} ms "
              "after 10:14:59.0")
        self.assertTrue(-0.05 < delay < 1.0, f"first sound {delay:.3f} s after the window opened")
        # The quarter chime is a sound of 15.01 s.
        self.assertTrue(13 <= heard <= 16, f"the chime was heard for {heard:.2f} s, not about 15 s")

if __name__ == "__main__":
    unittest.main()

"""The clock face: "LCD SELECT TO OFF" takes the start-up panel away and draws the hands at the
coming minute."""

import math
import re
import unittest

from desktop import (crop, DesktopTestCase, panel_lines, Program, settings_file, settings_lines,
                     wait_until, window_origin)

# The clock redraws the hands by itself at second 24 of each minute: starting just after it
# leaves most of a minute in which only the button can have drawn them.
FAKE_START = "2026-12-19 10:09:25"
PIVOT = (547, 539)                       # the hands' centre within the main window
STARTUP_PANEL = (416, 472, 229, 113)     # "Picture4" within the main window
BUTTON = (596, 546)                      # the middle of "LCD SELECT TO OFF"
FACE = (280, 280, 529, 517)


def dark(pixel):
    """Hand pixels (near-black shafts, bronze tips) and the start-up panel; not the cream dial."""
    return max(pixel) < 140


class Face(DesktopTestCase):
    def setUp(self):
        super().setUp()
        # Without the auto-hide the window stays up from the first hover to the end.
        self.folder.write("Config.dat", settings_file(settings_lines(l28=b"False")))
        self.program = Program(self.desktop, self.folder, fake_time=FAKE_START)

    def face(self):
        left, top = window_origin(self.desktop, self.program.main_window())
        x, y, width, height = FACE
        return self.desktop.grab(left + x, top + y, width, height)

    def panel_time(self):
        """The clock's time as the panel shows it next, "HH:MM:SS"."""
        def shown():
            match = re.fullmatch(r"Time:(\d\d:\d\d:\d\d)   ", panel_lines(self.program.panel())[0])
            return match and match.group(1)
        return wait_until(shown, 10, what="the time on the panel")

    def darkness_along(self, face, degrees, radii):
        """The share of dark pixels on a ray from the pivot, clockwise from 12 o'clock."""
        angle = math.radians(degrees)
        points = [(round(PIVOT[0] - FACE[0] + r * math.sin(angle)),
                   round(PIVOT[1] - FACE[1] - r * math.cos(angle))) for r in radii]
        return sum(dark(face.at(x, y)) for x, y in points) / len(points)

    def startup_panel_darkness(self, face):
        x, y, width, height = STARTUP_PANEL
        pixels = [face.at(x - FACE[0] + i, y - FACE[1] + j)
                  for i in range(0, width, 4) for j in range(0, height, 4)]
        return sum(dark(p) for p in pixels) / len(pixels)

    def test_the_button_removes_the_startup_panel_and_draws_the_hands_at_ten_past_ten(self):
        self.program.hover_icon()
        # The window is drawn once the first tick has put text on the panel.
        self.panel_time()
        before = self.face()
        self.desktop.screenshot("face-before.png")
        self.program.click_window(*BUTTON)
        # The button takes the start-up panel away and draws the hands in one go.
        wait_until(lambda: self.startup_panel_darkness(self.face()) < 0.25, 10,
                   what="the start-up panel to go")
        after = self.face()
        self.assertLess(self.panel_time(), "10:10:24",
                        "the clock's own redraw came first: the picture cannot tell the two apart")
        shot = self.desktop.screenshot("face-after.png")
        left, top = window_origin(self.desktop, self.program.main_window())
        crop(self.desktop, shot, left + FACE[0], top + FACE[1], FACE[2], FACE[3], "face-hands.png")

        self.assertGreater(self.startup_panel_darkness(before), 0.5, "the start-up panel is dark")

        # At 10:10 the minute hand points to 2 o'clock (60 degrees), the hour hand just past 10.
        # The minute hand's ray is read outside the start-up panel, to tell before from after.
        minute, hour, bare = (range(120, 200, 4), range(20, 100, 4), range(40, 140, 4))
        self.assertLess(self.darkness_along(before, 60, minute), 0.2, "no hands before the click")
        self.assertGreater(self.darkness_along(after, 60, minute), 0.8)
        self.assertGreater(self.darkness_along(after, 305, hour), 0.8)
        self.assertLess(self.darkness_along(after, 180, bare), 0.1)
        self.assertLess(self.darkness_along(after, 90, bare), 0.1)


if __name__ == "__main__":
    unittest.main()

"""The clock face: "LCD SELECT TO OFF" takes the start-up panel away and draws the hands at the
coming minute."""

import math
import time
import unittest

from desktop import crop, DesktopTestCase, Program, raster, window_origin

FAKE_START = "2026-12-19 10:09:20"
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
        self.program = Program(self.desktop, self.folder, fake_time=FAKE_START)

    def face(self, name):
        left, top = window_origin(self.desktop, self.program.main_window())
        shot = self.desktop.screenshot(name)
        x, y, width, height = FACE
        return raster(self.desktop, shot, left + x, top + y, width, height), shot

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
        before, _ = self.face("face-before.png")
        self.program.click_window(*BUTTON)
        clicked = time.monotonic() - self.program.started
        # Second 24 of the minute redraws the hands by itself: the click must come first.
        self.assertLess(clicked, 3.5, "too late to tell the button's drawing from the clock's")
        time.sleep(0.5)
        after, shot = self.face("face-after.png")
        left, top = window_origin(self.desktop, self.program.main_window())
        crop(self.desktop, shot, left + FACE[0], top + FACE[1], FACE[2], FACE[3], "face-hands.png")

        self.assertGreater(self.startup_panel_darkness(before), 0.5, "the start-up panel is dark")
        self.assertLess(self.startup_panel_darkness(after), 0.25, "the start-up panel must go")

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

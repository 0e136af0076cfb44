"""The tray icon on a real desktop: docking whole under load with the pointer resting where the
icon's window would first appear, a tray host that starts late or restarts, and the ways the
program is ended from outside."""

import glob
import os
import signal
import subprocess
import tempfile
import time

from desktop import (SCREEN_HEIGHT, DesktopTestCase, Program, raster, wait_until)

TRAY_HEIGHT = 32
TRAYER_ARGS = ["trayer", "--edge", "bottom", "--align", "right", "--widthtype", "request",
               "--height", str(TRAY_HEIGHT), "--SetDockType", "true", "--tint", "0x202020",
               "--transparent", "false"]


def start_tray(desktop):
    """A tray host of the same kind as the desktop's own, once its panel is up."""
    process = subprocess.Popen(TRAYER_ARGS, env=desktop.env, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    wait_until(lambda: desktop.windows(["--class", "trayer"]), 15, what="the tray host")
    return process


def stop_process(process):
    if process and process.poll() is None:
        process.kill()
        process.wait()


def icon_geometry(program):
    """The icon's geometry while it is docked in the tray at the bottom of the screen."""
    icon = program.tray_icon()
    if not icon:
        return None
    try:
        geometry = program.desktop.geometry(icon)
    except subprocess.CalledProcessError:
        return None
    x, y, width, height = geometry
    return (icon,) + geometry if y >= SCREEN_HEIGHT - TRAY_HEIGHT else None


def whole_icon(program):
    """The docked icon once the tray has given it its size (the 22 pixels asked for, or more)."""
    found = icon_geometry(program)
    return found if found and found[3] >= 16 and found[4] >= 16 else None


def bell_painted(desktop, geometry):
    """Whether the middle of the icon shows the golden bell, read from a screenshot."""
    _, x, y, width, height = geometry
    path = desktop.screenshot("tray-icon.png")
    red, green, blue = raster(desktop, path, x + width // 2, y + height // 2, 1, 1).at(0, 0)
    return red > 150 and green > 100 and blue < 90


def wait_whole_and_painted(program, timeout=20):
    geometry = wait_until(lambda: whole_icon(program), timeout, what="the icon docked whole")
    wait_until(lambda: bell_painted(program.desktop, geometry), timeout,
               what="the bell painted in the tray")
    return geometry


def end_by_signal(program, number, timeout=30):
    """Sends the signal and returns the exit code once the program has ended."""
    program.process.send_signal(number)
    code = program.wait_exit(timeout)
    return code


def hover(desktop, geometry):
    _, x, y, width, height = geometry
    desktop.mouse_to(x + width // 2 - 3, y + height // 2)
    desktop.mouse_to(x + width // 2, y + height // 2)


class BusyLoops:
    """Twice as many busy loops as there are cores, each stopped by its own pid."""

    def __init__(self):
        self.loops = [subprocess.Popen(["sh", "-c", "while :; do :; done"])
                      for _ in range(2 * len(os.sched_getaffinity(0)))]

    def stop(self):
        for loop in self.loops:
            stop_process(loop)


class TrayDocking(DesktopTestCase):
    def test_twenty_starts_under_load_dock_whole_and_leave_the_window_hidden(self):
        busy = BusyLoops()
        try:
            for start in range(20):
                with self.subTest(start=start):
                    # The pointer rests where a window mapped on the root before docking
                    # would appear, so such a window would be entered at once.
                    self.desktop.mouse_to(10, 10)
                    program = Program(self.desktop, self.folder)
                    try:
                        wait_whole_and_painted(program, timeout=30)
                        self.assertIsNone(program.main_window())
                        self.assertEqual(end_by_signal(program, signal.SIGTERM), 0)
                    finally:
                        # A start that failed must not keep the next one out.
                        program.stop()
        finally:
            busy.stop()

    def test_a_tray_host_that_starts_late_or_restarts_gets_the_icon_with_hover(self):
        stop_process(self.desktop.trayer)
        self.desktop.mouse_to(10, 10)
        self.program = Program(self.desktop, self.folder)
        # The first start writes the settings file at the end of its start-up.
        wait_until(lambda: os.path.exists(self.folder.file("Config.dat")), 15,
                   what="the end of start-up")
        self.assertIsNone(self.program.tray_icon())
        time.sleep(3)  # the tray host comes later, as it may at login
        self.desktop.trayer = start_tray(self.desktop)
        geometry = wait_whole_and_painted(self.program)
        self.assertIsNone(self.program.main_window())
        hover(self.desktop, geometry)
        wait_until(self.program.main_window, 10, what="the window shown by the hover")

        self.desktop.mouse_to(10, 10)
        stop_process(self.desktop.trayer)
        # The icon's window does not linger on the screen once its tray has gone.
        wait_until(lambda: self.program.tray_icon() is None, 10, what="the icon gone")
        self.desktop.trayer = start_tray(self.desktop)
        geometry = wait_whole_and_painted(self.program)
        # Auto-hide takes the window down 8 ticks after the last message from the icon.
        wait_until(lambda: self.program.main_window() is None, 20, what="the window hidden")
        hover(self.desktop, geometry)
        wait_until(self.program.main_window, 10, what="the window shown by the hover")
        self.assertIsNone(self.program.process.poll())


class EndingFromOutside(DesktopTestCase):
    def setUp(self):
        super().setUp()
        self.runtime = tempfile.mkdtemp(prefix="belfry-runtime-")
        self.desktop.env["XDG_RUNTIME_DIR"] = self.runtime

    def tearDown(self):
        super().tearDown()
        for path in glob.glob(os.path.join(self.runtime, "*")):
            os.remove(path)
        os.rmdir(self.runtime)

    def lock_files(self):
        return glob.glob(os.path.join(self.runtime, "belfry-*.lock"))

    def test_term_int_and_hup_end_with_code_zero_the_icon_gone_and_the_lock_released(self):
        for number in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
            with self.subTest(signal=number.name):
                self.program = Program(self.desktop, self.folder)
                icon = wait_whole_and_painted(self.program)[0]
                self.assertEqual(len(self.lock_files()), 1)
                self.assertEqual(end_by_signal(self.program, number), 0)
                self.assertEqual(self.lock_files(), [])
                gone = self.desktop.run("xwininfo", "-id", str(icon), check=False)
                self.assertNotEqual(gone.returncode, 0)
                self.assertIsNone(self.desktop.trayer.poll())
                self.program = None
        # The next start from the folder is not kept out.
        self.program = Program(self.desktop, self.folder)
        wait_whole_and_painted(self.program)

    def test_a_lock_file_emptied_by_a_kill_does_not_keep_the_next_start_out(self):
        self.program = Program(self.desktop, self.folder)
        wait_whole_and_painted(self.program)
        self.assertEqual(end_by_signal(self.program, signal.SIGKILL), -signal.SIGKILL)
        [lock] = self.lock_files()
        # What a kill between creating the file and writing it leaves.
        open(lock, "w").close()

        self.program = Program(self.desktop, self.folder)
        wait_whole_and_painted(self.program)
        self.assertIsNone(self.program.process.poll())
        # And it keeps a second copy out in turn.
        second = Program(self.desktop, self.folder)
        self.assertEqual(second.wait_exit(15), 0)

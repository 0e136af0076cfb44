"""A desktop of our own for the end-to-end tests: Xvfb on a free display with trayer as the
tray host, and the real program started from a temporary copy of the program folder."""

import datetime
import functools
import os
import shutil
import struct
import subprocess
import tempfile
import threading
import time
import unittest

from xdisplay import XDisplay

BIN_DIR = os.environ.get("BELFRY_BIN_DIR", os.path.join(os.path.dirname(__file__), "../../build/bin"))
ARTIFACT_DIR = os.environ.get("BELFRY_E2E_ARTIFACTS", os.path.join(BIN_DIR, "..", "e2e"))
FAKETIME_LIB = "/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1"

SCREEN_WIDTH = 1920
SCREEN_HEIGHT = 1080
WINDOW_WIDTH = 1071
WINDOW_HEIGHT = 863


def wait_until(condition, timeout=10.0, interval=0.05, what="condition"):
    deadline = time.monotonic() + timeout
    while True:
        result = condition()
        if result:
            return result
        if time.monotonic() > deadline:
            raise AssertionError(f"timed out waiting for {what}")
        time.sleep(interval)


def holds(condition, seconds, interval=0.05, what="condition"):
    """Asserts that the condition is true at every look for the given time."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if not condition():
            raise AssertionError(f"{what} stopped holding")
        time.sleep(interval)


def sample_steps(grab, seconds, until=None, interval=0.01):
    """Grabs a changing picture about every interval for the given time (or until until() is
    true of the steps so far) and merges equal grabs in a row into steps, each a list
    [first seen, last seen, picture]. A program step that lasted less than the interval could
    be missed; the first-seen times let a caller tell a pause of its own from one of the
    program's."""
    steps = []
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline and not (until and until(steps)):
        picture = grab()
        moment = time.monotonic()
        if steps and steps[-1][2] == picture:
            steps[-1][1] = moment
        else:
            steps.append([moment, moment, picture])
        time.sleep(interval)
    return steps


class Desktop:
    def __init__(self):
        read_end, write_end = os.pipe()
        self.xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0",
             f"{SCREEN_WIDTH}x{SCREEN_HEIGHT}x24", "-nolisten", "tcp"],
            pass_fds=[write_end], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        number = b""
        while not number.endswith(b"\n"):
            chunk = os.read(read_end, 32)
            if not chunk:
                raise RuntimeError("Xvfb did not start")
            number += chunk
        os.close(read_end)
        self.display = ":" + number.decode().strip()
        self.x = XDisplay(self.display)
        self.env = dict(os.environ, DISPLAY=self.display)
        for name in ("WAYLAND_DISPLAY", "XDG_SESSION_TYPE", "QT_QPA_PLATFORM"):
            self.env.pop(name, None)
        # No accessibility bus or session bus here: without these GTK (trayer) may wait on them.
        self.env["NO_AT_BRIDGE"] = "1"
        self.env.setdefault("DBUS_SESSION_BUS_ADDRESS", "disabled:")
        self.trayer = None
        for attempt in range(3):
            self.trayer = subprocess.Popen(
                ["trayer", "--edge", "bottom", "--align", "right", "--widthtype", "request",
                 "--height", "32", "--SetDockType", "true", "--tint", "0x202020",
                 "--transparent", "false"],
                env=self.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            try:
                wait_until(lambda: self.windows(["--class", "trayer"]), timeout=15, what="trayer")
                break
            except AssertionError:
                # A busy machine now and then loses the first start; try again before failing.
                self.trayer.kill()
                self.trayer.wait()
                if attempt == 2:
                    self.x.close()
                    self.xvfb.kill()
                    raise
        # The tray's panel with no icon in it, to tell when an icon has left it.
        self.tray_panel = wait_until(lambda: self.windows(["--classname", "^panel$"]), 10,
                                     what="the tray's panel")[0]
        self.empty_tray_width = self.geometry(self.tray_panel)[2]
        self.helpers = []

    def run(self, *args, check=True):
        return subprocess.run(list(args), env=self.env, check=check, capture_output=True, text=True)

    def windows(self, search_args):
        result = self.run("xdotool", "search", *search_args, check=False)
        return [int(line) for line in result.stdout.split()]

    def geometry(self, window):
        out = self.run("xdotool", "getwindowgeometry", "--shell", str(window)).stdout
        values = dict(line.split("=", 1) for line in out.split())
        return int(values["X"]), int(values["Y"]), int(values["WIDTH"]), int(values["HEIGHT"])

    def tray_is_empty(self):
        try:
            return self.geometry(self.tray_panel)[2] == self.empty_tray_width
        except subprocess.CalledProcessError:
            return False

    def grab(self, x, y, width, height):
        """A rectangle of the screen as it is now, straight from the X server."""
        return Raster(self.x.grab(x, y, width, height), width, height)

    def window_of_size_up(self, width, height):
        """Whether a window of that size is mapped, answered in a millisecond."""
        return any(not override and (w, h) == (width, height)
                   for _, _, _, w, h, override in self.x.mapped_top_levels())

    def wait_drawn(self, x, y, width, height, timeout=10.0):
        """Waits for a rectangle to hold a picture of more than one colour that two looks 50 ms
        apart agree on: a window that has drawn itself."""
        def drawn():
            first = self.grab(x, y, width, height)
            time.sleep(0.05)
            second = self.grab(x, y, width, height)
            return first == second and len(set(first.pixels())) > 1
        wait_until(drawn, timeout, interval=0.02, what=f"a drawing at {width}x{height}+{x}+{y}")

    def screenshot(self, name):
        os.makedirs(ARTIFACT_DIR, exist_ok=True)
        path = os.path.join(ARTIFACT_DIR, name)
        self.run("import", "-window", "root", path)
        return path

    def pixel(self, path, x, y):
        out = self.run("convert", path, "-format", f"%[pixel:p{{{x},{y}}}]", "info:").stdout
        return out.strip()

    def mouse_to(self, x, y):
        self.run("xdotool", "mousemove", str(x), str(y))

    def click(self, button=1, repeat=1):
        self.run("xdotool", "click", "--repeat", str(repeat), "--delay", "80", str(button))

    def key(self, *keys):
        self.run("xdotool", "key", "--delay", "60", *keys)

    def type_text(self, text):
        self.run("xdotool", "type", "--delay", "40", text)

    def start_helper(self, *args):
        process = subprocess.Popen(list(args), env=self.env, stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL)
        self.helpers.append(process)
        return process

    def close(self):
        self.x.close()
        for process in self.helpers + [self.trayer, self.xvfb]:
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(5)
                except subprocess.TimeoutExpired:
                    process.kill()


class ProgramFolder:
    """A temporary copy of build/bin, removed at the end."""

    def __init__(self, keep=None):
        self.path = tempfile.mkdtemp(prefix="belfry-e2e-")
        for name in os.listdir(BIN_DIR):
            if keep is not None and name not in keep and name != "belfry":
                continue
            source = os.path.join(BIN_DIR, name)
            if os.path.isfile(source) and name != "Config.dat":
                shutil.copy2(source, os.path.join(self.path, name))

    def file(self, name):
        return os.path.join(self.path, name)

    def read(self, name):
        with open(self.file(name), "rb") as handle:
            return handle.read()

    def write(self, name, data):
        with open(self.file(name), "wb") as handle:
            handle.write(data)

    def config_lines(self):
        return self.read("Config.dat").split(b"\r\n")

    def remove(self):
        shutil.rmtree(self.path, ignore_errors=True)


class Program:
    """The real executable running from a program folder on a desktop."""

    def __init__(self, desktop, folder, fake_time=None, audio="dummy", audio_file=None):
        self.desktop = desktop
        self.folder = folder
        env = dict(desktop.env)
        env["SDL_AUDIODRIVER"] = audio
        if audio_file:
            env["SDL_DISKAUDIOFILE"] = audio_file
        if fake_time:
            env["LD_PRELOAD"] = FAKETIME_LIB
            env["FAKETIME"] = "@" + fake_time
            env["FAKETIME_DONT_FAKE_MONOTONIC"] = "1"
            env["FAKETIME_NO_CACHE"] = "1"
        self.fake_start = (datetime.datetime.fromisoformat(fake_time) if fake_time else None)
        self.started = time.monotonic()
        self.process = subprocess.Popen([folder.file("belfry")], cwd=folder.path, env=env,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def fake_now(self):
        """The program's faked clock, which starts at fake_time as the program starts."""
        return self.fake_start + datetime.timedelta(seconds=time.monotonic() - self.started)

    def at_fake(self, moment):
        """The monotonic time at which the program's clock shows the given moment."""
        return self.started + (moment - self.fake_start).total_seconds()

    def window_up(self):
        return self.desktop.window_of_size_up(WINDOW_WIDTH, WINDOW_HEIGHT)

    @property
    def pid(self):
        return self.process.pid

    def visible_windows(self):
        return self.desktop.windows(["--onlyvisible", "--pid", str(self.pid)])

    def tray_icon(self):
        """The docked icon: a small visible window of ours inside the tray."""
        for window in self.visible_windows():
            try:
                _, _, width, height = self.desktop.geometry(window)
            except subprocess.CalledProcessError:
                continue
            if width <= 64 and height <= 64:
                return window
        return None

    def wait_docked(self, timeout=10.0):
        return wait_until(self.tray_icon, timeout, interval=0.01, what="the docked tray icon")

    def main_window(self):
        for window in self.visible_windows():
            try:
                geometry = self.desktop.geometry(window)
            except subprocess.CalledProcessError:
                continue
            if geometry[2] == WINDOW_WIDTH and geometry[3] == WINDOW_HEIGHT:
                return window
        return None

    def icon_centre(self):
        """The middle of the icon's visible part. On a busy machine trayer now and then lays
        the icon out one pixel wide; the pointer must still land on that pixel."""
        self.wait_docked()

        def geometry():
            icon = self.tray_icon()
            try:
                return self.desktop.geometry(icon) if icon else None
            except subprocess.CalledProcessError:
                return None

        x, y, width, height = wait_until(geometry, 5, what="the icon's place")
        return min(x + width // 2, SCREEN_WIDTH - 1), min(y + height // 2, SCREEN_HEIGHT - 1)

    def hover_icon(self, strict=False):
        """Shows the window by moving the pointer over the icon. Unless strict, a last try
        double-clicks the icon, for tests that only need the window up."""
        for attempt in range(3):
            x, y = self.icon_centre()
            self.desktop.mouse_to(x - 2, y)
            self.desktop.mouse_to(x, y)
            if attempt == 2 and not strict:
                self.desktop.click(1, repeat=2)
            try:
                return wait_until(self.main_window, 4, what="the main window")
            except AssertionError:
                if attempt == 2:
                    raise
                # Away and back: a pointer that never moved over the icon sends nothing.
                self.desktop.mouse_to(10, 10)

    def popups(self):
        """What the program's popup menus show now: each mapped override-redirect window of
        ours with its place and pixels."""
        ours = None
        shown = []
        for window, x, y, width, height, override in self.desktop.x.mapped_top_levels():
            if not override:
                continue
            if ours is None:
                ours = set(self.visible_windows())
            if window in ours:
                shown.append((window, x, y, width, height, self.desktop.grab(x, y, width, height)))
        return shown

    def open_menu(self):
        """Right-clicks the icon and waits for the menu to be up and drawn: two looks 50 ms
        apart that agree, and not of one colour."""
        x, y = self.icon_centre()
        self.desktop.mouse_to(x, y)
        self.desktop.click(3)

        def drawn():
            first = self.popups()
            time.sleep(0.05)
            second = self.popups()
            return len(first) == 1 and first == second and len(set(first[0][5].pixels())) > 1
        wait_until(drawn, 10, interval=0.02, what="the tray menu drawn")

    def menu_keys(self, *keys):
        """Types keys into the open menu one at a time, each once the last one has shown: a
        move of the highlight, a submenu opened or the menu closed."""
        for key in keys:
            before = self.popups()
            self.desktop.key(key)
            wait_until(lambda: self.popups() != before, 10, interval=0.02,
                       what=f"the menu to take {key}")

    def click_window(self, x, y, button=1, repeat=1):
        window = wait_until(self.main_window, 5, what="the main window")
        left, top, _, _ = self.desktop.geometry(window)
        self.desktop.mouse_to(left + x, top + y)
        self.desktop.click(button, repeat)

    def panel(self):
        """The panel's inner image, grabbed from the screen (the main window must be up)."""
        left, top = window_origin(self.desktop, wait_until(self.main_window, 5,
                                                           what="the main window"))
        return self.desktop.grab(left + PANEL_LEFT, top + PANEL_TOP, PANEL_WIDTH, PANEL_HEIGHT)

    def wait_exit(self, timeout=10.0):
        return self.process.wait(timeout)

    def stop(self):
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(5)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()

    def resident_kib(self):
        with open(f"/proc/{self.pid}/status") as handle:
            for line in handle:
                if line.startswith("VmRSS:"):
                    return int(line.split()[1])
        return 0


# Helpers for reading pixels and the panel's text out of screenshots, and for settings files.

PANEL_LEFT, PANEL_TOP = 409, 36          # the panel's inner image within the main window
PANEL_WIDTH, PANEL_HEIGHT = 261, 52
UNLIT_DOT = (0, 255, 0)
ROM_CODES, ROM_COLUMNS = 129, 6


def _first_start_lines():
    with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data",
                           "first-start-lines.txt"), "rb") as handle:
        return [line[1:-1] for line in handle.read().split(b"\n") if line.startswith(b'"')]


# The 28 lines a first start writes, in a folder holding one MIDI file (the unit tests of the
# settings file read the same table).
FIRST_START_LINES = _first_start_lines()


class Raster:
    """The RGB pixels of a rectangle of a screenshot, for looking at many pixels at once."""

    def __init__(self, data, width, height):
        self.data, self.width, self.height = data, width, height

    def at(self, x, y):
        offset = (y * self.width + x) * 3
        return tuple(self.data[offset:offset + 3])

    def pixels(self):
        return (self.data[i:i + 3] for i in range(0, len(self.data), 3))

    def __eq__(self, other):
        return (self.width, self.height, self.data) == (other.width, other.height, other.data)


def raster(desktop, path, x, y, width, height):
    data = subprocess.run(["convert", path, "-crop", f"{width}x{height}+{x}+{y}", "+repage",
                           "-depth", "8", "rgb:-"], check=True, capture_output=True,
                          env=desktop.env).stdout
    assert len(data) == width * height * 3, "the crop left the screen"
    return Raster(data, width, height)


def crop(desktop, path, x, y, width, height, name):
    """Saves a rectangle of a screenshot as its own artifact, to look at."""
    target = os.path.join(ARTIFACT_DIR, name)
    desktop.run("convert", path, "-crop", f"{width}x{height}+{x}+{y}", "+repage", target)
    return target


def window_origin(desktop, window):
    left, top, _, _ = desktop.geometry(window)
    return left, top


def panel_raster(desktop, program, path=None):
    """The panel's inner image as a screenshot shows it, or as the screen shows it now when
    there is no screenshot (the main window must be visible)."""
    if path is None:
        return program.panel()
    left, top = window_origin(desktop, wait_until(program.main_window, 5, what="the main window"))
    return raster(desktop, path, left + PANEL_LEFT, top + PANEL_TOP, PANEL_WIDTH, PANEL_HEIGHT)


@functools.lru_cache(maxsize=None)
def _glyphs():
    with open(os.path.join(BIN_DIR, "LCDROM.bin"), "rb") as handle:
        rom = handle.read()
    glyphs = {}
    for code in range(ROM_CODES - 1, -1, -1):  # the lowest code wins among equal glyphs
        pattern = tuple(rom[code + ROM_CODES * column + ROM_CODES * ROM_COLUMNS * row] == 1
                        for row in range(8) for column in range(5))
        glyphs[pattern] = " " if code == 0 else chr(code)
    return glyphs


def lit(pixel):
    return pixel != UNLIT_DOT and pixel[0] == pixel[1] == pixel[2]


def panel_lines(panel):
    """The two lines of text on the panel, read back through the character ROM: a cell whose
    dots match no glyph reads as "?", an empty cell as a blank."""
    glyphs = _glyphs()
    lines = []
    for line in range(2):
        text = ""
        for cell in range(16):
            pattern = tuple(lit(panel.at(cell * 16 + column * 3 + 2, line * 25 + row * 3 + 3))
                            for row in range(8) for column in range(5))
            text += glyphs.get(pattern, "?")
        lines.append(text)
    return lines


def settings_lines(**changes):
    """The first-start lines with some replaced, keyed by line number: settings_lines(l8=b" 9 ")."""
    lines = list(FIRST_START_LINES)
    for key, value in changes.items():
        lines[int(key[1:]) - 1] = value
    return lines


def settings_file(lines):
    return b"".join(line + b"\r\n" for line in lines)


# What SDL's disk audio driver writes: signed 16-bit little-endian stereo at 44100 Hz.
FRAME_BYTES = 4                     # signed 16-bit stereo
RATE = 44100
BLOCK_FRAMES = 441                  # 10 ms


def loud_blocks(data, threshold=100):
    """The indices of the 10 ms blocks holding a sample louder than the threshold."""
    samples = struct.unpack(f"<{len(data) // 2}h", data[:len(data) // 2 * 2])
    step = BLOCK_FRAMES * 2
    return [i // step for i in range(0, len(samples), step)
            if max(map(abs, samples[i:i + step])) > threshold]


class AudioCapture(threading.Thread):
    """Notes when the disk output appears and how it grows, to date the samples in it."""

    def __init__(self, path):
        super().__init__(daemon=True)
        self.path, self.points, self.running = path, [], True

    def run(self):
        while self.running:
            try:
                self.points.append((time.monotonic(), os.path.getsize(self.path)))
            except OSError:
                pass
            time.sleep(0.005)

    def written_by(self, offset):
        """The first moment the file was seen to hold the byte at offset, or None when the
        watcher has not seen it yet: a read of the file can get ahead of the last look."""
        return next((moment for moment, size in self.points if size > offset), None)


class DesktopTestCase(unittest.TestCase):
    """A test on a desktop of its own with a fresh copy of the program folder, both gone at its
    end. folder_keep leaves files out of the copy; setUp or the test starts the program."""

    folder_keep = None

    def setUp(self):
        self.desktop = Desktop()
        self.folder = ProgramFolder(keep=self.folder_keep)
        self.program = None

    def tearDown(self):
        if self.program:
            self.program.stop()
        self.desktop.close()
        self.folder.remove()

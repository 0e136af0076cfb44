"""What the resident clock costs while it waits, beside a peer tray alarm clock measured the same
way in the same run: each program on its own Xvfb and trayer, window hidden, with a sound device
present (SDL's disk driver), the two taking turns.

    python3 bench/resident.py table [--runs 3] [--peer alarm-clock-applet]
    python3 bench/resident.py after-use
    python3 bench/resident.py show-latency [--shows 5]

"table" prints, for each program, the peak resident memory over a 20 s start, the resident memory
60 s after start, the idle wake-ups per second of all threads and the idle CPU (both over 60-80 s),
and the CPU seconds of the 80 s run, with the ratio of Belfry to the peer.

"after-use" shows and hides the window, lets a quarter chime ring and rings a MIDI alarm until a
double click stops it, then follows the resident memory against its idle figure.

"show-latency" times, from the pointer's move over the tray icon, until the window is on the
screen with its pictures painted.

The peer is alarm-clock-applet 0.4.1, from Debian: `apt-get install alarm-clock-applet`.
GTK probes GLX when it opens the display, and on Xvfb that loads Mesa's software renderer:
libLLVM alone maps 44 MiB, and Mesa's heap adds about 11 MiB, so the peer reads 84 to 87 MiB
resident (in VmRSS and in smaps_rollup alike) where the same program reads 29 to 31 MiB on a
server without GLX. A tray clock draws nothing with GL, so the peer runs with GDK_GL=disable
here; --peer-with-gl measures it with the GL stack loaded.
"""

import argparse
import ctypes
import ctypes.util
import os
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "tests", "e2e"))
from desktop import (Desktop, Program, ProgramFolder, settings_file,  # noqa: E402
                     settings_lines, wait_until)

TICKS = os.sysconf("SC_CLK_TCK")


def status(pid):
    values = {}
    with open(f"/proc/{pid}/status") as handle:
        for line in handle:
            name, _, value = line.partition(":")
            values[name] = value.strip()
    return values


def kib(pid, field):
    return int(status(pid)[field].split()[0])


def cpu_ticks(pid):
    """User and system time of the whole process, all its threads."""
    with open(f"/proc/{pid}/stat") as handle:
        fields = handle.read().rsplit(")", 1)[1].split()
    return int(fields[11]) + int(fields[12])


def thread_run_ns(pid):
    """Time on a CPU of each live thread in nanoseconds, finer than the clock ticks of stat."""
    times = {}
    for tid in os.listdir(f"/proc/{pid}/task"):
        try:
            with open(f"/proc/{pid}/task/{tid}/schedstat") as handle:
                times[tid] = int(handle.read().split()[0])
        except OSError:
            continue
    return times


def thread_switches(pid):
    """Context switches of each thread, keyed by thread id: how often it woke up."""
    counts = {}
    for tid in os.listdir(f"/proc/{pid}/task"):
        try:
            values = status(f"{pid}/task/{tid}")
        except OSError:
            continue
        counts[tid] = (values["Name"], int(values["voluntary_ctxt_switches"])
                       + int(values["nonvoluntary_ctxt_switches"]))
    return counts


def wakeups(before, after, seconds):
    """Wake-ups per second over an interval, in all and by thread name; a thread that came
    up in the interval counts from zero."""
    by_name = {}
    for tid, (name, count) in after.items():
        delta = count - before.get(tid, (name, 0))[1]
        by_name[name] = by_name.get(name, 0) + delta / seconds
    return sum(by_name.values()), by_name


def wait_until_time(started, moment):
    delay = started + moment - time.monotonic()
    if delay > 0:
        time.sleep(delay)


class Subject:
    """One of the two programs: how to start it on a desktop."""

    def __init__(self, name, start):
        self.name, self.start = name, start


def belfry_subject():
    def start(desktop, audio_file):
        folder = ProgramFolder()
        program = Program(desktop, folder, audio="disk", audio_file=audio_file)
        return program.process, folder.remove
    return Subject("belfry", start)


def peer_subject(command, with_gl):
    def start(desktop, audio_file):
        env = dict(desktop.env, SDL_AUDIODRIVER="disk", SDL_DISKAUDIOFILE=audio_file)
        if not with_gl:
            env["GDK_GL"] = "disable"
        home = tempfile.mkdtemp(prefix="belfry-peer-")
        env["HOME"] = home
        env["XDG_CONFIG_HOME"] = os.path.join(home, ".config")
        process = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL)
        return process, lambda: subprocess.run(["rm", "-rf", home], check=False)
    return Subject(os.path.basename(command[0]), start)


def measure_run(subject):
    desktop = Desktop()
    audio = tempfile.NamedTemporaryFile(prefix="belfry-audio-", delete=False)
    audio.close()
    try:
        started = time.monotonic()
        process, cleanup = subject.start(desktop, audio.name)
        try:
            pid = process.pid
            wait_until_time(started, 20)
            peak = kib(pid, "VmHWM")
            wait_until_time(started, 60)
            resident = kib(pid, "VmRSS")
            switches, run_ns = thread_switches(pid), thread_run_ns(pid)
            wait_until_time(started, 80)
            wakes, by_thread = wakeups(switches, thread_switches(pid), 20)
            # A thread that came up in the interval counts from zero.
            idle_ns = sum(ns - run_ns.get(tid, 0) for tid, ns in thread_run_ns(pid).items())
            idle_cpu_ms = idle_ns / 1e6 / 20
            total_cpu = cpu_ticks(pid) / TICKS
            if process.poll() is not None:
                raise RuntimeError(f"{subject.name} ended during the run")
        finally:
            process.terminate()
            try:
                process.wait(10)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()
            cleanup()
    finally:
        desktop.close()
        os.unlink(audio.name)
    return {"peak": peak / 1024, "resident": resident / 1024, "wakeups": wakes,
            "by_thread": by_thread, "idle_cpu": idle_cpu_ms, "cpu": total_cpu}


FIGURES = [
    ("peak resident memory over a 20 s start, MiB", "peak", "{:.1f}"),
    ("resident memory 60 s after start, MiB", "resident", "{:.1f}"),
    ("idle wake-ups per second, all threads", "wakeups", "{:.1f}"),
    ("idle CPU, ms per second", "idle_cpu", "{:.3f}"),
    ("CPU seconds in an 80 s run", "cpu", "{:.3f}"),
]


def threads_text(runs):
    names = sorted({name for run in runs for name in run["by_thread"]})
    parts = []
    for name in names:
        rate = statistics.median(run["by_thread"].get(name, 0) for run in runs)
        if rate >= 0.05:
            parts.append(f"{name} {rate:.1f}")
    return ", ".join(parts)


def table(args):
    subjects = [belfry_subject(), peer_subject(args.peer, args.peer_with_gl)]
    results = {subject.name: [] for subject in subjects}
    for run in range(args.runs):
        # Each round the other program goes first, so that neither always has the quieter turn.
        for subject in subjects if run % 2 == 0 else reversed(subjects):
            print(f"run {run + 1}: {subject.name} ...", file=sys.stderr, flush=True)
            results[subject.name].append(measure_run(subject))
    ours, peer = (results[subject.name] for subject in subjects)
    print(f"| figure | Belfry | {subjects[1].name} | Belfry / peer |")
    print("|---|---|---|---|")
    for title, key, form in FIGURES:
        mine = statistics.median(run[key] for run in ours)
        theirs = statistics.median(run[key] for run in peer)
        ratio = f"{mine / theirs:.2f}" if theirs else "-"
        print(f"| {title} | {form.format(mine)} | {form.format(theirs)} | {ratio} |")
    print(f"\nwake-ups by thread (median of {args.runs}): Belfry: {threads_text(ours)}; "
          f"peer: {threads_text(peer)}")


# Pixels straight from the X server, fast enough to see the moment a window is painted.
class XPixels:
    def __init__(self, display):
        self.x11 = ctypes.CDLL(ctypes.util.find_library("X11"))
        self.x11.XOpenDisplay.restype = ctypes.c_void_p
        self.x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.x11.XDefaultRootWindow.restype = ctypes.c_ulong
        self.x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        self.x11.XGetImage.restype = ctypes.c_void_p
        self.x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                                       ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
        self.x11.XGetPixel.restype = ctypes.c_ulong
        self.x11.XGetPixel.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int]
        self.display = self.x11.XOpenDisplay(display.encode())
        if not self.display:
            raise RuntimeError("cannot open the display")
        self.root = self.x11.XDefaultRootWindow(self.display)

    def pixels(self, points):
        values = []
        for x, y in points:
            image = self.x11.XGetImage(self.display, self.root, x, y, 1, 1, 0xFFFFFFFF, 2)
            # The 1 x 1 images are left to the end of this short-lived process: XDestroyImage
            # is a macro that ctypes cannot call.
            values.append(self.x11.XGetPixel(image, 0, 0) if image else None)
        return values


def away(program):
    program.desktop.mouse_to(10, 10)


def show_latency(args):
    desktop = Desktop()
    folder = ProgramFolder(keep=("LCDROM.bin",))
    try:
        program = Program(desktop, folder)
        x, y = program.icon_centre()
        pixels = XPixels(desktop.display)
        # Points over the backdrop, the face and the panel of a window at its start position.
        window = program.hover_icon(strict=True)
        left, top, width, height = desktop.geometry(window)
        grid = [(left + width * i // 13, top + height * j // 11) for i in range(1, 13)
                for j in range(1, 11)]
        time.sleep(2)
        first = pixels.pixels(grid)
        time.sleep(1.2)
        second = pixels.pixels(grid)
        away(program)
        wait_until(lambda: program.main_window() is None, 20, what="the window to hide")
        hidden = pixels.pixels(grid)
        # Only points that stand still while shown (not the ticking digits or the panel) and
        # that differ from what lies under the hidden window tell that it has been painted; the
        # hands move at second 24, so nearly all of them, not all, must match.
        points = [point for point, a, b, under in zip(grid, first, second, hidden)
                  if a == b and a != under]
        painted = [a for a, b, under in zip(first, second, hidden) if a == b and a != under]
        print(f"{len(points)} points of the window watched", flush=True)
        times = []
        for show in range(args.shows):
            away(program)
            wait_until(lambda: program.main_window() is None, 20, what="the window to hide")
            # Long enough hidden for whatever the program gives back while hidden.
            time.sleep(args.hidden_seconds)
            before = kib(program.pid, "VmRSS")
            def shown():
                same = sum(a == b for a, b in zip(pixels.pixels(points), painted))
                return same >= 0.95 * len(points)
            for attempt in range(3):
                desktop.mouse_to(x - 2, y)
                moved = time.monotonic()
                desktop.mouse_to(x, y)
                try:
                    wait_until(shown, 3, interval=0.002, what="the window painted")
                    break
                except AssertionError:
                    # A move that the tray did not pass on: away and over the icon again.
                    away(program)
                    if attempt == 2:
                        raise
            times.append((time.monotonic() - moved) * 1000)
            print(f"show {show + 1}: {times[-1]:.0f} ms, resident before it {before / 1024:.1f} "
                  f"MiB, after {kib(program.pid, 'VmRSS') / 1024:.1f} MiB", flush=True)
        print(f"show latency, pointer over the icon to the window painted: median "
              f"{statistics.median(times):.0f} ms, longest {max(times):.0f} ms "
              f"({args.shows} shows)")
        program.stop()
    finally:
        desktop.close()
        folder.remove()


SOUNDS_ON = (752, 56)
PANEL_MIDDLE = (540, 62)


def after_use(args):
    """Idle first, then a show and hide of the window, a quarter chime and a MIDI alarm rung
    and stopped; the resident memory is followed throughout."""
    desktop = Desktop()
    folder = ProgramFolder(keep=("LCDROM.bin", "Ode to Joy.mid", "Rule Britannia.mp3"))
    audio = folder.file("audio.raw")
    # The clock starts at 10:13:10. The start-up tune ends at about 10:13:51; the idle figure
    # is taken from 10:13:55 to 10:14:10, the window is shown then, the quarter chime rings
    # from 10:14:59 for 15 s, and the alarm is due at 10:15:40: it rings, is stopped by a
    # double click, and rings again on later ticks of its due minute until the ten-second
    # limit ends each ringing. Line 15 off keeps the stored alarm over the start; line 24 makes
    # it a morning time.
    lines = settings_lines(l8=b" 9 ", l15=b" 0 ", l17=b"19", l18=b"12", l19=b"26", l20=b"40",
                           l21=b"15", l22=b"10", l24=b"False", l25=b"Bench")
    folder.write("Config.dat", settings_file(lines))
    try:
        program = Program(desktop, folder, fake_time="2026-12-19 10:13:10", audio="disk",
                          audio_file=audio)
        started = program.started
        program.wait_docked()
        samples = []

        def sample(label=""):
            samples.append((time.monotonic() - started, kib(program.pid, "VmRSS") / 1024, label))

        def follow(until):
            while time.monotonic() - started < until:
                sample()
                time.sleep(0.5)

        follow(60)
        idle = statistics.median(rss for moment, rss, _ in samples if moment > 45)
        program.hover_icon()
        program.click_window(*SOUNDS_ON)
        sample("window shown, bells switched on")
        away(program)
        wait_until(lambda: program.main_window() is None, 20, what="the window to hide")
        sample("window hidden")
        follow(108)
        sample("before the quarter chime")
        wait_until(program.main_window, started + 160 - time.monotonic(), interval=0.1,
                   what="the alarm")
        sample("alarm ringing")
        time.sleep(3)
        program.click_window(*PANEL_MIDDLE, repeat=2)
        sample("alarm stopped by a double click")
        follow(260)
        last_sound = last_loud_moment(audio, started)
        peak = max(rss for _, rss, _ in samples)
        for moment, rss, label in samples:
            if label or int(moment * 2) % 20 == 0:
                print(f"{moment:6.1f} s {rss:6.1f} MiB  {label}")
        settled = [(moment, rss) for moment, rss, _ in samples if moment > last_sound]
        within = next((moment for moment, rss in settled
                       if all(abs(later - idle) <= 3 for m, later in settled if m >= moment)),
                      None)
        print(f"idle {idle:.1f} MiB; highest {peak:.1f} MiB; last sound ended at "
              f"{last_sound:.1f} s; final {samples[-1][1]:.1f} MiB")
        if within is None:
            print("resident memory did not come back within 3 MiB of the idle figure")
        else:
            print(f"within 3 MiB of idle from {within - last_sound:.1f} s after the last sound")
        program.stop()
    finally:
        desktop.close()
        folder.remove()


def last_loud_moment(audio, started):
    """When the disk output last held sound, in seconds since the start: the file grows in
    real time from its creation, so its last loud block dates itself."""
    from desktop import BLOCK_FRAMES, FRAME_BYTES, RATE, loud_blocks
    with open(audio, "rb") as handle:
        data = handle.read()
    loud = loud_blocks(data)
    if not loud:
        return 0.0
    written_seconds = len(data) / (RATE * FRAME_BYTES)
    end_seconds = (loud[-1] + 1) * BLOCK_FRAMES / RATE
    return os.path.getmtime(audio) - time.time() + time.monotonic() - started \
        - (written_seconds - end_seconds)


def main():
    parser = argparse.ArgumentParser()
    sub = parser.add_subparsers(dest="mode", required=True)
    table_parser = sub.add_parser("table")
    table_parser.add_argument("--runs", type=int, default=3)
    table_parser.add_argument("--peer", nargs="+", default=["alarm-clock-applet"])
    table_parser.add_argument("--peer-with-gl", action="store_true")
    latency_parser = sub.add_parser("show-latency")
    latency_parser.add_argument("--shows", type=int, default=5)
    latency_parser.add_argument("--hidden-seconds", type=float, default=3)
    sub.add_parser("after-use")
    args = parser.parse_args()
    {"table": table, "show-latency": show_latency, "after-use": after_use}[args.mode](args)


if __name__ == "__main__":
    main()

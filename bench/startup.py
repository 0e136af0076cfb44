"""Start-up time to the docked tray icon, resident memory with the window hidden, and idle CPU,
of the real program on its own Xvfb and trayer, as the median of several runs. Pass another
command (for instance alarm-clock-applet) to measure it the same way.

    python3 bench/startup.py [--runs 5] [--idle-seconds 10] [command ...]
"""

import argparse
import os
import statistics
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "tests", "e2e"))
from desktop import Desktop, ProgramFolder  # noqa: E402


def tray_clients(desktop):
    """The windows docked in trayer: the children of its panel window."""
    out = desktop.run("xwininfo", "-root", "-tree", check=False).stdout
    lines = out.splitlines()
    for index, line in enumerate(lines):
        if '"panel"' in line and "trayer" in line:
            indent = len(line) - len(line.lstrip())
            children = 0
            for inner in lines[index + 1:]:
                if len(inner) - len(inner.lstrip()) <= indent:
                    break
                children += 1
            return children
    return 0


def process_stats(pid):
    with open(f"/proc/{pid}/status") as handle:
        rss = next(int(line.split()[1]) for line in handle if line.startswith("VmRSS:"))
    with open(f"/proc/{pid}/stat") as handle:
        fields = handle.read().rsplit(")", 1)[1].split()
    cpu_ticks = int(fields[11]) + int(fields[12])
    return rss, cpu_ticks


def measure(command, cwd, idle_seconds):
    desktop = Desktop()
    try:
        # GTK probes GLX when it opens the display, and on Xvfb that loads Mesa's software
        # renderer: libLLVM alone maps 44 MiB, and a GTK tray program reads 84 to 87 MiB
        # resident where it reads 29 to 31 MiB without the probe. Neither program draws with
        # GL, so the probe is left out (bench/resident.py says more).
        env = dict(desktop.env, SDL_AUDIODRIVER="dummy", GDK_GL="disable")
        before = tray_clients(desktop)
        started = time.monotonic()
        process = subprocess.Popen(command, cwd=cwd, env=env, stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL)
        while tray_clients(desktop) <= before:
            if time.monotonic() - started > 20:
                raise RuntimeError("no icon docked")
            time.sleep(0.002)
        docked_ms = (time.monotonic() - started) * 1000
        time.sleep(3)
        rss_kib, cpu_start = process_stats(process.pid)
        time.sleep(idle_seconds)
        _, cpu_end = process_stats(process.pid)
        idle_cpu_percent = 100.0 * (cpu_end - cpu_start) / os.sysconf("SC_CLK_TCK") / idle_seconds
        process.terminate()
        process.wait(10)
        return docked_ms, rss_kib, idle_cpu_percent
    finally:
        desktop.close()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--idle-seconds", type=float, default=10)
    parser.add_argument("command", nargs="*")
    args = parser.parse_args()

    folder = None
    if args.command:
        command, cwd = args.command, None
    else:
        folder = ProgramFolder()
        command, cwd = [folder.file("belfry")], folder.path
    try:
        results = [measure(command, cwd, args.idle_seconds) for _ in range(args.runs)]
    finally:
        if folder:
            folder.remove()
    docked = statistics.median(r[0] for r in results)
    rss = statistics.median(r[1] for r in results)
    cpu = statistics.median(r[2] for r in results)
    print(f"{' '.join(command)}: docked icon {docked:.0f} ms, resident {rss / 1024:.1f} MiB, "
          f"idle CPU {cpu:.2f} % (median of {args.runs})")


if __name__ == "__main__":
    main()

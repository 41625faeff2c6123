# SPDX-FileCopyrightText: 2026 Quorvel
# SPDX-License-Identifier: MIT

"""Times Moxula's start-up against a bare Qt window of the same shape.

Run on an X display with no window manager (scripts/bench uses Xvfb). Each
round starts both programs, in alternating order, and takes the time from
starting the process to its window being mapped, and the peak resident memory
the process has reached by then.
"""

import statistics
import subprocess
import sys
import time

from Xlib import X, display


def measure(command, screen):
    """Seconds from start to the first top-level window mapped, and peak KiB."""
    root = screen.screen().root
    root.change_attributes(event_mask=X.SubstructureNotifyMask)
    screen.sync()
    while screen.pending_events():
        screen.next_event()
    start = time.monotonic()
    process = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        while True:
            event = screen.next_event()
            if event.type == X.MapNotify:
                elapsed = time.monotonic() - start
                break
        with open(f"/proc/{process.pid}/status") as status:
            peak = next(int(line.split()[1]) for line in status if line.startswith("VmHWM:"))
    finally:
        process.terminate()
        process.wait()
    return elapsed, peak


def main():
    program, floor = sys.argv[1], sys.argv[2]
    rounds = int(sys.argv[3]) if len(sys.argv) > 3 else 15
    screen = display.Display()
    results = {program: [], floor: []}
    for round_ in range(rounds):
        order = (program, floor) if round_ % 2 == 0 else (floor, program)
        for command in order:
            results[command].append(measure([command], screen))

    def summary(command):
        times = [t for t, _ in results[command]]
        peaks = [p for _, p in results[command]]
        return statistics.median(times) * 1000, max(peaks) / 1024

    moxula_ms, moxula_mib = summary(program)
    floor_ms, floor_mib = summary(floor)
    print(f"start-up to window mapped under Xvfb, median of {rounds} interleaved rounds:")
    print(f"  bare Qt window {floor_ms:7.1f} ms, peak resident {floor_mib:5.1f} MiB")
    print(f"  Moxula         {moxula_ms:7.1f} ms, peak resident {moxula_mib:5.1f} MiB")
    ratio = moxula_ms / floor_ms
    print(f"  ratio {ratio:.3f} (at most 1.10)")
    return 0 if ratio <= 1.10 else 1


if __name__ == "__main__":
    sys.exit(main())

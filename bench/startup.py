# SPDX-FileCopyrightText: 2026 Quorvel
# SPDX-License-Identifier: MIT

"""Times Moxula's start-up against a bare Qt window of the same shape.

Run on an X display with no window manager and no other client drawing
(scripts/bench uses an Xvfb of its own). Each round starts both programs, in
alternating order, and takes for each:

- the settled paint: the time from starting the process to the last drawing
  into its window (an X damage event) that is followed by 100 ms without any,
  which is when the window stands drawn in its fonts, as the user sees it;
- the time to its window being mapped;
- the peak resident memory the process has reached at the settled paint.

The two programs are compared round by round, since a round's two starts
share whatever else the machine is doing: the figure is the median of the
per-round ratios.
"""

import select
import statistics
import subprocess
import sys
import time

from Xlib import X, display
from Xlib.ext import damage

QUIET = 0.100  # seconds without drawing after which the window counts as drawn
TIMEOUT = 10.0  # seconds to wait for a program's window at all

SETTLED_BOUND = 1.05
MAPPED_BOUND = 1.10


class Screen:
    """The display, watching windows mapped on it and every drawing into it."""

    def __init__(self):
        self.display = display.Display()
        if not self.display.has_extension("DAMAGE"):
            raise SystemExit("the X server has no DAMAGE extension")
        self.display.damage_query_version()
        root = self.display.screen().root
        root.change_attributes(event_mask=X.SubstructureNotifyMask)
        # Damage on the root window is reported for drawing into any window.
        root.damage_create(damage.DamageReportRawRectangles)
        self.damage_event = self.display.extension_event.DamageNotify
        self.display.sync()

    def drain(self):
        self.display.sync()
        while self.display.pending_events():
            self.display.next_event()

    def events(self, timeout):
        """The events that arrive within `timeout` seconds, each with its time."""
        if not self.display.pending_events():
            select.select([self.display], [], [], max(timeout, 0))
        while self.display.pending_events():
            event = self.display.next_event()
            yield time.monotonic(), event


def measure(command, screen):
    """Seconds to the settled paint and to the window mapped, and peak KiB."""
    screen.drain()
    start = time.monotonic()
    process = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    mapped = drawn = None
    try:
        while True:
            now = time.monotonic()
            if drawn is not None and now - drawn >= QUIET:
                break
            if now - start > TIMEOUT:
                raise SystemExit(f"{command[0]}: no window drawn within {TIMEOUT:.0f} s")
            wait = drawn + QUIET - now if drawn is not None else TIMEOUT
            for at, event in screen.events(wait):
                if event.type == X.MapNotify and mapped is None:
                    mapped = at
                elif event.type == screen.damage_event and mapped is not None:
                    drawn = at
        with open(f"/proc/{process.pid}/status") as status:
            peak = next(int(line.split()[1]) for line in status if line.startswith("VmHWM:"))
    finally:
        process.terminate()
        process.wait()
    return drawn - start, mapped - start, peak


def main():
    program, floor = sys.argv[1], sys.argv[2]
    rounds = int(sys.argv[3]) if len(sys.argv) > 3 else 21
    screen = Screen()
    results = {program: [], floor: []}
    for round_ in range(rounds):
        order = (program, floor) if round_ % 2 == 0 else (floor, program)
        for command in order:
            results[command].append(measure([command], screen))

    def median_ms(command, field):
        return statistics.median(r[field] for r in results[command]) * 1000

    def paired(field):
        return statistics.median(
            p[field] / f[field] for p, f in zip(results[program], results[floor])
        )

    def peak_mib(command):
        return max(r[2] for r in results[command]) / 1024

    print(f"start-up under Xvfb, {rounds} interleaved rounds (medians):")
    print("                 settled paint   mapped   peak resident")
    for name, command in (("bare Qt window", floor), ("Moxula", program)):
        print(
            f"  {name:14} {median_ms(command, 0):9.1f} ms {median_ms(command, 1):7.1f} ms"
            f" {peak_mib(command):9.1f} MiB"
        )
    settled, mapped = paired(0), paired(1)
    print("  ratio to the bare window, median of the rounds' ratios:")
    print(f"    settled paint {settled:.3f} (at most {SETTLED_BOUND:.2f})")
    print(f"    mapped        {mapped:.3f} (at most {MAPPED_BOUND:.2f})")
    return 0 if settled <= SETTLED_BOUND and mapped <= MAPPED_BOUND else 1


if __name__ == "__main__":
    sys.exit(main())

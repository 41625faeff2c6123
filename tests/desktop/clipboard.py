#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Quorvel
# SPDX-License-Identifier: MIT
"""Prints the text on the desktop's clipboard, as another program gets it
when it pastes: from the CLIPBOARD selection of the X display in DISPLAY,
which the compositor fills from its Wayland clipboard too.
  clipboard.py SECONDS    waits that long at most for an owner's answer
The program pastes from a small window of its own, shown and active, as a
user's program would: KWin hands its Wayland clipboard to X only while an X
window is active.
"""
import sys
import time

from Xlib import X, display

screen = display.Display()
window = screen.screen().root.create_window(0, 0, 40, 40, 0, X.CopyFromParent,
                                            event_mask=X.FocusChangeMask)
window.set_wm_name('Moxula check paste')
window.map()
screen.flush()
clipboard, utf8, target = (screen.intern_atom(n) for n in
                           ('CLIPBOARD', 'UTF8_STRING', 'MOXULA_CHECK_PASTE'))
end = time.monotonic() + float(sys.argv[1])
while time.monotonic() < end:
    window.convert_selection(clipboard, utf8, target, X.CurrentTime)
    screen.flush()
    answer = time.monotonic() + 1
    while time.monotonic() < answer:
        if not screen.pending_events():
            time.sleep(0.02)
            continue
        event = screen.next_event()
        if event.type != X.SelectionNotify:
            continue
        if event.property != X.NONE:
            prop = window.get_full_property(target, X.AnyPropertyType)
            if prop is not None:
                value = prop.value
                print(value.decode() if isinstance(value, bytes) else str(value))
                sys.exit(0)
        break
    time.sleep(0.1)
sys.exit('clipboard.py: nothing on the clipboard')

#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Quorvel
# SPDX-License-Identifier: MIT
"""Asks a running headless KWin, on the session bus of the environment, about
its windows:
  kwin.py windows              KWin's view of every window, as JSON
  kwin.py wait CAPTION SECONDS until a window with that caption is managed
  kwin.py gone CAPTION SECONDS until none is
  kwin.py shot FILE.png        a screenshot of the whole screen (status 3
                               where KWin offers none)
KWin answers through a script of its own, whose print() lands in KWin's log,
$XDG_RUNTIME_DIR/kwin.log; which windows are X clients, from the client
list KWin keeps on its X display (DISPLAY).
"""
import json
import os
import sys
import tempfile
import time

from gi.repository import Gio, GLib

BUS = Gio.bus_get_sync(Gio.BusType.SESSION, None)
LOG = os.path.join(os.environ['XDG_RUNTIME_DIR'], 'kwin.log')

# KWin 5 names windows clients, KWin 6 windows. The form is the one the
# check's judge reads (judge.py).
SCRIPT = r'''
const list = workspace.windowList ? workspace.windowList() : workspace.clientList();
const active = workspace.activeWindow !== undefined ? workspace.activeWindow : workspace.activeClient;
const out = [];
for (const w of list) {
  if (!w.normalWindow && !w.dialog) continue;
  const g = w.frameGeometry;
  out.push({title: w.caption, client: null,
    app: w.desktopFileName || null, modal: w.modal, attached: null,
    transient_for: w.transientFor ? w.transientFor.caption : null,
    frame: [g.x, g.y, g.width, g.height],
    can_minimize: w.minimizable, can_maximize: w.maximizable,
    can_close: w.closeable, focus: w === active,
    resource_class: String(w.resourceClass)});
}
print("MOXCHECK " + MARK + " " + JSON.stringify(out));
'''


def call(dest, path, iface, method, args=None, reply=None, fds=None):
    reply = GLib.VariantType(reply) if reply else None
    if fds is not None:
        return BUS.call_with_unix_fd_list_sync(dest, path, iface, method, args, reply,
                                               Gio.DBusCallFlags.NONE, 20000, fds, None)[0]
    return BUS.call_sync(dest, path, iface, method, args, reply,
                         Gio.DBusCallFlags.NONE, 20000, None)


def windows():
    mark = '%d' % time.time_ns()
    with tempfile.NamedTemporaryFile('w', suffix='.js', delete=False,
                                     dir=os.environ['XDG_RUNTIME_DIR']) as f:
        f.write(SCRIPT.replace('MARK', json.dumps(mark)))
        path = f.name
    name = 'moxcheck' + mark
    try:
        sid = call('org.kde.KWin', '/Scripting', 'org.kde.kwin.Scripting', 'loadScript',
                   GLib.Variant('(ss)', (path, name)), '(i)').unpack()[0]
        # KWin 5 puts a script at /<id>, KWin 6 under /Scripting.
        for obj in ('/Scripting/Script%d' % sid, '/%d' % sid):
            try:
                call('org.kde.KWin', obj, 'org.kde.kwin.Script', 'run')
                break
            except GLib.Error:
                continue
        end = time.monotonic() + 5
        while time.monotonic() < end:
            with open(LOG, errors='replace') as log:
                for line in log:
                    i = line.find('MOXCHECK ' + mark + ' ')
                    if i >= 0:
                        return json.loads(line[i + len(mark) + 10:])
            time.sleep(0.05)
        raise SystemExit('kwin.py: no answer from the KWin script')
    finally:
        call('org.kde.KWin', '/Scripting', 'org.kde.kwin.Scripting', 'unloadScript',
             GLib.Variant('(s)', (name,)))
        os.unlink(path)


def x11_titles():
    """The titles of the X clients that KWin lists on its X display's root."""
    from Xlib import X, display
    screen = display.Display()
    atom = screen.intern_atom
    root = screen.screen().root
    clients = root.get_full_property(atom('_NET_CLIENT_LIST'), X.AnyPropertyType)
    titles = set()
    for wid in (clients.value if clients else []):
        name = screen.create_resource_object('window', wid).get_full_property(
            atom('_NET_WM_NAME'), atom('UTF8_STRING'))
        if name:
            value = name.value
            titles.add(value.decode() if isinstance(value, bytes) else value)
    screen.close()
    return titles


def shot(png):
    from PIL import Image
    r, w = os.pipe()
    try:
        res = call('org.kde.KWin', '/org/kde/KWin/ScreenShot2', 'org.kde.KWin.ScreenShot2',
                   'CaptureWorkspace', GLib.Variant('(a{sv}h)', ({}, 0)), '(a{sv})',
                   Gio.UnixFDList.new_from_array([w])).unpack()[0]
    except GLib.Error as e:
        os.close(r)
        print('kwin.py: no screenshot: ' + e.message, file=sys.stderr)
        return 3
    data = b''
    while True:
        chunk = os.read(r, 1 << 20)
        if not chunk:
            break
        data += chunk
    os.close(r)
    # A QImage in ARGB32 or RGB32, which on a little-endian machine is BGRA.
    Image.frombuffer('RGBA', (res['width'], res['height']), data, 'raw', 'BGRA',
                     res['stride'], 1).convert('RGB').save(png)
    return 0


def main(argv):
    cmd = argv[1]
    if cmd == 'windows':
        listed, x11 = windows(), x11_titles()
        for w in listed:
            w['client'] = 'x11' if w['title'] in x11 else 'wayland'
        print(json.dumps(listed, indent=1, ensure_ascii=False))
    elif cmd == 'shot':
        return shot(argv[2])
    elif cmd in ('wait', 'gone'):
        end = time.monotonic() + float(argv[3])
        while time.monotonic() < end:
            present = any(w['title'] == argv[2] for w in windows())
            if present == (cmd == 'wait'):
                return 0
            time.sleep(0.1)
        print('kwin.py: not within %s s: %s %s' % (argv[3], cmd, argv[2]), file=sys.stderr)
        return 1
    else:
        print(__doc__, file=sys.stderr)
        return 2
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))

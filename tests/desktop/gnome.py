#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Quorvel
# SPDX-License-Identifier: MIT
"""Asks a running headless GNOME Shell, on the session bus of the environment,
about its windows, and drives it with its own remote-desktop input:
  gnome.py ready SECONDS     until the check's shell extension answers
  gnome.py windows           the shell's view of every window, as JSON
  gnome.py launch            Moxula from the overview, as a user starts it:
                             Super, "moxu", Return; prints, as JSON, the
                             seconds until its window appeared and until the
                             shell ended the app's start-up (the STARTING
                             state, the top bar's busy indication)
  gnome.py shot FILE.png     a screenshot of the whole screen
  gnome.py keys KEY...       keysym names (Escape, F10...), combinations
                             (Control+c) or text:STRING, typed in turn
  gnome.py click X Y         the left button, at X,Y
  gnome.py wait COND SECONDS until the shell's JavaScript COND is true
The check's extension (extension-43.js, extension-45.js) evaluates
JavaScript inside the shell: mutter's own records of the windows.
"""
import json
import sys
import time

from gi.repository import Gio, GLib

BUS = Gio.bus_get_sync(Gio.BusType.SESSION, None)
KEYSYMS = {
    'Escape': 0xff1b, 'Return': 0xff0d, 'Tab': 0xff09, 'F10': 0xffc7,
    'Right': 0xff53, 'Shift': 0xffe1, 'Control': 0xffe3, 'Super': 0xffeb,
}
APP = 'org.moxula.Moxula.desktop'


def call(dest, path, iface, method, args=None, reply=None, timeout=10000):
    return BUS.call_sync(dest, path, iface, method, args,
                         GLib.VariantType(reply) if reply else None,
                         Gio.DBusCallFlags.NONE, timeout, None)


def js(code):
    ok, out = call('org.moxula.Check', '/org/moxula/Check', 'org.moxula.Check', 'Eval',
                   GLib.Variant('(s)', (code,)), '(bs)').unpack()
    if not ok:
        raise RuntimeError('the shell could not evaluate %s: %s' % (code, out))
    return json.loads(out) if out else None


def wait(cond, seconds):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        try:
            if js('Boolean(%s)' % cond):
                return True
        except (GLib.Error, RuntimeError):
            pass
        time.sleep(0.05)
    return False


# Every window the shell manages, in the form the check's judge reads
# (judge.py), with mutter's own words for the rest.
WINDOWS_JS = r'''
(() => {
  const tracker = Shell.WindowTracker.get_default();
  const focus = global.display.get_focus_window();
  return global.get_window_actors().map(a => a.meta_window)
    .filter(w => w.get_window_type() !== Meta.WindowType.OVERRIDE_OTHER).map(w => {
      const f = w.get_frame_rect();
      const app = tracker.get_window_app(w);
      const parent = w.get_transient_for();
      return {
        title: w.get_title(),
        client: w.get_client_type() === Meta.WindowClientType.WAYLAND ? 'wayland' : 'x11',
        app: app ? app.get_id().replace(/\.desktop$/, '') : null,
        modal: w.get_window_type() === Meta.WindowType.MODAL_DIALOG,
        attached: w.is_attached_dialog(),
        transient_for: parent ? parent.get_title() : null,
        frame: [f.x, f.y, f.width, f.height],
        can_minimize: w.can_minimize(), can_maximize: w.can_maximize(),
        can_close: w.can_close(), focus: w === focus,
        wm_class: w.get_wm_class(),
      };
    });
})()'''


class Input:
    """A remote-desktop session of mutter's: keys and the pointer."""
    IFACE = 'org.gnome.Mutter.RemoteDesktop.Session'

    def __init__(self):
        self.path = call('org.gnome.Mutter.RemoteDesktop', '/org/gnome/Mutter/RemoteDesktop',
                         'org.gnome.Mutter.RemoteDesktop', 'CreateSession', None,
                         '(o)').unpack()[0]
        self.send('Start', None)
        # Mutter 43 and 48 drop the first key event of a session: a Shift of
        # no consequence goes first.
        time.sleep(0.1)
        self.key(KEYSYMS['Shift'])
        time.sleep(0.1)

    def send(self, method, fmt, *args):
        call('org.gnome.Mutter.RemoteDesktop', self.path, self.IFACE, method,
             GLib.Variant(fmt, args) if fmt else None)

    def key(self, *syms):
        for s in syms:
            self.send('NotifyKeyboardKeysym', '(ub)', s, True)
        for s in reversed(syms):
            self.send('NotifyKeyboardKeysym', '(ub)', s, False)

    def move(self, x, y):
        # Relative moves need no screen-cast stream, absolute ones do: moved
        # until the shell has the pointer where it was asked to be.
        for _ in range(20):
            px, py = js('global.get_pointer().slice(0, 2)')
            if (px, py) == (x, y):
                return
            self.send('NotifyPointerMotionRelative', '(dd)', float(x - px), float(y - py))
            time.sleep(0.05)
        raise SystemExit('gnome.py: the pointer did not reach %d,%d' % (x, y))

    def click(self):
        self.send('NotifyPointerButton', '(ib)', 0x110, True)
        time.sleep(0.05)
        self.send('NotifyPointerButton', '(ib)', 0x110, False)

    def close(self):
        time.sleep(0.1)
        self.send('Stop', None)


def keysym(name):
    if name in KEYSYMS:
        return KEYSYMS[name]
    if len(name) == 1:
        return ord(name) if ord(name) < 0x100 else 0x1000000 + ord(name)
    raise SystemExit('gnome.py: unknown key ' + name)


def keys(items):
    device = Input()
    for item in items:
        if item.startswith('text:'):
            for ch in item[5:]:
                device.key(keysym(ch))
                time.sleep(0.03)
        else:
            device.key(*[keysym(k) for k in item.split('+')])
        time.sleep(0.05)
    device.close()


def must(cond, seconds, what):
    if not wait(cond, seconds):
        raise SystemExit('gnome.py: %s: not within %g s' % (what, seconds))


def launch():
    # After the shell's own start-up animation, from the desktop: the shell
    # starts in the overview, and a key pressed while the overview moves may
    # be dropped.
    settled = '!Main.overview.animationInProgress'
    must('!Main.layoutManager._startingUp && ' + settled, 20, 'the shell started')
    if js('Main.overview.visible'):
        keys(['Escape'])
    must('!Main.overview.visible && ' + settled, 5, 'the overview closed')
    for _ in range(3):
        keys(['Super'])
        if wait('Main.overview.visible && ' + settled, 3):
            break
    else:
        raise SystemExit('gnome.py: the overview did not open')
    keys(['text:moxu'])
    # The search's first result is the entry once the shell has found it.
    must("(r => r?.app?.get_id() ?? r?.metaInfo?.id)(Main.overview._overview._controls"
         "._searchController._searchResults._defaultResult) === '%s'" % APP, 10,
         'the search found Moxula')
    start = time.monotonic()
    keys(['Return'])
    must("global.get_window_actors().some(a => a.meta_window.get_title() === 'Moxula')",
         30, 'the window appeared')
    shown = time.monotonic()
    must("Shell.AppSystem.get_default().lookup_app('%s').get_state() !== Shell.AppState.STARTING"
         % APP, 30, 'the start-up ended')
    print(json.dumps({'window': round(shown - start, 2),
                      'started': round(time.monotonic() - start, 2)}))


def shot(png):
    # The shell lets names it trusts take screenshots, the desktop's
    # screenshot tool's among them.
    call('org.freedesktop.DBus', '/org/freedesktop/DBus', 'org.freedesktop.DBus',
         'RequestName', GLib.Variant('(su)', ('org.gnome.Screenshot', 4)), '(u)')
    ok, _ = call('org.gnome.Shell.Screenshot', '/org/gnome/Shell/Screenshot',
                 'org.gnome.Shell.Screenshot', 'Screenshot',
                 GLib.Variant('(bbs)', (False, False, png)), '(bs)').unpack()
    if not ok:
        raise SystemExit('gnome.py: no screenshot')


def main(argv):
    cmd = argv[1]
    if cmd == 'ready':
        return 0 if wait('true', float(argv[2])) else 1
    if cmd == 'windows':
        print(json.dumps(js(WINDOWS_JS), indent=1, ensure_ascii=False))
    elif cmd == 'launch':
        launch()
    elif cmd == 'shot':
        shot(argv[2])
    elif cmd == 'keys':
        keys(argv[2:])
    elif cmd == 'click':
        device = Input()
        device.move(int(argv[2]), int(argv[3]))
        device.click()
        device.close()
    elif cmd == 'wait':
        if not wait(argv[2], float(argv[3])):
            print('gnome.py: not within %s s: %s' % (argv[3], argv[2]), file=sys.stderr)
            return 1
    else:
        print(__doc__, file=sys.stderr)
        return 2
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))

#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Quorvel
# SPDX-License-Identifier: MIT
"""Judges a compositor's window list (gnome.py's or kwin.py's JSON), prints
one line for each thing it checks and exits 1 if any fails:
  judge.py window FILE PLATFORM   the converter window, on PLATFORM (x11 or
                                  wayland), tied to the desktop entry, with a
                                  close button
  judge.py dialog FILE [--attached] [--skip-modal] [--skip-minimize]
                                  the About dialog: tied to the entry too,
                                  transient for the window, modal, holding the
                                  focus, centred on the window frame on frame
                                  (--attached: mutter's attached dialog,
                                  centred across and hung from the window's
                                  top), without a maximise or a
                                  minimise button; a --skip option leaves out
                                  what a desktop is known to get wrong, which
                                  the check's comments say why
  judge.py focus FILE             the focus stayed on the dialog
"""
import argparse
import json
import sys

APP_ID = 'org.moxula.Moxula'
WINDOW, DIALOG = 'Moxula', 'Acerca de Moxula'
failures = []


def check(ok, what, seen):
    print('%s: %s (%s)' % ('ok' if ok else 'FAILED', what, seen))
    if not ok:
        failures.append(what)


def the(windows, title):
    found = [w for w in windows if w['title'] == title]
    check(len(found) == 1, 'one window titled "%s"' % title, len(found))
    if len(found) != 1:
        sys.exit(1)
    return found[0]


def centre(w):
    x, y, width, height = w['frame']
    return x + width / 2, y + height / 2


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('what', choices=('window', 'dialog', 'focus'))
    parser.add_argument('file')
    parser.add_argument('platform', nargs='?')
    parser.add_argument('--attached', action='store_true')
    parser.add_argument('--skip-modal', action='store_true')
    parser.add_argument('--skip-minimize', action='store_true')
    args = parser.parse_args()
    with open(args.file) as f:
        windows = json.load(f)
    window = the(windows, WINDOW)
    if args.what == 'window':
        check(window['client'] == args.platform, 'the window on ' + args.platform,
              window['client'])
        check(window['app'] == APP_ID, 'the window tied to ' + APP_ID, window['app'])
        check(window['can_close'], 'the window can be closed', window['can_close'])
    elif args.what == 'dialog':
        dialog = the(windows, DIALOG)
        check(dialog['app'] == APP_ID, 'the dialog tied to ' + APP_ID, dialog['app'])
        check(dialog['transient_for'] == WINDOW, 'the dialog transient for the window',
              dialog['transient_for'])
        if args.skip_modal:
            print('not checked: the dialog modal for the desktop (%s)' % dialog['modal'])
        else:
            check(dialog['modal'], 'the dialog modal for the desktop', dialog['modal'])
        check(dialog['focus'], 'the dialog has the focus', dialog['focus'])
        (wx, wy), (dx, dy) = centre(window), centre(dialog)
        where = 'window %s, dialog %s' % (window['frame'], dialog['frame'])
        check(abs(dx - wx) <= 2, 'the dialog centred across the window', where)
        if args.attached:
            check(dialog['attached'], 'the dialog attached to the window', dialog['attached'])
            # Over the window's title bar, whose height the shell's theme
            # sets: a title bar's height at most.
            check(abs(dialog['frame'][1] - window['frame'][1]) <= 40,
                  "the dialog hung from the window's top", where)
        else:
            check(abs(dy - wy) <= 2, 'the dialog centred down the window', where)
        check(not dialog['can_maximize'], 'the dialog has no maximise button',
              dialog['can_maximize'])
        if args.skip_minimize:
            print('not checked: the dialog has no minimise button (%s)' % dialog['can_minimize'])
        else:
            check(not dialog['can_minimize'], 'the dialog has no minimise button',
                  dialog['can_minimize'])
    else:
        dialog = the(windows, DIALOG)
        check(dialog['focus'] and not window['focus'], 'the focus stayed on the dialog',
              'window %s, dialog %s' % (window['focus'], dialog['focus']))
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())

// SPDX-FileCopyrightText: 2026 Quorvel
// SPDX-License-Identifier: MIT
// What ties the program's X11 windows to its desktop entry.
#pragma once

class QApplication;

namespace moxula {

// On X11, names the desktop entry (QGuiApplication::desktopFileName()) on
// every window of the application before it is mapped, in the properties
// that window managers read for it: _KDE_NET_WM_DESKTOP_FILE and
// _GTK_APPLICATION_ID. Qt 6.4 sets neither, and KWin does not match an X11
// window to its entry by its class, so without them Plasma on X11 ties the
// window to no entry. Does nothing on other platforms.
void TieX11WindowsToDesktopEntry(QApplication& application);

}  // namespace moxula

// SPDX-FileCopyrightText: 2026 Quorvel
// SPDX-License-Identifier: MIT
// Which of Qt's window-system plugins the program asks for, where the user
// has chosen none.
#pragma once

#include <QByteArray>
#include <QVersionNumber>

namespace moxula {

// What Qt's choice of plugin depends on: the session's variables, empty
// where unset, and whether the user set QT_QPA_PLATFORM at all.
struct Session {
  bool platformChosen = false;  // QT_QPA_PLATFORM is set, even to nothing
  QByteArray display;           // DISPLAY
  QByteArray desktops;          // XDG_CURRENT_DESKTOP, names joined by ':'
};

// The plugins to try, in order, as QT_QPA_PLATFORM names them, for `session`
// and Qt `qt`; empty where Qt's own default is right.
//
// On GNOME, Qt before 6.8 has no way on Wayland to tell the shell that a
// dialog is modal to its window, wears its own grey title bar there, and
// leaves a launch's busy indication running: the About dialog comes up as
// a window of its own, and the converter window seems to take input while
// it is open. Through XWayland the same dialog is GNOME's own attached
// modal dialog, in GNOME's title bars. So there X11 comes first where the
// session has an X display, and Wayland still serves if it cannot be
// reached. From Qt 6.8 on, Wayland is right on GNOME too.
QByteArray PreferredPlatforms(const Session& session, const QVersionNumber& qt);

// Sets QT_QPA_PLATFORM to PreferredPlatforms() of this session and of the Qt
// the program runs with, where that is not empty. Called before the
// application object is made. A platform the user set, or gave with
// -platform, which Qt reads after the variable, wins.
void ChoosePlatform();

}  // namespace moxula

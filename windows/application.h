// SPDX-FileCopyrightText: 2026 Quorvel
// SPDX-License-Identifier: MIT
// The setting up of the application object before any window opens.
#pragma once

class QApplication;

namespace moxula {

// Gives the application the program's style and the accessible interfaces
// of its windows, names it (on its X11 windows too), gives it its icon and
// loads Qt's Spanish texts, so that the boxes' context menus speak Spanish
// too. Called once, before any window is built. Returns whether Qt's Spanish
// texts were found (Debian's qt6-translations-l10n, which the package
// recommends): without them the program runs as well, its own texts Spanish
// as ever, and only the menus that Qt makes, the boxes' context menus, are
// in English.
bool PrepareApplication(QApplication& application);

}  // namespace moxula

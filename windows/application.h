// SPDX-FileCopyrightText: 2026 Quorvel
// SPDX-License-Identifier: MIT
// What the whole program shares: its title, and the setting up of the
// application object before any window opens.
#pragma once

class QApplication;

namespace moxula {

// The converter window's caption and the end of the About dialog's.
inline constexpr char kApplicationTitle[] = "Moxula";

// Gives the application the program's style and the accessible interfaces
// of its windows, names it, gives it its icon and loads Qt's Spanish texts,
// so that the boxes' context menus speak Spanish too. Called once, before
// any window is built. Returns whether the translation was found; the
// program runs without it.
bool PrepareApplication(QApplication& application);

}  // namespace moxula

// SPDX-FileCopyrightText: 2026 Quorvel
// SPDX-License-Identifier: MIT
// The program's two options of its own, --help and --version.
//
// Each is recognised only as the sole argument, so that it can never be taken
// from the value of one of Qt's standard options (`-title --help`); any other
// command line goes to Qt as it is, and the program itself reads none of it.
#pragma once

#include <QLocale>
#include <QStringList>
#include <optional>

namespace moxula {

// The text to print for `arguments` (the command line without the program's
// name), in Spanish for a Spanish `locale` and in English otherwise; nothing
// when the window is to open. The answer needs no display and no QApplication.
std::optional<QString> CommandLineReply(const QStringList& arguments, const QLocale& locale);

}  // namespace moxula

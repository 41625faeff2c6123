// SPDX-FileCopyrightText: 2026 Quorvel
// SPDX-License-Identifier: MIT
// What the window tests share: a Spanish locale written out, and finding a
// window's controls by their names, the way a screen reader sees them.
#pragma once

#include <QLocale>
#include <QObject>
#include <QString>

namespace moxula::testing {

inline const QLocale kSpain(QLocale::Spanish, QLocale::Spain);

template <typename T>
T* Child(const QObject& parent, const char* name) {
  auto* child = parent.findChild<T*>(QString::fromLatin1(name));
  Q_ASSERT(child);
  return child;
}

}  // namespace moxula::testing

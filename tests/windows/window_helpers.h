// SPDX-FileCopyrightText: 2026 Quorvel
// SPDX-License-Identifier: MIT
// What the window tests share: a Spanish locale written out, finding a
// window's controls by their object names, the face a font should be drawn
// in, and the ways a user pastes without a key.
#pragma once

#include <QApplication>
#include <QContextMenuEvent>
#include <QFont>
#include <QFontDatabase>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMimeData>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QtTest>
#include <stdexcept>

namespace moxula::testing {

inline const QLocale kSpain(QLocale::Spanish, QLocale::Spain);

// The child of `parent` named `name`. When there is none, the running test
// fails with the name, and Qt Test ends the run.
template <typename T>
T* Child(const QObject& parent, const char* name) {
  auto* child = parent.findChild<T*>(QString::fromLatin1(name));
  if (!child) {
    const QByteArray message =
        QByteArrayLiteral("no control named ") + name + " in " + parent.metaObject()->className();
    QTest::qFail(message.constData(), __FILE__, __LINE__);
    throw std::runtime_error(message.toStdString());
  }
  return child;
}

// The face `font` should be drawn in: the first of its families that is
// installed, so the designed face where the machine has it. Empty if none is.
inline QString FirstInstalledFamily(const QFont& font) {
  const QStringList installed = QFontDatabase::families();
  for (const QString& family : font.families()) {
    if (installed.contains(family, Qt::CaseInsensitive)) return family;
  }
  return QString();
}

// Drags `text` from another program and drops it at `at` in `box`.
inline void Drop(QLineEdit* box, const QString& text, QPoint at) {
  QMimeData data;
  data.setText(text);
  QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(box, &enter);
  QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(box, &move);
  QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(box, &drop);
}

// Chooses "Pegar" in the box's context menu, opened from the keyboard.
// Gives false if the menu or its command was missing.
inline bool PasteFromTheMenu(QLineEdit* box) {
  QContextMenuEvent open(QContextMenuEvent::Keyboard, box->rect().center(),
                         box->mapToGlobal(box->rect().center()));
  QApplication::sendEvent(box, &open);
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  if (!menu) return false;
  const QString pasteText = QCoreApplication::translate("QLineEdit", "&Paste");
  QAction* paste = nullptr;
  for (QAction* action : menu->actions()) {
    if (action->text().section(QLatin1Char('\t'), 0, 0) == pasteText) paste = action;
  }
  if (paste) paste->trigger();
  menu->close();
  return paste != nullptr;
}

}  // namespace moxula::testing

// SPDX-FileCopyrightText: 2026 Quorvel
// SPDX-License-Identifier: MIT
// What the window tests share: a Spanish locale written out, finding a
// window's controls by their object names, running the event loop and the
// About dialog with a time limit, the face a font should be drawn in, and the
// ways a user pastes without a key.
#pragma once

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDialog>
#include <QFont>
#include <QFontDatabase>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMimeData>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QtTest>
#include <functional>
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

// Runs the application's event loop until something ends it, or ends it
// with -1 after five seconds; gives the loop's exit code.
inline int RunEventLoop() {
  QTimer guard;
  guard.setSingleShot(true);
  QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(-1); });
  guard.start(5000);
  return QCoreApplication::exec();
}

// Chooses "Acerca de..." in `window` and runs `whileOpen` inside the About
// dialog's modal loop; returns once the dialog has closed. Gives false if it
// was still open five seconds later, and closes it then.
inline bool OpenAbout(const QObject& window, const std::function<void(QDialog&)>& whileOpen) {
  bool stuck = false;
  QTimer::singleShot(0, [&] {
    if (auto* about = qobject_cast<QDialog*>(QApplication::activeModalWidget())) whileOpen(*about);
  });
  QTimer guard;
  guard.setSingleShot(true);
  QObject::connect(&guard, &QTimer::timeout, [&] {
    if (auto* about = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
      stuck = true;
      about->done(-1);
    }
  });
  guard.start(5000);
  Child<QAction>(window, "Autor")->trigger();  // returns when the dialog has closed
  return !stuck;
}

// The face a font of `families` should be drawn in on this machine: the
// first of them that Qt's font database holds, so the designed face where
// the machine has it. Empty if none is.
inline QString FirstInstalledFamily(const QStringList& families) {
  QStringList installed = QFontDatabase::families();
  // A family of several foundries is listed once for each, as "Name [Foundry]".
  for (QString& family : installed) family = family.section(QStringLiteral(" ["), 0, 0);
  for (const QString& family : families) {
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

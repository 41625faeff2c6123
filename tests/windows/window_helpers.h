// SPDX-FileCopyrightText: 2026 Quorvel
// SPDX-License-Identifier: MIT
// What the window tests share: a Spanish and a United States locale written
// out, finding a window's controls by their object names, running the event
// loop, waiting for a condition and the About dialog with a time limit, the
// face a font should be drawn in, the context menu's commands, and every way
// a user pastes.
#pragma once

#include <QAction>
#include <QApplication>
#include <QClipboard>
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
inline const QLocale kUnitedStates(QLocale::English, QLocale::UnitedStates);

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

// The name of the converter's box that is not `box`.
inline const char* OtherBoxName(const QString& box) { return box == "Euros" ? "Pesetas" : "Euros"; }

// Runs the application's event loop until something ends it, or ends it
// with -1 after five seconds; gives the loop's exit code.
inline int RunEventLoop() {
  QTimer guard;
  guard.setSingleShot(true);
  QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(-1); });
  guard.start(5000);
  return QCoreApplication::exec();
}

// Runs the event loop until `done` gives true, for at most five seconds;
// gives whether it did (a QCOMPARE after it says what still differs). Qt's
// QTRY_ macros would do, but from Qt 6.8 on they narrow a std::chrono count
// to int in the caller's code, which the project's -Wconversion rejects there.
template <typename Predicate>
bool WaitFor(Predicate done) {
  return QTest::qWaitFor(done, 5000);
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

// Opens the box's context menu from the keyboard and chooses `command`, the
// untranslated text of one of QLineEdit's commands ("&Paste", "&Undo", ...):
// with the mouse, or with Return, pressed in the menu and released, as the
// window system delivers it, in the box. Gives false if the menu or the
// command was missing, or the command was disabled.
inline bool ChooseFromTheMenu(QLineEdit* box, const char* command, bool byKeyboard = false) {
  QContextMenuEvent open(QContextMenuEvent::Keyboard, box->rect().center(),
                         box->mapToGlobal(box->rect().center()));
  QApplication::sendEvent(box, &open);
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  if (!menu) return false;
  const QString wanted = QCoreApplication::translate("QLineEdit", command);
  QAction* chosen = nullptr;
  for (QAction* action : menu->actions()) {
    if (action->text().section(QLatin1Char('\t'), 0, 0) == wanted) chosen = action;
  }
  if (!chosen || !chosen->isEnabled()) {
    menu->close();
    return false;
  }
  if (byKeyboard) {
    menu->setActiveAction(chosen);
    qt_handleKeyEvent(menu->windowHandle(), QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier,
                      QStringLiteral("\r"));
    qt_handleKeyEvent(box->window()->windowHandle(), QEvent::KeyRelease, Qt::Key_Return,
                      Qt::NoModifier, QStringLiteral("\r"));
  } else {
    // The pointer travels along the command before it clicks, as a user's
    // does: from Qt 6.8 on, a menu takes a click of a pointer that has not
    // moved since the menu opened for a slip, and closes without choosing.
    // The moves go to the menu itself: QTest's would move the cursor, which
    // the offscreen platform hands to whichever window lies under it.
    const QRect item = menu->actionGeometry(chosen);
    for (int step = 0; step <= 8; ++step) {
      const QPointF at(item.left() + item.width() * step / 16, item.center().y());
      QMouseEvent move(QEvent::MouseMove, at, menu->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                       Qt::NoModifier);
      QApplication::sendEvent(menu, &move);
    }
    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, item.center());
  }
  if (menu->isVisible()) menu->close();
  return true;
}

// Chooses "Pegar" in the box's context menu, opened from the keyboard.
// Gives false if the menu or its command was missing.
inline bool PasteFromTheMenu(QLineEdit* box) { return ChooseFromTheMenu(box, "&Paste"); }

// The ways a user pastes into a box: the two key combinations of every
// platform, the middle button and Ctrl+Shift+Insert (from the selection,
// where the platform has one; the offscreen platform has none, nor makes
// Ctrl+Shift+Insert a paste), the context menu's "Pegar", and a drop from
// another program after the box's text.
inline const QStringList kPasteWays = {
    "Ctrl+V", "Shift+Insert", "middle click", "Ctrl+Shift+Insert", "Pegar", "drop"};

// Pastes `text` into `box` the way named, after putting it where that way
// takes it from. Gives false for an unknown way or a missing menu command.
inline bool PasteBy(const QString& way, QLineEdit* box, const QString& text) {
  QClipboard* clipboard = QApplication::clipboard();
  if (way == "middle click") {
    clipboard->setText(text, QClipboard::Selection);
    QTest::mouseClick(box, Qt::MiddleButton, Qt::NoModifier, box->rect().center());
    return true;
  }
  if (way == "drop") {
    Drop(box, text, QPoint(box->width() - 4, box->height() / 2));
    return true;
  }
  if (way == "Ctrl+Shift+Insert") {
    // Another amount on the clipboard shows a paste from the wrong one.
    if (clipboard->supportsSelection()) {
      clipboard->setText(text, QClipboard::Selection);
      clipboard->setText(QStringLiteral("9"));
    } else {
      clipboard->setText(text);
    }
    QTest::keyClick(box, Qt::Key_Insert, Qt::ControlModifier | Qt::ShiftModifier);
    return true;
  }
  clipboard->setText(text);
  if (way == "Ctrl+V") {
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
  } else if (way == "Shift+Insert") {
    QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier);
  } else if (way == "Pegar") {
    return PasteFromTheMenu(box);
  } else {
    return false;
  }
  return true;
}

}  // namespace moxula::testing

// SPDX-FileCopyrightText: 2026 Quorvel
// SPDX-License-Identifier: MIT
// The converter window's menu bar from the keyboard alone, and the command
// under the mouse or the keyboard drawn in the highlight colours.
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMenuBar>
#include <QProxyStyle>
#include <QStyle>
#include <QStyleFactory>
#include <QTimer>
#include <QtTest>
#include <memory>

#include "amount_box.h"
#include "application.h"
#include "converter_window.h"
#include "window_helpers.h"

namespace moxula {
namespace {

using testing::Child;
using testing::kSpain;
using testing::RunEventLoop;
using testing::WaitFor;

// How many pixels of `rect` in `image` are exactly `colour`.
int PixelsOf(const QImage& image, const QRect& rect, QColor colour) {
  int count = 0;
  for (int y = rect.top(); y <= rect.bottom(); ++y) {
    for (int x = rect.left(); x <= rect.right(); ++x) {
      if (image.pixelColor(x, y).rgb() == colour.rgb()) ++count;
    }
  }
  return count;
}

// Notes the title of the About dialog and closes it, once it is up.
class AboutWatcher {
 public:
  AboutWatcher() {
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
        opened = dialog->windowTitle();
        dialog->accept();
      }
    });
    timer_.start(10);
  }

  QString opened;  // the title of the dialog last closed, or nothing

 private:
  QTimer timer_;
};

// The application's style, but one in which Alt does not move into the menu
// bar, as in styles that leave the keyboard to the desktop.
class NoAltNavigationStyle final : public QProxyStyle {
 public:
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returned) const override {
    if (hint == SH_MenuBar_AltKeyNavigation) return 0;
    return QProxyStyle::styleHint(hint, option, widget, returned);
  }
};

}  // namespace

class MenuBarTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QVERIFY(PrepareApplication(*qApp)); }

  // Each row starts in a box, enters the bar and presses keys there; it ends
  // with a command chosen, or with the focus back in the box it started in.
  void choosesFromTheKeyboardAlone_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("enter");  // "Alt" or "F10"
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QString>("chosen");      // "Salir", "Acerca de..." or nothing
    QTest::addColumn<bool>("altNavigation");  // whether the style moves into the bar on Alt

    const int right = Qt::Key_Right;
    const int left = Qt::Key_Left;
    const int enter = Qt::Key_Return;
    const int escape = Qt::Key_Escape;
    QTest::newRow("Alt Right Return") << "Euros"
                                      << "Alt" << QList{right, enter} << "Acerca de..." << true;
    QTest::newRow("F10 Right Return") << "Euros"
                                      << "F10" << QList{right, enter} << "Acerca de..." << true;
    QTest::newRow("F10 Return") << "Euros"
                                << "F10" << QList{enter} << "Salir" << true;
    QTest::newRow("Alt Return") << "Pesetas"
                                << "Alt" << QList{enter} << "Salir" << true;
    QTest::newRow("F10 Right Left Return") << "Pesetas"
                                           << "F10" << QList{right, left, enter} << "Salir" << true;
    QTest::newRow("F10 Escape") << "Pesetas"
                                << "F10" << QList{escape} << "" << true;
    QTest::newRow("Alt Right Escape") << "Euros"
                                      << "Alt" << QList{right, escape} << "" << true;
    QTest::newRow("F10 Right F10") << "Pesetas"
                                   << "F10" << QList{right, int(Qt::Key_F10)} << "" << true;
    QTest::newRow("Alt F10") << "Euros"
                             << "Alt" << QList{int(Qt::Key_F10)} << "" << true;
    // F10 does not depend on the style's Alt navigation.
    QTest::newRow("F10 Right Return, no Alt navigation")
        << "Euros"
        << "F10" << QList{right, enter} << "Acerca de..." << false;
    QTest::newRow("F10 Return, no Alt navigation") << "Pesetas"
                                                   << "F10" << QList{enter} << "Salir" << false;
    QTest::newRow("F10 Right Left Escape, no Alt navigation")
        << "Pesetas"
        << "F10" << QList{right, left, escape} << "" << false;
    QTest::newRow("F10 F10, no Alt navigation") << "Euros"
                                                << "F10" << QList{int(Qt::Key_F10)} << "" << false;
  }

  void choosesFromTheKeyboardAlone() {
    QFETCH(QString, box);
    QFETCH(QString, enter);
    QFETCH(QList<int>, keys);
    QFETCH(QString, chosen);
    QFETCH(bool, altNavigation);
    NoAltNavigationStyle noAltNavigation;
    Form1 window(kSpain);
    if (!altNavigation) {
      window.menuBar()->setStyle(&noAltNavigation);
      QVERIFY(!window.menuBar()->style()->styleHint(QStyle::SH_MenuBar_AltKeyNavigation, nullptr,
                                                    window.menuBar()));
    }
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    AmountBox* start = Child<AmountBox>(window, qPrintable(box));
    start->setFocus();

    AboutWatcher about;

    QAction* selectedOnEntry = nullptr;
    bool barHadFocus = false;
    const Qt::Key entering = enter == "Alt" ? Qt::Key_Alt : Qt::Key_F10;
    QTimer::singleShot(0, &window, [&] {
      QTest::keyClick(QApplication::focusWidget(), entering);
      selectedOnEntry = window.menuBar()->activeAction();
      barHadFocus = QApplication::focusWidget() == window.menuBar();
      for (const int key : keys) QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
      if (window.isVisible()) QCoreApplication::exit(1);  // Salir was not chosen
    });
    const int exitCode = RunEventLoop();

    QCOMPARE(selectedOnEntry, Child<QAction>(window, "parasalir"));
    QVERIFY(barHadFocus);
    if (chosen == "Salir") {
      QCOMPARE(exitCode, 0);
      QVERIFY(!window.isVisible());
      QCOMPARE(about.opened, QString());
      return;
    }
    QCOMPARE(exitCode, 1);
    QCOMPARE(about.opened, chosen.isEmpty() ? QString() : QStringLiteral("Acerca de Moxula"));
    // Out of the bar, with the focus back where it was and nothing selected
    // (or, when the window has yet to be activated again, about to be).
    QCOMPARE(window.focusWidget(), start);
    if (window.isActiveWindow()) QCOMPARE(QApplication::focusWidget(), start);
    QCOMPARE(window.menuBar()->activeAction(), nullptr);
    // No access keys and no shortcut keys: letters go to the box.
    QTest::keyClick(start, Qt::Key_A, Qt::AltModifier);
    QTest::keyClick(start, Qt::Key_S, Qt::AltModifier);
    QCOMPARE(about.opened, chosen.isEmpty() ? QString() : QStringLiteral("Acerca de Moxula"));
    QVERIFY(window.isVisible());
    // Nothing of the way out is left over: the same key takes the bar again.
    if (window.isActiveWindow()) {
      QTest::keyClick(start, entering);
      QCOMPARE(QApplication::focusWidget(), window.menuBar());
      QCOMPARE(window.menuBar()->activeAction(), Child<QAction>(window, "parasalir"));
      QTest::keyClick(window.menuBar(), Qt::Key_Escape);
      QCOMPARE(QApplication::focusWidget(), start);
    }
  }

  void runsACommandChosenFromTheKeyboardWhenItsKeyIsLetGo_data() {
    QTest::addColumn<int>("entering");
    QTest::newRow("F10") << int(Qt::Key_F10);
    QTest::newRow("Alt") << int(Qt::Key_Alt);
  }

  // A command chosen with Return runs once the key is let go, whichever
  // widget has the focus by then; the release is the command's, not the box's.
  void runsACommandChosenFromTheKeyboardWhenItsKeyIsLetGo() {
    QFETCH(int, entering);
    Form1 window(kSpain);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    AmountBox* euros = Child<AmountBox>(window, "Euros");
    euros->setFocus();
    AboutWatcher about;
    QSignalSpy released(euros, &AmountBox::keyReleased);
    // Into the bar, over to "Acerca de..." and Return pressed there.
    const auto pressReturnOnAutor = [&] {
      QTest::keyClick(euros, Qt::Key(entering));
      QTest::keyClick(window.menuBar(), Qt::Key_Right);
      QTest::keyPress(window.menuBar(), Qt::Key_Return);
    };
    pressReturnOnAutor();
    QTest::qWait(50);
    QCOMPARE(about.opened, QString());
    QCOMPARE(QApplication::focusWidget(), euros);
    QTest::keyRelease(euros, Qt::Key_Return);
    QCOMPARE(about.opened, QStringLiteral("Acerca de Moxula"));
    QCOMPARE(released.count(), 0);
    // Held down, the key repeats, and the command still runs once.
    about.opened.clear();
    window.activateWindow();  // which the offscreen platform leaves to the program
    QVERIFY(QTest::qWaitForWindowActive(&window));
    pressReturnOnAutor();
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), true);
    QApplication::sendEvent(euros, &repeat);
    QCOMPARE(about.opened, QString());
    QTest::keyRelease(euros, Qt::Key_Return);
    QCOMPARE(about.opened, QStringLiteral("Acerca de Moxula"));
  }

  void highlightsTheSelectedCommand_data() {
    QTest::addColumn<QString>("style");
    QTest::addColumn<QString>("way");
    for (const char* style : {"Fusion", "Windows"}) {
      for (const char* way : {"mouse", "keyboard"}) {
        QTest::addRow("%s %s", style, way) << style << way;
      }
    }
  }

  void highlightsTheSelectedCommand() {
    QFETCH(QString, style);
    QFETCH(QString, way);
    const std::unique_ptr<QStyle> drawing(QStyleFactory::create(style));
    QVERIFY(drawing);
    Form1 window(kSpain);
    QMenuBar* bar = window.menuBar();
    bar->setStyle(drawing.get());
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QAction* autor = Child<QAction>(window, "Autor");
    const QRect item = bar->actionGeometry(autor);
    const QColor highlight = bar->palette().color(QPalette::Highlight);
    const QColor ink = bar->palette().color(QPalette::HighlightedText);
    const QImage plain = bar->grab().toImage();

    if (way == "mouse") {
      // Qt's menu bar ignores the mouse moves QTest makes, as synthesised.
      QMouseEvent move(QEvent::MouseMove, QPointF(item.center()),
                       QPointF(bar->mapToGlobal(item.center())), Qt::NoButton, Qt::NoButton,
                       Qt::NoModifier);
      QApplication::sendEvent(bar, &move);
    } else {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10);
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    }
    WaitFor([&] { return bar->activeAction() == autor; });
    QCOMPARE(bar->activeAction(), autor);
    const QImage selected = bar->grab().toImage();

    QCOMPARE(PixelsOf(plain, item, highlight), 0);
    QVERIFY2(PixelsOf(selected, item, highlight) > item.width() * item.height() / 2,
             "the command is not drawn on the highlight colour");
    QVERIFY(PixelsOf(selected, item, ink) > 0);  // its caption, in the highlighted text colour
    // Salir, not selected, stays as it was.
    const QRect salir = bar->actionGeometry(Child<QAction>(window, "parasalir"));
    QCOMPARE(selected.copy(salir), plain.copy(salir));

    if (way == "mouse") {
      QEvent leave(QEvent::Leave);
      QApplication::sendEvent(bar, &leave);
    } else {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    }
    QCOMPARE(bar->activeAction(), nullptr);
    QCOMPARE(bar->grab().toImage(), plain);
  }
};

}  // namespace moxula

QTEST_MAIN(moxula::MenuBarTest)
#include "menu_bar_test.moc"

// SPDX-FileCopyrightText: 2026 Quorvel
// SPDX-License-Identifier: MIT
// The converter window: how it opens, its menu bar, its labels, the rules
// run key by key between its two boxes, its tab order, its layout when
// resized, and how it ends the program.

#include "converter_window.h"

#include <QAction>
#include <QApplication>
#include <QFontInfo>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QMenuBar>
#include <QTimer>
#include <QWindow>
#include <QtTest>
#include <utility>

#include "amount_box.h"
#include "application.h"
#include "fonts.h"
#include "window_helpers.h"

namespace moxula {

using testing::Child;
using testing::FirstInstalledFamily;
using testing::kSpain;
using testing::kUnitedStates;
using testing::OtherBoxName;
using testing::RunEventLoop;

class ConverterWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QVERIFY(PrepareApplication(*qApp)); }

  void opensEmptyWithTheFocusInEuros() {
    Form1 window(kSpain);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QCOMPARE(window.windowTitle(), QStringLiteral("Moxula"));
    QCOMPARE(Child<AmountBox>(window, "Euros")->text(), QString());
    QCOMPARE(Child<AmountBox>(window, "Pesetas")->text(), QString());
    QCOMPARE(window.resultado(), Currency{});
    QCOMPARE(QApplication::focusWidget(), Child<AmountBox>(window, "Euros"));
  }

  void speaksSpanishAndShowsItsIcon() {
    QCOMPARE(QCoreApplication::translate("QLineEdit", "&Paste"), QStringLiteral("&Pegar"));
    const QIcon icon = QApplication::windowIcon();
    const QList<QSize> sizes = icon.availableSizes();
    for (const int size : {16, 32, 48}) {
      QVERIFY(sizes.contains(QSize(size, size)));
      // The icon is read from raw pixels kept beside the PNGs, which must
      // be the same pictures.
      const QImage drawn = icon.pixmap(size).toImage();
      const QImage master(QStringLiteral(":/moxula-%1.png").arg(size));
      QCOMPARE(drawn.convertToFormat(QImage::Format_ARGB32_Premultiplied),
               master.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }
  }

  void menuBarHoldsTheTwoCommands() {
    Form1 window(kSpain);
    const QList<QAction*> commands = window.menuBar()->actions();
    QCOMPARE(commands.size(), 2);
    QCOMPARE(commands[0], Child<QAction>(window, "parasalir"));
    QCOMPARE(commands[0]->text(), QStringLiteral("Salir"));
    QCOMPARE(commands[1], Child<QAction>(window, "Autor"));
    QCOMPARE(commands[1]->text(), QStringLiteral("Acerca de..."));
    for (QAction* command : commands) {
      QVERIFY(!command->menu());
      QVERIFY(command->shortcut().isEmpty());
    }
  }

  void labelsNameTheBoxesInTheRightFaces() {
    Form1 window(kSpain);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));  // the faces are in place by then
    const auto* euros = Child<QLabel>(window, "E");
    const auto* pesetas = Child<QLabel>(window, "P");
    QCOMPARE(euros->text(), QStringLiteral("Euros"));
    QCOMPARE(pesetas->text(), QStringLiteral("Pts."));
    QCOMPARE(euros->buddy(), Child<AmountBox>(window, "Euros"));
    QCOMPARE(pesetas->buddy(), Child<AmountBox>(window, "Pesetas"));
    QCOMPARE(Child<AmountBox>(window, "Euros")->accessibleName(), QStringLiteral("Euros"));
    QCOMPARE(Child<AmountBox>(window, "Pesetas")->accessibleName(), QStringLiteral("Pesetas"));
    // Each in the first installed of the families of its kind: the designed
    // face where installed, else the nearest installed stand-in
    // (font_choice_test makes machines with and without the designed
    // faces), and never a face of the other kind.
    for (const QString& family : SerifFamilies()) {
      QVERIFY2(!SansSerifFamilies().contains(family, Qt::CaseInsensitive), qPrintable(family));
    }
    const QWidget* box = Child<AmountBox>(window, "Euros");
    for (const auto& [control, families] :
         {std::pair{static_cast<const QWidget*>(euros), SerifFamilies()},
          std::pair{static_cast<const QWidget*>(pesetas), SerifFamilies()},
          std::pair{box, SansSerifFamilies()}}) {
      QVERIFY(!FirstInstalledFamily(families).isEmpty());
      QCOMPARE(control->fontInfo().family(), FirstInstalledFamily(families));
    }
    QVERIFY(euros->fontInfo().bold());
  }

  void convertsKeyByKey_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QStringList>("shown");  // in the other box after each key

    QTest::newRow("es euros 1,5") << kSpain << "Euros"
                                  << "1,5" << QStringList{"166", "166", "250"};
    QTest::newRow("es euros point refused") << kSpain << "Euros"
                                            << "12.5" << QStringList{"166", "1997", "0", "0"};
    QTest::newRow("es euros -0,5") << kSpain << "Euros"
                                   << "-0,5" << QStringList{"0", "", "", "-83"};
    QTest::newRow("en euros 12.5") << kUnitedStates << "Euros"
                                   << "12.5" << QStringList{"166", "1997", "1997", "2080"};
    QTest::newRow("en_IN euros 1,00,000")
        << QLocale(QStringLiteral("en_IN")) << "Euros"
        << "1,00,000" << QStringList{"166", "0", "0", "0", "0", "0", "0", "16638600"};
    QTest::newRow("es pesetas 94") << kSpain << "Pesetas"
                                   << "94" << QStringList{"0,05", "0,57"};
    QTest::newRow("es pesetas 166.386")
        << kSpain << "Pesetas"
        << "166.386" << QStringList{"0,01", "0,10", "1,00", "0", "0", "0", "1000,00"};
    QTest::newRow("en pesetas 1,000") << kUnitedStates << "Pesetas"
                                      << "1,000" << QStringList{"0.01", "0", "0", "0", "6.01"};
  }

  void convertsKeyByKey() {
    QFETCH(QLocale, locale);
    QFETCH(QString, box);
    QFETCH(QString, keys);
    QFETCH(QStringList, shown);
    Form1 window(locale);
    window.show();
    AmountBox* typed = Child<AmountBox>(window, qPrintable(box));
    AmountBox* other = Child<AmountBox>(window, OtherBoxName(box));
    for (qsizetype i = 0; i < keys.size(); ++i) {
      QTest::keyClick(typed, keys[i].toLatin1());
      QCOMPARE(other->text(), shown[i]);
    }
    // Rewriting the other box never ran the other rule back.
    QCOMPARE(typed->text(), keys);
  }

  void emptyingTheBoxShowsZero() {
    Form1 window(kSpain);
    window.show();
    QTest::keyClick(Child<AmountBox>(window, "Euros"), '2');
    QCOMPARE(Child<AmountBox>(window, "Pesetas")->text(), QStringLiteral("333"));
    QCOMPARE(window.resultado(), Currency{3'327'720});
    QTest::keyClick(Child<AmountBox>(window, "Euros"), Qt::Key_Backspace);
    QCOMPARE(Child<AmountBox>(window, "Euros")->text(), QString());
    QCOMPARE(Child<AmountBox>(window, "Pesetas")->text(), QStringLiteral("0"));
  }

  void tabMovesBetweenTheTwoBoxesOnly() {
    Form1 window(kSpain);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QCOMPARE(QApplication::focusWidget(), Child<AmountBox>(window, "Euros"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), Child<AmountBox>(window, "Pesetas"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), Child<AmountBox>(window, "Euros"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), Child<AmountBox>(window, "Pesetas"));
    QCOMPARE(window.menuBar()->focusPolicy(), Qt::NoFocus);
  }

  // The client area and the controls as designed, in pixels at 96 dots per
  // inch: every box inside the client area, and every label's text (the
  // label E reaches past the right edge by design, with nothing drawn
  // there), none over another, each label on its box's line, to its right.
  // Enlarging the window, or maximising it, moves none of them.
  void keepsItsLayoutWhenResized() {
    Form1 window(kSpain);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.centralWidget()->size(), QSize(206, 97));
    // 120, 120, 2055 and 495 twips.
    QCOMPARE(Child<AmountBox>(window, "Euros")->geometry(), QRect(8, 8, 137, 33));

    const QRect client = window.centralWidget()->rect();
    const std::pair<const char*, const char*> pairs[] = {{"Euros", "E"}, {"Pesetas", "P"}};
    QList<QWidget*> controls;
    for (const auto& [boxName, labelName] : pairs) {
      auto* box = Child<AmountBox>(window, boxName);
      auto* label = Child<QLabel>(window, labelName);
      controls << box << label;
      QVERIFY2(client.contains(box->geometry()), boxName);
      const QRect text(label->pos(), QSize(label->fontMetrics().horizontalAdvance(label->text()),
                                           label->height()));
      QVERIFY2(client.contains(text), labelName);
      QVERIFY2(label->x() > box->geometry().right(), labelName);
      QVERIFY2(label->y() >= box->y() && label->geometry().bottom() <= box->geometry().bottom(),
               labelName);
    }
    QList<QRect> designed;
    for (const QWidget* control : controls) {
      QCOMPARE(control->parentWidget(), window.centralWidget());
      for (const QRect& other : designed) {
        QVERIFY2(!control->geometry().intersects(other), qPrintable(control->objectName()));
      }
      designed << control->geometry();
    }

    for (const bool maximised : {false, true}) {
      const QSize before = window.centralWidget()->size();
      if (maximised) {
        window.showMaximized();
      } else {
        window.resize(320, 240 + window.menuBar()->height());
      }
      QVERIFY(testing::WaitFor([&] { return window.centralWidget()->size() != before; }));
      QVERIFY(window.centralWidget()->width() > before.width());
      QVERIFY(window.centralWidget()->height() > before.height());
      for (qsizetype i = 0; i < controls.size(); ++i) {
        QVERIFY2(controls[i]->geometry() == designed[i],
                 qPrintable(controls[i]->objectName() + (maximised ? " maximised" : " enlarged")));
      }
    }
  }

  void endsTheEventLoop_data() {
    QTest::addColumn<bool>("throughSalir");
    QTest::newRow("Salir") << true;
    QTest::newRow("close request") << false;
  }

  void endsTheEventLoop() {
    QFETCH(bool, throughSalir);
    Form1 window(kSpain);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTimer::singleShot(0, &window, [&] {
      if (throughSalir) {
        Child<QAction>(window, "parasalir")->trigger();
      } else {
        window.windowHandle()->close();
      }
    });
    QCOMPARE(RunEventLoop(), 0);
    QVERIFY(!window.isVisible());
  }
};

}  // namespace moxula

QTEST_MAIN(moxula::ConverterWindowTest)
#include "converter_window_test.moc"

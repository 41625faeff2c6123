// SPDX-FileCopyrightText: 2026 Quorvel
// SPDX-License-Identifier: MIT
// The program's style: the menu bar's extension arrow it makes is, pixel for
// pixel, the one Qt's own styles make, and any other style keeps its own.
#include <QApplication>
#include <QCommonStyle>
#include <QMenuBar>
#include <QScopeGuard>
#include <QStyleFactory>
#include <QStyleOption>
#include <QToolButton>
#include <QtTest>
#include <memory>

#include "application.h"
#include "converter_window.h"
#include "style.h"
#include "window_helpers.h"

namespace moxula {
namespace {

// A style of no known name that draws its own arrow: a red square.
class OwnArrowStyle final : public QCommonStyle {
 public:
  QIcon standardIcon(StandardPixmap icon, const QStyleOption* option,
                     const QWidget* widget) const override {
    if (icon != SP_ToolBarHorizontalExtensionButton) {
      return QCommonStyle::standardIcon(icon, option, widget);
    }
    QPixmap square(16, 16);
    square.fill(Qt::red);
    return QIcon(square);
  }
};

// The icon's picture for `pixels` logical pixels at `ratio` device pixels to one.
QImage Drawn(const QIcon& icon, int pixels, qreal ratio) {
  return icon.pixmap(QSize(pixels, pixels), ratio).toImage();
}

}  // namespace

class StyleTest : public QObject {
  Q_OBJECT

 private slots:
  void arrowIsQtsOwn_data() {
    QTest::addColumn<QString>("base");
    QTest::addColumn<Qt::LayoutDirection>("direction");
    for (const char* base : {"Fusion", "Windows"}) {
      for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        QTest::addRow("%s, %s", base, direction == Qt::LeftToRight ? "ltr" : "rtl")
            << QString::fromLatin1(base) << direction;
      }
    }
  }

  // At every size a menu bar may ask for, on screens of one and two device
  // pixels to the logical one, with the direction given by the option or,
  // without one, by the application.
  void arrowIsQtsOwn() {
    QFETCH(QString, base);
    QFETCH(Qt::LayoutDirection, direction);
    const std::unique_ptr<QStyle> qts(QStyleFactory::create(base));
    QVERIFY(qts);
    const ProgramStyle ours(QStyleFactory::create(base));
    QStyleOption option;
    option.direction = direction;
    const QStyle::StandardPixmap arrow = QStyle::SP_ToolBarHorizontalExtensionButton;
    const auto restore = qScopeGuard([before = QGuiApplication::layoutDirection()] {
      QGuiApplication::setLayoutDirection(before);
    });
    QGuiApplication::setLayoutDirection(direction);
    for (const QStyleOption* given :
         {static_cast<const QStyleOption*>(&option), static_cast<const QStyleOption*>(nullptr)}) {
      const QIcon expected = qts->standardIcon(arrow, given);
      const QIcon made = ours.standardIcon(arrow, given);
      QCOMPARE(made.availableSizes(), expected.availableSizes());
      for (const int pixels : {8, 12, 16, 24, 32, 48}) {
        for (const qreal ratio : {1.0, 2.0}) {
          QCOMPARE(Drawn(made, pixels, ratio), Drawn(expected, pixels, ratio));
        }
      }
    }
  }

  void otherStylesKeepTheirArrow() {
    const ProgramStyle ours(new OwnArrowStyle);
    const QImage arrow =
        Drawn(ours.standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton), 16, 1);
    QCOMPARE(arrow.pixelColor(8, 8), QColor(Qt::red));
  }

  // The program's windows get the style from PrepareApplication(): the
  // converter's bar, made narrow enough to need its extension button, shows
  // Qt's arrow.
  void theWindowsBarShowsQtsArrow() {
    QVERIFY(PrepareApplication(*qApp));
    QVERIFY(qobject_cast<ProgramStyle*>(QApplication::style()));
    Form1 window(testing::kSpain);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QMenuBar* bar = window.menuBar();
    bar->setFixedWidth(40);
    auto* extension = bar->findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
    QVERIFY(extension);
    QVERIFY(testing::WaitFor([&] { return extension->isVisible(); }));
    const auto* base = static_cast<const QProxyStyle*>(QApplication::style())->baseStyle();
    const std::unique_ptr<QStyle> qts(QStyleFactory::create(base->name()));
    QVERIFY(qts);
    const QIcon expected = qts->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
    QCOMPARE(Drawn(extension->icon(), 16, 1), Drawn(expected, 16, 1));
  }
};

}  // namespace moxula

QTEST_MAIN(moxula::StyleTest)
#include "style_test.moc"

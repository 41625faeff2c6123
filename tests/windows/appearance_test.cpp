// SPDX-FileCopyrightText: 2026 Quorvel
// SPDX-License-Identifier: MIT
// The windows under the desktop's colours and fonts: every text and the euro
// picture readable on a light and on a dark palette, and the designed sizes
// kept at a large desktop font.
#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QMenuBar>
#include <QPalette>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QtTest>
#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

#include "about_dialog.h"
#include "amount_box.h"
#include "application.h"
#include "converter_window.h"
#include "fonts.h"
#include "window_helpers.h"

namespace moxula {
namespace {

using testing::Child;
using testing::FirstInstalledFamily;
using testing::kSpain;
using testing::WaitFor;

// Qt's default Fusion palette turned dark, as dark desktop themes make it.
QPalette DarkPalette() {
  // Setting a role without naming a colour group covers active, inactive and disabled alike, so
  // what a test reads does not depend on which window has the focus.
  QPalette dark;
  const QColor text(232, 232, 232);
  dark.setColor(QPalette::Window, QColor(40, 40, 43));
  dark.setColor(QPalette::WindowText, text);
  dark.setColor(QPalette::Base, QColor(28, 28, 30));
  dark.setColor(QPalette::AlternateBase, QColor(40, 40, 43));
  dark.setColor(QPalette::Text, text);
  dark.setColor(QPalette::Button, QColor(52, 52, 56));
  dark.setColor(QPalette::ButtonText, text);
  // Light, Midlight, Button, Mid and Dark go down in brightness (80, 66, 52, 44, 24 in red).
  // Light, Dark and Window must stay distinct, or the rule test could not tell shadow, highlight
  // and face apart.
  dark.setColor(QPalette::Light, QColor(80, 80, 84));
  dark.setColor(QPalette::Midlight, QColor(66, 66, 70));
  dark.setColor(QPalette::Mid, QColor(44, 44, 48));
  dark.setColor(QPalette::Dark, QColor(24, 24, 26));
  dark.setColor(QPalette::Shadow, Qt::black);
  dark.setColor(QPalette::Highlight, QColor(42, 130, 218));
  dark.setColor(QPalette::HighlightedText, Qt::white);
  return dark;
}

// Relative luminance as WCAG defines it: each sRGB channel is made linear, then weighted. The
// weights add up to 1, so black gives 0 and white 1; a channel at 0.5 counts as only about 0.214.
double Luminance(QColor colour) {
  const auto linear = [](double c) {
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
         0.0722 * linear(colour.blueF());
}

double Contrast(QColor a, QColor b) {
  // The braces choose the overload that returns its pair by value; with two plain arguments it
  // would hold references to temporaries already gone.
  const auto [dark, light] = std::minmax({Luminance(a), Luminance(b)});
  return (light + 0.05) / (dark + 0.05);
}

// What the eye sees in one part of a grabbed window: the ground is the
// commonest colour along the part's edges, the ink the colour inside that
// stands out from it most.
struct Reading {
  QColor ground;
  QColor ink;
  double contrast;
};

// The part has to overlap the image, since the ground is taken from at least one edge pixel.
Reading Read(const QImage& image, const QRect& part) {
  const QRect area = part & image.rect();
  // Counts by colour. Corners are counted in both loops, so a 10 by 4 part gives 28 counts. On a
  // tie the smaller QRgb value wins, as max_element keeps the first of equals in the map's order.
  std::map<QRgb, int> edge;
  for (int x = area.left(); x <= area.right(); ++x) {
    ++edge[image.pixel(x, area.top())];
    ++edge[image.pixel(x, area.bottom())];
  }
  for (int y = area.top(); y <= area.bottom(); ++y) {
    ++edge[image.pixel(area.left(), y)];
    ++edge[image.pixel(area.right(), y)];
  }
  const QColor ground(std::max_element(edge.begin(), edge.end(), [](auto& a, auto& b) {
                        return a.second < b.second;
                      })->first);
  // Starts as the ground on itself, so a blank part comes back with contrast 1 and fails the
  // callers' 4.5 limit.
  Reading reading{ground, ground, 1.0};
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      const QColor pixel = image.pixelColor(x, y);
      const double contrast = Contrast(pixel, ground);
      // Smoothed glyph edges blend ink and ground and so contrast less; the fullest pixel of the
      // text wins.
      if (contrast > reading.contrast) reading = {ground, pixel, contrast};
    }
  }
  return reading;
}

// Sets the application's font for as long as it lives.
class ApplicationFont {
 public:
  explicit ApplicationFont(qreal points) : saved_(QApplication::font()) {
    QFont font = saved_;
    font.setPointSizeF(points);
    QApplication::setFont(font);
  }
  // Done in the destructor because a failing QVERIFY or QCOMPARE returns from the test at once;
  // the next test still gets the old font.
  ~ApplicationFont() { QApplication::setFont(saved_); }
  ApplicationFont(const ApplicationFont&) = delete;
  ApplicationFont& operator=(const ApplicationFont&) = delete;

 private:
  QFont saved_;
};

}  // namespace

// Qt Test runs the private slots, a test with a _data partner once per row, with init and cleanup
// around each run.
class AppearanceTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QVERIFY(PrepareApplication(*qApp)); }

  // Taken afresh before each run and put back even after a failure, so a dark palette never leaks
  // into the next test.
  void init() { light_ = QApplication::palette(); }
  void cleanup() { QApplication::setPalette(light_); }

  void aboutDialogReadsOnEveryPalette_data() {
    QTest::addColumn<bool>("dark");
    QTest::newRow("light") << false;
    QTest::newRow("dark") << true;
  }

  void aboutDialogReadsOnEveryPalette() {
    QFETCH(bool, dark);
    // Set before the dialog is built; a change afterwards is the business of
    // aboutDialogFollowsAPaletteChange.
    if (dark) QApplication::setPalette(DarkPalette());
    QWidget owner;
    frmAbout about(&owner);
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    const QImage image = about.grab().toImage();
    for (const char* name : {"Label2(0)", "L12(1)", "Label2(1)", "L14(0)", "lblTitle", "Label2(2)",
                             "lblDescription", "picIcon"}) {
      // geometry() is relative to the parent, so it fits the grabbed image only for direct
      // children of the dialog.
      const Reading reading = Read(image, Child<QWidget>(about, name)->geometry());
      const QByteArray what = QByteArray(name) + ": " + reading.ink.name().toLatin1() + " on " +
                              reading.ground.name().toLatin1();
      // WCAG's AA minimum for normal text. On the dark window colour, black would reach only about
      // 1.4, the palette's own text about 12.
      QVERIFY2(reading.contrast >= 4.5, what.constData());
      // Where black reads, it stays black, as designed.
      if (!dark) QVERIFY2(reading.ink == QColor(Qt::black), what.constData());
    }
  }

  // The etched rule above the button: on a dark palette in its shadow and
  // highlight, as Qt's sunken lines are drawn, and never the designed white.
  void aboutDialogRuleTakesADarkPalettesShades() {
    QApplication::setPalette(DarkPalette());
    QWidget owner;
    frmAbout about(&owner);
    const QImage image = about.grab().toImage();
    const QRgb face = DarkPalette().color(QPalette::Window).rgb();
    const QRgb shadow = DarkPalette().color(QPalette::Dark).rgb();
    const QRgb highlight = DarkPalette().color(QPalette::Light).rgb();
    // The highlight lies one row lower and starts one pixel further right: (6, 100) is shadow, but
    // (6, 101) is still face.
    const auto expected = [&](int x, int y) {
      if (y == 100 && x >= 6 && x <= 143) return shadow;
      if (y == 101 && x >= 7 && x <= 143) return highlight;
      return face;
    };
    // Rows 99 and 102 and the full width are included so that a thicker or longer rule fails too.
    for (int y = 99; y <= 102; ++y) {
      for (int x = 0; x < image.width(); ++x) {
        const QByteArray where = QByteArray::number(x) + ", " + QByteArray::number(y);
        QVERIFY2(image.pixel(x, y) == expected(x, y), where.constData());
      }
    }
  }

  // The palette may also change while the dialog is open.
  void aboutDialogFollowsAPaletteChange() {
    QWidget owner;
    frmAbout about(&owner);
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    QApplication::setPalette(DarkPalette());
    WaitFor([&] {
      return about.palette().color(QPalette::Window) == DarkPalette().color(QPalette::Window);
    });
    // Repeats the awaited condition, so a change that never arrives fails here with both colours
    // shown.
    QCOMPARE(about.palette().color(QPalette::Window), DarkPalette().color(QPalette::Window));
    const QImage dark = about.grab().toImage();
    for (const char* name : {"L12(1)", "lblTitle", "picIcon"}) {
      const Reading reading = Read(dark, Child<QWidget>(about, name)->geometry());
      // The dark window colour has a luminance of about 0.02. Without this check, a dialog that
      // stayed light with black text would pass on contrast alone.
      QVERIFY2(Luminance(reading.ground) < 0.05, name);  // the dark ground is in place
      QVERIFY2(reading.contrast >= 4.5, name);
    }
    // The way back matters too: shades picked for the dark palette must give way to black again.
    QApplication::setPalette(light_);
    WaitFor(
        [&] { return about.palette().color(QPalette::Window) == light_.color(QPalette::Window); });
    QCOMPARE(about.palette().color(QPalette::Window), light_.color(QPalette::Window));
    const QImage light = about.grab().toImage();
    for (const char* name : {"L12(1)", "lblTitle", "picIcon"}) {
      QCOMPARE(Read(light, Child<QWidget>(about, name)->geometry()).ink, QColor(Qt::black));
    }
  }

  void converterWindowReadsOnEveryPalette_data() { aboutDialogReadsOnEveryPalette_data(); }

  void converterWindowReadsOnEveryPalette() {
    QFETCH(bool, dark);
    if (dark) QApplication::setPalette(DarkPalette());
    Form1 window(kSpain);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // An empty box would be all ground and read as contrast 1, so an amount is typed before the
    // grab.
    QTest::keyClicks(Child<AmountBox>(window, "Euros"), QStringLiteral("12,5"));
    const QImage image = window.grab().toImage();
    // The controls' geometry starts at the central widget, the image at the window's top, so parts
    // are moved down by this much.
    const int top = window.centralWidget()->y();
    for (const char* name : {"Euros", "Pesetas", "E", "P"}) {
      const auto* control = Child<QWidget>(window, name);
      // Inside the boxes' frames, where only the ground and the amount are.
      const int inset = qobject_cast<const AmountBox*>(control) ? 4 : 0;
      const QRect part =
          control->geometry().translated(0, top).adjusted(inset, inset, -inset, -inset);
      const Reading reading = Read(image, part);
      QVERIFY2(reading.contrast >= 4.5, name);
      QVERIFY2(!dark || Luminance(reading.ground) < 0.05, name);
    }
    const QMenuBar* bar = window.menuBar();
    // Needs no such shift, as the bar sits at the window's origin.
    QVERIFY(Read(image, bar->actionGeometry(bar->actions()[1])).contrast >= 4.5);
  }

  // The button's caption is in the dialog's designed face and size, so it fits
  // the designed button at any desktop font size.
  void aceptarFitsAtALargeDesktopFont() {
    const ApplicationFont large(12);
    QWidget owner;
    frmAbout about(&owner);
    auto* aceptar = Child<QPushButton>(about, "cmdOK");
    QCOMPARE(aceptar->size(), QSize(53, 23));
    // fontInfo() tells the font really in use after matching, font() only the one asked for.
    QCOMPARE(aceptar->fontInfo().family(), FirstInstalledFamily(SansSerifFamilies()));
    QCOMPARE(aceptar->font().pointSizeF(), 8.25);
    QStyleOptionButton option;
    option.initFrom(aceptar);
    option.text = aceptar->text();
    // The room the style leaves for the caption inside the button's frame and margins.
    const QRect room =
        aceptar->style()->subElementRect(QStyle::SE_PushButtonContents, &option, aceptar);
    QVERIFY(aceptar->fontMetrics().horizontalAdvance(aceptar->text()) <= room.width());
  }

  void clientAreaKeepsItsSizeAtALargeDesktopFont_data() {
    QTest::addColumn<bool>("whileOpen");  // the font changes with the window open
    QTest::newRow("set before") << false;
    QTest::newRow("changed while open") << true;
  }

  void clientAreaKeepsItsSizeAtALargeDesktopFont() {
    QFETCH(bool, whileOpen);
    // Optional so that the font can be set late; declared before the window, so it is restored
    // only after the window is gone.
    std::optional<ApplicationFont> large;
    if (!whileOpen) large.emplace(12);
    Form1 window(kSpain);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Means the height at the normal font only in the "changed while open" row; in the other the
    // font is already large.
    const int normalBar = window.menuBar()->height();
    if (whileOpen) large.emplace(12);
    WaitFor([&] { return window.menuBar()->font().pointSizeF() == 12.0; });
    QCOMPARE(window.menuBar()->font().pointSizeF(), 12.0);
    const auto barAtItsHeight = [&] {
      return window.menuBar()->height() == window.menuBar()->heightForWidth(window.width());
    };
    // The bar's new height may come later than its font, so it is awaited separately.
    WaitFor(barAtItsHeight);
    QCOMPARE(window.menuBar()->height(), window.menuBar()->heightForWidth(window.width()));
    if (whileOpen) QVERIFY(window.menuBar()->height() > normalBar);
    WaitFor([&] { return window.centralWidget()->size() == QSize(206, 97); });
    QCOMPARE(window.centralWidget()->size(), QSize(206, 97));
    // The window itself must take up the bar's growth: with a bar of 25 it is 122 high.
    QCOMPARE(window.height(), 97 + window.menuBar()->height());
    QCOMPARE(Child<AmountBox>(window, "Pesetas")->geometry(), QRect(8, 48, 137, 33));
  }

 private:
  QPalette light_;
};

}  // namespace moxula

// Supplies main() with a QApplication, which widgets need. The moc file is included because a
// Q_OBJECT class is defined in this source file.
QTEST_MAIN(moxula::AppearanceTest)
#include "appearance_test.moc"

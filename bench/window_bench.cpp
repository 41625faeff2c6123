// SPDX-FileCopyrightText: 2026 Quorvel
// SPDX-License-Identifier: MIT
// What a user feels in the converter window, on Qt's offscreen platform: the
// cost of each start-up step, and the time from a key release in the euro box
// to the peseta box repainted with the result, over a few thousand releases,
// for results that fit the box and for long ones shown at a smaller size.
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "application.h"
#include "converter_window.h"

namespace {

// Counts the paints a widget receives.
class PaintCounter final : public QObject {
 public:
  int paints = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return QObject::eventFilter(watched, event);
  }
};

double Milliseconds(qint64 nanoseconds) { return double(nanoseconds) / 1e6; }

void Send(QWidget* box, QEvent::Type type, Qt::Key key, const QString& text) {
  QKeyEvent event(type, key, Qt::NoModifier, text);
  QApplication::sendEvent(box, &event);
}

struct Keystroke {
  Qt::Key key;
  QString text;
};

// Presses and releases each key in `box` in turn, and gives the times in
// microseconds from each release to `watched` repainted, sorted; empty if a
// release did not repaint it.
std::vector<double> ReleaseToRepaint(QWidget* box, QWidget* watched,
                                     const std::vector<Keystroke>& keys) {
  PaintCounter counter;
  watched->installEventFilter(&counter);
  std::vector<double> microseconds;
  microseconds.reserve(keys.size());
  for (const Keystroke& keystroke : keys) {
    Send(box, QEvent::KeyPress, keystroke.key, keystroke.text);
    QCoreApplication::processEvents();

    const int paintsBefore = counter.paints;
    QElapsedTimer release;
    release.start();
    Send(box, QEvent::KeyRelease, keystroke.key, keystroke.text);
    while (counter.paints == paintsBefore && release.elapsed() < 1000) {
      QCoreApplication::processEvents();
    }
    if (counter.paints == paintsBefore) return {};
    microseconds.push_back(double(release.nsecsElapsed()) / 1e3);
  }
  watched->removeEventFilter(&counter);
  std::sort(microseconds.begin(), microseconds.end());
  return microseconds;
}

// Prints the spread of `microseconds` and gives its median.
double Report(const char* what, const std::vector<double>& microseconds) {
  const auto at = [&](double fraction) {
    return microseconds[std::size_t(fraction * double(microseconds.size() - 1))];
  };
  std::printf(
      "key release to the other box repainted, %s, %zu releases (us): median %.1f, 90%% %.1f, "
      "99%% %.1f, max %.1f\n",
      what, microseconds.size(), at(0.5), at(0.9), at(0.99), microseconds.back());
  return at(0.5);
}

}  // namespace

int main(int argc, char* argv[]) {
  QElapsedTimer clock;
  clock.start();
  QApplication application(argc, argv);
  const qint64 started = clock.nsecsElapsed();
  moxula::PrepareApplication(application);
  const qint64 prepared = clock.nsecsElapsed();
  moxula::Form1 window(QLocale(QLocale::Spanish, QLocale::Spain));
  const qint64 built = clock.nsecsElapsed();
  window.show();
  QCoreApplication::processEvents();
  const qint64 shown = clock.nsecsElapsed();
  std::printf(
      "start-up on the offscreen platform (ms): application %.2f, translation and icon "
      "%.2f, window %.2f, first show %.2f\n",
      Milliseconds(started), Milliseconds(prepared - started), Milliseconds(built - prepared),
      Milliseconds(shown - built));

  auto* euros = window.findChild<QLineEdit*>(QStringLiteral("Euros"));
  auto* pesetas = window.findChild<QLineEdit*>(QStringLiteral("Pesetas"));
  // Typing a digit and taking it back: every release changes what the peseta
  // box shows (166, then 0, then 333, ...), so every release repaints it.
  constexpr int kReleases = 4000;
  std::vector<Keystroke> keys;
  for (int i = 0; i < kReleases; ++i) {
    if (i % 2 == 0) {
      keys.push_back({Qt::Key(Qt::Key_1 + (i / 2) % 9), QString(QChar(u'1' + (i / 2) % 9))});
    } else {
      keys.push_back({Qt::Key_Backspace, QString()});
    }
  }
  const std::vector<double> fitting = ReleaseToRepaint(euros, pesetas, keys);

  // After -999999999 euros, a tenth nine and taking it back: the result
  // changes between -166385999834, which fits, and -1663859999834, shown
  // smaller, so that every release changes the peseta box's font as well.
  for (const QChar c : QStringLiteral("-999999999")) {
    Send(euros, QEvent::KeyPress, Qt::Key_unknown, QString(c));
    Send(euros, QEvent::KeyRelease, Qt::Key_unknown, QString(c));
  }
  keys.clear();
  for (int i = 0; i < kReleases; ++i) {
    keys.push_back(i % 2 == 0 ? Keystroke{Qt::Key_9, QStringLiteral("9")}
                              : Keystroke{Qt::Key_Backspace, QString()});
  }
  const std::vector<double> fitted = ReleaseToRepaint(euros, pesetas, keys);
  if (fitting.empty() || fitted.empty()) {
    std::fprintf(stderr, "a key release did not repaint the peseta box\n");
    return 1;
  }
  const double fittingMedian = Report("results that fit", fitting);
  const double fittedMedian = Report("long results shown smaller", fitted);
  return std::max(fittingMedian, fittedMedian) < 1000.0 ? 0 : 2;
}

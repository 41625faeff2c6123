// SPDX-FileCopyrightText: 2026 Quorvel
// SPDX-License-Identifier: MIT
// What a user feels in the converter window, on Qt's offscreen platform: the
// cost of each start-up step, and the time from a key release in the euro box
// to the peseta box repainted with the result, over a few thousand releases.
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <algorithm>
#include <cstdio>
#include <vector>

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
  PaintCounter counter;
  pesetas->installEventFilter(&counter);

  // Typing a digit and taking it back: every release changes what the peseta
  // box shows (166, then 0, then 333, ...), so every release repaints it.
  constexpr int kReleases = 4000;
  std::vector<double> microseconds;
  microseconds.reserve(kReleases);
  for (int i = 0; i < kReleases; ++i) {
    const bool typing = i % 2 == 0;
    const QChar digit = QChar(u'1' + (i / 2) % 9);
    const Qt::Key key = typing ? Qt::Key(Qt::Key_1 + (i / 2) % 9) : Qt::Key_Backspace;
    const QString text = typing ? QString(digit) : QString();
    Send(euros, QEvent::KeyPress, key, text);
    QCoreApplication::processEvents();

    const int paintsBefore = counter.paints;
    QElapsedTimer release;
    release.start();
    Send(euros, QEvent::KeyRelease, key, text);
    while (counter.paints == paintsBefore && release.elapsed() < 1000) {
      QCoreApplication::processEvents();
    }
    if (counter.paints == paintsBefore) {
      std::fprintf(stderr, "release %d did not repaint the peseta box\n", i);
      return 1;
    }
    microseconds.push_back(double(release.nsecsElapsed()) / 1e3);
  }

  std::sort(microseconds.begin(), microseconds.end());
  const auto at = [&](double fraction) {
    return microseconds[std::size_t(fraction * double(microseconds.size() - 1))];
  };
  std::printf(
      "key release to the other box repainted, %d releases (us): median %.1f, 90%% %.1f, "
      "99%% %.1f, max %.1f\n",
      kReleases, at(0.5), at(0.9), at(0.99), microseconds.back());
  return at(0.5) < 1000.0 ? 0 : 2;
}

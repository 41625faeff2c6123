// SPDX-FileCopyrightText: 2026 Quorvel
// SPDX-License-Identifier: MIT

#include "converter_window.h"

#include <QAction>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>

#include "about_dialog.h"
#include "amount_box.h"
#include "announcer.h"
#include "build_info.h"
#include "fonts.h"
#include "locale_conventions.h"
#include "menu_bar.h"
#include "pictures.h"
#include "twips.h"

namespace moxula {
namespace {

// The client area below the menu bar, and the typing limits of the boxes.
constexpr QSize kClientSize{Pixels(3090), Pixels(1455)};
constexpr int kEurosTypingLimit = 14;
constexpr int kPesetasTypingLimit = 13;

// The key code of a change made without a key; the rules convert alike for every key.
constexpr std::uint16_t kNoKey = 0;

constexpr qreal kBoxPoints = 13.5;
constexpr qreal kLabelPoints = 15.75;

AmountBox* MakeBox(const QString& name, int typingLimit, BoxCurrency currency,
                   const QRect& geometry, const NumberConventions& conventions, QWidget* parent) {
  auto* box = new AmountBox(typingLimit, currency, conventions, parent);
  box->setObjectName(name);
  box->setFont(SansSerifFont(kBoxPoints));
  box->setAccessibleName(name);
  box->setGeometry(geometry);
  return box;
}

// What a screen reader says of the other box's text: the amount with its unit,
// or the fixed text alone. The peseta box is left empty for an amount under
// half a peseta, and "0" means text that is not a number: both are heard as
// no money at all.
QString Spoken(const QString& shown, const QString& unit, const QString& unitOfOne) {
  if (shown == QLatin1String(kOverLimitText.data(), qsizetype(kOverLimitText.size()))) return shown;
  const QString amount = shown.isEmpty() ? QStringLiteral("0") : shown;
  const bool one = amount == QLatin1String("1") || amount == QLatin1String("-1");
  return amount + QLatin1Char(' ') + (one ? unitOfOne : unit);
}

QLabel* MakeLabel(const QString& name, const QString& text, const QRect& geometry, AmountBox* buddy,
                  QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->setFont(SerifFont(kLabelPoints, QFont::Bold));
  label->setGeometry(geometry);
  label->setBuddy(buddy);
  return label;
}

// Qt on X11 centres a dialog on its window before the dialog has a frame,
// and guesses the frame from the window's: the guess puts the dialog one
// title bar too high, and where the window's frame has no side borders (as
// KWin's has not) some 40 pixels higher and 10 to the left. So there the
// dialog is centred here, frame on frame, its frame taken to be the
// window's; Qt then leaves it where it is. Elsewhere the desktop places it.
void CentreOnFrame(QWidget& dialog, const QWidget& window) {
  const QRect frame = window.frameGeometry();
  const QRect client = window.geometry();
  const QMargins margins(client.left() - frame.left(), client.top() - frame.top(),
                         frame.right() - client.right(), frame.bottom() - client.bottom());
  const QSize outer = dialog.size().grownBy(margins);
  const QPoint corner(frame.x() + (frame.width() - outer.width()) / 2,
                      frame.y() + (frame.height() - outer.height()) / 2);
  // setGeometry() places the client area, inside the frame.
  dialog.setGeometry(QRect(corner + QPoint(margins.left(), margins.top()), dialog.size()));
}

}  // namespace

Form1::Form1(const QLocale& locale, QWidget* parent)
    : QMainWindow(parent), conventions_(ConventionsFor(locale)) {
  setWindowTitle(kApplicationTitle);
  setWindowIcon(ApplicationIcon());

  // Controls sit at fixed places, as designed; enlarging the window moves none.
  auto* client = new QWidget(this);
  Euros = MakeBox(QStringLiteral("Euros"), kEurosTypingLimit, BoxCurrency::kEuros,
                  TwipsRect(120, 120, 2055, 495), conventions_, client);
  Pesetas = MakeBox(QStringLiteral("Pesetas"), kPesetasTypingLimit, BoxCurrency::kPesetas,
                    TwipsRect(120, 720, 2055, 495), conventions_, client);
  E = MakeLabel(QStringLiteral("E"), QStringLiteral("Euros"), TwipsRect(2280, 240, 855, 375), Euros,
                client);
  P = MakeLabel(QStringLiteral("P"), QStringLiteral("Pts."), TwipsRect(2280, 840, 615, 375),
                Pesetas, client);
  announcer_ = new Announcer(client);
  setCentralWidget(client);
  setTabOrder(Euros, Pesetas);
  Euros->setFocus();

  connect(Euros, &AmountBox::keyReleased, this, &Form1::Euros_KeyUp);
  connect(Pesetas, &AmountBox::keyReleased, this, &Form1::Pesetas_KeyUp);
  // A change that no key release will follow (the mouse's, a drop's, the
  // context menu's) runs the same rule at once, as the release of no key.
  connect(Euros, &AmountBox::editedWithoutKey, this, [this] { Euros_KeyUp(kNoKey, 0); });
  connect(Pesetas, &AmountBox::editedWithoutKey, this, [this] { Pesetas_KeyUp(kNoKey, 0); });

  // Two commands that act when chosen.
  auto* bar = new MenuBar(this);
  setMenuBar(bar);
  parasalir = bar->addAction(QStringLiteral("Salir"));
  parasalir->setObjectName(QStringLiteral("parasalir"));
  connect(parasalir, &QAction::triggered, this, &Form1::parasalir_Click);
  Autor = bar->addAction(QStringLiteral("Acerca de..."));
  Autor->setObjectName(QStringLiteral("Autor"));
  connect(Autor, &QAction::triggered, this, &Form1::Autor_Click);

  resize(kClientSize.width(), kClientSize.height() + DrawnMenuBarHeight(kClientSize.width()));
  connect(bar, &MenuBar::heightMayChange, this, &Form1::KeepClientHeight);
}

// QWidget's destructor, which runs after this one, closes the window, and
// the focus leaves the box that had it: a change reported then (a key still
// held) must find no rule, since the window is no longer a Form1.
Form1::~Form1() {
  for (AmountBox* box : {Euros, Pesetas}) disconnect(box, nullptr, this, nullptr);
}

// The bar as the window's layout will place it: polished by its style, in the
// font it will be drawn in, and as high as it is at that width.
int Form1::DrawnMenuBarHeight(int width) const {
  menuBar()->ensurePolished();
  return menuBar()->heightForWidth(width);
}

// A new desktop font or style changes the bar's height; the window grows or
// shrinks by as much, so that the client area keeps its size.
void Form1::KeepClientHeight() {
  const int client = isVisible() ? centralWidget()->height() : kClientSize.height();
  resize(width(), client + DrawnMenuBarHeight(width()));
}

ConverterState& Form1::StateWithBoxTexts() {
  state_.euros = Euros->text().toStdString();
  state_.pesetas = Pesetas->text().toStdString();
  return state_;
}

// Shows what a rule wrote into `rewritten`, and has a screen reader speak it
// once: the announcer says each new result by itself. Where the announcer is
// a notification, the typed box's description keeps the result too, for
// when the user asks where the focus is, and the rewritten box's own, about
// an amount now gone, is cleared. Where Qt announces, the descriptions are
// left alone: screen readers that hear announcements also speak every
// change of the focused box's description, and would say each result twice.
// Only what changes is set, so that a release that changes nothing speaks
// nothing.
void Form1::ShowResult(AmountBox* typed, AmountBox* rewritten, const std::string& text,
                       const QString& unit, const QString& unitOfOne) {
  const QString shown = QString::fromStdString(text);
  rewritten->showText(shown);
  const QString spoken = Spoken(shown, unit, unitOfOne);
  if (!Announcer::kQtAnnounces) {
    if (!rewritten->accessibleDescription().isEmpty()) rewritten->setAccessibleDescription({});
    if (typed->accessibleDescription() != spoken) typed->setAccessibleDescription(spoken);
  }
  announcer_->announce(spoken, typed);
}

void Form1::Euros_KeyUp(std::uint16_t KeyCode, std::uint16_t Shift) {
  if (moxula::Euros_KeyUp(StateWithBoxTexts(), conventions_, KeyCode, Shift) ==
      OtherBox::kRewritten) {
    ShowResult(Euros, Pesetas, state_.pesetas, QStringLiteral("pesetas"), QStringLiteral("peseta"));
  }
}

void Form1::Pesetas_KeyUp(std::uint16_t KeyCode, std::uint16_t Shift) {
  if (moxula::Pesetas_KeyUp(StateWithBoxTexts(), conventions_, KeyCode, Shift) ==
      OtherBox::kRewritten) {
    ShowResult(Pesetas, Euros, state_.euros, QStringLiteral("euros"), QStringLiteral("euro"));
  }
}

void Form1::parasalir_Click() {
  close();
  QCoreApplication::exit(0);
}

void Form1::Autor_Click() {
  frmAbout about(this);  // loaded anew on every opening, and gone when it closes
  if (QGuiApplication::platformName() == QLatin1String("xcb")) CentreOnFrame(about, *this);
  about.exec();
}

}  // namespace moxula

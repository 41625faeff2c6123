// SPDX-FileCopyrightText: 2026 Quorvel
// SPDX-License-Identifier: MIT

#include "converter_window.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLibraryInfo>
#include <QMenuBar>
#include <QTranslator>

#include "about_dialog.h"
#include "amount_box.h"
#include "fonts.h"
#include "locale_conventions.h"
#include "pictures.h"
#include "twips.h"

namespace moxula {
namespace {

// The client area below the menu bar, and the typing limits of the boxes.
constexpr QSize kClientSize{Pixels(3090), Pixels(1455)};
constexpr int kEurosTypingLimit = 14;
constexpr int kPesetasTypingLimit = 13;

constexpr qreal kBoxPoints = 13.5;
constexpr qreal kLabelPoints = 15.75;

AmountBox* MakeBox(const QString& name, int typingLimit, const QRect& geometry,
                   const QString& decimalSeparator, QWidget* parent) {
  auto* box = new AmountBox(typingLimit, decimalSeparator, parent);
  box->setObjectName(name);
  box->setAccessibleName(name);
  box->setGeometry(geometry);
  return box;
}

QLabel* MakeLabel(const QString& name, const QString& text, const QRect& geometry, AmountBox* buddy,
                  QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->setGeometry(geometry);
  label->setBuddy(buddy);
  return label;
}

}  // namespace

bool PrepareApplication(QApplication& application) {
  QApplication::setApplicationName(kApplicationTitle);
  QApplication::setDesktopFileName(QStringLiteral(MOXULA_APP_ID));
  QApplication::setWindowIcon(ApplicationIcon());
  auto* translator = new QTranslator(&application);
  if (!translator->load(QStringLiteral("qtbase_es"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete translator;
    return false;
  }
  return QApplication::installTranslator(translator);
}

Form1::Form1(const QLocale& locale, QWidget* parent)
    : QMainWindow(parent), conventions_(ConventionsFor(locale)) {
  setWindowTitle(kApplicationTitle);
  setWindowIcon(ApplicationIcon());

  // Controls sit at fixed places, as designed; enlarging the window moves none.
  auto* client = new QWidget(this);
  const QString decimal = QString::fromStdString(conventions_.decimal);
  Euros = MakeBox(QStringLiteral("Euros"), kEurosTypingLimit, TwipsRect(120, 120, 2055, 495),
                  decimal, client);
  Pesetas = MakeBox(QStringLiteral("Pesetas"), kPesetasTypingLimit, TwipsRect(120, 720, 2055, 495),
                    decimal, client);
  E = MakeLabel(QStringLiteral("E"), QStringLiteral("Euros"), TwipsRect(2280, 240, 855, 375), Euros,
                client);
  P = MakeLabel(QStringLiteral("P"), QStringLiteral("Pts."), TwipsRect(2280, 840, 615, 375),
                Pesetas, client);
  setCentralWidget(client);
  setTabOrder(Euros, Pesetas);
  Euros->setFocus();

  connect(Euros, &AmountBox::keyReleased, this, &Form1::Euros_KeyUp);
  connect(Pesetas, &AmountBox::keyReleased, this, &Form1::Pesetas_KeyUp);

  // Two commands that act when chosen, in the window itself even on desktops
  // that would move the menu bar elsewhere.
  QMenuBar* bar = menuBar();
  bar->setNativeMenuBar(false);
  parasalir = bar->addAction(QStringLiteral("Salir"));
  parasalir->setObjectName(QStringLiteral("parasalir"));
  connect(parasalir, &QAction::triggered, this, &Form1::parasalir_Click);
  Autor = bar->addAction(QStringLiteral("Acerca de..."));
  Autor->setObjectName(QStringLiteral("Autor"));
  connect(Autor, &QAction::triggered, this, &Form1::Autor_Click);

  resize(kClientSize.width(), kClientSize.height() + bar->sizeHint().height());

  QMetaObject::invokeMethod(this, &Form1::ApplyFonts, Qt::QueuedConnection);
}

// Matching and loading the designed faces is the costliest part of starting,
// and nothing needs them before the first paint, so they are applied when the
// event loop starts: after the window is mapped, before it is painted.
void Form1::ApplyFonts() {
  for (AmountBox* box : {Euros, Pesetas}) box->setFont(SansSerifFont(kBoxPoints));
  for (QLabel* label : {E, P}) label->setFont(SerifFont(kLabelPoints, QFont::Bold));
}

ConverterState& Form1::StateWithBoxTexts() {
  state_.euros = Euros->text().toStdString();
  state_.pesetas = Pesetas->text().toStdString();
  return state_;
}

void Form1::Euros_KeyUp(std::uint16_t KeyCode, std::uint16_t Shift) {
  if (moxula::Euros_KeyUp(StateWithBoxTexts(), conventions_, KeyCode, Shift) ==
      OtherBox::kRewritten) {
    Pesetas->showText(QString::fromStdString(state_.pesetas));
  }
}

void Form1::Pesetas_KeyUp(std::uint16_t KeyCode, std::uint16_t Shift) {
  if (moxula::Pesetas_KeyUp(StateWithBoxTexts(), conventions_, KeyCode, Shift) ==
      OtherBox::kRewritten) {
    Euros->showText(QString::fromStdString(state_.euros));
  }
}

void Form1::parasalir_Click() {
  close();
  QCoreApplication::exit(0);
}

void Form1::Autor_Click() {
  frmAbout about(this);  // loaded anew on every opening, and gone when it closes
  about.exec();
}

}  // namespace moxula

// SPDX-FileCopyrightText: 2026 Quorvel
// SPDX-License-Identifier: MIT

#include "about_dialog.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "converter_window.h"
#include "fonts.h"
#include "pictures.h"
#include "twips.h"

namespace moxula {
namespace {

constexpr QSize kClientSize{Pixels(2235), Pixels(1965)};
constexpr QSize kPictureSize{32, 32};

// The etched rule above the button: horizontal lines, in twips.
struct Line {
  int fromX;
  int toX;
  int y;
  QColor colour;
  int width;  // pixels
};

// The white line is painted first and the grey one over it: a two-pixel line
// painted over the one-pixel grey would hide it, and the rule would lose the
// grey groove that makes it look etched.
const std::array<Line, 2> kRule{{
    {105, 2160, 1500, Qt::white, 2},             // Line1(0)
    {90, 2160, 1500, QColor(128, 128, 128), 1},  // Line1(1), inside-solid
}};

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& caption, const QRect& geometry,
                  const QFont& font) {
  auto* label = new QLabel(caption, parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setGeometry(geometry);
  label->setFont(font);
  // Like the designed labels: text from the top-left corner, clipped there.
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, Qt::black);
  label->setPalette(palette);
  return label;
}

// Centred on the system's inactive-border colour, which in Qt's palette is
// the face colour of buttons and frames.
void MakeBanner(QLabel* label) {
  label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  label->setBackgroundRole(QPalette::Button);
  label->setAutoFillBackground(true);
}

}  // namespace

frmAbout::frmAbout(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("frmAbout"));
  setWindowTitle(kApplicationTitle);
  setFixedSize(kClientSize);

  cmdOK = new QPushButton(QStringLiteral("Aceptar"), this);
  cmdOK->setObjectName(QStringLiteral("cmdOK"));
  cmdOK->setGeometry(TwipsRect(600, 1560, 795, 345));
  cmdOK->setDefault(true);
  connect(cmdOK, &QPushButton::clicked, this, &frmAbout::cmdOK_Click);

  picIcon = new QLabel(this);
  picIcon->setObjectName(QStringLiteral("picIcon"));
  picIcon->setPixmap(EuroPicture().pixmap(kPictureSize, devicePixelRatio()));
  picIcon->setGeometry(QRect(TwipsPoint(120, 120), kPictureSize));  // sized to its picture

  Label2[0] = MakeLabel(this, "Label2(0)", QStringLiteral("P"), TwipsRect(705, -15, 255, 375),
                        ExtraBoldSerifFont(20.25));
  L12 = MakeLabel(this, "L12(1)", QStringLiteral("esetas"), TwipsRect(960, 120, 765, 285),
                  SerifFont(14.25));
  Label2[1] = MakeLabel(this, "Label2(1)", QStringLiteral("E"), TwipsRect(960, 345, 375, 375),
                        ExtraBoldSerifFont(20.25));
  L14 = MakeLabel(this, "L14(0)", QStringLiteral("uros"), TwipsRect(1230, 480, 645, 330),
                  SerifFont(14.25));
  lblTitle = MakeLabel(this, "lblTitle", QStringLiteral("Aplicación de conversión"),
                       TwipsRect(0, 765, 2205, 225), SansSerifFont(8.25, QFont::Bold));
  MakeBanner(lblTitle);
  Label2[2] = MakeLabel(this, "Label2(2)", QStringLiteral("Freeware"),
                        TwipsRect(600, 960, 1005, 225), SansSerifFont(8.25, QFont::Bold));
  MakeBanner(Label2[2]);
  QFont italic = SerifFont(9.75);
  italic.setItalic(true);
  lblDescription = MakeLabel(this, "lblDescription", QStringLiteral("Autor:  Quorvel"),
                             TwipsRect(360, 1200, 1485, 285), italic);

  cmdOK->setFocus();
  Form_Load();
}

void frmAbout::Form_Load() { setWindowTitle(QStringLiteral("Acerca de ") + kApplicationTitle); }

void frmAbout::cmdOK_Click() { accept(); }

// Escape presses "Aceptar", which is the cancel button as well as the default.
void frmAbout::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Cancel)) {
    cmdOK->click();
    return;
  }
  QDialog::keyPressEvent(event);
}

void frmAbout::paintEvent(QPaintEvent* event) {
  QDialog::paintEvent(event);
  QPainter painter(this);
  for (const Line& line : kRule) {
    // Each line covers whole pixel rows from its y downwards.
    const QPoint from = TwipsPoint(line.fromX, line.y);
    const int length = Pixels(line.toX) - from.x();
    painter.fillRect(QRect(from, QSize(length, line.width)), line.colour);
  }
}

}  // namespace moxula

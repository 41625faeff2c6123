// SPDX-FileCopyrightText: 2026 Quorvel
// SPDX-License-Identifier: MIT

#include "about_dialog.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "build_info.h"
#include "fonts.h"
#include "pictures.h"
#include "twips.h"

namespace moxula {
namespace {

constexpr QSize kClientSize{Pixels(2235), Pixels(1965)};
constexpr QSize kPictureSize{32, 32};

// The etched rule above the button: horizontal lines, in twips, that
// paintEvent() fills in whole pixel rows from y downwards.
// Its grey and white are the shadow and the highlight of a light palette:
// each line has the designed colour and the palette's role that stands for it.
struct Line {
  int fromX;
  int toX;
  int y;
  QColor designed;
  QPalette::ColorRole shade;
  int width;  // pixels
};

// The white line is painted first and the grey one over it: a two-pixel line
// painted over the one-pixel grey would hide it, and the rule would lose the
// grey groove that makes it look etched.
const std::array<Line, 2> kRule{{
    // white, its lower row showing under the grey
    {105, 2160, 1500, Qt::white, QPalette::Light, 2},
    // grey, one row, a pixel further left
    {90, 2160, 1500, QColor(128, 128, 128), QPalette::Dark, 1},
}};

// The property that marks the labels ending a word of the word mark.
constexpr char kWordTail[] = "moxulaWordTail";

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& caption, const QRect& geometry,
                  const QFont& font) {
  auto* label = new QLabel(caption, parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setGeometry(geometry);
  label->setFont(font);
  // Like the designed labels: text from the top-left corner, clipped there.
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return label;
}

// The large initial of a word of the word mark, which a screen reader reads
// as the whole word; the rest of the word is left out of what it reads.
void MakeWord(QLabel* initial, QLabel* tail, const QString& word) {
  initial->setAccessibleName(word);
  tail->setProperty(kWordTail, true);
}

// The contrast ratio between two colours, from their relative luminance, as
// the Web Content Accessibility Guidelines define it: from 1 to 21.
double Contrast(const QColor& a, const QColor& b) {
  const auto luminance = [](const QColor& colour) {
    const auto linear = [](float channel) {
      return channel <= 0.04045f ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
  };
  const auto [dark, light] = std::minmax({luminance(a), luminance(b)});
  return (light + 0.05) / (dark + 0.05);
}

// Black, as designed, where it reads on `ground`; on a ground too dark for it,
// the colour the palette gives text on that ground.
QColor InkOn(const QPalette& palette, QPalette::ColorRole ground, QPalette::ColorRole text) {
  constexpr double kReadable = 4.5;
  const QColor black(Qt::black);
  return Contrast(black, palette.color(ground)) >= kReadable ? black : palette.color(text);
}

// `picture` with every pixel it covers in `colour`.
QPixmap Tinted(QPixmap picture, const QColor& colour) {
  QPainter painter(&picture);
  painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
  painter.fillRect(QRectF(QPointF(0, 0), picture.deviceIndependentSize()), colour);
  return picture;
}

// The dialog as assistive technology sees it: Qt's own view of a dialog,
// without the word mark's tails.
class AboutAccessible final : public QAccessibleWidget {
 public:
  explicit AboutAccessible(QWidget* dialog) : QAccessibleWidget(dialog, QAccessible::Dialog) {}

  int childCount() const override { return int(Parts().size()); }

  QAccessibleInterface* child(int index) const override {
    const QList<QWidget*> parts = Parts();
    return index >= 0 && index < parts.size() ? QAccessible::queryAccessibleInterface(parts[index])
                                              : nullptr;
  }

  int indexOfChild(const QAccessibleInterface* child) const override {
    return child ? int(Parts().indexOf(qobject_cast<QWidget*>(child->object()))) : -1;
  }

 private:
  QList<QWidget*> Parts() const {
    QList<QWidget*> parts;
    for (QObject* object : widget()->children()) {
      auto* part = qobject_cast<QWidget*>(object);
      if (part && !part->isWindow() && !part->property(kWordTail).toBool()) parts.append(part);
    }
    return parts;
  }
};

// Centred on the system's inactive-border colour, which in Qt's palette is
// the face colour of buttons and frames.
void MakeBanner(QLabel* label) {
  label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  label->setBackgroundRole(QPalette::Button);
  label->setAutoFillBackground(true);
}

// The dialog as a screen reader speaks it on opening: its caption, then its
// description, which says the picture and `texts` in reading order, each by
// its accessible name or else by its text. A screen reader that finds labels
// in a dialog that label nothing reads those of them long enough to look like
// a sentence instead, out of order; so each text names the dialog as the one
// it labels.
void Describe(QWidget* dialog, const QLabel* picture, std::initializer_list<QLabel*> texts) {
  QStringList said{picture->accessibleName()};
  for (QLabel* text : texts) {
    said.append(text->accessibleName().isEmpty() ? text->text() : text->accessibleName());
    text->setBuddy(dialog);
  }
  dialog->setAccessibleDescription(said.join(QStringLiteral(". ")));
}

}  // namespace

frmAbout::frmAbout(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("frmAbout"));
  setFixedSize(kClientSize);

  cmdOK = new QPushButton(QStringLiteral("Aceptar"), this);
  cmdOK->setObjectName(QStringLiteral("cmdOK"));
  cmdOK->setGeometry(TwipsRect(600, 1560, 795, 345));
  cmdOK->setDefault(true);
  // The designed dialog's face, whatever the desktop's: at the desktop's own
  // size the caption would not fit the button.
  cmdOK->setFont(SansSerifFont(8.25));
  connect(cmdOK, &QPushButton::clicked, this, &frmAbout::cmdOK_Click);

  picIcon = new QLabel(this);
  picIcon->setObjectName(QStringLiteral("picIcon"));
  picIcon->setAccessibleName(QStringLiteral("Símbolo del euro"));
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
  MakeWord(Label2[0], L12, QStringLiteral("Pesetas"));
  MakeWord(Label2[1], L14, QStringLiteral("Euros"));
  Describe(this, picIcon, {Label2[0], Label2[1], lblTitle, Label2[2], lblDescription});
  built_ = true;
  ApplyInk();

  cmdOK->setFocus();
  Form_Load();
}

QAccessibleInterface* frmAbout::Accessible(const QString& /*className*/, QObject* object) {
  auto* dialog = qobject_cast<frmAbout*>(object);
  return dialog ? new AboutAccessible(dialog) : nullptr;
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

// The texts and the picture are black as designed. On a dark palette they
// would vanish into the ground, so there they take the palette's text colour.
void frmAbout::ApplyInk() {
  const QPalette& colours = palette();
  for (QLabel* label : {Label2[0], L12, Label2[1], L14, lblTitle, Label2[2], lblDescription}) {
    const bool banner = label->autoFillBackground();
    QPalette own = label->palette();
    own.setColor(QPalette::WindowText,
                 banner ? InkOn(colours, QPalette::Button, QPalette::ButtonText)
                        : InkOn(colours, QPalette::Window, QPalette::WindowText));
    label->setPalette(own);
  }
  const QPixmap picture = EuroPicture().pixmap(kPictureSize, devicePixelRatio());
  const QColor ink = InkOn(colours, QPalette::Window, QPalette::WindowText);
  picIcon->setPixmap(ink == QColor(Qt::black) ? picture : Tinted(picture, ink));
}

void frmAbout::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  // A palette change while the controls are made waits for the last of them.
  if (event->type() == QEvent::PaletteChange && built_) ApplyInk();
}

// The rule in its designed grey and white where the ground is light, as
// the texts are black there. On a dark ground the white would stand out as
// a bright line, so there the rule takes the palette's own shadow and
// highlight, as Qt's sunken lines do.
void frmAbout::paintEvent(QPaintEvent* event) {
  QDialog::paintEvent(event);
  const QPalette& colours = palette();
  const bool designed = InkOn(colours, QPalette::Window, QPalette::WindowText) == QColor(Qt::black);
  QPainter painter(this);
  for (const Line& line : kRule) {
    // Each line covers whole pixel rows from its y downwards.
    const QPoint from = TwipsPoint(line.fromX, line.y);
    const int length = Pixels(line.toX) - from.x();
    painter.fillRect(QRect(from, QSize(length, line.width)),
                     designed ? line.designed : colours.color(line.shade));
  }
}

}  // namespace moxula

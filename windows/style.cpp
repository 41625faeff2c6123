// SPDX-FileCopyrightText: 2026 Quorvel
// SPDX-License-Identifier: MIT

#include "style.h"

#include <QGuiApplication>
#include <QStringList>
#include <QStyleOption>

#include "pictures.h"

namespace moxula {
namespace {

// The styles of Qt's own whose arrow is QCommonStyle's, with its pictures:
// QCommonStyle::standardIcon() adds them at 8, 16 and 32 pixels, mirrored
// ones for right-to-left.
bool DrawsCommonArrow(const QStyle& style) {
  const QString name = style.name();
  return name.compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0 ||
         name.compare(QLatin1String("windows"), Qt::CaseInsensitive) == 0;
}

QIcon CommonArrow(bool rightToLeft) {
  const QString stem =
      rightToLeft ? QStringLiteral(":/qt-project.org/styles/commonstyle/images/toolbar-ext-h-rtl-")
                  : QStringLiteral(":/qt-project.org/styles/commonstyle/images/toolbar-ext-h-");
  QStringList files;
  for (const int pixels : {8, 16, 32}) {
    files.append(stem + QString::number(pixels) + QStringLiteral(".png"));
  }
  return PngIcon(files);
}

}  // namespace

ProgramStyle::ProgramStyle(QStyle* base) : QProxyStyle(base) {}

QIcon ProgramStyle::standardIcon(StandardPixmap icon, const QStyleOption* option,
                                 const QWidget* widget) const {
  if (icon == SP_ToolBarHorizontalExtensionButton && DrawsCommonArrow(*baseStyle())) {
    const bool rightToLeft =
        option != nullptr ? option->direction == Qt::RightToLeft : QGuiApplication::isRightToLeft();
    // Should Qt's pictures have moved, the base style knows where.
    if (QIcon arrow = CommonArrow(rightToLeft); !arrow.isNull()) return arrow;
  }
  return QProxyStyle::standardIcon(icon, option, widget);
}

}  // namespace moxula

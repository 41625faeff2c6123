// SPDX-FileCopyrightText: 2026 Quorvel
// SPDX-License-Identifier: MIT

#include "text_fit.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

namespace moxula {

bool FitsIn(const QFont& font, const QString& text, int room) {
  return qRound(QFontMetricsF(font).horizontalAdvance(text)) <= room;
}

QFont FittedFont(const QFont& designed, const QString& text, int room) {
  const qreal designedPoints = designed.pointSizeF();
  // A face already at the floor, or below it, shows as it is.
  if (designedPoints - kFitPointStep < kFitFloorPoints) return designed;
  // A text's width grows nearly in proportion to the size, so start from the
  // proportional size; glyphs snap to whole pixels, so the largest size that
  // fits may lie a step or two either side of it.
  const qreal wide = QFontMetricsF(designed).horizontalAdvance(text);
  qreal points = std::floor(designedPoints * room / wide / kFitPointStep) * kFitPointStep;
  points = std::clamp(points, kFitFloorPoints, designedPoints - kFitPointStep);
  QFont fitted = designed;
  const auto fitsAt = [&](qreal size) {
    fitted.setPointSizeF(size);
    return FitsIn(fitted, text, room);
  };
  while (points + kFitPointStep < designedPoints && fitsAt(points + kFitPointStep)) {
    points += kFitPointStep;
  }
  while (points > kFitFloorPoints && !fitsAt(points)) {
    points = std::max(kFitFloorPoints, points - kFitPointStep);
  }
  fitted.setPointSizeF(points);
  return fitted;
}

}  // namespace moxula

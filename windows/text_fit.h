// SPDX-FileCopyrightText: 2026 Quorvel
// SPDX-License-Identifier: MIT
// Fitting a text too wide for a line edit: the largest smaller size that
// fits, down to a floor.
#pragma once

#include <QFont>
#include <QString>

namespace moxula {

// The smallest size a fitted text is shown at, in points, and the step
// between the sizes tried.
inline constexpr qreal kFitFloorPoints = 7.0;
inline constexpr qreal kFitPointStep = 0.25;

// Whether `text` in `font` shows whole in a line edit that has `room`
// pixels for it (AmountBox::textRoom()): QLineEdit counts a text as fitting
// when its width, rounded, is no more than that.
bool FitsIn(const QFont& font, const QString& text, int room);

// For a `text` that does not fit in `designed` (FitsIn() says so first):
// `designed` where it is less than a step above the floor; else `designed`
// at the largest size, a whole number of steps below the designed one, at
// which it fits, or at the floor where none does.
QFont FittedFont(const QFont& designed, const QString& text, int room);

}  // namespace moxula

// SPDX-FileCopyrightText: 2026 Quorvel
// SPDX-License-Identifier: MIT
// The windows are laid out in twips, as they were designed: 1,440 to the inch,
// so 15 to a logical pixel at 96 dots per inch. Qt's high-DPI scaling turns
// logical pixels into device pixels.
#pragma once

#include <QPoint>
#include <QRect>

namespace moxula {

inline constexpr int kTwipsPerPixel = 15;

constexpr int Pixels(int twips) { return twips / kTwipsPerPixel; }

constexpr QPoint TwipsPoint(int x, int y) { return {Pixels(x), Pixels(y)}; }

constexpr QRect TwipsRect(int left, int top, int width, int height) {
  return {Pixels(left), Pixels(top), Pixels(width), Pixels(height)};
}

}  // namespace moxula

// SPDX-FileCopyrightText: 2026 Quorvel
// SPDX-License-Identifier: MIT
// The program's pictures, compiled into it from resources/.
#pragma once

#include <QIcon>

namespace moxula {

// A white euro sign on a light-blue ground, at 16, 32 and 48 pixels, and at
// 64, 128 and 256 as well where a screen has more than one device pixel to the
// logical one: the application's and the converter window's icon. Made on
// first use, which must come after the application has its screens.
const QIcon& ApplicationIcon();

// A black euro sign on a transparent ground, at 16 and 32 pixels, and at 64
// and 96 for screens of two and three device pixels to the logical one: the
// About dialog's picture.
const QIcon& EuroPicture();

}  // namespace moxula

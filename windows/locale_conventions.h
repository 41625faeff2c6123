// SPDX-FileCopyrightText: 2026 Quorvel
// SPDX-License-Identifier: MIT
// The number conventions of a QLocale, as the conversion core takes them.
#pragma once

#include <QLocale>

#include "conversion/amounts.h"

namespace moxula {

// The separators, digit-group sizes, digits and signs of `locale`, read from
// what it writes. A QLocale made from a name Qt does not know is the C locale,
// whatever the default locale is: a decimal point and a comma between groups
// of three, ASCII digits and signs.
NumberConventions ConventionsFor(const QLocale& locale);

}  // namespace moxula

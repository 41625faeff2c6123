// SPDX-FileCopyrightText: 2026 Quorvel
// SPDX-License-Identifier: MIT

#pragma once

#include <QLocale>

#include "conversion/amounts.h"

namespace moxula {

// The decimal and digit-group separators of `locale`, as the conversion core
// takes them. Qt falls back to its default locale for a name it does not know.
Separators SeparatorsFor(const QLocale& locale);

}  // namespace moxula

// SPDX-FileCopyrightText: 2026 Quorvel
// SPDX-License-Identifier: MIT
// Number conventions of the locales the tests cover, written out so that no
// test depends on the locales installed on the machine.
#pragma once

#include <ostream>

#include "conversion/amounts.h"

namespace moxula::testing {

inline const Separators kSpain{",", "."};
inline const Separators kUnitedStates{".", ","};
inline const Separators kFrance{",", "\u202F"};       // narrow no-break space
inline const Separators kSwissGerman{".", "\u2019"};  // right single quotation mark

}  // namespace moxula::testing

namespace moxula {

// So that a failing table row names its locale.
inline void PrintTo(const Separators& separators, std::ostream* out) {
  *out << "{decimal \"" << separators.decimal << "\", group \"" << separators.group << "\"}";
}

}  // namespace moxula

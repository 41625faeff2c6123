// SPDX-FileCopyrightText: 2026 Quorvel
// SPDX-License-Identifier: MIT
// Number conventions of the locales the tests cover, written out as Qt gives
// them, so that no test depends on the locales installed on the machine.
#pragma once

#include <array>
#include <ostream>

#include "conversion/amounts.h"

namespace moxula::testing {

inline const NumberConventions kSpain{.decimal = ",", .group = "."};
inline const NumberConventions kUnitedStates{.decimal = ".", .group = ","};
inline const NumberConventions kFrance{.decimal = ",", .group = "\u202F"};  // narrow no-break space
inline const NumberConventions kSwissGerman{.decimal = ".", .group = "\u2019"};  // right quote
inline const NumberConventions kSweden{.decimal = ",", .group = "\u00A0", .minus = "\u2212"};
// Indian grouping: 12,34,567.
inline const NumberConventions kIndia{.decimal = ".", .group = ",", .secondaryGroup = 2};
inline const NumberConventions kEgypt{.decimal = "\u066B",
                                      .group = "\u066C",
                                      .digits = {"\u0660", "\u0661", "\u0662", "\u0663", "\u0664",
                                                 "\u0665", "\u0666", "\u0667", "\u0668", "\u0669"},
                                      .minus = "\u061C-",
                                      .plus = "\u061C+"};
inline const NumberConventions kIran{.decimal = "\u066B",
                                     .group = "\u066C",
                                     .digits = {"\u06F0", "\u06F1", "\u06F2", "\u06F3", "\u06F4",
                                                "\u06F5", "\u06F6", "\u06F7", "\u06F8", "\u06F9"},
                                     .minus = "\u200E\u2212",
                                     .plus = "\u200E+"};
inline const NumberConventions kIsrael{
    .decimal = ".", .group = ",", .minus = "\u200E-", .plus = "\u200E+"};
// Devanagari digits in Indian grouping.
inline const NumberConventions kNepal{.decimal = ".",
                                      .group = ",",
                                      .secondaryGroup = 2,
                                      .digits = {"\u0966", "\u0967", "\u0968", "\u0969", "\u096A",
                                                 "\u096B", "\u096C", "\u096D", "\u096E", "\u096F"}};

// Every one of them, for the fuzzers, whose first byte picks one: the order
// keeps the seeds' picks.
inline const std::array<NumberConventions, 10> kEveryLocale{{
    kSpain,
    kUnitedStates,
    kFrance,
    kSwissGerman,
    kSweden,
    kIndia,
    kEgypt,
    kIran,
    kIsrael,
    kNepal,
}};

}  // namespace moxula::testing

namespace moxula {

// So that a failing table row names its conventions.
inline void PrintTo(const NumberConventions& conventions, std::ostream* out) {
  *out << "{decimal \"" << conventions.decimal << "\", group \"" << conventions.group << "\" "
       << conventions.primaryGroup << "/" << conventions.secondaryGroup << ", digits \""
       << conventions.digits[0] << "\", minus \"" << conventions.minus << "\"}";
}

}  // namespace moxula

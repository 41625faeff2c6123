// SPDX-FileCopyrightText: 2026 Quorvel
// SPDX-License-Identifier: MIT
// Qt 6.4 tells a locale's separators, digits and signs, but not the sizes of
// its digit groups; those are read off a long number the locale writes.
#include "locale_conventions.h"

#include <QStringList>

namespace moxula {
namespace {

// The number of digits in `text`, whatever their script.
std::size_t DigitCount(const QString& text) {
  std::size_t count = 0;
  for (const char32_t c : text.toUcs4()) {
    if (QChar::isDigit(c)) ++count;
  }
  return count;
}

// Sets the group sizes from the last two groups of an 18-digit number, so
// that the leading group, which may be short, is never one of them. Keeps
// the defaults where the locale does not group at all.
void ReadGroupSizes(const QLocale& locale, NumberConventions& conventions) {
  QLocale grouping = locale;
  grouping.setNumberOptions(QLocale::DefaultNumberOptions);  // the C locale omits groups
  const QStringList groups =
      grouping.toString(Q_INT64_C(123456789012345678)).split(locale.groupSeparator());
  if (groups.size() < 3) return;
  conventions.primaryGroup = DigitCount(groups[groups.size() - 1]);
  conventions.secondaryGroup = DigitCount(groups[groups.size() - 2]);
}

}  // namespace

NumberConventions ConventionsFor(const QLocale& locale) {
  NumberConventions conventions;
  conventions.decimal = locale.decimalPoint().toStdString();
  conventions.group = locale.groupSeparator().toStdString();
  ReadGroupSizes(locale, conventions);
  for (std::size_t d = 0; d < conventions.digits.size(); ++d) {
    conventions.digits[d] = locale.toString(static_cast<int>(d)).toStdString();
  }
  conventions.minus = locale.negativeSign().toStdString();
  conventions.plus = locale.positiveSign().toStdString();
  return conventions;
}

}  // namespace moxula

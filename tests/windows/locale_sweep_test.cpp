// SPDX-FileCopyrightText: 2026 Quorvel
// SPDX-License-Identifier: MIT
// Every locale Qt knows, through the conventions the program takes from it:
// every amount the program writes, whole or with cents, reads back as the same
// amount, and the locale's own writing of a number, grouped or not, reads as
// that number, unless Qt groups it with a leading group of four digits.
#include <QLocale>
#include <QtTest>
#include <cmath>
#include <cstdint>

#include "conversion/amounts.h"
#include "locale_conventions.h"

namespace moxula {
namespace {

QString Name(const QLocale& locale) {
  return QLocale::languageToCode(locale.language()) + '_' + QLocale::scriptToCode(locale.script()) +
         '_' + QLocale::territoryToCode(locale.territory());
}

// Whether `text` begins, after its sign, with a group of four digits.
bool LeadsWithFour(const QString& text, const QLocale& locale) {
  const QList<uint> characters = text.toUcs4();
  qsizetype digits = 0;
  for (const uint c : characters) {
    if (QChar::isDigit(char32_t(c))) {
      ++digits;
    } else if (digits > 0) {
      const char32_t separator = c;
      return digits == 4 && QString::fromUcs4(&separator, 1) == locale.groupSeparator();
    }
  }
  return false;
}

const QList<QLocale> kLocales =
    QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);

}  // namespace

class LocaleSweepTest : public QObject {
  Q_OBJECT

 private slots:
  void whatTheProgramWritesReadsBack() {
    // Negative, zero, half cents and large amounts, in cents and in whole
    // units (an exact half away from zero in both).
    const struct {
      std::int64_t count;
      std::int64_t cents;
      std::int64_t whole;
    } amounts[] = {
        {0, 0, 0},
        {49, 0, 0},
        {-49, 0, 0},
        {50, 1, 0},
        {-50, -1, 0},
        {5'650, 57, 1},
        {-5'650, -57, -1},
        {6'000, 60, 1},
        {-5'000, -50, -1},
        {12'345'678, 123'457, 1'235},
        {-12'345'678, -123'457, -1'235},
        {10'000'000, 100'000, 1'000},
        {601'012'104'300, 6'010'121'043, 60'101'210},  // the most a peseta amount converts to
        {999'999'999'999'900, 9'999'999'999'999, 100'000'000'000},
        {-999'999'999'999'900, -9'999'999'999'999, -100'000'000'000},
    };
    QStringList failing;  // a locale and the first text of its that fails
    for (const QLocale& locale : kLocales) {
      const NumberConventions conventions = ConventionsFor(locale);
      for (const auto& [count, cents, whole] : amounts) {
        const std::string fixed = FormatFixed(Currency{count}, conventions);
        const Result<double> readFixed = ReadNumber(fixed, conventions);
        if (!readFixed || std::nearbyint(*readFixed * 100) != static_cast<double>(cents)) {
          failing << Name(locale) + ": " + QString::fromStdString(fixed);
          break;
        }
        const std::string rounded = FormatWhole(Currency{count}, conventions);
        if (rounded.empty()) continue;  // zero shows as nothing
        const Result<double> readWhole = ReadNumber(rounded, conventions);
        if (!readWhole || *readWhole != static_cast<double>(whole)) {
          failing << Name(locale) + ": " + QString::fromStdString(rounded);
          break;
        }
      }
    }
    qInfo("%lld locales; %lld read back every amount the program writes",
          qlonglong(kLocales.size()), qlonglong(kLocales.size() - failing.size()));
    QVERIFY2(failing.isEmpty(), qPrintable(failing.join(", ")));
  }

  // Where a locale's digits are not ASCII, both results are written as the
  // locale writes the same number without groups, its minus included.
  void resultsInTheLocalesDigitsAreWrittenAsItWritesThem() {
    const std::int64_t counts[] = {5'650,      -5'650,          12'345'678,          -12'345'678,
                                   10'000'000, 601'012'104'300, -999'999'999'999'900};
    qsizetype written = 0;
    QStringList differing;
    for (const QLocale& locale : kLocales) {
      const NumberConventions conventions = ConventionsFor(locale);
      if (locale.zeroDigit() == QStringLiteral("0")) continue;
      ++written;
      QLocale ungrouped = locale;
      ungrouped.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
      for (const std::int64_t count : counts) {
        const std::int64_t cents = (count + (count < 0 ? -50 : 50)) / 100;
        const std::int64_t whole = (count + (count < 0 ? -5'000 : 5'000)) / 10'000;
        const QString fixed = QString::fromStdString(FormatFixed(Currency{count}, conventions));
        const QString rounded = QString::fromStdString(FormatWhole(Currency{count}, conventions));
        const QString ownFixed = ungrouped.toString(static_cast<double>(cents) / 100, 'f', 2);
        const QString ownWhole = ungrouped.toString(qlonglong(whole));
        if (fixed != ownFixed || rounded != ownWhole) {
          differing << Name(locale) + ": " + fixed + " " + rounded + " for " + ownFixed + " " +
                           ownWhole;
          break;
        }
      }
    }
    qInfo("%lld locales write digits that are not ASCII", qlonglong(written));
    QVERIFY(written > 0);
    QVERIFY2(differing.isEmpty(), qPrintable(differing.join(", ")));
  }

  // Some versions of Qt group a seven-digit whole part as 1234.567,89 for a
  // few locales (Qt 6.4 does for Spanish, Polish and Portuguese among them).
  // People do not write it, the program never does, and reading a leading
  // group of four would take 1234.567, typed with the point by habit, as a
  // thousand times too large: such a writing must not read, and every other
  // writing must.
  void whatEachLocaleWritesReads() {
    constexpr double kNumber = 1234567.89;
    // The first of the locale's texts for ±1234567.89 that does not read as
    // it, or the empty text.
    const auto firstUnread = [&](const QLocale& writer, const NumberConventions& conventions) {
      for (const double number : {kNumber, -kNumber}) {
        const QString text = writer.toString(number, 'f', 2);
        const Result<double> read = ReadNumber(text.toStdString(), conventions);
        if (!read || *read != number) return text;
      }
      return QString();
    };
    qsizetype leadingFour = 0;
    QStringList unread;           // do not read, with no leading group of four
    QStringList leadingFourRead;  // lead with a group of four, and yet read
    QStringList ungroupedUnread;
    for (const QLocale& locale : kLocales) {
      const QString name = Name(locale);
      const NumberConventions conventions = ConventionsFor(locale);
      QLocale ungrouped = locale;
      ungrouped.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
      const QString plain = firstUnread(ungrouped, conventions);
      if (!plain.isEmpty()) ungroupedUnread << name + ": " + plain;
      const QString written = locale.toString(kNumber, 'f', 2);
      const QString grouped = firstUnread(locale, conventions);
      if (LeadsWithFour(written, locale)) {
        ++leadingFour;
        if (grouped.isEmpty()) leadingFourRead << name + ": " + written;
      } else if (!grouped.isEmpty()) {
        unread << name + ": " + grouped;
      }
    }
    qInfo("%lld locales; %lld of them written with a leading group of four by this Qt",
          qlonglong(kLocales.size()), qlonglong(leadingFour));
    QVERIFY2(ungroupedUnread.isEmpty(), qPrintable(ungroupedUnread.join(", ")));
    QVERIFY2(unread.isEmpty(), qPrintable("these do not read: " + unread.join(", ")));
    QVERIFY2(leadingFourRead.isEmpty(),
             qPrintable("a leading group of four reads: " + leadingFourRead.join(", ")));
  }
};

}  // namespace moxula

QTEST_GUILESS_MAIN(moxula::LocaleSweepTest)
#include "locale_sweep_test.moc"

// SPDX-FileCopyrightText: 2026 Quorvel
// SPDX-License-Identifier: MIT
// Every locale Qt knows, through the conventions the program takes from it:
// every amount the program writes, whole or with cents, reads back as the same
// amount, and the locale's own writing of a number, grouped or not, reads as
// that number. The few locales whose own writing does not read are listed
// with the reason, and the list can only shrink: a listed locale that reads
// fails the test as surely as an unlisted one that does not.
#include <QLocale>
#include <QMap>
#include <QSet>
#include <QtTest>
#include <cmath>
#include <cstdint>

#include "conversion/amounts.h"
#include "locale_conventions.h"

namespace moxula {
namespace {

// Qt 6.4 groups a seven-digit whole part here as 1234.567,89. People do not
// write it, the program never does, and reading a leading group of four
// would take 1234.567, typed with the point by habit, as a thousand times
// too large.
constexpr char kLeadingFour[] = "Qt writes a leading group of four (1234.567,89)";

// The locales, named language_Script_TERRITORY, whose own writing does not read.
const QMap<QString, QString> kUnread = {
    {"be_Cyrl_BY", kLeadingFour}, {"bg_Cyrl_BG", kLeadingFour},  {"ee_Latn_GH", kLeadingFour},
    {"ee_Latn_TG", kLeadingFour}, {"es_Latn_EA", kLeadingFour},  {"es_Latn_ES", kLeadingFour},
    {"es_Latn_GQ", kLeadingFour}, {"es_Latn_IC", kLeadingFour},  {"es_Latn_PH", kLeadingFour},
    {"et_Latn_EE", kLeadingFour}, {"ia_Latn_001", kLeadingFour}, {"ka_Geor_GE", kLeadingFour},
    {"lv_Latn_LV", kLeadingFour}, {"pl_Latn_PL", kLeadingFour},  {"pt_Latn_CH", kLeadingFour},
    {"pt_Latn_CV", kLeadingFour}, {"pt_Latn_GQ", kLeadingFour},  {"pt_Latn_GW", kLeadingFour},
    {"pt_Latn_LU", kLeadingFour}, {"pt_Latn_MO", kLeadingFour},  {"pt_Latn_MZ", kLeadingFour},
    {"pt_Latn_PT", kLeadingFour}, {"pt_Latn_ST", kLeadingFour},  {"pt_Latn_TL", kLeadingFour},
    {"ru_Cyrl_UA", kLeadingFour}, {"sq_Latn_AL", kLeadingFour},  {"sq_Latn_MK", kLeadingFour},
    {"sq_Latn_XK", kLeadingFour},
};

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
    qsizetype reading = 0;
    QStringList unlisted;  // do not read and are not listed
    QStringList listed;    // listed, but read
    QStringList ungroupedUnread;
    QStringList otherReason;  // listed for a leading group of four, but fail otherwise
    QSet<QString> seen;
    for (const QLocale& locale : kLocales) {
      const QString name = Name(locale);
      seen << name;
      const NumberConventions conventions = ConventionsFor(locale);
      QLocale ungrouped = locale;
      ungrouped.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
      const QString grouped = firstUnread(locale, conventions);
      const QString plain = firstUnread(ungrouped, conventions);
      // Every listed locale is listed for its grouping: its plain writing reads.
      if (!plain.isEmpty()) ungroupedUnread << name + ": " + plain;
      if (grouped.isEmpty() && plain.isEmpty()) {
        ++reading;
        if (kUnread.contains(name)) listed << name;
      } else if (!kUnread.contains(name)) {
        unlisted << name + ": " + (grouped.isEmpty() ? plain : grouped);
      } else if (kUnread[name] == kLeadingFour && !LeadsWithFour(grouped, locale)) {
        otherReason << name + ": " + grouped;
      }
    }
    qInfo("%lld locales; %lld read their own writing, %lld are listed as not reading it",
          qlonglong(kLocales.size()), qlonglong(reading), qlonglong(kUnread.size()));
    QVERIFY2(unlisted.isEmpty(), qPrintable("unlisted locales fail: " + unlisted.join(", ")));
    QVERIFY2(ungroupedUnread.isEmpty(), qPrintable(ungroupedUnread.join(", ")));
    QVERIFY2(otherReason.isEmpty(), qPrintable(otherReason.join(", ")));
    QVERIFY2(listed.isEmpty(),
             qPrintable("these now read, take them off the list: " + listed.join(", ")));
    for (auto it = kUnread.begin(); it != kUnread.end(); ++it) {
      QVERIFY2(seen.contains(it.key()), qPrintable(it.key() + " is not among Qt's locales"));
    }
  }
};

}  // namespace moxula

QTEST_GUILESS_MAIN(moxula::LocaleSweepTest)
#include "locale_sweep_test.moc"

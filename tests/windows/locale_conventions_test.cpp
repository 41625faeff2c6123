// SPDX-FileCopyrightText: 2026 Quorvel
// SPDX-License-Identifier: MIT
// The number conventions read from a locale: its separators, the sizes of
// its digit groups, its digits and its signs.

#include "locale_conventions.h"

#include <QtTest>

#include "window_helpers.h"

namespace moxula {

using testing::kSpain;
using testing::kUnitedStates;

class LocaleConventionsTest : public QObject {
  Q_OBJECT

 private slots:
  void conventionsComeFromTheLocale_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("decimal");
    QTest::addColumn<QString>("group");
    QTest::addColumn<int>("primary");
    QTest::addColumn<int>("secondary");
    QTest::addColumn<QString>("digits");  // zero to nine
    QTest::addColumn<QString>("minus");
    QTest::addColumn<QString>("plus");
    const QString ascii = QStringLiteral("0123456789");
    // Qt writes 1234.567 here, but groups of three further up.
    QTest::newRow("es_ES") << kSpain << ","
                           << "." << 3 << 3 << ascii << "-"
                           << "+";
    QTest::newRow("en_US") << kUnitedStates << "."
                           << "," << 3 << 3 << ascii << "-"
                           << "+";
    QTest::newRow("fr_FR") << QLocale(QStringLiteral("fr_FR")) << ","
                           << "\u202F" << 3 << 3 << ascii << "-"
                           << "+";
    QTest::newRow("de_CH") << QLocale(QStringLiteral("de_CH")) << "."
                           << "\u2019" << 3 << 3 << ascii << "-"
                           << "+";
    QTest::newRow("sv_SE") << QLocale(QStringLiteral("sv_SE")) << ","
                           << "\u00A0" << 3 << 3 << ascii << "\u2212"
                           << "+";
    QTest::newRow("en_IN") << QLocale(QStringLiteral("en_IN")) << "."
                           << "," << 3 << 2 << ascii << "-"
                           << "+";
    QTest::newRow("ar_EG") << QLocale(QStringLiteral("ar_EG")) << "\u066B"
                           << "\u066C" << 3 << 3
                           << "\u0660\u0661\u0662\u0663\u0664\u0665\u0666\u0667\u0668\u0669"
                           << "\u061C-"
                           << "\u061C+";
    QTest::newRow("fa_IR") << QLocale(QStringLiteral("fa_IR")) << "\u066B"
                           << "\u066C" << 3 << 3
                           << "\u06F0\u06F1\u06F2\u06F3\u06F4\u06F5\u06F6\u06F7\u06F8\u06F9"
                           << "\u200E\u2212"
                           << "\u200E+";
    // Digits beyond the first 65,536 code points, in Indian grouping.
    QTest::newRow("ccp_BD") << QLocale(QStringLiteral("ccp_BD")) << "."
                            << "," << 3 << 2
                            << QString::fromUcs4(
                                   U"\U00011136\U00011137\U00011138\U00011139\U0001113A"
                                   U"\U0001113B\U0001113C\U0001113D\U0001113E\U0001113F")
                            << "-"
                            << "+";
    // Qt gives the C locale for a name it does not know, not its default one.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QTest::newRow("unknown name") << QLocale(QStringLiteral("qq_ZZ@roto")) << "."
                                  << "," << 3 << 3 << ascii << "-"
                                  << "+";
    QLocale::setDefault(before);
  }

  void conventionsComeFromTheLocale() {
    QFETCH(QLocale, locale);
    QFETCH(QString, decimal);
    QFETCH(QString, group);
    QFETCH(int, primary);
    QFETCH(int, secondary);
    QFETCH(QString, digits);
    QFETCH(QString, minus);
    QFETCH(QString, plus);
    const NumberConventions conventions = ConventionsFor(locale);
    QCOMPARE(QString::fromStdString(conventions.decimal), decimal);
    QCOMPARE(QString::fromStdString(conventions.group), group);
    QCOMPARE(conventions.primaryGroup, std::size_t(primary));
    QCOMPARE(conventions.secondaryGroup, std::size_t(secondary));
    QString written;
    for (const std::string& digit : conventions.digits) written += QString::fromStdString(digit);
    QCOMPARE(written, digits);
    QCOMPARE(QString::fromStdString(conventions.minus), minus);
    QCOMPARE(QString::fromStdString(conventions.plus), plus);
  }
};

}  // namespace moxula

QTEST_GUILESS_MAIN(moxula::LocaleConventionsTest)
#include "locale_conventions_test.moc"

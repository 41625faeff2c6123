// SPDX-FileCopyrightText: 2026 Quorvel
// SPDX-License-Identifier: MIT
// Which command lines the program answers itself, and which go to Qt; what
// its help and its version say, and in which language.

#include "command_line.h"

#include <QRegularExpression>
#include <QtTest>

#include "build_info.h"
#include "conversion/rules.h"
#include "window_helpers.h"

namespace moxula {
namespace {

const QLocale kEnglish(QLocale::English, QLocale::UnitedKingdom);

QString Reply(const char* option, const QLocale& locale) {
  return CommandLineReply({QString::fromLatin1(option)}, locale).value_or(QString());
}

}  // namespace

class CommandLineTest : public QObject {
  Q_OBJECT

 private slots:
  void answersOnlyItsOptionsGivenAlone_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QLocale>("locale");
    // The reply's first word, which tells the help's language; null when
    // the window is to open.
    QTest::addColumn<QString>("opening");

    const QLocale spanish = testing::kSpain;
    QTest::newRow("no argument") << QStringList{} << kEnglish << QString();
    QTest::newRow("help") << QStringList{"--help"} << kEnglish << QStringLiteral("Usage:");
    QTest::newRow("help in Spanish") << QStringList{"--help"} << spanish << QStringLiteral("Uso:");
    QTest::newRow("help in Mexican Spanish")
        << QStringList{"--help"} << QLocale(QLocale::Spanish, QLocale::Mexico)
        << QStringLiteral("Uso:");
    // The language chooses, not the country.
    QTest::newRow("help in Catalan in Spain")
        << QStringList{"--help"} << QLocale(QLocale::Catalan, QLocale::Spain)
        << QStringLiteral("Usage:");
    QTest::newRow("version") << QStringList{"--version"} << kEnglish << QStringLiteral("Moxula");
    QTest::newRow("version in Spanish")
        << QStringList{"--version"} << spanish << QStringLiteral("Moxula");
    // Qt's options and their values are Qt's, even where a value looks like ours.
    QTest::newRow("Qt option") << QStringList{"-style", "fusion"} << kEnglish << QString();
    QTest::newRow("value of a Qt option")
        << QStringList{"-title", "--help"} << kEnglish << QString();
    QTest::newRow("help with a Qt option")
        << QStringList{"--help", "-platform", "xcb"} << kEnglish << QString();
    QTest::newRow("both options") << QStringList{"--help", "--version"} << kEnglish << QString();
    // Nothing else is taken for one of them.
    QTest::newRow("one dash") << QStringList{"-help"} << kEnglish << QString();
    QTest::newRow("short") << QStringList{"-h"} << kEnglish << QString();
    QTest::newRow("other case") << QStringList{"--Version"} << kEnglish << QString();
    QTest::newRow("longer") << QStringList{"--helpful"} << kEnglish << QString();
    QTest::newRow("file name") << QStringList{"amounts.txt"} << kEnglish << QString();
  }

  void answersOnlyItsOptionsGivenAlone() {
    QFETCH(QStringList, arguments);
    QFETCH(QLocale, locale);
    QFETCH(QString, opening);
    const std::optional<QString> answered = CommandLineReply(arguments, locale);
    QCOMPARE(answered.has_value(), !opening.isNull());
    if (answered) QCOMPARE(answered->section(QLatin1Char(' '), 0, 0), opening);
  }

  // Each language's help names every option it tells of, the program's own
  // and Qt's, states the rate as the language writes it, and prints as a
  // terminal shows it: lines of at most 79 characters, ending in a newline.
  void helpNamesItsOptionsAndTheRate_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::newRow("English") << kEnglish;
    QTest::newRow("Spanish") << testing::kSpain;
  }

  void helpNamesItsOptionsAndTheRate() {
    QFETCH(QLocale, locale);
    const QString help = Reply("--help", locale);
    for (const char* option : {"--help", "--version", "-platform", "-style"}) {
      // As a word of its own: "--help" is not named by "--helpful".
      const QRegularExpression named(QStringLiteral("(?<![\\w-])") +
                                     QRegularExpression::escape(QString::fromLatin1(option)) +
                                     QStringLiteral("(?![\\w-])"));
      QVERIFY2(help.contains(named), option);
    }
    const QString rate = QLocale(locale.language()).toString(kPesetasPerEuro, 'f', 3);
    QVERIFY2(help.contains(rate), qPrintable(rate));
    QVERIFY(help.endsWith(QLatin1Char('\n')));
    QVERIFY(!help.endsWith(QStringLiteral("\n\n")));
    for (const QString& line : help.split(QLatin1Char('\n'))) {
      QVERIFY2(line.size() <= 79, qPrintable(line));
      QVERIFY2(!line.endsWith(QLatin1Char(' ')), qPrintable(line));
    }
  }

  // The version is the build's own, from CMake; the licence line is in the
  // language of the help.
  void versionNamesTheBuildsRelease_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("licence");
    QTest::newRow("English") << kEnglish << QStringLiteral("License MIT");
    QTest::newRow("Spanish") << testing::kSpain << QStringLiteral("Licencia MIT");
  }

  void versionNamesTheBuildsRelease() {
    QFETCH(QLocale, locale);
    QFETCH(QString, licence);
    const QString version = Reply("--version", locale);
    QCOMPARE(version.section(QLatin1Char('\n'), 0, 0),
             QStringLiteral("Moxula ") + QLatin1String(kVersion));
    QVERIFY(version.endsWith(QLatin1Char('\n')));
    QVERIFY2(version.contains(licence), qPrintable(version));
  }
};

}  // namespace moxula

QTEST_GUILESS_MAIN(moxula::CommandLineTest)
#include "command_line_test.moc"

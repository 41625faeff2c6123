// SPDX-FileCopyrightText: 2026 Quorvel
// SPDX-License-Identifier: MIT
// Which command lines the program answers itself, and which go to Qt.

#include "command_line.h"

#include <QtTest>

#include "window_helpers.h"

namespace moxula {

class CommandLineTest : public QObject {
  Q_OBJECT

 private slots:
  void answersOnlyItsOptionsGivenAlone_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QLocale>("locale");
    // The reply's first line, or nothing when the window is to open.
    QTest::addColumn<QString>("firstLine");

    const QLocale english(QLocale::English, QLocale::UnitedKingdom);
    const QLocale spanish = testing::kSpain;
    QTest::newRow("no argument") << QStringList{} << english << QString();
    QTest::newRow("help") << QStringList{"--help"} << english
                          << QStringLiteral("Usage: moxula [QT-OPTION...]");
    QTest::newRow("help in Spanish")
        << QStringList{"--help"} << spanish << QStringLiteral("Uso: moxula [OPCIÓN-DE-QT...]");
    QTest::newRow("version") << QStringList{"--version"} << english
                             << QStringLiteral("Moxula " MOXULA_VERSION);
    QTest::newRow("version in Spanish")
        << QStringList{"--version"} << spanish << QStringLiteral("Moxula " MOXULA_VERSION);
    // Qt's options and their values are Qt's, even where a value looks like ours.
    QTest::newRow("Qt option") << QStringList{"-style", "fusion"} << english << QString();
    QTest::newRow("value of a Qt option")
        << QStringList{"-title", "--help"} << english << QString();
    QTest::newRow("help with a Qt option")
        << QStringList{"--help", "-platform", "xcb"} << english << QString();
    QTest::newRow("both options") << QStringList{"--help", "--version"} << english << QString();
    // Nothing else is taken for one of them.
    QTest::newRow("one dash") << QStringList{"-help"} << english << QString();
    QTest::newRow("short") << QStringList{"-h"} << english << QString();
    QTest::newRow("other case") << QStringList{"--Version"} << english << QString();
    QTest::newRow("longer") << QStringList{"--helpful"} << english << QString();
    QTest::newRow("file name") << QStringList{"amounts.txt"} << english << QString();
  }

  void answersOnlyItsOptionsGivenAlone() {
    QFETCH(QStringList, arguments);
    QFETCH(QLocale, locale);
    QFETCH(QString, firstLine);
    const std::optional<QString> reply = CommandLineReply(arguments, locale);
    if (firstLine.isEmpty()) {
      QVERIFY(!reply);
    } else {
      QVERIFY(reply);
      QCOMPARE(reply->section(QLatin1Char('\n'), 0, 0), firstLine);
      QVERIFY(reply->endsWith(QLatin1Char('\n')));
    }
  }

  void helpNamesBothOptionsAndTheLocale() {
    const QString english = *CommandLineReply({"--help"}, QLocale(QLocale::English));
    for (const char* text :
         {"--help", "--version", "166.386", "separators of your locale", "no digit groups"})
      QVERIFY2(english.contains(QLatin1String(text)), text);
    const QString spanish = *CommandLineReply({"--help"}, testing::kSpain);
    for (const char* text : {"--help", "--version", "166,386", "configuración regional",
                             "sin separadores de millares"})
      QVERIFY2(spanish.contains(QString::fromUtf8(text)), text);
  }

  void versionNamesTheLicence() {
    QVERIFY(CommandLineReply({"--version"}, QLocale(QLocale::English))->contains("License MIT"));
    QVERIFY(CommandLineReply({"--version"}, testing::kSpain)->contains("Licencia MIT"));
  }
};

}  // namespace moxula

QTEST_GUILESS_MAIN(moxula::CommandLineTest)
#include "command_line_test.moc"

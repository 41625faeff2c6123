// SPDX-FileCopyrightText: 2026 Quorvel
// SPDX-License-Identifier: MIT
// Which command lines the program answers itself, and which go to Qt.

#include "command_line.h"

#include <QtTest>

#include "build_info.h"
#include "window_helpers.h"

namespace moxula {
namespace {

const QString kEnglishHelp = QStringLiteral(
    "Usage: moxula [QT-OPTION...]\n"
    "       moxula --help | --version\n"
    "\n"
    "Converts euros into pesetas and pesetas into euros as you type, at the\n"
    "fixed rate of 166.386 pesetas to the euro. Amounts are read with the\n"
    "decimal and digit-group separators of your locale; euros are written with\n"
    "its decimal separator and no digit groups.\n"
    "\n"
    "  --help     show this help and exit\n"
    "  --version  show the version and exit\n"
    "\n"
    "Either option is recognised only when given alone. Qt's standard\n"
    "options, such as -platform or -style, are accepted as by any Qt program.\n");

const QString kSpanishHelp = QStringLiteral(
    "Uso: moxula [OPCIÓN-DE-QT...]\n"
    "     moxula --help | --version\n"
    "\n"
    "Convierte euros en pesetas y pesetas en euros mientras escribe, al cambio\n"
    "fijo de 166,386 pesetas por euro. Lee las cantidades con los separadores\n"
    "decimales y de millares de su configuración regional, y escribe los euros\n"
    "con su separador decimal, sin separadores de millares.\n"
    "\n"
    "  --help     muestra esta ayuda y termina\n"
    "  --version  muestra la versión y termina\n"
    "\n"
    "Cada una de las dos opciones se reconoce solo si va sola. Las opciones\n"
    "estándar de Qt, como -platform o -style, se aceptan como en cualquier\n"
    "programa de Qt.\n");

// The release number is the build's own.
const QString kEnglishVersion = QStringLiteral("Moxula ") + QLatin1String(kVersion) +
                                QStringLiteral(
                                    "\n"
                                    "Copyright (C) 2026 Quorvel\n"
                                    "License MIT: <https://opensource.org/licenses/MIT>\n");

const QString kSpanishVersion = QStringLiteral("Moxula ") + QLatin1String(kVersion) +
                                QStringLiteral(
                                    "\n"
                                    "Copyright (C) 2026 Quorvel\n"
                                    "Licencia MIT: <https://opensource.org/licenses/MIT>\n");

}  // namespace

class CommandLineTest : public QObject {
  Q_OBJECT

 private slots:
  void answersOnlyItsOptionsGivenAlone_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("reply");  // null when the window is to open

    const QLocale english(QLocale::English, QLocale::UnitedKingdom);
    const QLocale spanish = testing::kSpain;
    QTest::newRow("no argument") << QStringList{} << english << QString();
    QTest::newRow("help") << QStringList{"--help"} << english << kEnglishHelp;
    QTest::newRow("help in Spanish") << QStringList{"--help"} << spanish << kSpanishHelp;
    QTest::newRow("help in Mexican Spanish")
        << QStringList{"--help"} << QLocale(QLocale::Spanish, QLocale::Mexico) << kSpanishHelp;
    QTest::newRow("version") << QStringList{"--version"} << english << kEnglishVersion;
    QTest::newRow("version in Spanish") << QStringList{"--version"} << spanish << kSpanishVersion;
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
    QFETCH(QString, reply);
    const std::optional<QString> answered = CommandLineReply(arguments, locale);
    QCOMPARE(answered.has_value(), !reply.isNull());
    if (answered) QCOMPARE(*answered, reply);
  }
};

}  // namespace moxula

QTEST_GUILESS_MAIN(moxula::CommandLineTest)
#include "command_line_test.moc"

// SPDX-FileCopyrightText: 2026 Quorvel
// SPDX-License-Identifier: MIT

#include "command_line.h"

#include "build_info.h"

namespace moxula {
namespace {

// Both languages say the same, so an option added or changed in one text has to be changed in the
// other too. Each writes the rate in its own notation, 166,386 in Spanish and 166.386 in English.
// The text ends with its own line break.
QString Help(bool spanish) {
  if (spanish) {
    return QStringLiteral(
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
  }
  return QStringLiteral(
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
}

QString Version(bool spanish) {
  return QStringLiteral("Moxula ") + QLatin1String(kVersion) +
         QStringLiteral("\nCopyright (C) 2026 Quorvel\n") +
         (spanish ? QStringLiteral("Licencia MIT: <https://opensource.org/licenses/MIT>\n")
                  : QStringLiteral("License MIT: <https://opensource.org/licenses/MIT>\n"));
}

}  // namespace

std::optional<QString> CommandLineReply(const QStringList& arguments, const QLocale& locale) {
  // Past this test there is exactly one argument, which front() below relies on: it must not be
  // called on an empty list. No arguments, or two such as `--help --version`, give no reply.
  if (arguments.size() != 1) return std::nullopt;
  // Only the language counts, not the territory: es_MX gets Spanish just as es_ES does.
  const bool spanish = locale.language() == QLocale::Spanish;
  if (arguments.front() == QLatin1String("--help")) return Help(spanish);
  if (arguments.front() == QLatin1String("--version")) return Version(spanish);
  // The comparisons above are exact and case-sensitive, so a lone `-help`, `--Help` or `-style`
  // also ends here, without a reply.
  return std::nullopt;
}

}  // namespace moxula

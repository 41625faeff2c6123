// SPDX-FileCopyrightText: 2026 Quorvel
// SPDX-License-Identifier: MIT

#include "application.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include "pictures.h"
#include "style.h"

namespace moxula {

bool PrepareApplication(QApplication& application) {
  // Before any window is built: a widget takes its style when it is made.
  QApplication::setStyle(new ProgramStyle(QApplication::style()));
  QApplication::setApplicationName(kApplicationTitle);
  QApplication::setDesktopFileName(QStringLiteral(MOXULA_APP_ID));
  QApplication::setWindowIcon(ApplicationIcon());
  auto* translator = new QTranslator(&application);
  if (!translator->load(QStringLiteral("qtbase_es"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete translator;
    return false;
  }
  return QApplication::installTranslator(translator);
}

}  // namespace moxula

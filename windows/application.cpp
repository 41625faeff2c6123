// SPDX-FileCopyrightText: 2026 Quorvel
// SPDX-License-Identifier: MIT

#include "application.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include "pictures.h"

namespace moxula {

bool PrepareApplication(QApplication& application) {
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

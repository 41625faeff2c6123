// SPDX-FileCopyrightText: 2026 Quorvel
// SPDX-License-Identifier: MIT

#include "application.h"

#include <QAccessible>
#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include "about_dialog.h"
#include "announcer.h"
#include "build_info.h"
#include "pictures.h"
#include "style.h"
#include "x11_desktop_entry.h"

namespace moxula {

bool PrepareApplication(QApplication& application) {
  // Before any window is built: a widget takes its style when it is made,
  // and an object its accessible interface when it is first asked for one,
  // which may be while it is being built.
  QApplication::setStyle(new ProgramStyle(QApplication::style()));
  // (Qt keeps each factory once, however often it is installed.)
  QAccessible::installFactory(&frmAbout::Accessible);
  QAccessible::installFactory(&Announcer::Accessible);
  QApplication::setApplicationName(kApplicationTitle);
  QApplication::setDesktopFileName(QLatin1String(kAppId));
  TieX11WindowsToDesktopEntry(application);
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

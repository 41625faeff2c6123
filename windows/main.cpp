// SPDX-FileCopyrightText: 2026 Quorvel
// SPDX-License-Identifier: MIT

#include <QApplication>
#include <QLocale>
#include <cstdio>

#include "application.h"
#include "command_line.h"
#include "converter_window.h"
#include "platform_choice.h"

int main(int argc, char* argv[]) {
  // --help and --version answer before Qt looks for a display, so that they
  // work on a terminal without one.
  QStringList arguments;
  for (int i = 1; i < argc; ++i) arguments.append(QString::fromLocal8Bit(argv[i]));
  if (const std::optional<QString> reply = moxula::CommandLineReply(arguments, QLocale::system())) {
    std::fputs(reply->toLocal8Bit().constData(), stdout);
    return 0;
  }

  moxula::ChoosePlatform();
  QApplication application(argc, argv);
  moxula::PrepareApplication(application);
  moxula::Form1 window;
  window.show();
  return QApplication::exec();
}

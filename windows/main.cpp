// SPDX-FileCopyrightText: 2026 Quorvel
// SPDX-License-Identifier: MIT

#include <QApplication>

#include "converter_window.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  moxula::PrepareApplication(application);
  moxula::Form1 window;
  window.show();
  return QApplication::exec();
}

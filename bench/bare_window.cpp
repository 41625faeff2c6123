// SPDX-FileCopyrightText: 2026 Quorvel
// SPDX-License-Identifier: MIT
// The floor for Moxula's start-up: a bare Qt window of the same shape, with
// the same kinds of controls at the same places and nothing of Moxula's own
// (no fonts chosen, no style, no icon, no translation, no locale, no
// conversion).
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QMainWindow window;
  window.setWindowTitle(QStringLiteral("Moxula"));
  window.menuBar()->addAction(QStringLiteral("Salir"));
  window.menuBar()->addAction(QStringLiteral("Acerca de..."));
  auto* client = new QWidget(&window);
  (new QLineEdit(client))->setGeometry(8, 8, 137, 33);
  (new QLineEdit(client))->setGeometry(8, 48, 137, 33);
  (new QLabel(QStringLiteral("Euros"), client))->setGeometry(152, 16, 57, 25);
  (new QLabel(QStringLiteral("Pts."), client))->setGeometry(152, 56, 41, 25);
  window.setCentralWidget(client);
  window.resize(206, 97 + window.menuBar()->sizeHint().height());
  window.show();
  return QApplication::exec();
}

// SPDX-FileCopyrightText: 2026 Quorvel
// SPDX-License-Identifier: MIT
// The About dialog: the program's name, a euro picture, a word mark that
// reads Pesetas over Euros, and an "Aceptar" button that closes it.
#pragma once

#include <QDialog>
#include <array>

class QAccessibleInterface;
class QLabel;
class QPushButton;

namespace moxula {

class frmAbout final : public QDialog {
  Q_OBJECT

 public:
  // Creates and loads the dialog; show it with exec().
  explicit frmAbout(QWidget* parent);

  // The dialog as assistive technology sees it, its word mark read as two
  // words, for QAccessible::installFactory().
  static QAccessibleInterface* Accessible(const QString& className, QObject* object);

 protected:
  void changeEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void Form_Load();
  void cmdOK_Click();
  void ApplyInk();

  QLabel* picIcon = nullptr;
  QPushButton* cmdOK = nullptr;
  std::array<QLabel*, 3> Label2{};
  QLabel* L12 = nullptr;  // the only label of its group, at index 1
  QLabel* L14 = nullptr;  // the only label of its group, at index 0
  QLabel* lblTitle = nullptr;
  QLabel* lblDescription = nullptr;
  bool built_ = false;  // every control is made
};

}  // namespace moxula

// SPDX-FileCopyrightText: 2026 Quorvel
// SPDX-License-Identifier: MIT
// The converter window.
//
// Form1 holds the two amount boxes; every key release in one, and every change
// of its text by the user that no key release follows, hands that box's text
// to the conversion rules and shows what they answer in the other box.
// The window holds no arithmetic of its own.
#pragma once

#include <QLocale>
#include <QMainWindow>
#include <cstdint>
#include <string>

#include "conversion/rules.h"

class QAction;
class QLabel;
class QString;

namespace moxula {

class AmountBox;
class Announcer;

class Form1 final : public QMainWindow {
  Q_OBJECT

 public:
  // The boxes read and write amounts in the conventions of `locale`.
  explicit Form1(const QLocale& locale = QLocale::system(), QWidget* parent = nullptr);
  ~Form1() override;

  Currency resultado() const { return state_.resultado; }

 private:
  void Euros_KeyUp(std::uint16_t KeyCode, std::uint16_t Shift);
  void Pesetas_KeyUp(std::uint16_t KeyCode, std::uint16_t Shift);
  void parasalir_Click();
  void Autor_Click();

  void ShowResult(AmountBox* typed, AmountBox* rewritten, const std::string& text,
                  const QString& unit, const QString& unitOfOne);
  int DrawnMenuBarHeight(int width) const;
  void KeepClientHeight();

  // The rules' view of the window, with both boxes' current texts.
  ConverterState& StateWithBoxTexts();

  NumberConventions conventions_;
  ConverterState state_;

  AmountBox* Euros = nullptr;
  AmountBox* Pesetas = nullptr;
  QLabel* E = nullptr;
  QLabel* P = nullptr;
  QAction* parasalir = nullptr;
  QAction* Autor = nullptr;
  Announcer* announcer_ = nullptr;  // speaks each new result
};

}  // namespace moxula

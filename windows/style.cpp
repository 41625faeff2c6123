// SPDX-FileCopyrightText: 2026 Quorvel
// SPDX-License-Identifier: MIT

#include "style.h"

#include <QGuiApplication>
#include <QIconEngine>
#include <QLibraryInfo>
#include <QPointer>
#include <QStyleOption>
#include <QVersionNumber>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

namespace moxula {
namespace {

// An icon that is another, made by `make` the first time anything but its
// existence is asked of it. Its copies share the icon once made.
class DeferredIconEngine final : public QIconEngine {
 public:
  explicit DeferredIconEngine(std::function<QIcon()> make)
      : made_(std::make_shared<Made>(Made{std::move(make), std::nullopt})) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
  }

  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Icon().actualSize(size, mode, state);
  }

  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Icon().pixmap(size, 1.0, mode, state);
  }

  // QIcon::pixmap() hands this the logical size from Qt 6.8 on, and the size
  // in device pixels before.
  QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                       qreal scale) override {
    static const bool logical = QLibraryInfo::version() >= QVersionNumber(6, 8);
    return Icon().pixmap(logical ? size : size / scale, scale, mode, state);
  }

  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    return Icon().availableSizes(mode, state);
  }

  // A style always has this arrow: asking whether there is one makes nothing.
  bool isNull() override { return made_->icon ? made_->icon->isNull() : false; }

  QString key() const override { return QStringLiteral("moxula-deferred"); }

  QIconEngine* clone() const override { return new DeferredIconEngine(*this); }

 private:
  struct Made {
    std::function<QIcon()> make;
    std::optional<QIcon> icon;
  };

  const QIcon& Icon() {
    if (!made_->icon) made_->icon = made_->make();
    return *made_->icon;
  }

  std::shared_ptr<Made> made_;
};

}  // namespace

ProgramStyle::ProgramStyle(QStyle* base) : QProxyStyle(base) {}

QIcon ProgramStyle::standardIcon(StandardPixmap icon, const QStyleOption* option,
                                 const QWidget* widget) const {
  if (icon != SP_ToolBarHorizontalExtensionButton) {
    return QProxyStyle::standardIcon(icon, option, widget);
  }
  // The arrow points the way the text runs: as the option says, or else as
  // the widget or the application runs now, when the arrow is asked for.
  QStyleOption asked = option != nullptr ? *option : QStyleOption();
  if (option == nullptr) {
    asked.direction =
        widget != nullptr ? widget->layoutDirection() : QGuiApplication::layoutDirection();
  }
  return QIcon(new DeferredIconEngine([style = QPointer<QStyle>(baseStyle()), asked] {
    return style ? style->standardIcon(SP_ToolBarHorizontalExtensionButton, &asked) : QIcon();
  }));
}

}  // namespace moxula

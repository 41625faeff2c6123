// SPDX-FileCopyrightText: 2026 Quorvel
// SPDX-License-Identifier: MIT

#include "x11_desktop_entry.h"

#include <xcb/xcb.h>

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace moxula {
namespace {

// The atoms named, asked for together so that they cost one round trip.
template <std::size_t N>
std::array<xcb_atom_t, N> Atoms(xcb_connection_t* connection,
                                const std::array<const char*, N>& names) {
  std::array<xcb_intern_atom_cookie_t, N> cookies{};
  for (std::size_t i = 0; i < N; ++i) {
    // Passing 0 for only_if_exists makes the server create a name it doesn't know yet, so
    // XCB_ATOM_NONE in the result means the request failed.
    cookies[i] =
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(qstrlen(names[i])), names[i]);
  }
  std::array<xcb_atom_t, N> atoms{};
  for (std::size_t i = 0; i < N; ++i) {
    // Waiting starts only after the loop above has queued every request; waiting there would cost
    // a round trip per name. A failed request gives a null reply, which free accepts.
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookies[i], nullptr);
    atoms[i] = reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
  }
  return atoms;
}

class Tie final : public QObject {
 public:
  Tie(xcb_connection_t* connection, QObject* parent)
      : QObject(parent),
        connection_(connection),
        atoms_(Atoms<3>(connection,
                        {"UTF8_STRING", "_KDE_NET_WM_DESKTOP_FILE", "_GTK_APPLICATION_ID"})) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    // A window's show event comes once its native window is made and before
    // it is mapped, which is when window managers read the properties.
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
      auto* widget = static_cast<QWidget*>(watched);
      // Child widgets are passed over. The created check comes first because winId() would
      // otherwise force a native window into being.
      if (widget->isWindow() && widget->testAttribute(Qt::WA_WState_Created)) Name(*widget);
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  void Name(const QWidget& window) const {
    // Read at each show, so a name changed later reaches a window when it is next shown.
    const QByteArray id = QGuiApplication::desktopFileName().toUtf8();
    const auto native = static_cast<xcb_window_t>(window.winId());
    const auto [utf8, kde, gtk] = atoms_;
    for (const xcb_atom_t property : {kde, gtk}) {
      if (property == XCB_ATOM_NONE) continue;
      // Format 8 counts the length in bytes, hence the size of the UTF-8 form: "é" counts as 2.
      // Replacing keeps repeated shows from piling up values.
      xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, native, property, utf8, 8,
                          static_cast<std::uint32_t>(id.size()), id.constData());
    }
    xcb_flush(connection_);
  }

  xcb_connection_t* connection_;
  // The order must match the names in the constructor and the binding in Name.
  std::array<xcb_atom_t, 3> atoms_;  // UTF8_STRING and the two properties
};

}  // namespace

void TieX11WindowsToDesktopEntry(QApplication& application) {
  const auto* x11 = application.nativeInterface<QNativeInterface::QX11Application>();
  if (x11 == nullptr || x11->connection() == nullptr) return;
  // The application owns the filter and passes it the events of its widgets. A window already
  // shown gets the properties only at its next show event.
  application.installEventFilter(new Tie(x11->connection(), &application));
}

}  // namespace moxula

// SPDX-FileCopyrightText: 2026 Quorvel
// SPDX-License-Identifier: MIT

#include "platform_choice.h"

#include <QByteArrayList>
#include <QLibraryInfo>
#include <QtGlobal>

namespace moxula {

QByteArray PreferredPlatforms(const Session& session, const QVersionNumber& qt) {
  if (session.platformChosen || session.display.isEmpty() || qt >= QVersionNumber(6, 8)) return {};
  const QByteArrayList desktops = session.desktops.toLower().split(':');
  return desktops.contains("gnome") ? QByteArrayLiteral("xcb;wayland") : QByteArray();
}

void ChoosePlatform() {
  const Session session{qEnvironmentVariableIsSet("QT_QPA_PLATFORM"), qgetenv("DISPLAY"),
                        qgetenv("XDG_CURRENT_DESKTOP")};
  const QByteArray platforms = PreferredPlatforms(session, QLibraryInfo::version());
  if (!platforms.isEmpty()) qputenv("QT_QPA_PLATFORM", platforms);
}

}  // namespace moxula

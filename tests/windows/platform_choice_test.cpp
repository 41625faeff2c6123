// SPDX-FileCopyrightText: 2026 Quorvel
// SPDX-License-Identifier: MIT
// The window-system plugin the program asks Qt for where the user chose none.

#include "platform_choice.h"

#include <QtTest>

namespace moxula {

// Tests the choice at two levels. The table rows pass the session's facts and a Qt version
// straight to PreferredPlatforms(), where an empty result means no preference. The last test runs
// ChoosePlatform() on the process's own environment, and its two calls build on each other through
// QT_QPA_PLATFORM.
class PlatformChoiceTest : public QObject {
  Q_OBJECT

 private slots:
  void preferredPlatforms_data() {
    QTest::addColumn<bool>("chosen");
    QTest::addColumn<QByteArray>("display");
    QTest::addColumn<QByteArray>("desktops");
    QTest::addColumn<QString>("qt");
    QTest::addColumn<QByteArray>("platforms");

    const QByteArray x11 = "xcb;wayland";
    QTest::newRow("GNOME, Qt 6.4")
        << false << QByteArray(":0") << QByteArray("GNOME") << "6.4.2" << x11;
    QTest::newRow("GNOME among others")
        << false << QByteArray(":1") << QByteArray("ubuntu:GNOME") << "6.4.2" << x11;
    // The match comes from the second entry: "GNOME-Classic" alone is a different name, as the
    // GNOME-Flashback row shows.
    QTest::newRow("GNOME Classic")
        << false << QByteArray(":0") << QByteArray("GNOME-Classic:GNOME") << "6.7.3" << x11;
    QTest::newRow("in other letters")
        << false << QByteArray(":0") << QByteArray("gnome") << "6.4.2" << x11;
    // 6.8.0 is the first version with no preference; 6.7.3 above still gets one.
    QTest::newRow("GNOME, Qt 6.8")
        << false << QByteArray(":0") << QByteArray("GNOME") << "6.8.0" << QByteArray();
    QTest::newRow("the user's choice")
        << true << QByteArray(":0") << QByteArray("GNOME") << "6.4.2" << QByteArray();
    QTest::newRow("no X display") << false << QByteArray() << QByteArray("GNOME") << "6.4.2"
                                  << QByteArray();
    QTest::newRow("Plasma") << false << QByteArray(":0") << QByteArray("KDE") << "6.4.2"
                            << QByteArray();
    QTest::newRow("a name that only holds GNOME")
        << false << QByteArray(":0") << QByteArray("GNOME-Flashback") << "6.4.2" << QByteArray();
    QTest::newRow("no desktop named")
        << false << QByteArray(":0") << QByteArray() << "6.4.2" << QByteArray();
  }

  void preferredPlatforms() {
    QFETCH(bool, chosen);
    QFETCH(QByteArray, display);
    QFETCH(QByteArray, desktops);
    QFETCH(QString, qt);
    QFETCH(QByteArray, platforms);
    // The version is an argument, so the rows for 6.4 and 6.8 both run whichever Qt is installed.
    QCOMPARE(PreferredPlatforms({chosen, display, desktops}, QVersionNumber::fromString(qt)),
             platforms);
  }

  // The variable itself: set where the session asks for it, and a user's
  // own setting, even an empty one, left as it is.
  void choosePlatformSetsTheVariable() {
    const bool oldQt = QLibraryInfo::version() < QVersionNumber(6, 8);
    qputenv("DISPLAY", ":0");
    qputenv("XDG_CURRENT_DESKTOP", "GNOME");
    // A value inherited from the shell running the test would count as the user's choice.
    qunsetenv("QT_QPA_PLATFORM");
    ChoosePlatform();
    QCOMPARE(qgetenv("QT_QPA_PLATFORM"), oldQt ? QByteArray("xcb;wayland") : QByteArray());
    // qgetenv() gives an empty array for an unset variable and for an empty one, so only this
    // check tells them apart.
    QCOMPARE(qEnvironmentVariableIsSet("QT_QPA_PLATFORM"), oldQt);
    qputenv("QT_QPA_PLATFORM", "");
    ChoosePlatform();
    QVERIFY(qEnvironmentVariableIsSet("QT_QPA_PLATFORM"));
    QCOMPARE(qgetenv("QT_QPA_PLATFORM"), QByteArray());
  }
};

}  // namespace moxula

// No application object is made, so no platform plugin is loaded and the test needs no real
// display.
QTEST_APPLESS_MAIN(moxula::PlatformChoiceTest)
#include "platform_choice_test.moc"

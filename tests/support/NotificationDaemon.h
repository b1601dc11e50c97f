#pragma once
// A desktop notification service for the tests: Debian's dbus-daemon as a private
// session bus in a temporary folder, and on it a small org.freedesktop.Notifications
// server (Debian's Python with python3-dbus) that reports each notification it is
// sent and, when told, emits the service's ActionInvoked and NotificationClosed
// signals as a user's click or dismissal would. Start points DBUS_SESSION_BUS_ADDRESS
// at the private bus; do it before the process first opens the session bus.
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include "support/TestChild.h"

class TNotificationDaemon {
 public:
  TNotificationDaemon() = default;
  TNotificationDaemon(const TNotificationDaemon&) = delete;
  TNotificationDaemon& operator=(const TNotificationDaemon&) = delete;
  ~TNotificationDaemon();

  // Both processes running and the service's name owned; false with Error set.
  bool Start();
  QString Error() const { return FError; }
  // The notifications received so far, one line each: "<id> <title>|<actions, comma-separated>".
  // Waits up to aTimeoutMs (pumping the caller's Qt events) for at least aCount of them.
  QStringList Shown(int aCount, int aTimeoutMs = 10000);
  // The user clicks notification aID (its action aAction) or dismisses it.
  bool Click(uint aID, const QString& aAction = QStringLiteral("default"));
  bool Dismiss(uint aID);

 private:
  bool Command(const QByteArray& aLine);
  void Read();
  // Keeps a line of the server's that reports a notification.
  void Take(const QByteArray& aLine);

  QTemporaryDir FFolder;
  // Started with posix_spawn: QProcess's start upsets the thread sanitizer's view
  // of the starting thread.
  TChildProcess FBus;
  TChildProcess FServer;
  QStringList FShown;
  QString FError;
  QByteArray FSavedAddress;
  bool FHadAddress = false;
};

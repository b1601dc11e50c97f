#pragma once
// Hears the notification service's signals on the thread that set the click
// handler (DesktopNotifications.h), and keeps the names of the notifications it
// showed until they close. Used by DesktopNotifications.cpp only.
#include <QObject>
#include <QString>
#include <functional>
#include <map>

class QDBusMessage;

namespace win {

class TNotificationListener final : public QObject {
  Q_OBJECT

 public:
  explicit TNotificationListener(std::function<void(const QString&)> aHandler) : FHandler(std::move(aHandler)) {}

  void SetHandler(std::function<void(const QString&)> aHandler) { FHandler = std::move(aHandler); }
  // Sends aCall from the listener's thread and files the service's id for aName.
  void Send(const QDBusMessage& aCall, const QString& aName);

 public slots:
  void ActionInvoked(uint aID, const QString& aActionKey);
  void NotificationClosed(uint aID, uint aReason);

 private:
  std::function<void(const QString&)> FHandler;
  // The names of the shown notifications by the service's id; the listener's thread only.
  std::map<uint, QString> FShown;
};

}  // namespace win

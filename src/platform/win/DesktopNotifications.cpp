#include "platform/win/DesktopNotifications.h"
#include "platform/win/DesktopNotificationListener.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QVariantMap>
#include <memory>
#include <mutex>

#include "platform/win/PlatformLog.h"

namespace win {

namespace {

const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kInterface = QStringLiteral("org.freedesktop.Notifications");
// The action a click on the notification's body invokes.
const QString kDefaultAction = QStringLiteral("default");

std::mutex RecorderLock;  // guards Recorder
std::function<bool(const TDesktopNotification&)> Recorder;

std::mutex ListenerLock;  // guards Listener (the pointer; the object lives on its own thread)
std::unique_ptr<TNotificationListener> Listener;

bool ConnectSignal(QDBusConnection& aBus, TNotificationListener* aListener, const char* aName, const char* aSlot,
                   bool aConnect) {
  return aConnect ? aBus.connect(kService, kPath, kInterface, QString::fromLatin1(aName), aListener, aSlot)
                  : aBus.disconnect(kService, kPath, kInterface, QString::fromLatin1(aName), aListener, aSlot);
}

void ConnectSignals(TNotificationListener* aListener, bool aConnect) {
  QDBusConnection Bus = QDBusConnection::sessionBus();
  if (!Bus.isConnected()) return;
  const bool Done = ConnectSignal(Bus, aListener, "ActionInvoked", SLOT(ActionInvoked(uint, QString)), aConnect) &&
                    ConnectSignal(Bus, aListener, "NotificationClosed", SLOT(NotificationClosed(uint, uint)), aConnect);
  if (!Done) qCWarning(lcPlatform) << "the notification service's signals could not be (un)subscribed";
}

}  // namespace

void TNotificationListener::Send(const QDBusMessage& aCall, const QString& aName) {
  QDBusConnection Bus = QDBusConnection::sessionBus();
  auto* Watcher = new QDBusPendingCallWatcher(Bus.asyncCall(aCall), this);  // owned by the listener
  connect(Watcher, &QDBusPendingCallWatcher::finished, this, [this, aName](QDBusPendingCallWatcher* aWatcher) {
    const QDBusPendingReply<uint> Reply = *aWatcher;
    if (Reply.isError())
      qCWarning(lcPlatform) << "the notification service refused a notification:" << Reply.error().message();
    else
      FShown[Reply.value()] = aName;
    aWatcher->deleteLater();
  });
}

void TNotificationListener::ActionInvoked(uint aID, const QString& aActionKey) {
  const auto Found = FShown.find(aID);
  // Another program's notification, or an action we never offered.
  if (Found == FShown.end() || aActionKey != kDefaultAction) return;
  const QString Name = Found->second;
  if (FHandler) FHandler(Name);
}

void TNotificationListener::NotificationClosed(uint aID, uint) { FShown.erase(aID); }

void SetDesktopNotificationRecorder(std::function<bool(const TDesktopNotification&)> aRecorder) {
  const std::lock_guard Guard(RecorderLock);
  Recorder = std::move(aRecorder);
}

void SetDesktopNotificationClickHandler(std::function<void(const QString& aName)> aHandler) {
  std::unique_ptr<TNotificationListener> Gone;
  {
    const std::lock_guard Guard(ListenerLock);
    if (!aHandler) {
      Gone = std::move(Listener);
    } else if (Listener) {
      Listener->SetHandler(std::move(aHandler));
      return;
    } else {
      Listener = std::make_unique<TNotificationListener>(std::move(aHandler));
      ConnectSignals(Listener.get(), true);
      return;
    }
  }
  if (Gone) ConnectSignals(Gone.get(), false);
}

bool ShowDesktopNotification(const TDesktopNotification& aNotification) {
  {
    const std::lock_guard Guard(RecorderLock);
    if (Recorder) return Recorder(aNotification);
  }
  QDBusConnection Bus = QDBusConnection::sessionBus();
  if (!Bus.isConnected()) return false;
  QDBusMessage Call = QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("Notify"));
  QVariantMap Hints;
  if (!aNotification.Category.isEmpty()) Hints.insert(QStringLiteral("category"), aNotification.Category);
  // The service reads the body as simple markup: the texts come from servers and
  // pages, so they go as plain text.
  const QString Body = aNotification.Body.toHtmlEscaped();
  const std::lock_guard Guard(ListenerLock);
  // Only a notification someone listens for offers to be clicked.
  const QStringList Actions = Listener ? QStringList{kDefaultAction, QString()} : QStringList();
  Call << aNotification.AppName << quint32(0) << QString() << aNotification.Title << Body << Actions << Hints
       << qint32(aNotification.Timeout);
  if (Listener) {
    // Sent from the listener's thread, which keeps the service's answer; not waited for.
    TNotificationListener* Target = Listener.get();
    const QString Name = aNotification.Name;
    return QMetaObject::invokeMethod(Target, [Target, Call, Name] { Target->Send(Call, Name); }, Qt::QueuedConnection);
  }
  // Not waited for: a slow notification service must not hold the caller.
  if (!Bus.send(Call)) {
    qCWarning(lcPlatform) << "the desktop notification could not be sent:" << Bus.lastError().message();
    return false;
  }
  return true;
}

}  // namespace win


#include "platform/win/DesktopNotifications.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QVariantMap>
#include <mutex>

#include "platform/win/PlatformLog.h"

namespace win {

namespace {

std::mutex RecorderLock;  // guards Recorder
std::function<bool(const TDesktopNotification&)> Recorder;

}  // namespace

void SetDesktopNotificationRecorder(std::function<bool(const TDesktopNotification&)> aRecorder) {
  const std::lock_guard Guard(RecorderLock);
  Recorder = std::move(aRecorder);
}

bool ShowDesktopNotification(const TDesktopNotification& aNotification) {
  {
    const std::lock_guard Guard(RecorderLock);
    if (Recorder) return Recorder(aNotification);
  }
  QDBusConnection Bus = QDBusConnection::sessionBus();
  if (!Bus.isConnected()) return false;
  QDBusMessage Call =
      QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.Notifications"),
                                     QStringLiteral("/org/freedesktop/Notifications"),
                                     QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("Notify"));
  QVariantMap Hints;
  if (!aNotification.Category.isEmpty()) Hints.insert(QStringLiteral("category"), aNotification.Category);
  // The service reads the body as simple markup: the texts come from servers and
  // pages, so they go as plain text.
  const QString Body = aNotification.Body.toHtmlEscaped();
  Call << aNotification.AppName << quint32(0) << QString() << aNotification.Title << Body << QStringList() << Hints
       << qint32(aNotification.Timeout);
  // Not waited for: a slow notification service must not hold the caller.
  if (!Bus.send(Call)) {
    qCWarning(lcPlatform) << "the desktop notification could not be sent:" << Bus.lastError().message();
    return false;
  }
  return true;
}

}  // namespace win

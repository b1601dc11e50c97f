#pragma once
// Desktop notifications, where Windows showed toasts and tray balloons: sent to
// the freedesktop notification service (org.freedesktop.Notifications) on the
// session bus. Where no session bus runs (tests, a bare console) a recorder that
// the program or a test plugs in takes them instead. While a click handler is set,
// each notification offers the service's default action; a click on it names the
// notification to the handler.
#include <QString>
#include <functional>

namespace win {

struct TDesktopNotification {
  QString AppName;
  QString Title;
  QString Body;
  // The channel the notification is filed under (the "category" hint).
  QString Category;
  // The program's own name for it (its kind and the moment), kept with it.
  QString Name;
  // Milliseconds before it goes; -1 leaves it to the notification service.
  int Timeout = -1;
};

// Shows it; false when nothing took it (no recorder, no session bus or the
// service refused it). Any thread.
[[nodiscard]] bool ShowDesktopNotification(const TDesktopNotification& aNotification);
// The recorder, used in place of the session bus while set; an empty function
// sends to the bus again.
void SetDesktopNotificationRecorder(std::function<bool(const TDesktopNotification&)> aRecorder);
// What a click on a shown notification does: aName is its Name. Set and cleared
// on the thread that runs the event loop (the main thread), which also hears the
// service's answers and calls the handler; an empty function stops listening.
void SetDesktopNotificationClickHandler(std::function<void(const QString& aName)> aHandler);

}  // namespace win

// Desktop notifications: taken by a recorder with their title, text and channel
// while one is plugged in; without a recorder and without a session bus nothing
// takes them and the caller hears so.
#include <gtest/gtest.h>

#include <vector>

#include "platform/win/DesktopNotifications.h"

namespace {

class DesktopNotifications : public testing::Test {
 protected:
  void TearDown() override { win::SetDesktopNotificationRecorder({}); }
};

TEST_F(DesktopNotifications, ARecorderTakesTitleTextAndChannel) {
  std::vector<win::TDesktopNotification> Recorded;
  win::SetDesktopNotificationRecorder([&](const win::TDesktopNotification& aNotification) {
    Recorded.push_back(aNotification);
    return true;
  });
  win::TDesktopNotification Notification;
  Notification.AppName = QStringLiteral("Quillmere");
  Notification.Title = QStringLiteral("Threat check results");
  Notification.Body = QStringLiteral("http://safe.test/ is considered safe.");
  Notification.Category = QStringLiteral("x-quillmere.web");
  ASSERT_TRUE(win::ShowDesktopNotification(Notification));
  ASSERT_EQ(Recorded.size(), 1u);
  EXPECT_EQ(Recorded[0].Title, Notification.Title);
  EXPECT_EQ(Recorded[0].Body, Notification.Body);
  EXPECT_EQ(Recorded[0].Category, Notification.Category);
  EXPECT_EQ(Recorded[0].Timeout, -1);
}

TEST_F(DesktopNotifications, WithoutABusNothingTakesThem) {
  const QByteArray Saved = qgetenv("DBUS_SESSION_BUS_ADDRESS");
  // A bus address nobody listens on: the connection fails.
  qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/quill-test-bus");
  win::TDesktopNotification Notification;
  Notification.Title = QStringLiteral("t");
  EXPECT_FALSE(win::ShowDesktopNotification(Notification));
  if (Saved.isEmpty())
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
  else
    qputenv("DBUS_SESSION_BUS_ADDRESS", Saved);
}

}  // namespace

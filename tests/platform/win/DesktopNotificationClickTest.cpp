// A click on a desktop notification, against a notification service on a private
// session bus: while a click handler is set, a notification offers the default
// action and a click on it names the notification to the handler; a closed one,
// another action or another program's notification names nothing, and without a
// handler nothing is offered.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>

#include "platform/win/DesktopNotifications.h"
#include "support/NotificationDaemon.h"

namespace {

class DesktopNotificationClick : public testing::Test {
 protected:
  // One service for the suite: the process opens the session bus only once.
  static void SetUpTestSuite() {
    if (QCoreApplication::instance() == nullptr) {
      static int Count = 1;
      static char Name[] = "test_platform_win";
      static char* Arguments[] = {Name, nullptr};
      static QCoreApplication App(Count, Arguments);
    }
    sDaemon = new TNotificationDaemon;
    sStarted = sDaemon->Start();
  }
  static void TearDownTestSuite() {
    delete sDaemon;
    sDaemon = nullptr;
  }
  void SetUp() override { ASSERT_TRUE(sStarted) << sDaemon->Error().toStdString(); }
  void TearDown() override { win::SetDesktopNotificationClickHandler({}); }

  bool Show(const QString& aTitle, const QString& aName) {
    win::TDesktopNotification Notification;
    Notification.AppName = QStringLiteral("Quillmere");
    Notification.Title = aTitle;
    Notification.Body = QStringLiteral("Body");
    Notification.Name = aName;
    return win::ShowDesktopNotification(Notification);
  }
  // Runs the event loop for a while: what the bus still delivers arrives.
  QStringList Settle(int aMs = 300) {
    QDeadlineTimer Deadline(aMs);
    while (!Deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return Clicked;
  }

  // The notifications the service received since the test began, without their ids.
  QStringList ShownNow(int aCount) {
    const QStringList All = sDaemon->Shown(FBefore + aCount);
    QStringList Now;
    for (qsizetype I = FBefore; I < All.size(); ++I) Now << All[I].section(u' ', 1);
    return Now;
  }
  // The service's id of the test's aIndex-th notification.
  uint ID(int aIndex) { return sDaemon->Shown(FBefore + aIndex + 1).value(FBefore + aIndex).section(u' ', 0, 0).toUInt(); }

  static inline TNotificationDaemon* sDaemon = nullptr;
  static inline bool sStarted = false;
  TNotificationDaemon& Daemon = *sDaemon;
  const int FBefore = static_cast<int>(sDaemon->Shown(0, 0).size());
  QStringList Clicked;
};

TEST_F(DesktopNotificationClick, AClickOnTheDefaultActionNamesTheNotification) {
  win::SetDesktopNotificationClickHandler([this](const QString& aName) { Clicked << aName; });
  ASSERT_TRUE(Show(QStringLiteral("New mail"), QStringLiteral("QuillmereEmail12")));
  ASSERT_TRUE(Show(QStringLiteral("New items"), QStringLiteral("QuillmereFeed34")));
  ASSERT_EQ(ShownNow(2), (QStringList{QStringLiteral("New mail|default,"), QStringLiteral("New items|default,")}));
  const uint Mail = ID(0), Items = ID(1);
  // The service's answers reach the listener before any click can.
  Settle();

  ASSERT_TRUE(Daemon.Click(Items));
  ASSERT_TRUE(Daemon.Click(Mail));
  EXPECT_EQ(Settle(), (QStringList{QStringLiteral("QuillmereFeed34"), QStringLiteral("QuillmereEmail12")}));
  Clicked.clear();

  // An action we never offered, a notification another program showed, and one
  // that was dismissed before the click name nothing.
  ASSERT_TRUE(Daemon.Click(Mail, QStringLiteral("reply")));
  ASSERT_TRUE(Daemon.Click(Items + 70));
  ASSERT_TRUE(Daemon.Dismiss(Items));
  ASSERT_TRUE(Daemon.Click(Items));
  EXPECT_TRUE(Settle().isEmpty()) << Clicked.join(u',').toStdString();
}

TEST_F(DesktopNotificationClick, WithoutAHandlerNothingIsOfferedOrHeard) {
  win::SetDesktopNotificationClickHandler([this](const QString& aName) { Clicked << aName; });
  win::SetDesktopNotificationClickHandler({});
  ASSERT_TRUE(Show(QStringLiteral("New mail"), QStringLiteral("QuillmereEmail1")));
  ASSERT_EQ(ShownNow(1), QStringList{QStringLiteral("New mail|")});
  ASSERT_TRUE(Daemon.Click(ID(0)));
  EXPECT_TRUE(Settle().isEmpty());
}

}  // namespace

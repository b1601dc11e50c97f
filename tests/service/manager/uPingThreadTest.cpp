// The ping thread: its ready bit, a ping of the loopback address that ends in a
// notification (also asked through the service object), and the texts of each
// outcome.
#include <gtest/gtest.h>

#include <QStringList>
#include <mutex>

#include "FetchManagerHarness.h"
#include "i18n/uTranslations.h"
#include "platform/win/Messages.h"
#include "platform/win/Waitable.h"
#include "service/manager/uDownloadManager.h"
#include "service/manager/uPingThread.h"
#include "storage/core/uMessageNumbers.h"

namespace {

// Stands in for the owner of the ping thread and records each call as one line of text. The calls
// come from the ping thread while the test thread reads, so both sides go through Lock.
class TPingOwnerDouble final : public IPingThreadOwner {
 public:
  void NextStatus(unsigned aStatusBit, bool aSuccess) override {
    const std::lock_guard Guard(Lock);
    // The bit is written in hexadecimal without a prefix and the flag as 0 or 1: bit 0x20000 with
    // success becomes "20000 1".
    Reports.append(QStringLiteral("%1 %2").arg(aStatusBit, 0, 16).arg(aSuccess));
  }
  bool AddAnnoucerItem(const QString& aTitle, const QString& aMsgText, TColor, int aAnnoucerType,
                       int aNotificationType, bool aFlash) override {
    const std::lock_guard Guard(Lock);
    // Five fields joined by a bar, which the test splits again; the colour is not recorded.
    Notifications.append(QStringLiteral("%1|%2|%3|%4|%5")
                             .arg(aTitle, aMsgText)
                             .arg(aAnnoucerType)
                             .arg(aNotificationType)
                             .arg(aFlash));
    return true;
  }
  // The list is taken by reference and copied only once the lock is held. Pass one of this
  // object's own lists, since Lock guards nothing else.
  QStringList Copy(const QStringList& aList) {
    const std::lock_guard Guard(Lock);
    return aList;
  }

  std::mutex Lock;  // guards the two lists
  QStringList Reports;
  QStringList Notifications;
};

// Checks up to 1000 times with 10 ms between, so about ten seconds at most, and once more after
// the last sleep. It only sleeps, which suits conditions that another thread fulfils.
bool WaitUntil(const std::function<bool()>& aDone) {
  for (int Round = 0; Round < 1000; ++Round) {
    if (aDone()) return true;
    win::Sleep(10);
  }
  return aDone();
}

TEST(PingThread, PingsTheLoopbackAddressIntoANotification) {
  TPingOwnerDouble Owner;
  TPingThread Thread(&Owner);
  Thread.Start();
  // The ready report must come first: Windows refuses a message posted to a thread that has no
  // message queue yet.
  ASSERT_TRUE(WaitUntil([&] { return Owner.Copy(Owner.Reports) == QStringList{QStringLiteral("20000 1")}; }));

  // The message carries no parameters, so the domain has to be set before it is posted.
  Thread.SetDomain(QStringLiteral("127.0.0.1"));
  EXPECT_EQ(Thread.Domain(), QStringLiteral("127.0.0.1"));
  ASSERT_TRUE(win::PostThreadMessage(Thread.ThreadID(), PING_DOMAIN_MSG, 0, 0));
  ASSERT_TRUE(WaitUntil([&] { return !Owner.Copy(Owner.Notifications).isEmpty(); }));
  const QStringList Notifications = Owner.Copy(Owner.Notifications);
  ASSERT_EQ(Notifications.size(), 1);
  const QStringList Parts = Notifications[0].split(QLatin1Char('|'));
  ASSERT_EQ(Parts.size(), 5);
  EXPECT_EQ(Parts[0], QStringLiteral("127.0.0.1"));
  // The round-trip time differs from run to run, so only the text before it and the unit after it
  // are compared.
  EXPECT_TRUE(Parts[1].startsWith(Tr(778) + QStringLiteral(" : "))) << Parts[1].toStdString();
  EXPECT_TRUE(Parts[1].endsWith(QStringLiteral(" ms"))) << Parts[1].toStdString();
  EXPECT_EQ(Parts.mid(2), (QStringList{QStringLiteral("1"), QStringLiteral("5"), QStringLiteral("0")}));

  // Without a domain nothing is pinged.
  Thread.SetDomain(QString());
  ASSERT_TRUE(win::PostThreadMessage(Thread.ThreadID(), PING_DOMAIN_MSG, 0, 0));
  // That nothing happens cannot be awaited, so the thread gets a fixed time and the count must
  // still be 1.
  win::Sleep(200);
  EXPECT_EQ(Owner.Copy(Owner.Notifications).size(), 1);
}

TEST(PingThread, EachOutcomeHasItsText) {
  struct TCase {
    QString Domain;
    net::TNetResult Result;
    QString Address;
    int RoundTrip;
    QString Title;
    QString Text;
  };
  const TCase Cases[] = {
      {QStringLiteral("127.0.0.1"), {}, QStringLiteral("127.0.0.1"), 3, QStringLiteral("127.0.0.1"),
       Tr(778) + QStringLiteral(" : 3 ms")},
      {QStringLiteral("host.test"), {}, QStringLiteral("192.0.2.7"), 42, QStringLiteral("host.test (192.0.2.7)"),
       Tr(778) + QStringLiteral(" : 42 ms")},
      {QStringLiteral("host.test"), {net::TNetError::neReadTimeout, QStringLiteral("no answer")},
       QStringLiteral("192.0.2.7"), 0, QStringLiteral("host.test (192.0.2.7)"), Tr(777)},
      {QStringLiteral("nowhere.test"), {net::TNetError::neNameNotFound, QStringLiteral("no such name")}, QString(),
       0, QStringLiteral("nowhere.test"), Tr(776)},
  };
  for (const TCase& Case : Cases) {
    net::TPingReply Reply;
    Reply.Address = Case.Address;
    Reply.RoundTripMs = Case.RoundTrip;
    QString Title;
    QString Text;
    TPingThread::PingNotification(Case.Domain, Case.Result, Reply, Title, Text);
    EXPECT_EQ(Title, Case.Title);
    EXPECT_EQ(Text, Case.Text);
  }
}

TEST(PingThread, TheServiceObjectsPingReachesTheThreadOfItsRow) {
  TFetchManagerHarness Harness;
  TDownloadManager& Manager = Harness.Start(
      false, false, false, [](TManagerFixture& aManager) { aManager.SetThreadFactory(TManagedThread::Ping, {}); });
  ASSERT_TRUE(Manager.Ping_PingDomain(QStringLiteral("127.0.0.1")));
  TMainModuleDouble& MainModule = Harness.MainModule();
  // Here the notification arrives at the main module double, so the wait goes through
  // win::RunUntil on the test's own thread instead of WaitUntil.
  ASSERT_TRUE(win::RunUntil([&] { return !MainModule.Notifications.empty(); }, 10000));
  const QStringList Parts = MainModule.Notifications[0].split(QLatin1Char('|'));
  // This double records three fields, not the five of TPingOwnerDouble.
  ASSERT_EQ(Parts.size(), 3);
  EXPECT_EQ(Parts[0], QStringLiteral("127.0.0.1"));
  EXPECT_TRUE(Parts[1].startsWith(Tr(778) + QStringLiteral(" : "))) << Parts[1].toStdString();
  // The service object reports an empty domain through its result, whereas the thread above just
  // ignores it.
  EXPECT_FALSE(Manager.Ping_PingDomain(QString()));
}

}  // namespace

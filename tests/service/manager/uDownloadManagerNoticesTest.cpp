// The service object's notifications (queued from any thread, shown as stacked
// pop-ups or system notifications), its login functions with the guard of a
// browser being destroyed, what follows a login dialog, and the packing of the
// downloads' progress reports.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "DownloadHarness.h"
#include "ManagerTestDoubles.h"
#include "foundation/TestDialogService.h"
#include "platform/gfx/Colors.h"
#include "platform/win/HostVersion.h"
#include "resources/logins/uLoginManager.h"
#include "service/manager/uAnnouncerFormLink.h"
#include "service/manager/uDownloadManager.h"

namespace {

// Drives the service object from the test's own thread, with recording pop-ups in place of real
// windows. The factory given to the manager makes a TRecordingAnnouncer for each pop-up, which
// writes what the manager sets on it into its row of the shared TFormLog, so a row can be read
// after its form is gone. Queued notices are shown while the message loop runs, so tests queue,
// pump and then read the log or the owner's lists. Time is a counter the tests advance themselves.
// The login and progress tests read return values, the owner's window or a download row instead.
struct TFormLog {
  struct TForm {
    int ID = 0;
    int Position = -1;
    QString Title, Text;
    TColor Color = 0;
    int Width = 0, Height = 0;
    bool Shown = false;
    bool Freed = false;
  };
  std::vector<TForm> Forms;
  int LineHeight = 16;
};

class TRecordingAnnouncer final : public IAnnouncerForm {
 public:
  // FIndex takes the size before the body appends, so it is the index of the row added here: with
  // two forms logged it becomes 2 and the new row is Forms[2].
  TRecordingAnnouncer(std::shared_ptr<TFormLog> aLog) : FLog(std::move(aLog)), FIndex(FLog->Forms.size()) {
    FLog->Forms.emplace_back();
  }
  // The row stays in the log and is only marked, so the indexes of later forms keep pointing at
  // their own rows.
  ~TRecordingAnnouncer() override { Me().Freed = true; }
  int ID() const override { return FLog->Forms[FIndex].ID; }
  void SetID(int aValue) override { Me().ID = aValue; }
  void SetShowPosition(int aValue) override { Me().Position = aValue; }
  void SetDMHandle(win::HWND aValue) override { Handle = aValue; }
  // The stacking test advances the clock by exactly this value and by one more, to hit both sides
  // of the limit.
  quint32 LifeExpentancy() const override { return 3700; }
  int LineHeight() const override { return FLog->LineHeight; }
  void Prepare(const QString& aTitle, const QString& aText, TColor aColor, int aWidth) override {
    Me().Title = aTitle;
    Me().Text = aText;
    Me().Color = aColor;
    Me().Width = aWidth;
  }
  void SetHeight(int aValue) override { Me().Height = aValue; }
  void Show() override { Me().Shown = true; }
  win::HWND Handle = 0;

 private:
  // Looks the row up each time, because adding a later form can reallocate the vector and would
  // leave a stored reference dangling.
  TFormLog::TForm& Me() { return FLog->Forms[FIndex]; }
  // Must stay declared before FIndex: members are initialised in declaration order, and FIndex is
  // computed from FLog.
  std::shared_ptr<TFormLog> FLog;
  std::size_t FIndex;
};

class TRecordingFactory final : public IAnnouncerFormFactory {
 public:
  explicit TRecordingFactory(std::shared_ptr<TFormLog> aLog) : FLog(std::move(aLog)) {}
  std::unique_ptr<IAnnouncerForm> CreateAnnouncerForm() override {
    return std::make_unique<TRecordingAnnouncer>(FLog);
  }

 private:
  std::shared_ptr<TFormLog> FLog;
};

class ServiceNotices : public testing::Test {
 protected:
  ServiceNotices() {
    Manager.SetAnnouncerFormFactory(std::make_unique<TRecordingFactory>(Log));
    Manager.SetTickSource([this] { return Ticks.load(); });
  }
  // The condition never becomes true, so messages are handled for the whole 30 ms.
  void Pump() { win::RunUntil([] { return false; }, 30); }
  // The blanks around the text let a test see that they are trimmed; the last argument is the
  // number of text lines that goes into the height.
  void ShowOne(const QString& aTitle = QStringLiteral("Title")) {
    Manager.ShowAnnouncerForm(aTitle, QStringLiteral("  text  "), 0x00FF00, 2);
  }

  TPrivateDataFolders Folders;
  TInstalledDialogService Screen;
  TMainModuleDouble Owner;
  TDownloadManager Manager{&Owner};
  // Released before Manager is destroyed; the factory and the forms hold their own references, so
  // a form's destructor can still write to its row.
  std::shared_ptr<TFormLog> Log = std::make_shared<TFormLog>();
  std::atomic<quint32> Ticks{100000};
};

}  // namespace

TEST_F(ServiceNotices, PopUpsStackInTenSlotsAndStartAtTheTopAfterTheTenthOrAPause) {
  for (int I = 0; I < 11; ++I) {
    ShowOne();
    Ticks += 3700;  // within the life expectancy: not more than it
  }
  ASSERT_EQ(Log->Forms.size(), 11u);
  for (int I = 0; I < 10; ++I) EXPECT_EQ(Log->Forms[I].Position, I) << I;
  EXPECT_EQ(Log->Forms[10].Position, 0) << "the eleventh goes to the top again";
  EXPECT_EQ(Log->Forms[10].ID, 11);
  // The clock stands exactly 3700 past the eleventh pop-up, which is not yet a pause, so the stack
  // goes on from slot 0 to slot 1. A gap of 3701 then sends the next one back to slot 0.
  ShowOne();
  EXPECT_EQ(Log->Forms[11].Position, 1);
  Ticks += 3701;
  ShowOne();
  EXPECT_EQ(Log->Forms[12].Position, 0) << "after a pause";

  const TFormLog::TForm& First = Log->Forms[0];
  EXPECT_TRUE(First.Shown);
  EXPECT_EQ(First.Text, QStringLiteral("text"));
  EXPECT_EQ(First.Width, 300);
  EXPECT_EQ(First.Height, 2 * 22 + 3 * 3) << "a line of 16 is raised to 22";
  EXPECT_EQ(Manager.AnnouncerFormCount(), 13);
  // Identifiers count from 1, so 2 names the form logged at index 1. The unknown 99 is ignored,
  // and the count drops only from 13 to 12.
  Manager.FreeAnnouncerForm(2);
  Manager.FreeAnnouncerForm(99);
  EXPECT_EQ(Manager.AnnouncerFormCount(), 12);
  EXPECT_TRUE(Log->Forms[1].Freed);
}

TEST_F(ServiceNotices, PopUpsAreSizedForTheScreenAndClNoneIsWhite) {
  // 144 against the usual 96 pixels per inch is a factor of 1.5: the width goes from 300 to 450,
  // and the height comes to 2 * 45 + 3 * 5 = 105.
  Screen->PixelsPerInch = 144;
  Log->LineHeight = 30;
  Manager.ShowAnnouncerForm(QStringLiteral("T"), QStringLiteral("x"), clNone, 2);
  ASSERT_EQ(Log->Forms.size(), 1u);
  EXPECT_EQ(Log->Forms[0].Width, 450);
  EXPECT_EQ(Log->Forms[0].Height, 2 * 45 + 3 * 5) << "30 and 3 scaled by 1.5, 4.5 rounding up";
  EXPECT_EQ(Log->Forms[0].Color, 0xFFFFFFu);
}

TEST_F(ServiceNotices, QueuedNotificationsFromAnyThreadAreShownOnceByTheHiddenWindow) {
  std::thread Worker([this] {
    // The fourth argument picks the way out: 0 is a pop-up, 1 a system notification and 7 neither.
    // The call returns true even for 7, so true does not mean that the item will be shown.
    EXPECT_TRUE(Manager.AddAnnoucerItem(QStringLiteral("Mail"), QStringLiteral("3 new"), 0x123456, 0, 2, false));
    EXPECT_TRUE(Manager.AddAnnoucerItem(QStringLiteral("Feed"), QStringLiteral("news"), 0, 1, 3, false));
    EXPECT_TRUE(Manager.AddAnnoucerItem(QStringLiteral("None"), QStringLiteral("never"), 0, 7, 0, false));
  });
  // Joined before pumping, so all three items are queued when the loop starts to handle them.
  Worker.join();
  Pump();
  ASSERT_EQ(Log->Forms.size(), 1u);
  EXPECT_EQ(Log->Forms[0].Title, QStringLiteral("Mail"));
  EXPECT_EQ(Owner.Notifications, std::vector<QString>{QStringLiteral("Feed|news|3")});
  EXPECT_TRUE(Owner.Balloons.empty());

  // A system without notifications gets a balloon instead.
  win::THostVersion Seven;
  Seven.MajorVersion = 6;
  Seven.MinorVersion = 1;
  win::SetHostVersion(Seven);
  Manager.AddAnnoucerItem(QStringLiteral("Ping"), QStringLiteral("up"), 0, 1, 5, false);
  Pump();
  win::ResetHostVersion();
  EXPECT_EQ(Owner.Balloons, std::vector<QString>{QStringLiteral("Ping|up")});
}

TEST(ServiceNoticesAtStartUp, PopUpsWaitForTheProgramsWindowsWhileSystemNotificationsGoOut) {
  TPrivateDataFolders Folders;
  TInstalledDialogService Screen;
  TMainModuleDouble Owner;
  // No factory is set at first, which rules out the fixture: its constructor would install one.
  TDownloadManager Manager{&Owner};
  const auto Pump = [] { win::RunUntil([] { return false; }, 30); };
  EXPECT_TRUE(Manager.AddAnnoucerItem(QStringLiteral("Update"), QStringLiteral("ready"), 0, 0, 0, false));
  EXPECT_TRUE(Manager.AddAnnoucerItem(QStringLiteral("Mail"), QStringLiteral("2 new"), 0, 1, 2, false));
  EXPECT_TRUE(Manager.AddAnnoucerItem(QStringLiteral("Feed"), QStringLiteral("1 new"), 0, 0, 3, false));
  Pump();
  // Mail was queued behind Update and still goes out: a waiting pop-up does not hold up a system
  // notification that follows it.
  EXPECT_EQ(Owner.Notifications, std::vector<QString>{QStringLiteral("Mail|2 new|2")});
  EXPECT_EQ(Manager.AnnouncerFormCount(), 0);

  const auto Log = std::make_shared<TFormLog>();
  Manager.SetAnnouncerFormFactory(std::make_unique<TRecordingFactory>(Log));
  // With a factory in place, this pump shows the two held pop-ups in the order they were queued.
  Pump();
  ASSERT_EQ(Log->Forms.size(), 2u);
  EXPECT_EQ(Log->Forms[0].Title, QStringLiteral("Update"));
  EXPECT_EQ(Log->Forms[1].Title, QStringLiteral("Feed"));
  EXPECT_TRUE(Log->Forms[1].Shown);
  EXPECT_EQ(Owner.Notifications.size(), 1u) << "the system notification went out once";
}

TEST_F(ServiceNotices, LoginFunctionsRefuseWhileABrowserIsBeingDestroyed) {
  const QString URI = QStringLiteral("https://h.test/x");
  QString User = QStringLiteral("stale"), Password = QStringLiteral("stale");
  // Starts as true so that the refusal can be seen to set it to false.
  bool SendMsg = true;
  Owner.Destroying = true;
  EXPECT_EQ(Manager.LoginManager_SearchRealm(URI, QStringLiteral("h.test"), QStringLiteral("R"), 443, User, Password,
                                             SendMsg, nullptr),
            0);
  EXPECT_FALSE(SendMsg);
  EXPECT_FALSE(Manager.LoginManager_Add(URI, QStringLiteral("h.test"), QStringLiteral("R"), 443));
  ASSERT_NE(Manager.LoginManager(), nullptr);
  EXPECT_TRUE(Manager.LoginManager()->Items().isEmpty()) << "nothing was queued";

  // The same call now queues the realm and answers pending, so the refusal above came from the
  // destroying flag alone.
  Owner.Destroying = false;
  EXPECT_EQ(Manager.LoginManager_SearchRealm(URI, QStringLiteral("h.test"), QStringLiteral("R"), 443, User, Password,
                                             SendMsg, nullptr),
            LOGIN_STATUS_PENDING);
  EXPECT_TRUE(SendMsg);
  EXPECT_EQ(Manager.LoginManager_GetItemStatus(URI, QStringLiteral("h.test"), QStringLiteral("R"), 443),
            LOGIN_STATUS_PENDING);
}

TEST_F(ServiceNotices, AfterALoginTheWaitingDownloadsAndTheTabbedWindowsAreToldToResume) {
  // Emptied first, so that the message awaited below can only come from what follows.
  Owner.Window.Clear();
  Manager.ResumeDownloads(QStringLiteral("https://h.test/x"), QStringLiteral("h.test"), QStringLiteral("R"),
                          QStringLiteral("u"), QStringLiteral("p"));
  EXPECT_EQ(Owner.Window.Await(DM_RESUME_DOWNLOADS_MSG, 2000), 0);
}

TEST_F(ServiceNotices, ProgressReportsCarryTheDownloadIDAndA48BitCount) {
  TDispatcherHarness* Harness = TDispatcherHarness::Install(Manager);
  ASSERT_NE(Harness, nullptr);
  // A data: address needs no network, and waiting for the finished row keeps the download's own
  // progress from mixing with the two reports below.
  const quint16 ID = Harness->AddDownload(QStringLiteral("data:text/plain,"), Folders.DataFolder(), QStringLiteral("x"));
  ASSERT_TRUE(Harness->WaitForStatus(ID, DOWNLOAD_ROW_FINISHED));
  // This count needs 33 bits, so cutting it to 32 would give 0x23456789. The maximum on the next
  // line has all 48 bits set.
  Manager.FileDownloader_UpdateWorkCount(ID, 0x0000000123456789LL);
  Manager.FileDownloader_UpdateWorkCountMax(ID, 0xFFFFFFFFFFFFLL);
  ASSERT_TRUE(win::RunUntil([&] { return Harness->Row(ID).WorkCountMax == 0xFFFFFFFFFFFFLL; }, 5000));
  EXPECT_EQ(Harness->Row(ID).WorkCount, 0x123456789LL);
}

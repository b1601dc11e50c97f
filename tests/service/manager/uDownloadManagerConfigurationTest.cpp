// The fetch configuration a worker thread keeps, the message-flag icons, the web
// settings exchange and the small services around them.
#include <gtest/gtest.h>

#include <thread>

#include "ManagerTestDoubles.h"
#include "foundation/uDisplayMetrics.h"
#include "service/manager/uDownloadManager.h"
#include "support/IconSourceDouble.h"

namespace {

// Drives one service object through its settings exchange: HTTP_GetConfigInfo fills a record, a
// test changes a few fields, HTTP_SetConfigInfo takes the whole record back, and the getters or a
// worker's CopyConfiguration show what was kept. Five of the tests never start a thread, so the
// object stays in its starting state. The two that follow messages to the database threads call
// StartTestThreads first and then wait on the shared thread log, because the messages arrive on
// other threads.
constexpr win::DWORD kPatience = 10000;

class DownloadManagerConfiguration : public testing::Test {
 protected:
  // Every row a test thread, started, with its queue ready.
  void StartTestThreads() {
    // The test threads have to be in place before AfterCreation, which starts whatever the rows
    // name by then.
    UseTestThreads(FManager, FThreads);
    FManager.AfterCreation();
    ASSERT_TRUE(win::RunUntil([&] { return FThreads->Reported.load() == ReportingRowCount(); }, kPatience));
  }
  void TearDown() override {
    // The icon source is registered program-wide, so a double left behind would serve the tests
    // that run later.
    RegisterMessagePageIconSource(nullptr);
    FManager.StopAllThreads();
  }

  // Returns the complete record, so a test can alter one field and send the others back as they
  // were. The type and action lists are needed for the call only and are dropped.
  THTTPConfigInfo Current() {
    THTTPConfigInfo Info;
    QStringList Types;
    QStringList Actions;
    FManager.HTTP_GetConfigInfo(Info, Types, Actions);
    return Info;
  }

  // Members are destroyed in reverse order: FManager is made last and goes first, while the
  // folders, the owner and the thread log it uses still exist.
  TPrivateDataFolders FFolders;
  TMainModuleDouble FOwner;
  std::shared_ptr<TThreadLog> FThreads = std::make_shared<TThreadLog>();
  TDownloadManager FManager{&FOwner};
};

TEST_F(DownloadManagerConfiguration, AThreadKeepsTheSnapshotItTookWhenItStarted) {
  // Copies the configuration on a thread of its own and joins it before reading the result. The
  // values -5 and 9 are marks: they survive only if CopyConfiguration leaves those two fields
  // alone.
  auto Snapshot = [&] {
    TDMConfig Config;
    Config.HistoryDepth = -5;
    Config.ConfigInstance = 9;
    std::thread Worker([&] { FManager.CopyConfiguration(Config); });
    Worker.join();
    return Config;
  };
  const TDMConfig Before = Snapshot();
  THTTPConfigInfo Info = Current();
  Info.UseProxySettings = true;
  Info.Server = QStringLiteral("proxy.example");
  Info.Port = 3128;
  Info.UserAgent = QStringLiteral("Quill test agent");
  FManager.HTTP_SetConfigInfo(Info);
  const TDMConfig After = Snapshot();

  // Before was filled ahead of HTTP_SetConfigInfo and must still show the old proxy, so a snapshot
  // does not follow later changes.
  EXPECT_FALSE(Before.ProxyConfig.UseProxySettings);
  EXPECT_NE(Before.ProxyConfig.Server, QStringLiteral("proxy.example"));
  EXPECT_TRUE(After.ProxyConfig.UseProxySettings);
  EXPECT_EQ(After.ProxyConfig.Server, QStringLiteral("proxy.example"));
  EXPECT_EQ(After.ProxyConfig.Port, 3128);
  EXPECT_EQ(After.HTTP_cfg.UserAgent, QStringLiteral("Quill test agent"));
  EXPECT_EQ(After.HTTP_cfg.Accept_Style, Before.HTTP_cfg.Accept_Style);
  EXPECT_EQ(After.DownloadsDir, FManager.DownloadsDir());
  EXPECT_NE(After.DMHandler, 0u);  // the hidden window, where the thread's notices go
  // What stays the service object's own is not copied.
  EXPECT_EQ(After.HistoryDepth, -5);
  EXPECT_EQ(After.ConfigInstance, 9);
  EXPECT_FALSE(After.Modified);
}

TEST_F(DownloadManagerConfiguration, TwentyFlagsOfSixteenPixelsOverTheListBackground) {
  auto Icons = std::make_shared<TIconSourceDouble>();
  RegisterMessagePageIconSource(Icons);
  FManager.LoadBitmaps();
  for (int Flag = 0; Flag < 20; ++Flag) EXPECT_EQ(FManager.GetFlagBitmapWidth(Flag), 16) << Flag;
  EXPECT_EQ(FManager.GetFlagBitmapWidth(20), 0);
  EXPECT_EQ(FManager.GetFlagBitmapWidth(-1), 0);
  EXPECT_EQ(FManager.FlagBitmap(20), nullptr);
  ASSERT_EQ(Icons->asked.size(), 20u);
  // The list box colour counts only when styles are enabled and the default style is not in use;
  // otherwise the icons are asked for over white.
  const TColor Background =
      FManager.DefaultStyle() || !AreStylesEnabled() ? TColor{0xFFFFFF} : Icons->listBoxColor;
  for (int Flag = 0; Flag < 20; ++Flag) {
    // Flag n uses icon 91 + n, so flag 0 asks for 91 and flag 19 for 110, in that order.
    EXPECT_EQ(Icons->asked[Flag], std::make_pair(91 + Flag, Background)) << Flag;
    EXPECT_EQ(FManager.FlagBitmap(Flag)->Pixel(8, 8), 0xFF000000u | static_cast<quint32>(91 + Flag)) << Flag;
  }

  // An icon that does not load leaves a flag of the background.
  Icons->loads = false;
  // Loading again replaces the flags: the count stays 20 and does not grow to 40.
  FManager.LoadBitmaps();
  EXPECT_EQ(FManager.FlagBitmapCount(), 20);
  EXPECT_EQ(FManager.GetFlagBitmapWidth(19), 16);
  // Setting the alpha bits changes nothing only if they are all set already, so this checks for an
  // opaque pixel whatever its colour.
  EXPECT_EQ(FManager.FlagBitmap(0)->Pixel(0, 0) | 0xFF000000u, FManager.FlagBitmap(0)->Pixel(0, 0));
}

TEST_F(DownloadManagerConfiguration, ConfirmingTheDialogMarksTheConfigurationEvenWhenNothingChanged) {
  const THTTPConfigInfo Info = Current();
  // Cleared first, so that the mark found below can only come from HTTP_SetConfigInfo.
  FManager.SetConfigModified(false);
  FManager.HTTP_SetConfigInfo(Info);
  EXPECT_TRUE(FManager.ConfigModified());
  const THTTPConfigInfo Again = Current();
  EXPECT_EQ(Again.DownloadsDir, Info.DownloadsDir);
  EXPECT_EQ(Again.DefaultFont, Info.DefaultFont);
  EXPECT_EQ(Again.MaxDatabaseSize, Info.MaxDatabaseSize);
  EXPECT_EQ(Again.PrinterPageNumber, Info.PrinterPageNumber);
  EXPECT_EQ(Again.AcceptLanguage, Info.AcceptLanguage);
  EXPECT_TRUE(Again.InitialPage.isEmpty());
}

TEST_F(DownloadManagerConfiguration, TheMinimumFontHeightDecidesWhetherItIsUsed) {
  const struct {
    // The height is stored as sent in each row; only its use depends on the limit, which lies
    // between 6 and 7. The last row returns to 0 after 20, so the flag must also switch off again.
    int Height;
    bool Used;
  } Rows[] = {{6, false}, {7, true}, {20, true}, {0, false}};
  for (const auto& Row : Rows) {
    THTTPConfigInfo Info = Current();
    Info.MinimumFontHeight = Row.Height;
    FManager.HTTP_SetConfigInfo(Info);
    EXPECT_EQ(FManager.MinimumFontHeight(), Row.Height);
    EXPECT_EQ(FManager.UseMinimumFontHeight(), Row.Used) << Row.Height;
  }
}

TEST_F(DownloadManagerConfiguration, AHomePageSentWhileStartingIsDroppedTheRestIsStored) {
  // AfterCreation has not been called, which keeps the status at starting, the condition for
  // dropping the home page.
  ASSERT_EQ(FManager.Status(), DM_STATUS_STARTING);
  THTTPConfigInfo Info = Current();
  const QString HomePage = Info.HomePage;
  Info.HomePage = QStringLiteral("http://home.example/");
  Info.DownloadsDir = QStringLiteral("/tmp/quill-downloads");
  Info.ConnectionsPerHost = 3;
  // 0x1FF is 511; its low byte, 0xFF, is what remains.
  Info.PrinterTitle = 0x1FF;
  // 70000 does not fit in 16 bits (the limit is 65535), so getting it back whole shows that the
  // field is not narrowed.
  Info.Port = 70000;
  FManager.HTTP_SetConfigInfo(Info);
  EXPECT_EQ(FManager.HomePage(), HomePage);
  EXPECT_EQ(FManager.DownloadsDir(), QStringLiteral("/tmp/quill-downloads"));
  EXPECT_EQ(FManager.ConnectionsPerHost(), 3);
  // Stored as the dialog sends it: the byte of the printer position, no range rule.
  EXPECT_EQ(FManager.PrinterTitle(), 0xFF);
  EXPECT_EQ(Current().Port, 70000);
}

TEST_F(DownloadManagerConfiguration, ADatabaseSizeOfZeroEmptiesTheCacheThroughItsSetter) {
  StartTestThreads();
  THTTPConfigInfo Info = Current();
  // A size other than zero first, so that the zero below is a real change.
  Info.MaxDatabaseSize = 5000000;
  FManager.HTTP_SetConfigInfo(Info);
  const double Before = FManager.AutomaticCacheClearDate();
  Info.MaxDatabaseSize = 0;
  FManager.HTTP_SetConfigInfo(Info);
  EXPECT_EQ(FManager.MaxDatabaseSize(), 0);
  ASSERT_TRUE(win::RunUntil([&] { return !FThreads->ReceivedBy(TManagedThread::CacheDB).empty(); }, kPatience));
  // The exact list also shows that storing 5000000 sent the cache thread nothing.
  EXPECT_EQ(FThreads->ReceivedBy(TManagedThread::CacheDB), std::vector<win::UINT>{DB_CLEAR_CACHE_MSG});
  EXPECT_GT(FManager.AutomaticCacheClearDate(), Before);
}

TEST_F(DownloadManagerConfiguration, SavedTabsGoToTheSettingsThread) {
  StartTestThreads();
  // Not the settings database thread: nothing stores the tabs.
  EXPECT_FALSE(FManager.SaveOpenTabInfo(nullptr, 1));
  EXPECT_TRUE(FManager.DeleteTabInfoList(4));
  ASSERT_TRUE(win::RunUntil([&] { return !FThreads->ReceivedBy(TManagedThread::SettingsDB).empty(); }, kPatience));
  // A single message: the refused SaveOpenTabInfo posted none of its own.
  EXPECT_EQ(FThreads->ReceivedBy(TManagedThread::SettingsDB), std::vector<win::UINT>{SETTINGSDB_DELETE_TABS_MSG});
  QStringList Servers;
  ASSERT_TRUE(FManager.CopyDNSServers(Servers));
  EXPECT_FALSE(Servers.isEmpty());
}

}  // namespace

// The hidden Chromium browser's downloads, log-ins and per-domain user agent,
// driven as the runtime raises them, against the module's real service object.
#include "AppTestSupport.h"
#include "app/uBrowserEngineLinks.h"
#include "foundation/uBrowserRecords.h"
#include "foundation/uTransferRecords.h"
#include "i18n/uTranslations.h"
#include "resources/downloads/uDownloaderListItem.h"
#include "resources/downloads/uFileDownloaderManagerThread.h"
#include "resources/downloads/uFileDownloaderOwner.h"
#include "service/manager/uAnnouncerItem.h"
#include "service/manager/uDownloadManager.h"
#include "service/manager/uResourceFormRegistry.h"
#include "service/manager/uManagerSettings.h"
#include "storage/settings/uUserAgentList.h"

namespace {

// Notes each answer the module gives the runtime, as "user:password" or "cancel". An empty Calls
// therefore means that the log-in is still open.
class TAuthCallbackDouble final : public ICefAuthCallback {
 public:
  void Cont(const QString& aUsername, const QString& aPassword) override { Calls << aUsername + ':' + aPassword; }
  void Cancel() override { Calls << QStringLiteral("cancel"); }
  QStringList Calls;
};

// Notes the path and the dialog flag of each Cont, the flag as 0 or 1, so a download continued
// without a dialog reads "/tmp/dl/report.pdf dialog 0".
class TBeforeDownloadDouble final : public ICefBeforeDownloadCallbackLink {
 public:
  void Cont(const QString& aDownloadPath, bool aShowDialog) override {
    Calls << QStringLiteral("%1 dialog %2").arg(aDownloadPath).arg(aShowDialog);
  }
  QStringList Calls;
};

// Gives each test a module with a download list and a ready download manager. Module is a plain
// pointer to what MakeModule returned by reference, so the tests must not delete it.
class MainDataModuleDownloads : public TAppTest {
 protected:
  void SetUp() override {
    TAppTest::SetUp();
    Module = &MakeModule(TestServicesWithDownloadList());
    Module->AfterCreation();
    Pump();
    // A fatal failure in SetUp makes the test framework skip the test body, which is why the tests
    // dereference the manager without a check of their own.
    ASSERT_NE(Module->DownloadManager(), nullptr);
  }
  TMainDataModule* Module = nullptr;
};

TEST_F(MainDataModuleDownloads, ALogInIsQueuedOnceAndARecentRefusalCancels) {
  const QString Origin = QStringLiteral("https://files.test/big.iso");
  const QString Host = QStringLiteral("files.test");
  auto Callback = std::make_shared<TAuthCallbackDouble>();
  // No host or no callback: the runtime gets no wait.
  EXPECT_FALSE(Module->CEFGetAuthCredentials(Origin, false, QString(), 443, QStringLiteral("R"), {}, Callback));
  // Origin, host, port and realm are all valid here, so the missing callback alone decides the
  // result.
  EXPECT_FALSE(Module->CEFGetAuthCredentials(Origin, false, Host, 443, QStringLiteral("R"), {}, nullptr));

  // The first ask queues the log-in and makes the runtime wait for it.
  EXPECT_TRUE(Module->CEFGetAuthCredentials(Origin, false, Host, 443, QStringLiteral("R"), {}, Callback));
  TDownloadManager& Manager = *Module->DownloadManager();
  // The log-in is looked up by origin, host, realm and port together; the later status change has
  // to name the same four to reach this entry.
  EXPECT_EQ(Manager.LoginManager_GetItemStatus(Origin, Host, QStringLiteral("R"), 443), LOGIN_STATUS_PENDING);
  // True with no call yet means the answer comes later through this callback.
  EXPECT_TRUE(Callback->Calls.isEmpty());

  // The user refused it a moment ago: the request is cancelled at once.
  ASSERT_TRUE(Manager.LoginManager_SetItemStatus(Origin, Host, QStringLiteral("R"), 443, LOGIN_STATUS_CANCELLED));
  // A callback of its own, so that the cancel cannot be mistaken for a late answer to the first
  // request.
  auto Second = std::make_shared<TAuthCallbackDouble>();
  // False goes together with "cancel" here: the callback has been answered already and nothing is
  // left to wait for.
  EXPECT_FALSE(Module->CEFGetAuthCredentials(Origin, false, Host, 443, QStringLiteral("R"), {}, Second));
  EXPECT_EQ(Second->Calls, QStringList{QStringLiteral("cancel")});
}

TEST_F(MainDataModuleDownloads, ADownloadNobodyAskedForIsNotContinued) {
  // No row was added to the downloader list for this URL, which is all that sets this download
  // apart from the expected one in the next test.
  TCEFDownloadReport Item;
  Item.ID = 7;
  Item.URL = QStringLiteral("https://files.test/unasked.bin");
  Item.OriginalURL = Item.URL;
  TBeforeDownloadDouble Callback;
  Module->CEFBeforeDownload(Item, &Callback);
  // Only a call to Cont would let the download go on, so an empty list shows that it was left
  // alone.
  EXPECT_TRUE(Callback.Calls.isEmpty());
  QString FileName;
  // The later progress path refuses it as well, since there is no row to update.
  EXPECT_FALSE(Module->UpdateCEFDownloadItem(Item, nullptr, FileName));
}

TEST_F(MainDataModuleDownloads, AnExpectedDownloadGoesToItsPathAndItsEndIsAnnounced) {
  TDownloadManager& Manager = *Module->DownloadManager();
  const QString URL = QStringLiteral("https://files.test/report.pdf");
  // The row has to exist before the runtime reports the download. The report below shares only the
  // URL with it, so the target path in the callback can come from nowhere but this row.
  Manager.DownloaderList_AddDownloaderChild(0, 0, URL, QStringLiteral("report.pdf"),
                                            QStringLiteral("/tmp/dl/report.pdf"), QStringLiteral("/tmp/dl/"),
                                            DOWNLOAD_ITEM_CHROMIUM);
  TCEFDownloadReport Item;
  Item.ID = 41;
  Item.URL = URL;
  Item.OriginalURL = URL;
  TBeforeDownloadDouble Callback;
  Module->CEFBeforeDownload(Item, &Callback);
  EXPECT_EQ(Callback.Calls, QStringList{QStringLiteral("/tmp/dl/report.pdf dialog 0")});

  // Takes out whatever was announced before, so that the checks below see only what this download
  // causes.
  std::vector<std::unique_ptr<TAnnouncerItem>> Notices;
  (void)Manager.CopyAnnouncements(Notices);
  Notices.clear();
  // Under way: nothing to say yet.
  Item.IsValid = true;
  Item.IsInProgress = true;
  Item.RecBytes = 10;
  Item.TotalBytes = 100;
  Module->CEFDownloadUpdated(Item, nullptr);
  EXPECT_FALSE(Manager.CopyAnnouncements(Notices));
  // Finished, with no download window showing: one system notification.
  Item.IsInProgress = false;
  // The same report object is used again: it stays valid, leaves the in-progress state and reaches
  // 100 of 100 bytes.
  Item.IsComplete = true;
  Item.RecBytes = 100;
  Module->CEFDownloadUpdated(Item, nullptr);
  Module->CEFDownloadUpdated(Item, nullptr);  // a late report of the same end
  ASSERT_TRUE(Manager.CopyAnnouncements(Notices));
  // One notice for two reports of the end; a second one here would mean that the late report was
  // announced again.
  ASSERT_EQ(Notices.size(), 1u);
  // Compared through the same translation lookup, so the check does not depend on the language in
  // use.
  EXPECT_EQ(Notices[0]->Title(), GlobalTranslations().GetItem(1660));
  EXPECT_EQ(Notices[0]->MsgText(), QStringLiteral("report.pdf"));
  EXPECT_EQ(Notices[0]->AnnType(), 1);
  EXPECT_EQ(Notices[0]->NotifType(), 1);
}

TEST_F(MainDataModuleDownloads, AnEndWhileTheDownloadsWindowShowsFlashesItUnlessItIsInFront) {
  TDownloadManager& Manager = *Module->DownloadManager();
  auto Log = std::make_shared<TCallLog>();
  auto Viewer = std::make_unique<TDownloadFormViewerDouble>(Log);
  // Taken before the viewer is moved into the registry. The object itself stays where it is, so
  // the reference remains good as long as the registry keeps the viewer.
  TDownloadFormViewerDouble& Window = *Viewer;
  ResourceFormRegistry(&Manager)->SetDownloadFormViewer(std::move(Viewer));
  Window.Showing = true;
  std::vector<std::unique_ptr<TAnnouncerItem>> Notices;
  (void)Manager.CopyAnnouncements(Notices);
  // With the window shown but not in front, one flash is expected; with it in front, none. In both
  // passes no notification may be queued.
  for (const bool Foreground : {false, true}) {
    Window.Foreground = Foreground;
    Log->Calls.clear();
    // Each pass has its own URL and ID, 0.bin with 50 and then 1.bin with 51, so the second pass
    // cannot meet the finished row of the first.
    const QString URL = QStringLiteral("https://files.test/%1.bin").arg(Foreground);
    Manager.DownloaderList_AddDownloaderChild(0, 0, URL, QStringLiteral("f.bin"), QStringLiteral("/tmp/dl/f.bin"),
                                              QStringLiteral("/tmp/dl/"), DOWNLOAD_ITEM_CHROMIUM);
    TCEFDownloadReport Item;
    Item.ID = 50 + static_cast<quint32>(Foreground);
    Item.URL = URL;
    Item.OriginalURL = URL;
    TBeforeDownloadDouble Callback;
    Module->CEFBeforeDownload(Item, &Callback);
    Item.IsValid = true;
    Item.IsComplete = true;
    Module->CEFDownloadUpdated(Item, nullptr);
    // The event queue runs before the flashes are counted, so a flash that was only queued is
    // counted too, and an unwanted one would show up.
    Pump();
    EXPECT_EQ(Log->Calls.count(QStringLiteral("FlashTaskbarButton")), Foreground ? 0 : 1) << Foreground;
    EXPECT_FALSE(Manager.CopyAnnouncements(Notices)) << "no notification while the window shows";
  }
}

TEST_F(MainDataModuleDownloads, ADownloadTheHiddenBrowserCannotStartEndsItsRowInError) {
  // The cast gives access to the switch and the log of the double; the assertion stops the test if
  // the module was built with another browser.
  auto* Browser = dynamic_cast<TBkgBrowserDouble*>(Module->CEFWebBrowser());
  ASSERT_NE(Browser, nullptr);
  TDownloadManager& Manager = *Module->DownloadManager();
  for (const bool Closed : {false, true}) {
    Browser->IsNetworkClosed = Closed;
    Browser->Calls.clear();
    const QString URL = QStringLiteral("https://files.test/%1.bin").arg(Closed);
    Manager.DownloaderList_AddDownloaderChild(0, 0, URL, QStringLiteral("f.bin"), QStringLiteral("/tmp/dl/f.bin"),
                                              QStringLiteral("/tmp/dl/"), DOWNLOAD_ITEM_CHROMIUM);
    Module->StartDownload(URL);
    TDownloaderThreadInfo Row;
    // SearchItem turns the URL into the position that GetItem needs, and the assertion keeps the
    // status check from reading an unfilled Row.
    ASSERT_TRUE(Manager.FileDownloader_GetItem(Manager.FileDownloader_SearchItem(URL), Row));
    EXPECT_EQ(Row.Status, Closed ? DOWNLOAD_ROW_ERROR : DOWNLOAD_ROW_RUNNING) << Closed;
    // An open network gives "download " and the URL once, with the row running. A closed one must
    // leave the browser untouched, with the row in error.
    EXPECT_EQ(Browser->Calls, Closed ? QStringList() : QStringList{QStringLiteral("download ") + URL}) << Closed;
  }
}

TEST_F(MainDataModuleDownloads, ADomainWithAnAgentRuleGetsThatAgent) {
  TDownloadManager& Manager = *Module->DownloadManager();
  // A local list, handed to the manager in one step; AddItem reports success with an index of 0 or
  // more.
  TUserAgentList Rules;
  ASSERT_GE(Rules.AddItem(0, kUserAgentCustom, QStringLiteral("agent.test"), QStringLiteral("Custom/1.0")), 0);
  ASSERT_TRUE(Manager.CopyUserAgentsFromList(Rules));

  struct TRow {
    bool Dynamic;
    const char* URL;
    const char* Agent;  // the User-Agent after the event
  };
  const TRow Rows[] = {
      {true, "https://www.agent.test/page", "Custom/1.0"},
      {true, "https://other.test/page", "Runtime/9"},
      {false, "https://www.agent.test/page", "Runtime/9"},
  };
  for (const TRow& Row : Rows) {
    ManagerSettings(&Manager)->SetUseDynamicUA(Row.Dynamic);
    TRequestHeadersDouble Request;
    Request.Address = QString::fromLatin1(Row.URL);
    // The name is in lower case and the map must still hold one entry afterwards, so the module
    // has to replace this header whatever its case and not add a second one.
    Request.Map = {{QStringLiteral("user-agent"), QStringLiteral("Runtime/9")}};
    EXPECT_EQ(Module->CEFBeforeResourceLoad(&Request), 1) << Row.URL;
    ASSERT_EQ(Request.Map.size(), 1u) << Row.URL;
    EXPECT_EQ(Request.Map[0].second, QString::fromLatin1(Row.Agent)) << Row.URL << ' ' << Row.Dynamic;
  }
  // A missing request gets the same answer as the others and is not dereferenced.
  EXPECT_EQ(Module->CEFBeforeResourceLoad(nullptr), 1);
}

}  // namespace

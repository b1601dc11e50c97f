// The main module's start-up: the required libraries, the order of the ready
// bits it reports itself, the hidden Chromium browser's bit and states, Tor,
// and its creation steps.
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include "AppTestSupport.h"
#include "app/uLoaderForm.h"
#include "foundation/uEventThread.h"
#include "platform/vcl/Desktop.h"
#include "platform/vcl/TrayIcon.h"
#include "service/manager/uDownloadManager.h"
#include "service/manager/uManagerSettings.h"
#include "service/manager/uDocumentPanelCalls.h"
#include "service/manager/uManagerMessages.h"
#include "service/manager/uMessageModelLink.h"
#include "service/manager/uSpellingCalls.h"
#include "ui/controls/uProgressBarEx.h"

namespace {

// Runs the main module's start-up under different services and checks what it leaves behind.
// Start-up is a matter of ready bits: the managed threads, the hidden Chromium browser, both
// WebView2 browsers and Tor each account for theirs in the service object's mask, and the first
// window comes once the mask is full. A test that holds one bit back therefore sees no window.
// Services are altered before MakeModule takes them over; StartModule is used where the start
// should complete, AfterCreation alone where it is watched midway or meant to fail. This mask
// collects the four bits that do not come from a managed thread.
constexpr unsigned kModuleBits = DM_STATUS_CEF_BROWSER_READY | DM_STATUS_WV2_BROWSER_READY |
                                 DM_STATUS_WV2_PRIVATE_BROWSER_READY | DM_STATUS_TOR_READY;

class MainDataModuleStartUp : public TAppTest {
 protected:
  // Services that also keep the ready mask as it was when the service object
  // made its first thread.
  TMainModuleServices ServicesWatchingFirstThread() {
    TMainModuleServices Services = TestServices();
    Services.PrepareDownloadManager = [this](TDownloadManager& aManager) {
      // Done first, so that the watching factory set below is the one that stays for the first
      // thread.
      UseTestThreads(aManager, ThreadLog);
      const TManagedThread First = kManagedThreads[0].Thread;
      // The thread is captured by value because the factory runs after this function has returned.
      aManager.SetThreadFactory(First, [this, First](TDownloadManager& aOwner) {
        MaskAtFirstThread = aOwner.InitializedThreads();
        // The usual test thread is still made, so watching does not change how the start-up goes
        // on.
        return TestThreadFactory(First, ThreadLog)(aOwner);
      });
    };
    return Services;
  }
  // Begins with all bits set, so a factory that was not called cannot be taken for the expected
  // mask.
  unsigned MaskAtFirstThread = 0xFFFFFFFF;
};

TEST_F(MainDataModuleStartUp, AMissingLibraryStopsTheStartUpAtTheFirstFailure) {
  int SQLiteTries = 0;
  TMainModuleServices Services = TestServices();
  Services.LoadWebPLibrary = [] { return false; };
  // Succeeds if asked, but counts the calls: zero shows that the failed WebP library ended the
  // loading before SQLite's turn.
  Services.LoadSQLiteLibrary = [&] {
    ++SQLiteTries;
    return true;
  };
  TMainDataModule& Module = MakeModule(std::move(Services));
  Module.AfterCreation();
  Pump();

  EXPECT_EQ(SQLiteTries, 0);
  ASSERT_EQ(Screen->Boxes.size(), 1u);
  EXPECT_EQ(Screen->Boxes[0].Title, QStringLiteral("Initialization error"));
  EXPECT_TRUE(Screen->Boxes[0].Text.startsWith(QStringLiteral("There was an error initializing the components")));
  EXPECT_TRUE(Screen->Boxes[0].Text.endsWith(QStringLiteral("Please, install this application again.")));
  EXPECT_EQ(Screen->Boxes[0].Owner, MainForm->Handle());
  // Nothing after the libraries was made, so code that can run after a failed start has to expect
  // null from these four.
  EXPECT_EQ(Module.DownloadManager(), nullptr);
  EXPECT_EQ(Module.TrayIcon(), nullptr);
  EXPECT_EQ(Module.LoaderForm(), nullptr);
  EXPECT_EQ(Module.BrowserTimer(), nullptr);
  // The failed start closes the main form by itself, exactly once, with the closing flag already
  // set.
  EXPECT_EQ(MainForm->Closes(), 1);
  EXPECT_TRUE(Module.ClosingTrayBarIcon());
  // Without a status lock the close closes at once.
  EXPECT_TRUE(Module.CloseQuery(false));
  EXPECT_TRUE(Module.StartUpAccountedFor()) << "the box told why no window came";
}

TEST_F(MainDataModuleStartUp, TheModuleBitsComeBeforeTheThreadsStartAndTheStartUpCompletes) {
  TMainDataModule& Module = MakeModule(ServicesWatchingFirstThread());
  // Ended now, the start would have ended without a word.
  EXPECT_FALSE(Module.StartUpAccountedFor());
  ASSERT_TRUE(StartModule(Module));
  EXPECT_TRUE(Module.StartUpAccountedFor());

  // Both WebView2 bits (no WebView2 loader) were in before the first thread
  // was made; the hidden browser's comes with its runtime's report, Tor's at
  // the end of the start-up.
  EXPECT_EQ(MaskAtFirstThread, DM_STATUS_WV2_BROWSER_READY | DM_STATUS_WV2_PRIVATE_BROWSER_READY);
  EXPECT_EQ(Module.DownloadManager()->InitializedThreads(), DM_STATUS_ALL_READY);
  EXPECT_TRUE(Module.ChromiumAvailable());
  // Having no WebView2 loader counts as an initialization error but does not stop the start-up,
  // because both WebView2 bits are reported all the same.
  EXPECT_TRUE(Module.WVInitializationError());
  EXPECT_EQ(Module.BrowserStatus(), TBkgBrowserStatus::bsLoaded);
  // The loader form exists only during the start-up; the tabbed form has taken its place by now.
  EXPECT_EQ(Module.LoaderForm(), nullptr);
  EXPECT_TRUE(Module.CreationComplete());
  ASSERT_EQ(TabbedForms(Module).size(), 1u);
  EXPECT_EQ(TabbedForms(Module)[0]->VisibleTabCount(), 1);
  EXPECT_EQ(TabbedForms(Module)[0]->Name(), QStringLiteral("TabbedForm1"));
  // The first form gets number 1, which also ends its name, TabbedForm1.
  EXPECT_EQ(Module.LastFormID(), 1);
}

TEST_F(MainDataModuleStartUp, TheHiddenBrowserIsInitializedByItsCreationAndLoadedByItsFirstPage) {
  TMainModuleServices Services = TestServices();
  // The address is taken before the services are moved away; the module's share keeps the double
  // alive.
  auto* Engines = static_cast<TEnginesDouble*>(Services.Engines.get());
  // The database thread holds its bit back: the start-up cannot complete.
  Services.PrepareDownloadManager = [this](TDownloadManager& aManager) {
    TTestThreadBehaviour Silent;
    Silent.NeverReport = true;
    // The silent behaviour is given for the CacheDB thread alone; the other threads report as
    // usual.
    UseTestThreads(aManager, ThreadLog, TManagedThread::CacheDB, Silent);
  };
  TMainDataModule& Module = MakeModule(std::move(Services));
  Module.AfterCreation();
  // The runtime's after-created: initialized, and the bit.
  ASSERT_TRUE(PumpUntil([&] { return Module.BrowserStatus() != TBkgBrowserStatus::bsUninitialized; }));
  // The bit comes with the browser's creation, not with its first page, so it is already set while
  // the status is still short of loaded.
  EXPECT_NE(Module.DownloadManager()->InitializedThreads() & DM_STATUS_CEF_BROWSER_READY, 0u);
  // Then from the main thread: the settings are written (the proxy with them),
  // and the blank page's load makes it loaded.
  const QString Name = Module.CEFWebBrowser()->Name();
  ASSERT_TRUE(PumpUntil([&] { return Module.BrowserStatus() == TBkgBrowserStatus::bsLoaded; }));
  EXPECT_EQ(Engines->Log.filter(QStringLiteral("cef config ")).last(), QStringLiteral("cef config %1 1").arg(Name));
  ASSERT_NE(Module.LoaderForm(), nullptr);
  // 22 of the 23 bits.
  EXPECT_TRUE(PumpUntil([&] { return Module.LoaderForm()->SplashPb()->Position() == 96; }));
  // All four of the module's own bits are in, so the one still out is the database thread's.
  EXPECT_EQ(Module.DownloadManager()->InitializedThreads() & kModuleBits, kModuleBits);
  EXPECT_FALSE(Module.Forms().HasOpenTabbedForms());

  // Reports the withheld bit in the thread's place. Nothing else is done, so this bit alone was
  // holding the window back.
  Module.DownloadManager()->NextStatus(ManagedThreadRow(TManagedThread::CacheDB).ReadyBit, true);
  ASSERT_TRUE(PumpUntil([&] { return Module.Forms().HasOpenTabbedForms(); }));
  EXPECT_EQ(Module.BrowserStatus(), TBkgBrowserStatus::bsLoaded);
}

TEST_F(MainDataModuleStartUp, AHiddenBrowserTheRuntimeNeverMakesFailsTheStartUpAfterThirtyRetries) {
  auto Engines = std::make_shared<TEnginesDouble>();
  // The browser object is still made, but its attempts to create a browser come to nothing.
  Engines->BrowsersCreate = false;
  TMainModuleServices Services = TestServices();
  Services.Engines = Engines;
  TMainDataModule& Module = MakeModule(std::move(Services));
  Module.AfterCreation();
  auto* Browser = dynamic_cast<TBkgBrowserDouble*>(Module.CEFWebBrowser());
  ASSERT_NE(Browser, nullptr);
  // The failure is reported only after all retries have run, so the wait is given 8000
  // milliseconds.
  ASSERT_TRUE(PumpUntil([&] { return !Screen->Boxes.empty(); }, 8000));
  // The first attempt and thirty retries: 1 + 30 = 31.
  EXPECT_EQ(Browser->CreateAttempts, 31);
  EXPECT_EQ(Screen->Boxes[0].Title, QStringLiteral("Initialization error"));
  EXPECT_EQ(Module.DownloadManager()->InitializedThreads() & DM_STATUS_CEF_BROWSER_READY, 0u);
  EXPECT_FALSE(Module.Forms().HasOpenTabbedForms());
}

TEST_F(MainDataModuleStartUp, WithoutEnginesTheStartUpFailsAtTheHiddenBrowser) {
  TMainModuleServices Services = TestServices();
  Services.Engines = nullptr;
  TMainDataModule& Module = MakeModule(std::move(Services));
  Module.AfterCreation();
  ASSERT_TRUE(PumpUntil([&] { return !Screen->Boxes.empty(); }));
  EXPECT_EQ(Screen->Boxes[0].Title, QStringLiteral("Initialization error"));
  // Here there is no browser object at all, unlike the case above, where the object exists and
  // only its creation fails.
  EXPECT_EQ(Module.CEFWebBrowser(), nullptr);
  EXPECT_FALSE(Module.Forms().HasOpenTabbedForms());
}

TEST_F(MainDataModuleStartUp, TheReadyProgramChecksItsDictionaries) {
  // Without a dictionary folder the check makes it (and asks for the missing
  // dictionaries once a dictionary server is set).
  ASSERT_TRUE(!QFileInfo::exists(DefaultDictionaryPath()) || QDir(DefaultDictionaryPath()).removeRecursively());
  TMainDataModule& Module = MakeModule(TestServices());
  ASSERT_TRUE(StartModule(Module));
  EXPECT_TRUE(QFileInfo(DefaultDictionaryPath()).isDir());
}

TEST_F(MainDataModuleStartUp, WithTorAsTheChromiumProxyTheStartUpWaitsForTor) {
  TMainModuleServices Services = TestServices();
  TTorDouble* Tor = nullptr;
  Services.CreateTorControl = [&](TMainDataModule&) {
    auto Made = std::make_unique<TTorDouble>();
    // The plain pointer is taken before ownership goes to the module, so the test can read the log
    // later.
    Tor = Made.get();
    return std::unique_ptr<ITorControl>(std::move(Made));
  };
  // Stored before the module is made, because the settings are read during start-up; the check
  // below confirms that 100 arrived.
  StoreSetting(QStringLiteral("CEFProxyType"), 100);
  TMainDataModule& Module = MakeModule(std::move(Services));
  Module.AfterCreation();
  ASSERT_EQ(ManagerSettings(Module.DownloadManager())->CEFWBProxyType(), 100);
  ASSERT_NE(Tor, nullptr);
  // The order counts: the configuration file is written before the controller is started.
  EXPECT_EQ(Tor->Log.mid(0, 2), (QStringList{QStringLiteral("torrc"), QStringLiteral("controller")}));
  // Waits until Tor's bit is the only one out, so that the missing window below can have no other
  // cause.
  ASSERT_TRUE(PumpUntil([&] { return Module.DownloadManager()->InitializedThreads() == (DM_STATUS_ALL_READY & ~DM_STATUS_TOR_READY); }));
  // Gives a window that came too early the time to appear.
  Pump(100);
  EXPECT_FALSE(Module.Forms().HasOpenTabbedForms());

  // The controller's report completes it.
  Module.ReportReadyBit(DM_STATUS_TOR_READY, true);
  EXPECT_TRUE(PumpUntil([&] { return Module.Forms().HasOpenTabbedForms(); }));
}

TEST_F(MainDataModuleStartUp, AnotherProxyTypeReportsTorAtOnceEvenWithTheController) {
  TMainModuleServices Services = TestServices();
  // The controller exists but nothing reports for it. The start-up completes only because the
  // module sets Tor's bit itself when Chromium does not go through Tor.
  Services.CreateTorControl = [](TMainDataModule&) { return std::make_unique<TTorDouble>(); };
  TMainDataModule& Module = MakeModule(std::move(Services));
  EXPECT_TRUE(StartModule(Module));
}

TEST_F(MainDataModuleStartUp, EachCreationStepMakesItsObjectOnce) {
  auto Engines = std::make_shared<TEnginesDouble>();
  Engines->Chromium = true;
  Engines->HasWebView2 = true;
  TMainModuleServices Services = TestServices();
  Services.Engines = Engines;
  TMainDataModule& Module = MakeModule(std::move(Services));
  Module.AfterCreation();

  EXPECT_TRUE(Module.ChromiumAvailable());
  ASSERT_NE(Module.CEFWebBrowser(), nullptr);
  // The pattern takes the creation entries only; lines such as "cef config" do not match, as the
  // word after the engine must be WebBrowser or private.
  const QStringList Made = Engines->Log.filter(QRegularExpression(QStringLiteral("^(cef|wv2) (private )?WebBrowser")));
  EXPECT_EQ(Made.size(), 3);
  EXPECT_TRUE(Made[0].startsWith(QStringLiteral("cef WebBrowser")));
  EXPECT_TRUE(Made[1].startsWith(QStringLiteral("wv2 WebBrowser")));
  EXPECT_TRUE(Made[2].startsWith(QStringLiteral("wv2 private WebBrowser")));
  // Kept to compare the address after the second call to CreateBrowserTimer.
  TEventThread* Timer = Module.BrowserTimer();

  // The four steps already ran inside AfterCreation. Each must find its object there and make no
  // second one, so the log still holds three creations.
  Module.CreateBkgCEFBrowser();
  Module.CreateBkgWV2Browser();
  Module.CreateBkgWV2PMBrowser();
  Module.CreateBrowserTimer();
  EXPECT_EQ(Engines->Log.filter(QRegularExpression(QStringLiteral("^(cef|wv2) (private )?WebBrowser"))).size(), 3);
  EXPECT_EQ(Module.BrowserTimer(), Timer);
  // With a runtime the hidden browser's own event reports its bit: not yet.
  EXPECT_EQ(Module.BrowserStatus(), TBkgBrowserStatus::bsUninitialized);
  EXPECT_EQ(Module.DownloadManager()->InitializedThreads() & DM_STATUS_CEF_BROWSER_READY, 0u);
}

TEST_F(MainDataModuleStartUp, WebView2BrowsersTheBindingsDoNotMakeReportTheirBitsAndTheStartUpCompletes) {
  auto Engines = std::make_shared<TEnginesDouble>();
  Engines->RaisesEvents = true;
  Engines->HasWebView2 = true;
  // WebView2 itself is present and initializes, but asking it for a browser gives none.
  Engines->MakesWebView2Browsers = false;
  TMainModuleServices Services = TestServices();
  Services.Engines = Engines;
  TMainDataModule& Module = MakeModule(std::move(Services));
  ASSERT_TRUE(StartModule(Module));

  EXPECT_TRUE(Module.WVInitialized());
  EXPECT_EQ(Module.WV2WebBrowser(), nullptr);
  // Both browsers were asked for, the ordinary and the private one, although neither was made.
  EXPECT_EQ(Engines->Log.filter(QRegularExpression(QStringLiteral("^wv2 (private )?WebBrowser"))).size(), 2);
  // The two WebView2 bits have to be reported without a browser too, or the start-up would wait
  // for them without end.
  EXPECT_EQ(Module.DownloadManager()->InitializedThreads(), DM_STATUS_ALL_READY);
  EXPECT_TRUE(Module.Forms().HasOpenTabbedForms());
}

TEST_F(MainDataModuleStartUp, TheServiceObjectReadsStoredMessagesThroughTheMailLibrary) {
  TMainDataModule& Module = MakeModule(TestServices());
  Module.AfterCreation();
  // The link to the mail library is in place as soon as AfterCreation returns; the test does not
  // wait for the start-up to complete.
  const std::shared_ptr<IMessageModel> Model = Module.DownloadManager()->MessageModel();
  ASSERT_NE(Model, nullptr);
  const std::shared_ptr<TArticle> Message =
      Model->ArticleFromText(QByteArrayLiteral("Subject: Hello\r\nMessage-ID: <1@example.invalid>\r\n\r\nBody\r\n"),
                             QStringLiteral("7"));
  EXPECT_NE(Message, nullptr);
}

TEST_F(MainDataModuleStartUp, TheDragThresholdFollowsTheScreen) {
  Screen->PixelsPerInch = 144;
  TMainDataModule& Module = MakeModule(TestServices());
  Module.AfterCreation();
  // A threshold of 10 at 96 pixels per inch is scaled to the screen: 10 * 144 / 96 = 15.
  EXPECT_EQ(Module.DragThreshold(), 15);
  EXPECT_EQ(DragThreshold(), 15);
  // The threshold is shared by the whole process, so 10 is put back for the tests that follow.
  SetDragThreshold(10);
}

TEST_F(MainDataModuleStartUp, TheTrayIconAndTheClipboardFormats) {
  TMainDataModule& Module = MakeModule(TestServices());
  Module.AfterCreation();
  ASSERT_NE(Module.TrayIcon(), nullptr);
  EXPECT_EQ(Module.TrayIcon()->Hint(), QStringLiteral("Quillmere 3.3.0"));
  EXPECT_TRUE(Module.TrayIcon()->Visible());
  // Registering a name again returns the same number within a session, so the module's value can
  // be checked by a second registration.
  EXPECT_EQ(Module.MozURLFormat(), RegisterClipboardFormat(QStringLiteral("text/x-moz-url")));
  EXPECT_EQ(Module.UnicodeURLFormat(), RegisterClipboardFormat(QStringLiteral("UniformResourceLocatorW")));
  EXPECT_NE(Module.AnsiURLFormat(), Module.UnicodeURLFormat());
}

TEST_F(MainDataModuleStartUp, TheServiceObjectsWindowsAndBalloonsReachTheUser) {
  TMainDataModule& Module = MakeModule(TestServices());
  ASSERT_TRUE(StartModule(Module));
  TDownloadManager* Manager = Module.DownloadManager();

  // The program hands the service object its downloads window at start-up.
  DocumentPanelCalls(Manager)->ShowDownloadDlg();
  // The service object has no window of its own; this works because the module connected one
  // during the start-up.
  EXPECT_TRUE(Manager->DownloadFormIsShowing());
  Manager->HideDownloadDlg();

  Manager->ShowBalloon(QStringLiteral("Downloads"), QStringLiteral("report.pdf finished"));
  ASSERT_NE(Module.TrayIcon(), nullptr);
  EXPECT_EQ(Module.TrayIcon()->BalloonsShown(), 1);
  EXPECT_EQ(Module.TrayIcon()->BalloonTitle, QStringLiteral("Downloads"));
  EXPECT_EQ(Module.TrayIcon()->BalloonHint, QStringLiteral("report.pdf finished"));
  EXPECT_EQ(Module.TrayIcon()->BalloonFlags, TTrayIcon::TBalloonFlags::bfNone);
  EXPECT_EQ(Module.TrayIcon()->BalloonTimeout, 2000);
}

TEST_F(MainDataModuleStartUp, UpdateAllCfgWithoutWindowsStillReachesTheHiddenBrowsersAndTor) {
  auto Engines = std::make_shared<TEnginesDouble>();
  Engines->Chromium = true;
  Engines->HasWebView2 = true;
  TMainModuleServices Services = TestServices();
  Services.Engines = Engines;
  TTorDouble* Tor = nullptr;
  Services.CreateTorControl = [&](TMainDataModule&) {
    auto Made = std::make_unique<TTorDouble>();
    Tor = Made.get();
    return std::unique_ptr<ITorControl>(std::move(Made));
  };
  TMainDataModule& Module = MakeModule(std::move(Services));
  Module.AfterCreation();
  // Both logs are emptied after the creation steps, which write to them too, so what follows comes
  // from UpdateAllCfg alone.
  Engines->Log.clear();
  Tor->Log.clear();

  Module.UpdateAllCfg();
  // One entry for each hidden browser, Chromium first and then the two WebView2 ones. The start-up
  // was not run to its end, so no window adds another.
  ASSERT_EQ(Engines->Log.size(), 3);
  EXPECT_TRUE(Engines->Log[0].startsWith(QStringLiteral("cef config WebBrowser")));
  EXPECT_TRUE(Engines->Log[0].endsWith(QStringLiteral(" 1")));
  EXPECT_TRUE(Engines->Log[1].startsWith(QStringLiteral("wv2 config")));
  EXPECT_TRUE(Engines->Log[2].startsWith(QStringLiteral("wv2 config")));
  EXPECT_EQ(Tor->Log, QStringList{QStringLiteral("config")});
}

TEST_F(MainDataModuleStartUp, ResetBrowserStatusOnlyLeavesClosingTabs) {
  TMainDataModule& Module = MakeModule(TestServices());
  Module.AfterCreation();
  // Only bsClosingTabs changes, to bsLoaded. A reset during post-processing or after destruction
  // must keep the status, or the module would count as loaded again.
  const struct {
    TBkgBrowserStatus From, To;
  } Rows[] = {
      {TBkgBrowserStatus::bsClosingTabs, TBkgBrowserStatus::bsLoaded},
      {TBkgBrowserStatus::bsCEFPostProcessing, TBkgBrowserStatus::bsCEFPostProcessing},
      {TBkgBrowserStatus::bsLoaded, TBkgBrowserStatus::bsLoaded},
      {TBkgBrowserStatus::bsDestroyed, TBkgBrowserStatus::bsDestroyed},
  };
  for (const auto& Row : Rows) {
    // The status is set directly for each row, so no row depends on the one before.
    Module.SetBrowserStatus(Row.From);
    Module.ResetBrowserStatus();
    EXPECT_EQ(Module.BrowserStatus(), Row.To) << static_cast<int>(Row.From);
  }
}

TEST_F(MainDataModuleStartUp, PrivatePagesFollowTheDefaultEngine) {
  TMainDataModule& Module = MakeModule(TestServices());
  // Asked before AfterCreation, when the module has not started yet, the answer is 25, the same as
  // with the settings just loaded.
  EXPECT_EQ(Module.GetPrivateWebPageType(), 25);
  ASSERT_TRUE(StartModule(Module));
  EXPECT_EQ(Module.GetPrivateWebPageType(), 25);
  // The engine is looked up at each call, so the change from 25 to 27 shows without a restart.
  ManagerSettings(Module.DownloadManager())->SetDefaultWebBrowserEngine(4);
  EXPECT_EQ(Module.GetPrivateWebPageType(), 27);
}

}  // namespace

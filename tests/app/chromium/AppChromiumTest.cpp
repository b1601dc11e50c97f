// The main module over the program's copy of the Chromium runtime (the Qt
// WebEngine backend), with the program's own Chromium engines: its hidden
// browser made, initialized and loaded by the runtime's events, and the cookie
// jobs of the close on a cookie a loopback server set.
#include <QElapsedTimer>

#include "AppTestSupport.h"
#include "app/uChromiumBkgBrowser.h"
#include "app/uChromiumEngines.h"
#include "chromium/component/ui/uCEFChromium.h"
#include "chromium/wrappers/uCEFApplication.h"
#include "service/manager/uDownloadManager.h"
#include "service/manager/uManagerMessages.h"
#include "support/NginxServer.h"
#include "uCefViewRuntime.h"

namespace {

// The one runtime of the process, started before the application object as the
// program starts it, and shut down after the last test.
class TRuntimeEnvironment final : public testing::Environment {
 public:
  void SetUp() override {
    QString Error;
    TCefApplication* Runtime = StartCefViewRuntime(Error);
    ASSERT_NE(Runtime, nullptr) << Error.toStdString();
    (void)EnsureApplication();
    ASSERT_TRUE(WaitForCefViewContext(*Runtime, 30000)) << "the runtime's context did not become ready";
  }
  void TearDown() override { DestroyGlobalCEFApp(); }
};

[[maybe_unused]] testing::Environment* const GEnvironment =
    testing::AddGlobalTestEnvironment(new TRuntimeEnvironment);  // gtest owns it

constexpr int kWatchdogMs = 6000;

class AppChromium : public TAppTest {
 protected:
  void SetUp() override {
    TAppTest::SetUp();
    ASSERT_TRUE(Folder.isValid());
    Server = std::make_unique<TNginxServer>(Folder.path());
    ASSERT_TRUE(Server->Start()) << Server->Error().toStdString();
  }
  void TearDown() override {
    if (Server) {
      EXPECT_TRUE(Server->Stop());
    }
    TAppTest::TearDown();
  }
  TMainDataModule& ChromiumModule() {
    TMainModuleServices Services = TestServices();
    Services.Engines = MakeChromiumEngines(nullptr);
    return MakeModule(std::move(Services));
  }
  // The names of the cookies the hidden browser's visit finds.
  QStringList VisitedCookies(TMainDataModule& aModule) {
    if (!aModule.VisitAllCookies(0)) return {QStringLiteral("no visit")};
    TCEFCustomCookieArray Cookies;
    if (!PumpUntil([&] { return aModule.CookieVisitorStatus() == TCookieVisitorStatus::cvIdle; }, 10000))
      return {QStringLiteral("visit not ended")};
    QStringList Names;
    if (aModule.CopyToCookieArray(Cookies))
      for (const TCookie& Cookie : Cookies) Names << Cookie.name;
    return Names;
  }

  // Loads the server's cookie page in the hidden browser until its visit finds
  // the cookie: the browser's own first page may still replace a load asked
  // for right after its start. Each load is given twice the time of the one before
  // it before it is asked again: asked at every turn, on a busy machine each load
  // would be cancelled by the next.
  bool SetServerCookie(TMainDataModule& aModule, TCEFBkgBrowser& aBrowser) {
    QElapsedTimer SinceLoad;
    qint64 Allowed = 2000;
    QStringList Found;
    const bool Set = PumpUntil(
        [&] {
          if (!SinceLoad.isValid() || SinceLoad.hasExpired(Allowed)) {
            aBrowser.Chromium().LoadURL(Server->Url(QStringLiteral("/set-cookie")));
            SinceLoad.start();
            Allowed *= 2;
          }
          Pump(100);
          Found = VisitedCookies(aModule);
          return Found.contains(QStringLiteral("fetched"));
        },
        60000);
    EXPECT_TRUE(Set) << "the visit found: " << Found.join(u',').toStdString();
    return Set;
  }

  QTemporaryDir Folder;
  std::unique_ptr<TNginxServer> Server;
};

TEST_F(AppChromium, TheRuntimeMakesTheHiddenBrowserAndItsFirstPageLoadsIt) {
  TMainDataModule& Module = ChromiumModule();
  ASSERT_TRUE(Module.ChromiumAvailable());
  ASSERT_TRUE(StartModule(Module));
  EXPECT_NE(Module.DownloadManager()->InitializedThreads() & DM_STATUS_CEF_BROWSER_READY, 0u);
  auto* Browser = dynamic_cast<TCEFBkgBrowser*>(Module.CEFWebBrowser());
  ASSERT_NE(Browser, nullptr);
  EXPECT_TRUE(Browser->Initialized());
  EXPECT_TRUE(Browser->Name().startsWith(QStringLiteral("WebBrowser")));
  // The blank page needs no network: it loads even with the proxy refused,
  // and no proxy is configured, so nothing is closed.
  ASSERT_TRUE(PumpUntil([&] { return Module.BrowserStatus() == TBkgBrowserStatus::bsLoaded; }, 20000));
  EXPECT_FALSE(Browser->NetworkClosed());
  // The close lets the runtime's browser go.
  EXPECT_FALSE(Module.CloseQuery(false));
  ASSERT_TRUE(PumpUntil([&] { return MainForm->Closes() == 1; }, kWatchdogMs + 4000));
  EXPECT_EQ(Module.BrowserStatus(), TBkgBrowserStatus::bsDestroyed);
  EXPECT_FALSE(Module.MustTerminateChildProcs());
}

TEST_F(AppChromium, ARefusedConfiguredProxyClosesTheRuntimesNetworkButTheBlankPageStillLoads) {
  // Through Tor: a SOCKS proxy, which this engine refuses while it runs.
  StoreSetting(QStringLiteral("CEFProxyType"), 100);
  TMainDataModule& Module = ChromiumModule();
  ASSERT_TRUE(StartModule(Module));
  ASSERT_TRUE(PumpUntil([&] { return Module.BrowserStatus() == TBkgBrowserStatus::bsLoaded; }, 20000));
  auto* Browser = dynamic_cast<TCEFBkgBrowser*>(Module.CEFWebBrowser());
  ASSERT_NE(Browser, nullptr);
  EXPECT_TRUE(Browser->NetworkClosed());
  EXPECT_TRUE(Module.RequestURL(Server->Url(QStringLiteral("/ip.php")), 0));
  EXPECT_EQ(Module.URLRequestStatus(), 0);
}

TEST_F(AppChromium, TheExternalAddressRequestGoesThroughTheRuntimeWithoutCookiesOrCredentials) {
  TMainDataModule& Module = ChromiumModule();
  ASSERT_TRUE(StartModule(Module));
  ASSERT_TRUE(PumpUntil([&] { return Module.BrowserStatus() == TBkgBrowserStatus::bsLoaded; }, 20000));
  ASSERT_NE(Module.URLReqClient(), nullptr);
  auto* Browser = dynamic_cast<TCEFBkgBrowser*>(Module.CEFWebBrowser());
  ASSERT_NE(Browser, nullptr);
  // The runtime's store holds a cookie for the server.
  ASSERT_TRUE(SetServerCookie(Module, *Browser));

  // Page 0: the answer stays with the module instead of going to a page.
  const auto Fetch = [&](const QString& aPath) {
    QString Text;
    int PageID = -1;
    EXPECT_TRUE(Module.RequestURL(Server->Url(aPath), 0));
    EXPECT_TRUE(PumpUntil([&] { return Module.URLRequestStatus() == 0 && Module.GetURLRequestResult(Text, PageID); },
                          20000))
        << aPath.toStdString();
    return Text;
  };
  EXPECT_EQ(Fetch(QStringLiteral("/ip.php")), QStringLiteral("127.0.0.1"));
  const QString Headers = Fetch(QStringLiteral("/headers"));
  EXPECT_TRUE(Headers.startsWith(QStringLiteral("GET /headers"))) << Headers.toStdString();
  EXPECT_FALSE(Headers.contains(QStringLiteral("Cookie:"), Qt::CaseInsensitive)) << Headers.toStdString();
  EXPECT_FALSE(Headers.contains(QStringLiteral("Authorization:"), Qt::CaseInsensitive)) << Headers.toStdString();
}

TEST_F(AppChromium, AtCloseTheCookieJobVisitsAndDeletesTheServersCookieAndTheProgramEndsBeforeTheWatchdog) {
  // Filtering: every cookie of a domain that is not allowed goes; none is.
  StoreSetting(QStringLiteral("CEFFilterCookies"), 2);
  TMainDataModule& Module = ChromiumModule();
  ASSERT_TRUE(StartModule(Module));
  ASSERT_TRUE(PumpUntil([&] { return Module.BrowserStatus() == TBkgBrowserStatus::bsLoaded; }, 20000));
  auto* Browser = dynamic_cast<TCEFBkgBrowser*>(Module.CEFWebBrowser());
  ASSERT_NE(Browser, nullptr);
  ASSERT_TRUE(SetServerCookie(Module, *Browser));

  QElapsedTimer Closing;
  Closing.start();
  EXPECT_FALSE(Module.CloseQuery(false));
  ASSERT_TRUE(PumpUntil([&] { return MainForm->Closes() == 1; }, kWatchdogMs + 4000));
  EXPECT_LT(Closing.elapsed(), kWatchdogMs);
  // Not the watchdog: the runtime's events ended the sequence.
  EXPECT_FALSE(Module.MustTerminateChildProcs());
  EXPECT_EQ(Module.BrowserStatus(), TBkgBrowserStatus::bsDestroyed);

  // The store is empty for the next browser of the same context.
  TChromium Next(nullptr);
  ASSERT_TRUE(Next.CreateBrowser(static_cast<TWinControl*>(nullptr)));
  ASSERT_TRUE(PumpUntil([&] { return Next.Initialized(); }, 20000));
  std::atomic<bool> Ended{false};
  std::atomic<int> Found{0};
  Next.OnCookiesVisited = [&](TChromiumCore&, const TCookie& aCookie, int, int, int, bool&, bool& aResult) {
    if (aCookie.name == QLatin1String("fetched")) ++Found;
    aResult = true;
  };
  Next.OnCookieVisitorDestroyed = [&](TChromiumCore&, int) { Ended = true; };
  ASSERT_TRUE(Next.VisitAllCookies());
  ASSERT_TRUE(PumpUntil([&] { return Ended.load(); }, 10000));
  EXPECT_EQ(Found.load(), 0);
  Next.CloseBrowser(true);
  (void)PumpUntil([&] { return !Next.Initialized(); }, 10000);
}

}  // namespace

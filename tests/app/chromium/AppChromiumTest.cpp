// The main module over the program's copy of the Chromium runtime: its hidden
// browser made, initialized and loaded by the runtime's events, URL requests
// through the runtime, the cookie viewer and the cookie jobs of the close on
// cookies a loopback server set.
#include <QElapsedTimer>
#include <atomic>

#include "AppChromiumFixture.h"
#include "app/uChromiumBkgBrowser.h"
#include "chromium/component/ui/uCEFChromium.h"
#include "foundation/uDateTime.h"
#include "service/manager/uDownloadManager.h"
#include "service/manager/uManagerMessages.h"
#include "web/chromium/uHTTPCEFPanel.h"
#include "web/common/uCookieViewer.h"
#include "web/common/uWebDialogLook.h"

namespace {

class AppChromium : public TAppChromiumTest {
 protected:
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
  bool SetServerCookie(TMainDataModule& aModule, TCEFBkgBrowser& aBrowser,
                       const QString& aPath = QStringLiteral("/set-cookie"),
                       const QStringList& aNames = {QStringLiteral("fetched")}) {
    QElapsedTimer SinceLoad;
    qint64 Allowed = 2000;
    QStringList Found;
    const bool Set = PumpUntil(
        [&] {
          if (!SinceLoad.isValid() || SinceLoad.hasExpired(Allowed)) {
            aBrowser.Chromium().LoadURL(Server->Url(aPath));
            SinceLoad.start();
            Allowed *= 2;
          }
          Pump(100);
          Found = VisitedCookies(aModule);
          QStringList Sorted = Found;
          Sorted.sort();
          return Sorted == aNames;
        },
        60000);
    EXPECT_TRUE(Set) << "the visit found: " << Found.join(u',').toStdString();
    return Set;
  }
};

TEST_F(AppChromium, TheRuntimeMakesTheHiddenBrowserAndItsFirstPageLoadsIt) {
  TMainDataModule& Module = ChromiumModule();
  ASSERT_TRUE(Module.ChromiumAvailable());
  ASSERT_TRUE(StartModule(Module));
  EXPECT_NE(Module.DownloadManager()->InitializedThreads() & DM_STATUS_CEF_BROWSER_READY, 0u);
  TCEFBkgBrowser* Browser = HiddenBrowser(Module);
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
  ASSERT_TRUE(StartAndLoad(Module));
  TCEFBkgBrowser* Browser = HiddenBrowser(Module);
  ASSERT_NE(Browser, nullptr);
  EXPECT_TRUE(Browser->NetworkClosed());
  EXPECT_TRUE(Module.RequestURL(Server->Url(QStringLiteral("/ip.php")), 0));
  EXPECT_EQ(Module.URLRequestStatus(), 0);
}

TEST_F(AppChromium, TheExternalAddressRequestGoesThroughTheRuntimeWithoutCookiesOrCredentials) {
  TMainDataModule& Module = ChromiumModule();
  ASSERT_TRUE(StartAndLoad(Module));
  ASSERT_NE(Module.URLReqClient(), nullptr);
  TCEFBkgBrowser* Browser = HiddenBrowser(Module);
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
  ASSERT_TRUE(StartAndLoad(Module));
  TCEFBkgBrowser* Browser = HiddenBrowser(Module);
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

// The viewer shows what the engine knows of the server's cookies (their expiry) and
// leaves empty what it does not (creation, last access); deleting one of two cookies
// of one name and domain, on other paths, leaves the other.
TEST_F(AppChromium, TheCookieViewerShowsTheEnginesExpiryLeavesUnknownTimesEmptyAndDeletesTheRowChosen) {
  TMainDataModule& Module = ChromiumModule();
  ASSERT_TRUE(StartAndLoad(Module));
  TCEFBkgBrowser* Browser = HiddenBrowser(Module);
  ASSERT_NE(Browser, nullptr);
  const QDateTime Before = QDateTime::currentDateTimeUtc();
  // a=1 and b=2 for /, c=3 and a=4 for /docs, each for a day.
  ASSERT_TRUE(SetServerCookie(Module, *Browser, QStringLiteral("/set-cookies"),
                              {QStringLiteral("a"), QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}));
  const QDateTime After = QDateTime::currentDateTimeUtc();
  MainForm->Module = &Module;
  const auto RowOf = [](const TCookieViewer& aViewer, const QString& aValue) {
    for (int Row = 0; Row < aViewer.Cookies().size(); ++Row)
      if (aViewer.Cookies()[Row].value == aValue) return Row;
    return -1;
  };
  TCookieViewerLauncher Launcher;
  QStringList Left;
  const TRunnerScope Runner([&](TCustomForm& aForm) {
    auto* Viewer = dynamic_cast<TCookieViewer*>(&aForm);
    ASSERT_NE(Viewer, nullptr);
    ASSERT_TRUE(PumpUntil([&] { return Viewer->Status() == kCookieViewerIdle; }, 10000));
    ASSERT_EQ(Viewer->Cookies().size(), 4);
    const int First = RowOf(*Viewer, QStringLiteral("1"));
    ASSERT_GE(First, 0);
    const QStringList Texts = Viewer->ColumnTexts(First);
    EXPECT_TRUE(Texts[4].isEmpty()) << "creation: " << Texts[4].toStdString();
    EXPECT_TRUE(Texts[5].isEmpty()) << "last access: " << Texts[5].toStdString();
    const TCookie& Shown = Viewer->Cookies()[First];
    ASSERT_TRUE(Shown.has_expires);
    EXPECT_GE(Shown.expires, UTCDateTimeFromQDateTime(Before.addSecs(86400 - 60)));
    EXPECT_LE(Shown.expires, UTCDateTimeFromQDateTime(After.addSecs(86400 + 60)));
    EXPECT_EQ(Texts[6], LocalDateText(Shown.expires));

    Viewer->CookiesLb->SetSelected(First, true);
    Viewer->UpdateDeleteButton();
    Viewer->DeleteCookieBtnClick(Viewer->DeleteCookieBtn);
    ASSERT_TRUE(PumpUntil([&] { return Viewer->Status() == kCookieViewerIdle; }, 10000));
    for (const TCookie& Cookie : Viewer->Cookies()) Left << Cookie.value;
    Viewer->Close();
  });
  EXPECT_FALSE(Launcher.Execute(nullptr, 0));
  Left.sort();
  EXPECT_EQ(Left, (QStringList{QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")}));
  // The engine's store agrees: only the one chosen went.
  QStringList Stored = VisitedCookies(Module);
  Stored.sort();
  EXPECT_EQ(Stored, (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}));
  MainForm->Module = nullptr;
}

TEST_F(AppChromium, APrivateContextTheModuleMakesGoesToTheTabAsItsLinkWithTheTabsHandler) {
  TMainDataModule& Module = ChromiumModule();
  ASSERT_TRUE(StartAndLoad(Module));
  // A private tab's component, whose handler hears the context it is given.
  TChromium Tab(nullptr);
  std::atomic<int> Initialized{0};
  Tab.OnRequestContextInitialized = [&](TChromiumCore&, const TRefPtr<ICefRequestContext>& aContext) {
    if (aContext) ++Initialized;
  };
  std::shared_ptr<ICefRequestContextLink> Link;
  ASSERT_TRUE(Module.CreateSharedPrvCtxt(Link, std::make_shared<TCefRequestContextHandlerLinkValue>(
                                                   Tab.ReqContextHandler())));
  // No tabbed window had a private context to share: a new one, in memory only.
  const auto* Value = dynamic_cast<const TCefRequestContextLinkValue*>(Link.get());
  ASSERT_NE(Value, nullptr) << "the tab takes the context only in its own link";
  ASSERT_TRUE(Value->Context);
  EXPECT_FALSE(Value->Context->IsGlobal());
  EXPECT_TRUE(PumpUntil([&] { return Initialized.load() == 1; }, 20000));
}

}  // namespace

/*
 * Loads the runtime library by path, binds its exports by name, and gives each test an environment
 * and browsers whose events are recorded for checking. The suite's set-up starts the servers, sets
 * the engine's switches before any view exists and writes the test pages; SetUp and TearDown then
 * make and undo what a single test uses. Work finishes through completion handlers, so the helpers
 * start a call and run the Qt loop until the handler has set a flag or counted a call. Copies of a
 * TQtBrowser share one event list through a shared pointer, so the handlers keep filling it after
 * the browser has been handed to the test.
 */
#include "WebView2QtFixture.h"

#include "platform/runtimes/com/uTaskAllocator.h"
#include "platform/runtimes/qtwebengine/shared/uQtEngineShared.h"
#include "platform/runtimes/webview2/WebView2TestObjects.h"
#include "platform/vcl/VclTestSupport.h"
#include "platform/win/Messages.h"
#include "support/EngineTestPages.h"
#include "support/EngineViewClick.h"
#include "support/EngineSuiteSite.h"
#include "support/windows/RuntimeTestHost.h"

#include <QApplication>
#include <QDir>
#include <QTcpServer>
#include <QWebEngineView>
#include <dlfcn.h>

namespace webview2qt {
namespace {

using webview2test::TControllerCompleted;
using webview2test::TEnvironmentCompleted;
using webview2test::TTestHandler;
using webview2test::TViewEventHandler;
using webview2test::Wide;

// The program's copy, bound by name as the loader binds it.
struct TProgramRuntime {
  // The three pointers are usable together when error is empty; a failed binding can leave some of
  // them null.
  TCreateCoreWebView2EnvironmentWithOptions createWithOptions = nullptr;
  TQuillWebView2SetMessageLoops setMessageLoops = nullptr;
  TQuillWebView2SetWindowResolver setWindowResolver = nullptr;
  QString error;
};

// Binds on the first call and hands out the same result from then on. The library is not closed
// here, so the pointers stay valid for the process. A failure is not thrown but kept in error,
// which SetUp asserts on before it calls through the pointers.
const TProgramRuntime& Runtime() {
  static const TProgramRuntime runtime = [] {
    TProgramRuntime bound;
    // RTLD_NOW resolves the library's symbols here, so an unresolved one fails at this call with a
    // message instead of at a later use. RTLD_LOCAL keeps its exports out of global look-up,
    // leaving dlsym on this handle as the way to them.
    void* library = dlopen(QUILL_WEBVIEW2_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
      // Read at once, since the next dl call may replace the message.
      bound.error = QString::fromLocal8Bit(dlerror());
      return bound;
    }
    bound.createWithOptions = reinterpret_cast<TCreateCoreWebView2EnvironmentWithOptions>(
        dlsym(library, kCreateCoreWebView2EnvironmentWithOptionsName));
    bound.setMessageLoops =
        reinterpret_cast<TQuillWebView2SetMessageLoops>(dlsym(library, kQuillWebView2SetMessageLoopsName));
    bound.setWindowResolver =
        reinterpret_cast<TQuillWebView2SetWindowResolver>(dlsym(library, kQuillWebView2SetWindowResolverName));
    if (!bound.createWithOptions || !bound.setMessageLoops || !bound.setWindowResolver)
      bound.error = QStringLiteral("an export is missing");
    return bound;
  }();
  return runtime;
}

// Takes over a string the runtime allocated: the text is copied into the QString first and the
// buffer freed after, so aText must not be used again by the caller. A null pointer gives an empty
// string.
QString Taken(LPWSTR aText) {
  const QString text = aText ? QString::fromUtf16(reinterpret_cast<const char16_t*>(aText)) : QString();
  com::CoTaskMemFree(aText);
  return text;
}

// The getter's code is ignored: source starts null, so a call that fails without writing it yields
// an empty string.
QString SourceOf(ICoreWebView2* aView) {
  LPWSTR source = nullptr;
  (void)aView->get_Source(&source);
  return Taken(source);
}

// Records each event under its name into aSeen, with what its arguments tell.
template <typename Handler, typename Args, typename View>
void Record(View* aView, const char* aName, const std::shared_ptr<QList<TSeen>>& aSeen,
            HRESULT (View::*aAdd)(Handler*, EventRegistrationToken*),
            std::function<void(Args*, TSeen&)> aRead = {}) {
  // The handler captures the shared list by value, which keeps it alive for events that come after
  // the browser object is gone. aName is captured as a bare pointer and must outlive the handler,
  // as the string literals passed in Browser do.
  auto handler = com::MakeComObject<TViewEventHandler<Handler, Args>>([aSeen, aName, aRead](ICoreWebView2* aSender,
                                                                                          Args* aArgs) {
    TSeen seen;
    seen.event = QString::fromLatin1(aName);
    // Set before aRead runs, so a reader can replace it: NavigationStarting puts the address being
    // started here, where the other events keep the view's source.
    seen.uri = SourceOf(aSender);
    // Events registered without a reader leave aRead empty, and calling an empty std::function
    // would throw.
    if (aRead && aArgs) aRead(aArgs, seen);
    aSeen->append(seen);
    return com::S_OK;
  });
  // The token is not kept, so these handlers cannot be removed one by one; they last as long as
  // the view holds them.
  EventRegistrationToken token{};
  EXPECT_EQ((aView->*aAdd)(handler.Get(), &token), com::S_OK);
}

}  // namespace

std::unique_ptr<QTemporaryDir> WebView2QtTest::fFolder;
std::unique_ptr<TNginxServer> WebView2QtTest::fServer;
std::unique_ptr<TTinyproxyServer> WebView2QtTest::fWebView2Proxy;
// An index handed out by AddTlsSite; -1 until the suite's set-up has added the site.
int WebView2QtTest::fWrongHostSite = -1;
int WebView2QtTest::fDebuggingPort = 0;
QStringList WebView2QtTest::fEngineFlags;

// Names in the order the events came, repeats included.
QStringList TQtBrowser::Events() const {
  QStringList names;
  for (const TSeen& each : *seen) names.append(each.event);
  return names;
}

// Returns a copy, so events arriving later do not show in it; a waiting caller such as
// AwaitCompleted calls it again in each check.
QList<TSeen> TQtBrowser::Of(const QString& aEvent) const {
  QList<TSeen> found;
  for (const TSeen& each : *seen)
    if (each.event == aEvent) found.append(each);
  return found;
}

QString TQtBrowser::Source() const { return SourceOf(webView.Get()); }

QString TQtBrowser::Title() const {
  LPWSTR title = nullptr;
  (void)webView->get_DocumentTitle(&title);
  return Taken(title);
}

// Runs once before the suite's first test, and its order matters: the TLS site is added before
// nginx starts, nginx starts before the proxy is given its port, and the Chromium switches are in
// place before the first view starts the engine, which reads them then. Any failed ASSERT leaves
// the rest undone.
void WebView2QtTest::SetUpTestSuite() {
  // As the program does: the runtime starts before the application object.
  qtengine::NoteRuntimeStart(QStringLiteral("webview2"));
  (void)EnsureApplication();
  TTestCertificateSet certificates;
  ASSERT_TRUE(PrepareEngineSuiteSite(fFolder, fServer, certificates));
  fWrongHostSite = fServer->AddTlsSite(certificates.WrongHost);
  ASSERT_TRUE(fServer->Start()) << fServer->Error().toStdString();
  ASSERT_TRUE(WriteEngineTestPages(fServer->DocumentRoot(), {"one", "two"}));
  const QString root = fServer->DocumentRoot();
  // The WebView2 proxy: tinyproxy handing on to nginx, which a page's request would
  // reach if the engine ever took it.
  fWebView2Proxy = std::make_unique<TTinyproxyServer>(fFolder->filePath(QStringLiteral("proxy")));
  // The temporary directory creates just its own top folder, so the proxy's subfolder has to be
  // made before the proxy starts.
  ASSERT_TRUE(QDir().mkpath(fFolder->filePath(QStringLiteral("proxy"))));
  ASSERT_TRUE(fWebView2Proxy->Start("proxyuser", "proxypass", fServer->HttpPort()))
      << fWebView2Proxy->Error().toStdString();
  // The proxied host's name reaches loopback without a look-up when no proxy takes it.
  qputenv("QTWEBENGINE_CHROMIUM_FLAGS",
          qgetenv("QTWEBENGINE_CHROMIUM_FLAGS") + " --host-resolver-rules=\"MAP " + kProxiedHost + " 127.0.0.1\"");
  // Before the engine's first view: an environment whose switches ask for a debugging
  // port and the WebView2 proxy beside one the engine takes.
  {
    // Lives only in this block, so the runtime is told to drop it with a null at the block's end,
    // before it is destroyed.
    TComTestLoops loops;
    Runtime().setMessageLoops(&loops);
    QTcpServer probe;
    // Listening without a port number lets the system pick a free one; it is read and then
    // released for the engine to use.
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
    fDebuggingPort = probe.serverPort();
    probe.close();
    auto options = com::MakeComObject<webview2test::TTestEnvironmentOptions>();
    options->arguments =
        QStringLiteral("--remote-debugging-port=%1 --proxy-server=127.0.0.1:%2 --autoplay-policy=no-user-gesture-required")
            .arg(fDebuggingPort)
            .arg(fWebView2Proxy->Port());
    bool made = false;
    // Notes that the answer came, whatever its code; what the switches led to is read from the
    // collected flags below.
    auto handler = com::MakeComObject<TEnvironmentCompleted>([&](HRESULT, ICoreWebView2Environment*) {
      made = true;
      return com::S_OK;
    });
    // A folder apart from "data", which the tests' own environments use.
    ASSERT_EQ(Runtime().createWithOptions(nullptr, Wide(fFolder->filePath("switches")), options.Get(), handler.Get()),
              com::S_OK);
    ASSERT_TRUE(RunQtUntil([&] { return made; }, 20000));
    // Read after the handler has run, so the environment's switches have been dealt with by then.
    fEngineFlags = qtengine::CollectedFlags();
    Runtime().setMessageLoops(nullptr);
  }
  // The link fills 400 by 300 pixels from the page's corner, with no margin, so a click at (100,
  // 100) lands on it.
  ASSERT_TRUE(WriteEngineTestFile(root + "/link.html",
                                  "<!DOCTYPE html><title>Links</title><body style=margin:0>"
                                  "<a id=next href=\"two.html\" style=\"display:block;width:400px;height:300px\">"
                                  "two</a></body>"));
  // Moves on from a timer, so the second navigation starts with no click behind it.
  ASSERT_TRUE(WriteEngineTestFile(root + "/timer.html",
                                  "<!DOCTYPE html><title>Timer</title><script>"
                                  "setTimeout(function(){location.href='two.html'},50)</script>"));
  // ClickUntil may click more than once; the second click finds window.asked set and opens
  // nothing.
  ASSERT_TRUE(WriteEngineTestFile(root + "/opener.html",
                                  "<!DOCTYPE html><title>Opener</title><body style=margin:0>"
                                  "<div style=\"width:400px;height:300px\""
                                  " onclick=\"if (!window.asked) { window.asked = 1; window.open('two.html') }\">"
                                  "open</div></body>"));
  // Opens a window named "named" at the address its query spells (none when empty).
  ASSERT_TRUE(WriteEngineTestFile(root + "/opener-named.html",
                                  "<!DOCTYPE html><title>Named opener</title><script>setTimeout(function(){"
                                  "window.open(decodeURIComponent(location.search.slice(1)),'named')},50)</script>"));
  // The query marks the popup's own request, so a test can look for "from-timer" in the server's
  // log to learn whether the page was fetched.
  ASSERT_TRUE(WriteEngineTestFile(root + "/opener-timer.html",
                                  "<!DOCTYPE html><title>Timer opener</title><script>"
                                  "setTimeout(function(){window.open('one.html?from-timer')},50)</script>"));
  // The title stays "Ads" unless title.js is fetched and run, which turns it into "script ran".
  ASSERT_TRUE(WriteEngineTestFile(root + "/adpage.html",
                                  "<!DOCTYPE html><title>Ads</title><img src=\"dot.png?ad\">"
                                  "<script src=\"title.js\"></script>"));
  ASSERT_TRUE(WriteEngineTestFile(root + "/title.js", "document.title = 'script ran';"));
  QByteArray archive(300 * 1024, '\0');
  // A fixed pattern that repeats after 251 bytes: the first three are 0, 138 and 25. The index
  // must stay 64-bit, as qsizetype is on a 64-bit build: the last product, 307199 * 7919, is about
  // 2.43 billion and would overflow a 32-bit int.
  for (qsizetype i = 0; i < archive.size(); ++i) archive[i] = char((i * 7919) % 251);
  ASSERT_TRUE(WriteEngineTestFile(root + "/archive.zip", archive));
  ASSERT_TRUE(WriteEngineTestFile(root + "/scripted.html",
                                  "<!DOCTYPE html><title>Before</title>"
                                  "<script>document.title='Ran'</script>"));
}

// The proxy goes first, since it hands on to nginx and has its folder inside fFolder. Its pointer
// is still null when the set-up stopped early.
void WebView2QtTest::TearDownTestSuite() {
  if (fWebView2Proxy) {
    EXPECT_TRUE(fWebView2Proxy->Stop());
  }
  fWebView2Proxy.reset();
  EXPECT_TRUE(EndEngineSuiteSite(fFolder, fServer));
}

// Runs before each test. When an ASSERT here fails, GoogleTest skips the test's body but still
// calls TearDown, which therefore copes with members left null.
void WebView2QtTest::SetUp() {
  ASSERT_TRUE(Runtime().error.isEmpty()) << Runtime().error.toStdString();
  ASSERT_TRUE(fServer && fServer->HttpPort() > 0);
  fLoops = std::make_unique<TComTestLoops>();
  fParent = AttachRuntimeTestHost(Runtime(), *fLoops);
  auto handler = com::MakeComObject<TEnvironmentCompleted>([&](HRESULT aResult, ICoreWebView2Environment* aMade) {
    EXPECT_EQ(aResult, com::S_OK);
    // The pointer is lent for the length of the callback, so a reference of our own is taken to
    // keep the environment afterwards.
    fEnvironment = com::TComPtr<ICoreWebView2Environment>::Retain(aMade);
    return com::S_OK;
  });
  ASSERT_EQ(Runtime().createWithOptions(nullptr, Wide(UserDataFolder()), nullptr, handler.Get()), com::S_OK);
  // The handler may run only once the loop turns, and it captures this frame's state, so the wait
  // comes before anything reads fEnvironment.
  ASSERT_TRUE(Until([&] { return handler->Calls() > 0; }));
  ASSERT_TRUE(fEnvironment);
}

// Undoes SetUp in reverse: the controllers are closed while the runtime still has its loops and
// parent window, then the references go, then the runtime is detached, and only after that are the
// parent and the loops destroyed. Close's code is ignored, as a test may have closed its browser
// already.
void WebView2QtTest::TearDown() {
  for (TQtBrowser& browser : fBrowsers)
    if (browser.controller) (void)browser.controller->Close();
  fBrowsers.clear();
  fEnvironment.Reset();
  DetachRuntimeTestHost(Runtime());
  fParent.reset();
  fLoops.reset();
}

QString WebView2QtTest::Url(const QString& aPath) { return fServer->Url(aPath); }

QString WebView2QtTest::ProxiedUrl(const QString& aPath) {
  return QStringLiteral("http://%1:%2%3").arg(QLatin1String(kProxiedHost)).arg(fServer->HttpPort()).arg(aPath);
}

QString WebView2QtTest::WrongHostUrl(const QString& aPath) {
  return EngineTlsUrl(*fServer, fWrongHostSite, aPath);
}

// True only when the call is accepted, the handler is called in time and its code is S_OK. A
// refused call returns false at once without running the loop. The environment made is not kept.
bool WebView2QtTest::MakeEnvironmentWith(const QString& aArguments) {
  auto options = com::MakeComObject<webview2test::TTestEnvironmentOptions>();
  options->arguments = aArguments;
  bool made = false;
  auto handler = com::MakeComObject<TEnvironmentCompleted>([&](HRESULT aResult, ICoreWebView2Environment*) {
    made = aResult == com::S_OK;
    return com::S_OK;
  });
  return CreateEnvironment(UserDataFolder(), options.Get(), handler.Get()) == com::S_OK &&
         Until([&] { return handler->Calls() > 0; }) && made;
}

// Returns the code of the call itself; the outcome comes later through aDone, so the caller has to
// run the loop. The null first argument names no browser folder of its own.
HRESULT WebView2QtTest::CreateEnvironment(const QString& aFolder, ICoreWebView2EnvironmentOptions* aOptions,
                                          ICoreWebView2CreateCoreWebView2EnvironmentCompletedHandler* aDone) {
  return Runtime().createWithOptions(nullptr, Wide(aFolder), aOptions, aDone);
}

// The same folder for the whole suite, so data one test leaves on disk is there for the next.
QString WebView2QtTest::UserDataFolder() { return fFolder->filePath(QStringLiteral("data")); }

bool WebView2QtTest::Until(const std::function<bool()>& aDone, int aMs) {
  // The engine works from the Qt loop, whose pump runs the runtime's tasks too.
  return RunQtUntil(aDone, aMs);
}

// Makes the controller, takes its view and registers the recorders before the test can navigate,
// so the first navigation is recorded from its start. This function returns a value and cannot use
// ASSERT, so a failed step is reported by EXPECT and the browser is returned as far as it got;
// tests check webView before using it.
TQtBrowser WebView2QtTest::Browser(const QString& aProfile, bool aPrivate) {
  TQtBrowser browser;
  auto handler = com::MakeComObject<TControllerCompleted>([&](HRESULT aResult, ICoreWebView2Controller* aMade) {
    EXPECT_EQ(aResult, com::S_OK);
    browser.controller = com::TComPtr<ICoreWebView2Controller>::Retain(aMade);
    return com::S_OK;
  });
  const auto tenth = fEnvironment.As<ICoreWebView2Environment10>();
  com::TComPtr<ICoreWebView2ControllerOptions> options;
  EXPECT_TRUE(tenth);
  if (!tenth) return browser;
  EXPECT_EQ(tenth->CreateCoreWebView2ControllerOptions(options.Put()), com::S_OK);
  // An empty name is not passed on, which leaves the options at the default profile.
  if (!aProfile.isEmpty()) {
    EXPECT_EQ(options->put_ProfileName(Wide(aProfile)), com::S_OK);
  }
  EXPECT_EQ(options->put_IsInPrivateModeEnabled(aPrivate ? 1 : 0), com::S_OK);
  EXPECT_EQ(tenth->CreateCoreWebView2ControllerWithOptions(fParent->Handle(), options.Get(), handler.Get()),
            com::S_OK);
  EXPECT_TRUE(Until([&] { return handler->Calls() > 0; }));
  if (!browser.controller) return browser;
  EXPECT_EQ(browser.controller->put_Bounds(RECT{0, 0, 800, 600}), com::S_OK);
  if (auto second = browser.controller.As<ICoreWebView2Controller2>()) {
    EXPECT_EQ(second->get_CoreWebView2(browser.webView.Put()), com::S_OK);
  }
  if (!browser.webView) return browser;
  ICoreWebView2* view = browser.webView.Get();
  // The handlers share these two objects instead of referring to the local browser, which is gone
  // once the function returns. A test can thus set cancelHolding later and the handler sees it.
  const auto seen = browser.seen;
  const auto cancel = browser.cancelHolding;
  Record<ICoreWebView2NavigationStartingEventHandler, ICoreWebView2NavigationStartingEventArgs>(
      view, "NavigationStarting", seen, &ICoreWebView2::add_NavigationStarting,
      [cancel](ICoreWebView2NavigationStartingEventArgs* aArgs, TSeen& aSeen) {
        LPWSTR uri = nullptr;
        BOOL user = 0;
        (void)aArgs->get_Uri(&uri);
        (void)aArgs->get_IsUserInitiated(&user);
        (void)aArgs->get_NavigationId(&aSeen.navigationId);
        aSeen.uri = Taken(uri);
        aSeen.userInitiated = user != 0;
        // Every string contains the empty one, so without the isEmpty check each navigation would
        // be cancelled. With "two" set, one to "/two.html" is cancelled and one to "/one.html"
        // goes on.
        if (!cancel->isEmpty() && aSeen.uri.contains(*cancel)) (void)aArgs->put_Cancel(1);
      });
  Record<ICoreWebView2ContentLoadingEventHandler, ICoreWebView2ContentLoadingEventArgs>(
      view, "ContentLoading", seen, &ICoreWebView2::add_ContentLoading);
  Record<ICoreWebView2SourceChangedEventHandler, ICoreWebView2SourceChangedEventArgs>(
      view, "SourceChanged", seen, &ICoreWebView2::add_SourceChanged);
  Record<ICoreWebView2HistoryChangedEventHandler, IUnknown>(view, "HistoryChanged", seen,
                                                           &ICoreWebView2::add_HistoryChanged);
  // DOMContentLoaded is registered on this later interface, so Record is given this pointer
  // instead of the plain view.
  const auto second = browser.webView.As<ICoreWebView2_2>();
  EXPECT_TRUE(second);
  if (!second) return browser;
  Record<ICoreWebView2DOMContentLoadedEventHandler, ICoreWebView2DOMContentLoadedEventArgs>(
      second.Get(), "DOMContentLoaded", seen, &ICoreWebView2_2::add_DOMContentLoaded);
  Record<ICoreWebView2DocumentTitleChangedEventHandler, IUnknown>(view, "DocumentTitleChanged", seen,
                                                                 &ICoreWebView2::add_DocumentTitleChanged);
  Record<ICoreWebView2NavigationCompletedEventHandler, ICoreWebView2NavigationCompletedEventArgs>(
      view, "NavigationCompleted", seen, &ICoreWebView2::add_NavigationCompleted,
      [](ICoreWebView2NavigationCompletedEventArgs* aArgs, TSeen& aSeen) {
        BOOL success = 0;
        (void)aArgs->get_IsSuccess(&success);
        (void)aArgs->get_WebErrorStatus(&aSeen.error);
        (void)aArgs->get_NavigationId(&aSeen.navigationId);
        aSeen.success = success != 0;
        // The HTTP status is on the newer arguments interface; where the query for it gives
        // nothing, httpStatus stays 0.
        if (auto second = com::TComPtr<ICoreWebView2NavigationCompletedEventArgs>::Retain(aArgs)
                              .As<ICoreWebView2NavigationCompletedEventArgs2>())
          (void)second->get_HttpStatusCode(&aSeen.httpStatus);
      });
  // The copy kept here shares the controller and event list with the one returned, and is what
  // TearDown closes.
  fBrowsers.append(browser);
  return browser;
}

// Counts run from the browser's creation, so waiting for a second page takes aCount 2. With two
// started and one completed, aCount 1 is met but the wait goes on. Without aCount, a call made
// before the first event arrived would succeed at once with 0 of 0.
bool WebView2QtTest::AwaitCompleted(const TQtBrowser& aBrowser, qsizetype aCount) {
  return Until([&] {
    const qsizetype started = aBrowser.Of(QStringLiteral("NavigationStarting")).size();
    const qsizetype completed = aBrowser.Of(QStringLiteral("NavigationCompleted")).size();
    return completed >= aCount && completed >= started;
  });
}

// The answer is JSON, so a string comes with its quotes: a window.name of named reads "\"named\"".
// Other events are still handled and recorded while this waits. An answer that never comes fails
// the test and gives an empty string.
QString WebView2QtTest::Script(const TQtBrowser& aBrowser, const QString& aScript) {
  QString json;
  bool done = false;
  using TScriptDone = TTestHandler<ICoreWebView2ExecuteScriptCompletedHandler, HRESULT, LPCWSTR>;
  auto handler = com::MakeComObject<TScriptDone>([&](HRESULT aResult, LPCWSTR aJson) {
    EXPECT_EQ(aResult, com::S_OK);
    json = aJson ? QString::fromUtf16(reinterpret_cast<const char16_t*>(aJson)) : QString();
    done = true;
    return com::S_OK;
  });
  EXPECT_EQ(aBrowser.webView->ExecuteScript(Wide(aScript), handler.Get()), com::S_OK);
  EXPECT_TRUE(Until([&] { return done; }));
  return json;
}

QStringList WebView2QtTest::Cookies(const TQtBrowser& aBrowser, const QString& aUri) {
  QStringList cookies;
  com::TComPtr<ICoreWebView2CookieManager> manager;
  const auto second = aBrowser.webView.As<ICoreWebView2_2>();
  EXPECT_TRUE(second && com::Succeeded(second->get_CookieManager(manager.Put())));
  // The EXPECT above only reports, so this return keeps the null manager from being used.
  if (!manager) return cookies;
  bool done = false;
  using TRead = TTestHandler<ICoreWebView2GetCookiesCompletedHandler, HRESULT, ICoreWebView2CookieList*>;
  auto handler = com::MakeComObject<TRead>([&](HRESULT aResult, ICoreWebView2CookieList* aList) {
    EXPECT_EQ(aResult, com::S_OK);
    std::uint32_t count = 0;
    EXPECT_EQ(aList->get_Count(&count), com::S_OK);
    for (std::uint32_t i = 0; i < count; ++i) {
      com::TComPtr<ICoreWebView2Cookie> cookie;
      LPWSTR name = nullptr;
      LPWSTR value = nullptr;
      if (com::Succeeded(aList->GetValueAtIndex(i, cookie.Put())) && com::Succeeded(cookie->get_Name(&name)) &&
          com::Succeeded(cookie->get_Value(&value)))
        cookies << com::TakeTaskMemText(name) + u'=' + com::TakeTaskMemText(value);
    }
    done = true;
    return com::S_OK;
  });
  // A null address asks for all cookies, where an address limits the list to those that apply to
  // it.
  EXPECT_EQ(manager->GetCookies(aUri.isEmpty() ? nullptr : Wide(aUri), handler.Get()), com::S_OK);
  EXPECT_TRUE(Until([&] { return done; }));
  // Makes the result independent of the manager's order: "b=2", "a=1" becomes "a=1", "b=2".
  cookies.sort();
  return cookies;
}

std::pair<HRESULT, QString> WebView2QtTest::DevTools(const TQtBrowser& aBrowser, const QString& aMethod,
                                                     const QString& aParameters) {
  // E_FAIL stands until the handler replaces it. The code is returned and not checked here, unlike
  // in Script, so a test can also look at a method that fails.
  std::pair<HRESULT, QString> answer{com::E_FAIL, QString()};
  bool done = false;
  using TDevToolsDone = TTestHandler<ICoreWebView2CallDevToolsProtocolMethodCompletedHandler, HRESULT, LPCWSTR>;
  auto handler = com::MakeComObject<TDevToolsDone>([&](HRESULT aResult, LPCWSTR aJson) {
    answer = {aResult, aJson ? QString::fromUtf16(reinterpret_cast<const char16_t*>(aJson)) : QString()};
    done = true;
    return com::S_OK;
  });
  EXPECT_EQ(aBrowser.webView->CallDevToolsProtocolMethod(Wide(aMethod), Wide(aParameters), handler.Get()),
            com::S_OK);
  EXPECT_TRUE(Until([&] { return done; }));
  return answer;
}

void WebView2QtTest::Click(int aX, int aY, Qt::MouseButton aButton) {
  // The page of the browser made last in the parent.
  const QList<QWebEngineView*> views = fParent->Widget()->findChildren<QWebEngineView*>();
  ASSERT_FALSE(views.isEmpty());
  QWebEngineView* view = views.last();
  // The focus proxy is the widget the engine takes input through, and it is null until the engine
  // has made it. A failure here leaves only Click, so the caller carries on.
  ASSERT_TRUE(Until([&] { return view->focusProxy() != nullptr; }));
  ClickEngineView(*view, aX, aY, aButton);
}

// Checks aDone before each click, so nothing is clicked when it already holds. Twenty rounds of
// 500 ms give about ten seconds of waiting, and the last check counts an answer that came after
// the final click.
bool WebView2QtTest::ClickUntil(int aX, int aY, const std::function<bool()>& aDone) {
  for (int round = 0; round < 20 && !aDone(); ++round) {
    Click(aX, aY);
    (void)Until(aDone, 500);
  }
  return aDone();
}

}  // namespace webview2qt

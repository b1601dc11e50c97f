/*
 * Tests that cookies belong to a named WebView2 profile, last across a restart in that profile's
 * file, and go when browsing data or an origin's storage is cleared. A test opens a browser in a
 * profile, takes the cookie manager and sometimes the profile object from its view, and adds
 * cookies. Reading and clearing finish through completion handlers, so the helpers and tests pump
 * the message loop until a handler has counted a call. What was persisted is judged by the files
 * under the user data folder, and by dropping the environment and opening the profile again.
 * Browsers and managers are let go before such a restart, which resets just the fixture's own
 * environment pointer.
 */
#include "platform/runtimes/webview2/WebView2Answers.h"
#include "support/LogCapture.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

namespace webview2test {
namespace {

using TGetCookiesCompleted = TTestHandler<ICoreWebView2GetCookiesCompletedHandler, HRESULT, ICoreWebView2CookieList*>;

// 47482 days of 86400 seconds. Being a whole number it is exact in a double, so a cookie's expiry
// can be compared with == after a trip through the file.
constexpr double k2100 = 4102444800.0;  // 2100-01-01, seconds since 1970
// Kinds are bit flags and can be joined in one call: kCookies | kFileSystems is 64 | 1 = 65.
constexpr COREWEBVIEW2_BROWSING_DATA_KINDS kFileSystems = 1 << 0;
constexpr COREWEBVIEW2_BROWSING_DATA_KINDS kCookies = 1 << 6;

// What a read cookie said.
struct TReadCookie {
  QString name;
  QString value;
  QString domain;
  // Seconds since 1970, or -1 when the cookie is a session cookie.
  double expires = 0;
  bool session = false;
  bool httpOnly = false;
  bool secure = false;

  // Compares all the fields, the double exactly, so a test can check a whole cookie against one
  // braced value.
  bool operator==(const TReadCookie&) const = default;
};

// Turns calls that answer later into plain ones: BrowserIn and Cookies start the call, pump for up
// to kPumpMs and return what the handler stored.
class WebView2ProfileCookies : public WebView2Answers {
 protected:
  // A browser of the environment in the named profile.
  TBrowser BrowserIn(const QString& aProfile, bool aPrivate) {
    TBrowser browser;
    auto environment10 = As<ICoreWebView2Environment10>(Environment());
    // EXPECT and a return, because gtest's ASSERT macros need a function that returns void. The
    // caller then gets a browser whose pointers are empty.
    EXPECT_TRUE(environment10);
    if (!environment10) return browser;
    com::TComPtr<ICoreWebView2ControllerOptions> options;
    EXPECT_EQ(environment10->CreateCoreWebView2ControllerOptions(options.Put()), com::S_OK);
    // The profile name and the private flag travel in the options, so both are set before the
    // options are handed to the creation call below.
    EXPECT_EQ(options->put_ProfileName(Wide(aProfile)), com::S_OK);
    EXPECT_EQ(options->put_IsInPrivateModeEnabled(aPrivate ? 1 : 0), com::S_OK);
    // The handler writes to the local browser by reference, so the function has to pump until it
    // has run. The controller is lent for the length of the callback; Retain takes a reference
    // that outlives it.
    auto created = com::MakeComObject<TControllerCompleted>([&](HRESULT, ICoreWebView2Controller* aMade) {
      browser.controller = com::TComPtr<ICoreWebView2Controller>::Retain(aMade);
      return com::S_OK;
    });
    EXPECT_EQ(environment10->CreateCoreWebView2ControllerWithOptions(Parent(), options.Get(), created.Get()),
              com::S_OK);
    EXPECT_TRUE(win::RunUntil([&] { return created->Calls() > 0; }, kPumpMs));
    if (auto second = As<ICoreWebView2Controller2>(browser.controller)) {
      EXPECT_EQ(second->get_CoreWebView2(browser.webView.Put()), com::S_OK);
    }
    return browser;
  }

  // The runtime starts again on the same user data folder.
  void Restart() {
    // Releases the fixture's reference, then lets messages already queued run. Browsers, managers
    // and profiles a test still holds are not touched, so the test drops them first. The next
    // BrowserIn asks Environment() again.
    fEnvironment.Reset();
    (void)win::ProcessMessages();
  }

  // Profile files are looked for below this folder, for example in EBWebView/Work/Cookies.
  [[nodiscard]] QString UserData() const { return fFolder.filePath(QStringLiteral("data")); }

  // The cookie manager comes from a later interface than the base view. The result is null when
  // the view does not offer that interface.
  static com::TComPtr<ICoreWebView2CookieManager> Manager(const TBrowser& aBrowser) {
    com::TComPtr<ICoreWebView2CookieManager> manager;
    if (auto view2 = As<ICoreWebView2_2>(aBrowser.webView)) {
      EXPECT_EQ(view2->get_CookieManager(manager.Put()), com::S_OK);
    }
    return manager;
  }

  // Two steps, since get_Profile gives the base profile interface while the calls that clear
  // browsing data are on ICoreWebView2Profile2.
  static com::TComPtr<ICoreWebView2Profile2> Profile(const TBrowser& aBrowser) {
    com::TComPtr<ICoreWebView2Profile> profile;
    if (auto view13 = As<ICoreWebView2_13>(aBrowser.webView)) {
      EXPECT_EQ(view13->get_Profile(profile.Put()), com::S_OK);
    }
    return As<ICoreWebView2Profile2>(profile);
  }

  // Adds a cookie on example.test (aExpires -1: a session cookie).
  static void Add(ICoreWebView2CookieManager& aManager, const QString& aName, double aExpires, bool aHttpOnly = false) {
    // The value follows from the name: "kept" gets "kept-value". A failed ASSERT leaves this
    // helper but not the test that called it.
    com::TComPtr<ICoreWebView2Cookie> cookie;
    ASSERT_EQ(aManager.CreateCookie(Wide(aName), Wide(aName + QStringLiteral("-value")),
                                    Wide(QStringLiteral(".example.test")), Wide(QStringLiteral("/")), cookie.Put()),
              com::S_OK);
    // CreateCookie makes a loose object; the profile has the cookie after AddOrUpdateCookie, so
    // expiry and flags are set before that call.
    ASSERT_EQ(cookie->put_Expires(aExpires), com::S_OK);
    ASSERT_EQ(cookie->put_IsHttpOnly(aHttpOnly ? 1 : 0), com::S_OK);
    ASSERT_EQ(aManager.AddOrUpdateCookie(cookie.Get()), com::S_OK);
  }

  // Every cookie of the manager's profile, read from the loop, by name.
  static QList<TReadCookie> Cookies(ICoreWebView2CookieManager& aManager) {
    QList<TReadCookie> cookies;
    // Runs from the loop, while the RunUntil below waits. The list is copied into plain values
    // here, so the result holds no COM pointers.
    auto handler = com::MakeComObject<TGetCookiesCompleted>([&](HRESULT aResult, ICoreWebView2CookieList* aList) {
      EXPECT_EQ(aResult, com::S_OK);
      std::uint32_t count = 0;
      EXPECT_EQ(aList->get_Count(&count), com::S_OK);
      for (std::uint32_t i = 0; i < count; ++i) {
        com::TComPtr<ICoreWebView2Cookie> cookie;
        EXPECT_EQ(aList->GetValueAtIndex(i, cookie.Put()), com::S_OK);
        TReadCookie read;
        read.name = Text([&](LPWSTR* aOut) { return cookie->get_Name(aOut); });
        read.value = Text([&](LPWSTR* aOut) { return cookie->get_Value(aOut); });
        read.domain = Text([&](LPWSTR* aOut) { return cookie->get_Domain(aOut); });
        // One BOOL serves the three getters in turn, so it is turned into a bool straight after
        // each call.
        BOOL flag = 0;
        EXPECT_EQ(cookie->get_Expires(&read.expires), com::S_OK);
        EXPECT_EQ(cookie->get_IsSession(&flag), com::S_OK);
        read.session = flag != 0;
        EXPECT_EQ(cookie->get_IsHttpOnly(&flag), com::S_OK);
        read.httpOnly = flag != 0;
        EXPECT_EQ(cookie->get_IsSecure(&flag), com::S_OK);
        read.secure = flag != 0;
        cookies.append(read);
      }
      return com::S_OK;
    });
    // A null address asks for the cookies of the whole profile rather than those of one site.
    EXPECT_EQ(aManager.GetCookies(nullptr, handler.Get()), com::S_OK);
    EXPECT_TRUE(win::RunUntil([&] { return handler->Calls() > 0; }, kPumpMs));
    // Sorting by name lets tests use fixed indexes whatever order the list came in: "kept" is at 0
    // and "session" at 1.
    std::sort(cookies.begin(), cookies.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
    return cookies;
  }

  // In name order, as Cookies sorts, so the result can be compared with a literal list.
  static QStringList Names(ICoreWebView2CookieManager& aManager) {
    QStringList names;
    for (const TReadCookie& cookie : Cookies(aManager)) names << cookie.name;
    return names;
  }

  // Every file under the user data folder, relative to it.
  [[nodiscard]] QStringList FilesInUserData() const {
    QStringList files;
    // Hidden files count too, while folders do not: a profile folder with nothing in it still
    // gives an empty list.
    QDirIterator walk(UserData(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (walk.hasNext()) files << QDir(UserData()).relativeFilePath(walk.next());
    return files;
  }
};

TEST_F(WebView2ProfileCookies, EachProfilesCookiesRoundTripThroughItsFileAndASessionCookieReadsExpiresMinusOne) {
  {
    // These browsers and their managers live in an inner block, so they are released before the
    // restart further down.
    TBrowser work = BrowserIn(QStringLiteral("Work"), false);
    TBrowser home = BrowserIn(QStringLiteral("Home"), false);
    auto workCookies = Manager(work);
    auto homeCookies = Manager(home);
    ASSERT_TRUE(workCookies && homeCookies);
    // The one cookie with the HttpOnly flag, so that flag is checked on both sides of the restart
    // as well.
    Add(*workCookies, QStringLiteral("kept"), k2100, true);
    Add(*workCookies, QStringLiteral("session"), -1);
    Add(*homeCookies, QStringLiteral("home"), k2100);

    const QList<TReadCookie> cookies = Cookies(*workCookies);
    ASSERT_EQ(cookies.size(), 2);
    EXPECT_EQ(cookies[0], (TReadCookie{QStringLiteral("kept"), QStringLiteral("kept-value"),
                                       QStringLiteral(".example.test"), k2100, false, true, false}));
    EXPECT_EQ(cookies[1].name, QStringLiteral("session"));
    EXPECT_EQ(cookies[1].expires, -1.0);
    EXPECT_TRUE(cookies[1].session);
    // Work's two cookies do not show up in Home, though both browsers come from the same
    // environment.
    EXPECT_EQ(Names(*homeCookies), QStringList{QStringLiteral("home")});
  }
  // The list is exact: a leftover temporary file or a file for another profile would fail the
  // test.
  EXPECT_EQ(FilesInUserData(), (QStringList{QStringLiteral("EBWebView/Home/Cookies"),
                                            QStringLiteral("EBWebView/Work/Cookies")}));

  // The runtime starts again: the persistent cookies come back, the session ones ended.
  Restart();
  TBrowser work = BrowserIn(QStringLiteral("Work"), false);
  auto workCookies = Manager(work);
  ASSERT_TRUE(workCookies);
  const QList<TReadCookie> cookies = Cookies(*workCookies);
  // Two cookies went in and one comes back, as "session" ended with the first runtime. The ASSERT
  // also guards the index below.
  ASSERT_EQ(cookies.size(), 1);
  EXPECT_EQ(cookies[0], (TReadCookie{QStringLiteral("kept"), QStringLiteral("kept-value"),
                                     QStringLiteral(".example.test"), k2100, false, true, false}));
  // A profile name not used before starts empty instead of picking up Work's file.
  TBrowser other = BrowserIn(QStringLiteral("Other"), false);
  EXPECT_TRUE(Names(*Manager(other)).isEmpty());
}

TEST_F(WebView2ProfileCookies, APrivateProfileKeepsItsCookiesToItselfAndLeavesNoFileBehind) {
  {
    // Both browsers are private and share the name "Work", yet the second must not see what the
    // first adds.
    TBrowser first = BrowserIn(QStringLiteral("Work"), true);
    TBrowser second = BrowserIn(QStringLiteral("Work"), true);
    auto cookies = Manager(first);
    ASSERT_TRUE(cookies);
    Add(*cookies, QStringLiteral("kept"), k2100);
    Add(*cookies, QStringLiteral("session"), -1);
    EXPECT_EQ(Names(*cookies), (QStringList{QStringLiteral("kept"), QStringLiteral("session")}));
    EXPECT_TRUE(Names(*Manager(second)).isEmpty());
    ASSERT_EQ(cookies->DeleteAllCookies(), com::S_OK);
    // Puts a cookie back after DeleteAllCookies, so that ClearBrowsingDataAll has something to
    // remove.
    Add(*cookies, QStringLiteral("again"), k2100);
    auto cleared = com::MakeComObject<TClearBrowsingDataCompleted>();
    ASSERT_EQ(Profile(first)->ClearBrowsingDataAll(cleared.Get()), com::S_OK);
    EXPECT_TRUE(win::RunUntil([&] { return cleared->Calls() == 1; }, kPumpMs));
    EXPECT_TRUE(Names(*cookies).isEmpty());
  }
  // No file at all may remain in the folder, not even an empty cookie file. On failure the message
  // lists the files found.
  EXPECT_TRUE(FilesInUserData().isEmpty()) << FilesInUserData().join(QLatin1Char(' ')).toStdString();
  Restart();
  // The same name without private mode must start empty, which shows that the private cookies did
  // not end up in Work's lasting store.
  TBrowser work = BrowserIn(QStringLiteral("Work"), false);
  EXPECT_TRUE(Names(*Manager(work)).isEmpty());
}

TEST_F(WebView2ProfileCookies, ClearingBrowsingDataOrAnOriginsStorageTakesTheCookiesItNames) {
  TBrowser browser = BrowserIn(QStringLiteral("Work"), false);
  auto cookies = Manager(browser);
  auto profile = Profile(browser);
  ASSERT_TRUE(cookies && profile);
  // Runs one clearing call and waits for its handler. The count must still be 0 when the call
  // returns, since the completion has to come from the loop, and then reach 1.
  const auto clear = [&](const std::function<HRESULT(ICoreWebView2ClearBrowsingDataCompletedHandler*)>& aCall) {
    auto done = com::MakeComObject<TClearBrowsingDataCompleted>();
    ASSERT_EQ(aCall(done.Get()), com::S_OK);
    EXPECT_EQ(done->Calls(), 0) << "completed inside the call";
    EXPECT_TRUE(win::RunUntil([&] { return done->Calls() == 1; }, kPumpMs));
  };
  Add(*cookies, QStringLiteral("a"), k2100);
  // One lasting cookie and one session cookie, so clearing is checked for both sorts.
  Add(*cookies, QStringLiteral("b"), -1);

  // Kinds without cookies, and a time range before they were made, keep them.
  clear([&](auto* aDone) { return profile->ClearBrowsingData(kFileSystems, aDone); });
  // The range is in seconds since 1970: 0 to 1000 ends 16 minutes 40 seconds into that year, long
  // before the cookies were made.
  clear([&](auto* aDone) { return profile->ClearBrowsingDataInTimeRange(kCookies, 0, 1000, aDone); });
  EXPECT_EQ(Names(*cookies), (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
  // Taken in whole seconds after the cookies were added; the minute on either side covers the
  // rounding and the time the calls above took.
  const double now = static_cast<double>(QDateTime::currentSecsSinceEpoch());
  clear([&](auto* aDone) { return profile->ClearBrowsingDataInTimeRange(kCookies, now - 60, now + 60, aDone); });
  EXPECT_TRUE(Names(*cookies).isEmpty());

  Add(*cookies, QStringLiteral("a"), k2100);
  clear([&](auto* aDone) { return profile->ClearBrowsingData(kCookies | kFileSystems, aDone); });
  EXPECT_TRUE(Names(*cookies).isEmpty());

  // Clearing an origin's storage through DevTools takes that origin's cookies only.
  com::TComPtr<ICoreWebView2Cookie> other;
  // Built by hand because Add puts its cookies on .example.test, and this one has to belong to
  // another site.
  ASSERT_EQ(cookies->CreateCookie(Wide(QStringLiteral("other")), Wide(QStringLiteral("1")),
                                  Wide(QStringLiteral("other.test")), Wide(QStringLiteral("/")), other.Put()),
            com::S_OK);
  ASSERT_EQ(other->put_Expires(k2100), com::S_OK);
  ASSERT_EQ(cookies->AddOrUpdateCookie(other.Get()), com::S_OK);
  Add(*cookies, QStringLiteral("a"), k2100);
  // First a storage type other than cookies: the call succeeds and both cookies stay.
  EXPECT_EQ(DevTools(*browser.webView, QStringLiteral("Storage.clearDataForOrigin"),
                     QStringLiteral("{\"origin\": \"https://example.test\", \"storageTypes\": \"local_storage\"}"))
                .error,
            com::S_OK);
  EXPECT_EQ(Names(*cookies), (QStringList{QStringLiteral("a"), QStringLiteral("other")}));
  EXPECT_EQ(DevTools(*browser.webView, QStringLiteral("Storage.clearDataForOrigin"),
                     QStringLiteral("{\"origin\": \"https://example.test\", \"storageTypes\": \"cookies\"}"))
                .error,
            com::S_OK);
  EXPECT_EQ(Names(*cookies), QStringList{QStringLiteral("other")});

  // What was cleared stays cleared when the runtime starts again.
  browser = {};
  // The view, the manager and the profile are released before the restart, so the last check rests
  // on what the new runtime reads.
  cookies.Reset();
  profile.Reset();
  Restart();
  TBrowser again = BrowserIn(QStringLiteral("Work"), false);
  EXPECT_EQ(Names(*Manager(again)), QStringList{QStringLiteral("other")});
}

TEST_F(WebView2ProfileCookies, ACookieFileThatIsNoneOfOursIsLeftAsideAndReplacedAtTheNextChange) {
  // The folder is made here because the file has to be in place before a browser opens the
  // profile.
  const QString folder = QDir(UserData()).filePath(QStringLiteral("EBWebView/Work"));
  ASSERT_TRUE(QDir().mkpath(folder));
  // Three kinds of unusable file: text that is no JSON, JSON whose top is not an object, and a
  // cookie list with an empty name, a bare number and a cookie that expired one second into 1970.
  for (const QByteArray& contents : {QByteArray("not json"), QByteArray("[1, 2]"),
                                     QByteArray("{\"cookies\": [{\"name\": \"\"}, 5, {\"name\": \"x\", "
                                                "\"domain\": \".example.test\", \"path\": \"/\", \"expires\": 1}]}")}) {
    SCOPED_TRACE(contents.toStdString());
    QFile file(QDir(folder).filePath(QStringLiteral("Cookies")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(contents);
    // Closing flushes the contents to disk before the runtime looks for them.
    file.close();
    Restart();
    TBrowser browser = BrowserIn(QStringLiteral("Work"), false);
    auto cookies = Manager(browser);
    ASSERT_TRUE(cookies);
    EXPECT_TRUE(Names(*cookies).isEmpty());
  }
  TBrowser browser = BrowserIn(QStringLiteral("Work"), false);
  // The file still holds the last of the bad contents at this point, and adding a cookie has to
  // replace it.
  Add(*Manager(browser), QStringLiteral("fresh"), k2100);
  browser = {};
  Restart();
  TBrowser again = BrowserIn(QStringLiteral("Work"), false);
  EXPECT_EQ(Names(*Manager(again)), QStringList{QStringLiteral("fresh")});
}

TEST_F(WebView2ProfileCookies, ClearingManyCookiesWritesTheProfilesFileOnce) {
  TBrowser browser = BrowserIn(QStringLiteral("Work"), false);
  auto cookies = Manager(browser);
  auto profile = Profile(browser);
  ASSERT_TRUE(cookies && profile);
  for (const QString& name : {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}) Add(*cookies, name, k2100);
  // A folder where the file was: each write of the file now fails, and is logged.
  const QString file = QDir(UserData()).filePath(QStringLiteral("EBWebView/Work/Cookies"));
  // remove succeeds only when there was a file, so this also shows that the adds had already
  // written it.
  ASSERT_TRUE(QFile::remove(file) && QDir().mkpath(file));
  // Starts after the adds, so the warnings counted below come from the clearing.
  const TLogCapture log;
  auto done = com::MakeComObject<TClearBrowsingDataCompleted>();
  ASSERT_EQ(profile->ClearBrowsingData(kCookies, done.Get()), com::S_OK);
  EXPECT_TRUE(win::RunUntil([&] { return done->Calls() == 1; }, kPumpMs));
  // The cookies are gone from the profile even though its file could not be written.
  EXPECT_TRUE(Names(*cookies).isEmpty());
  // Three cookies went in one clearing; a write per cookie would have logged three warnings
  // instead of one.
  EXPECT_EQ(log.WarningsOf("quill.webview2.runtime", QStringLiteral("cookies:")).size(), 1) << log.Warnings().join('\n').toStdString();
}

}  // namespace
}  // namespace webview2test

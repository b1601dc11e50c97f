// The cookie manager, cookie and cookie list wrappers over the scripted runtime's
// cookie store, with its call log and the store's own answers as the witnesses.
#include "webview2/uWVCoreWebView2Cookie.h"
#include "webview2/uWVCoreWebView2CookieList.h"
#include "webview2/uWVCoreWebView2CookieManager.h"

#include "webview2/WVWrapperBrowsers.h"

namespace {

using webview2test::As;
using webview2test::Runtime;
using namespace webview2;

using TGetCookiesCompleted =
    webview2test::TTestHandler<ICoreWebView2GetCookiesCompletedHandler, HRESULT, ICoreWebView2CookieList*>;

constexpr QLatin1StringView kManagerObject("ICoreWebView2CookieManager");
// Dates here are days held in a double, so seconds convert as kUnixDay + seconds / 86400: 86400
// seconds give 25570.0.
constexpr double kUnixDay = 25569.0;    // 1970-01-01 as days since 1899-12-30
// Giving a cookie this expiry makes it lasting; left alone, a new one reports -1 and counts as a
// session cookie.
constexpr double k2100 = 4102444800.0;  // 2100-01-01 in seconds since 1970

// Gives the tests a manager over the scripted runtime and reads its store back through the
// wrappers. Add checks with ASSERT, which ends Add on a failure but not the test that called it.
class WVCookieWrappers : public webview2test::WVWrapperBrowsers {
 protected:
  // Every runtime object the wrappers took a reference to is gone with the fixture's own.
  void TearDown() override {
    // The browser is a member and would otherwise live until the fixture is destroyed, after
    // TearDown. Emptying it first lets the live-object count below reach 0.
    fBrowser = {};
    WVWrapperBrowsers::TearDown();
    EXPECT_EQ(Runtime().liveObjects(), 0);
  }
  // Makes a new browser at each call and puts it in fBrowser in place of the last, so take one
  // manager per test and keep it. The result is empty when the view does not offer
  // ICoreWebView2_2.
  com::TComPtr<ICoreWebView2CookieManager> Manager() {
    com::TComPtr<ICoreWebView2CookieManager> manager;
    fBrowser = Browser();
    if (const auto view2 = As<ICoreWebView2_2>(fBrowser.webView)) {
      EXPECT_EQ(view2->get_CookieManager(manager.Put()), com::S_OK);
    }
    return manager;
  }
  // The store's cookies sent to aURI (all for an empty one), as the completion hands them.
  static com::TComPtr<ICoreWebView2CookieList> Cookies(TCoreWebView2CookieManager& aManager,
                                                       const QString& aURI = QString()) {
    // Filled from inside the handler, which captures it by reference, so this function has to wait
    // for the completion before it returns.
    com::TComPtr<ICoreWebView2CookieList> list;
    const auto handler = com::MakeComObject<TGetCookiesCompleted>([&](HRESULT aResult, ICoreWebView2CookieList* aList) {
      EXPECT_EQ(aResult, com::S_OK);
      // The list is lent to the handler for the length of the call, so it takes a reference of its
      // own to hand the list on to the caller.
      list = com::TComPtr<ICoreWebView2CookieList>::Retain(aList);
      return com::S_OK;
    });
    EXPECT_TRUE(aManager.GetCookies(aURI, handler.Get()));
    EXPECT_EQ(handler->Calls(), 0) << "the completion comes from the loop";
    EXPECT_TRUE(win::RunUntil([&] { return handler->Calls() > 0; }, webview2test::kPumpMs));
    return list;
  }
  // The names of the store's cookies, walked the way the main module walks them.
  static QStringList Names(TCoreWebView2CookieManager& aManager, const QString& aURI = QString()) {
    const auto list = Cookies(aManager, aURI);
    const TCoreWebView2CookieList cookies(list.Get());
    TCoreWebView2Cookie cookie(nullptr);
    QStringList names;
    for (std::uint32_t index = 0; index < cookies.Count(); ++index) {
      cookie.SetBaseIntf(cookies.GetValueAtIndex(index).Get());
      names << cookie.Name();
    }
    names.sort();
    return names;
  }
  // Adds a lasting cookie.
  static void Add(TCoreWebView2CookieManager& aManager, const QString& aName, const QString& aDomain,
                  const QString& aPath = QStringLiteral("/")) {
    // CreateCookie makes a loose cookie that is not yet in the store. The expiry has to be set
    // before AddOrUpdateCookie, which is what stores it.
    const auto made = aManager.CreateCookie(aName, QStringLiteral("v"), aDomain, aPath);
    ASSERT_TRUE(made);
    TCoreWebView2Cookie(made.Get()).SetExpires(k2100);
    ASSERT_TRUE(aManager.AddOrUpdateCookie(made.Get()));
  }

  webview2test::TBrowser fBrowser;
};

// Follows one cookie from session to lasting. Expires passes seconds through with their fraction,
// while ExpiresDate rounds to the nearest whole second before it converts to days.
TEST_F(WVCookieWrappers, CookieTimesPassThroughAndConvertToWholeUtcSeconds) {
  TCoreWebView2CookieManager manager(Manager().Get());
  ASSERT_TRUE(manager.Initialized());
  const auto made = manager.CreateCookie(QStringLiteral("id"), QStringLiteral("1"), QStringLiteral("example.test"),
                                         QStringLiteral("/"));
  ASSERT_TRUE(made);
  TCoreWebView2Cookie cookie(made.Get());
  EXPECT_EQ(cookie.Expires(), -1.0);
  EXPECT_TRUE(cookie.IsSession());
  EXPECT_EQ(cookie.ExpiresDate(), 0.0) << "a session cookie has no date";

  // Rounds down to 86400 seconds, exactly one day, so the date is 25570.0; the raw value keeps its
  // .4.
  cookie.SetExpires(86400.4);
  EXPECT_EQ(cookie.Expires(), 86400.4);
  EXPECT_EQ(cookie.ExpiresDate(), kUnixDay + 1) << "1970-01-02 00:00:00";
  // Rounds up to 86401 seconds, one day and one second, hence the extra 1.0 / 86400. Truncation
  // would give the same date as before and fail.
  cookie.SetExpires(86400.6);
  EXPECT_EQ(cookie.ExpiresDate(), kUnixDay + 1 + 1.0 / 86400);

  // Drops the two put_Expires calls made above, so the one found next must come from
  // SetExpiresDate.
  Runtime().clearCallLog();
  cookie.SetExpiresDate(kUnixDay + 1);
  EXPECT_EQ(LastArguments(QStringLiteral("ICoreWebView2Cookie"), QStringLiteral("put_Expires")).value(u"value").toDouble(),
            86400.0);
  EXPECT_EQ(cookie.Expires(), 86400.0);
  cookie.SetExpiresDate(kUnixDay + 1.5);  // 1970-01-02 12:00
  EXPECT_EQ(cookie.Expires(), 86400.0 + 43200.0);
}

TEST_F(WVCookieWrappers, ACookieWrapperServesEachCookieOfAListInTurn) {
  TCoreWebView2Cookie cookie(nullptr);
  EXPECT_FALSE(cookie.Initialized());
  EXPECT_TRUE(cookie.Name().isEmpty() && cookie.Value().isEmpty() && cookie.Domain().isEmpty() &&
              cookie.Path().isEmpty());
  EXPECT_FALSE(cookie.IsHttpOnly() || cookie.IsSecure() || cookie.IsSession());
  EXPECT_EQ(cookie.Expires(), 0.0);
  EXPECT_EQ(cookie.ExpiresDate(), 0.0);
  EXPECT_EQ(cookie.SameSite(), 0);
  // Setters return nothing, so the empty call log is the proof that these two writes went nowhere.
  cookie.SetValue(QStringLiteral("x"));
  cookie.SetExpiresDate(kUnixDay);
  EXPECT_TRUE(CallLog().isEmpty());

  TCoreWebView2CookieManager manager(Manager().Get());
  Add(manager, QStringLiteral("a"), QStringLiteral("one.test"));
  Add(manager, QStringLiteral("b"), QStringLiteral("two.test"));
  Add(manager, QStringLiteral("c"), QStringLiteral("three.test"));
  const auto list = Cookies(manager);
  const TCoreWebView2CookieList cookies(list.Get());
  ASSERT_EQ(cookies.Count(), 3u);
  // The baseline is taken while the list is held and before the walk fetches a cookie. A wrapper
  // that kept its old cookie on SetBaseIntf could push the count past live + 1.
  const std::int32_t live = Runtime().liveObjects();
  QStringList seen;
  for (std::uint32_t index = 0; index < cookies.Count(); ++index) {
    cookie.SetBaseIntf(cookies.GetValueAtIndex(index).Get());
    ASSERT_TRUE(cookie.Initialized());
    seen << cookie.Name() + QLatin1Char('@') + cookie.Domain();
  }
  seen.sort();
  EXPECT_EQ(seen, (QStringList{"a@one.test", "b@two.test", "c@three.test"}));
  EXPECT_FALSE(cookies.GetValueAtIndex(3));
  // Each reassignment let go of the cookie before: at most the last one is extra.
  EXPECT_LE(Runtime().liveObjects(), live + 1);
  cookie.SetBaseIntf(nullptr);
  EXPECT_FALSE(cookie.Initialized());
}

// Covers the list and the manager over a null interface: Count gives 0, so index < Count() fails
// at once, and the manager's operations answer false or an empty pointer without a runtime call.
TEST_F(WVCookieWrappers, AListOverNothingIsEmptySoAWalkDoesNothing) {
  const TCoreWebView2CookieList cookies(nullptr);
  EXPECT_FALSE(cookies.Initialized());
  EXPECT_EQ(cookies.Count(), 0u);
  EXPECT_FALSE(cookies.GetValueAtIndex(0));

  TCoreWebView2CookieManager manager(nullptr);
  EXPECT_FALSE(manager.CreateCookie(QStringLiteral("a"), QString(), QStringLiteral("x.test"), QString()));
  EXPECT_FALSE(manager.CopyCookie(nullptr));
  const auto handler = com::MakeComObject<TGetCookiesCompleted>();
  EXPECT_FALSE(manager.GetCookies(QString(), handler.Get()));
  EXPECT_FALSE(manager.AddOrUpdateCookie(nullptr));
  EXPECT_FALSE(manager.DeleteCookie(nullptr));
  EXPECT_FALSE(manager.DeleteCookies(QStringLiteral("a"), QStringLiteral("https://x.test/")));
  EXPECT_FALSE(manager.DeleteCookiesWithDomainAndPath(QStringLiteral("a"), QStringLiteral("x.test"), QString()));
  EXPECT_FALSE(manager.DeleteAllCookies());
  EXPECT_TRUE(CallLog().isEmpty());
}

// Five cookies go in and are taken out by each kind of delete, with what is left read back on the
// way: 4 after DeleteCookie, 3 after DeleteCookies, 2 after the domain and path form, 0 at the
// end.
TEST_F(WVCookieWrappers, EveryManagerOperationReachesTheStore) {
  TCoreWebView2CookieManager manager(Manager().Get());
  ASSERT_TRUE(manager.Initialized());
  Runtime().clearCallLog();
  Add(manager, QStringLiteral("session"), QStringLiteral("example.test"));
  Add(manager, QStringLiteral("theme"), QStringLiteral("example.test"));
  // The /docs path keeps this cookie from requests for the site's root: it is absent for the root
  // address and present for the one ending in /docs/.
  Add(manager, QStringLiteral("lang"), QStringLiteral("example.test"), QStringLiteral("/docs"));
  Add(manager, QStringLiteral("ad"), QStringLiteral("ads.test"));
  Add(manager, QStringLiteral("track"), QStringLiteral("ads.test"));
  EXPECT_EQ(Names(manager), (QStringList{"ad", "lang", "session", "theme", "track"}));
  EXPECT_EQ(Names(manager, QStringLiteral("https://example.test/")), (QStringList{"session", "theme"}));

  // A copy is a cookie of its own: changing it leaves the stored one until it is added.
  const auto list = Cookies(manager, QStringLiteral("https://ads.test/"));
  const auto first = TCoreWebView2CookieList(list.Get()).GetValueAtIndex(0);
  ASSERT_TRUE(first);
  const auto copy = manager.CopyCookie(first.Get());
  ASSERT_TRUE(copy);
  EXPECT_NE(copy.Get(), first.Get());
  TCoreWebView2Cookie copied(copy.Get());
  EXPECT_EQ(copied.Name(), TCoreWebView2Cookie(first.Get()).Name());
  copied.SetValue(QStringLiteral("changed"));
  // The store matches a cookie by name, domain and path. The copy shares all three with the stored
  // one, so adding it replaces that one and the count stays 5.
  EXPECT_TRUE(manager.AddOrUpdateCookie(copy.Get()));
  EXPECT_EQ(Names(manager).size(), 5) << "updated in place";

  EXPECT_TRUE(manager.DeleteCookie(copy.Get()));
  EXPECT_EQ(Names(manager, QStringLiteral("https://ads.test/")).size(), 1);
  EXPECT_TRUE(manager.DeleteCookies(QStringLiteral("theme"), QStringLiteral("https://example.test/")));
  EXPECT_EQ(Names(manager, QStringLiteral("https://example.test/docs/")), (QStringList{"lang", "session"}));
  EXPECT_TRUE(manager.DeleteCookiesWithDomainAndPath(QStringLiteral("lang"), QStringLiteral("example.test"),
                                                     QStringLiteral("/docs")));
  EXPECT_EQ(Names(manager, QStringLiteral("https://example.test/docs/")), (QStringList{"session"}));
  EXPECT_TRUE(manager.DeleteAllCookies());
  EXPECT_TRUE(Names(manager).isEmpty());
  const QStringList calls = Calls(kManagerObject);
  for (const char* member : {"CreateCookie", "AddOrUpdateCookie", "GetCookies", "DeleteCookie", "DeleteCookies",
                             "DeleteCookiesWithDomainAndPath", "DeleteAllCookies"})
    EXPECT_TRUE(calls.contains(QLatin1String(member))) << member;
  EXPECT_EQ(LastArguments(kManagerObject, QStringLiteral("DeleteCookiesWithDomainAndPath")).value(u"path").toString(),
            QStringLiteral("/docs"));
  // A failed runtime call answers false.
  EXPECT_FALSE(manager.DeleteCookies(QString(), QStringLiteral("https://example.test/")));
  // CreateCookie has no bool to answer with, so the runtime's refusal comes back as an empty
  // pointer.
  EXPECT_FALSE(manager.CreateCookie(QString(), QString(), QStringLiteral("example.test"), QString()));
}

}  // namespace

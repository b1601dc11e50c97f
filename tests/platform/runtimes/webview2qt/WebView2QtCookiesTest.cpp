// The cookie manager of the program's copy is the engine's store of the profile: what
// nginx sets shows in it, what the manager sets or deletes is what the next request
// sends, and a private browser's cookies never reach the normal profile's manager.
#include "WebView2QtFixture.h"

#include "platform/runtimes/webview2/WebView2TestObjects.h"

namespace webview2qt {
namespace {

using webview2test::Wide;

}  // namespace

TEST_F(WebView2QtTest, TheCookieManagerReadsAndWritesTheProfilesEngineStore) {
  const TQtBrowser browser = Browser(QStringLiteral("Jar"));
  ASSERT_TRUE(browser.webView);
  ASSERT_EQ(browser.webView->Navigate(Wide(Url("/set-cookie"))), com::S_OK);
  ASSERT_TRUE(AwaitCompleted(browser, 1));
  EXPECT_TRUE(Until([&] { return Cookies(browser, Url("/")).contains("fetched=1"); }))
      << Cookies(browser).join(' ').toStdString();

  com::TComPtr<ICoreWebView2CookieManager> manager;
  ASSERT_EQ(browser.webView.As<ICoreWebView2_2>()->get_CookieManager(manager.Put()), com::S_OK);
  com::TComPtr<ICoreWebView2Cookie> made;
  ASSERT_EQ(manager->CreateCookie(Wide("made"), Wide("2"), Wide("127.0.0.1"), Wide("/"), made.Put()), com::S_OK);
  ASSERT_EQ(manager->AddOrUpdateCookie(made.Get()), com::S_OK);
  ASSERT_EQ(manager->DeleteCookies(Wide("fetched"), Wide(Url("/"))), com::S_OK);
  EXPECT_EQ(Cookies(browser, Url("/")), QStringList{"made=2"});
  // The engine's store took both changes (on its own pipe, so a load may still go
  // ahead of them): the next requests send the made cookie alone.
  QString sent;
  for (int load = 1; load <= 5 && sent != "\"cookie=made=2\""; ++load) {
    ASSERT_EQ(browser.webView->Navigate(Wide(Url(QStringLiteral("/cookie?%1").arg(load)))), com::S_OK);
    ASSERT_TRUE(AwaitCompleted(browser, 1 + load));
    sent = Script(browser, "document.body.innerText.trim()");
  }
  EXPECT_EQ(sent, "\"cookie=made=2\"");

  // Another browser of the profile reads the same store.
  const TQtBrowser other = Browser(QStringLiteral("Jar"));
  ASSERT_TRUE(other.webView);
  EXPECT_TRUE(Until([&] { return Cookies(other) == QStringList{"made=2"}; })) << Cookies(other).join(' ').toStdString();
  ASSERT_EQ(manager->DeleteAllCookies(), com::S_OK);
  EXPECT_TRUE(Until([&] { return Cookies(other).isEmpty(); }));
}

}  // namespace webview2qt

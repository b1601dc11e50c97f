// A reload past the cache on the web engine: the page-reading script the browser
// component runs for it, and what nginx is asked for then.
#include "WebView2QtFixture.h"

#include "platform/runtimes/webview2/WebView2TestObjects.h"

namespace webview2qt {
namespace {

using webview2test::Wide;

TEST_F(WebView2QtTest, AReloadPastTheCacheAsksTheServerAfreshForThePage) {
  const TQtBrowser browser = Browser();
  ASSERT_TRUE(browser.webView);
  ASSERT_EQ(browser.webView->Navigate(Wide(Url("/one.html"))), com::S_OK);
  ASSERT_TRUE(AwaitCompleted(browser, 1));
  const qsizetype before = fServer->CacheControlHeaders(QStringLiteral("/one.html")).size();
  (void)Script(browser, QStringLiteral("location.reload(true);"));
  ASSERT_TRUE(AwaitCompleted(browser, 2));
  ASSERT_TRUE(fServer->AwaitAccessLog(
      [&](const QStringList&) { return fServer->CacheControlHeaders(QStringLiteral("/one.html")).size() > before; }));
  EXPECT_EQ(fServer->CacheControlHeaders(QStringLiteral("/one.html")).last(), QStringLiteral("no-cache"))
      << "a cached copy would only be revalidated";
}

}  // namespace
}  // namespace webview2qt

// A page's new window answered inside the owner's handler, with no deferral: the page
// the engine opened for it is named or let go while the engine is still opening it,
// which the engine survives only when the page waits for its own load's end.
#include "WebView2QtFixture.h"

#include "platform/runtimes/webview2/WebView2TestObjects.h"

namespace webview2qt {
namespace {

using webview2test::Wide;
using THandler = webview2test::TViewEventHandler<ICoreWebView2NewWindowRequestedEventHandler,
                                                 ICoreWebView2NewWindowRequestedEventArgs>;

// The opener's owner names aPopup for each new window inside its handler, with no
// deferral; aAsked counts the requests. The handler is the opener's while it is kept.
auto NameWindowsAtOnce(const TQtBrowser& aOpener, const TQtBrowser& aPopup, int& aAsked) {
  auto handler = com::MakeComObject<THandler>(
      [&aPopup, &aAsked](ICoreWebView2*, ICoreWebView2NewWindowRequestedEventArgs* aArgs) {
        ++aAsked;
        return aArgs->put_NewWindow(aPopup.webView.Get());
      });
  EventRegistrationToken token{};
  EXPECT_EQ(aOpener.webView->add_NewWindowRequested(handler.Get(), &token), com::S_OK);
  return handler;
}

}  // namespace

TEST_F(WebView2QtTest, AWindowNamedAtOnceShowsItsPage) {
  // The owner's browser for the window is there before the page asks (the user's click
  // goes to the browser made last).
  const TQtBrowser popup = Browser();
  const TQtBrowser opener = Browser();
  ASSERT_TRUE(opener.webView && popup.webView);
  int asked = 0;
  const auto handler = NameWindowsAtOnce(opener, popup, asked);
  ASSERT_EQ(opener.webView->Navigate(Wide(Url("/opener.html"))), com::S_OK);
  ASSERT_TRUE(AwaitCompleted(opener, 1));
  ASSERT_TRUE(ClickUntil(100, 100, [&] { return asked > 0; }));
  ASSERT_EQ(asked, 1);
  ASSERT_TRUE(AwaitCompleted(popup, 1)) << popup.Events().join(' ').toStdString();
  EXPECT_TRUE(popup.Of("NavigationCompleted").value(0).success);
  EXPECT_TRUE(Until([&] { return popup.Source() == Url("/two.html") && popup.Title() == "two"; }))
      << popup.Source().toStdString();
  EXPECT_EQ(Script(popup, "window.opener !== null"), "true");
}

// The owner closes the opener and lets its window go: the engine's own load of the
// window's page is still under way, and the page goes only once it ended.
TEST_F(WebView2QtTest, AWindowLetGoAsItsOpenerClosesLeavesTheEngineBrowsing) {
  const TQtBrowser opener = Browser();
  ASSERT_TRUE(opener.webView);
  int asked = 0;
  auto handler = com::MakeComObject<THandler>([&](ICoreWebView2*, ICoreWebView2NewWindowRequestedEventArgs* aArgs) {
    ++asked;
    EXPECT_EQ(opener.controller->Close(), com::S_OK);
    return aArgs->put_Handled(1);
  });
  EventRegistrationToken token{};
  ASSERT_EQ(opener.webView->add_NewWindowRequested(handler.Get(), &token), com::S_OK);
  ASSERT_EQ(opener.webView->Navigate(Wide(Url("/opener-timer.html"))), com::S_OK);
  ASSERT_TRUE(Until([&] { return asked == 1; }));
  const TQtBrowser after = Browser();
  ASSERT_TRUE(after.webView);
  ASSERT_EQ(after.webView->Navigate(Wide(Url("/one.html?after-dropped"))), com::S_OK);
  ASSERT_TRUE(AwaitCompleted(after, 1));
  EXPECT_EQ(after.Title(), "one");
  ASSERT_TRUE(
      fServer->AwaitAccessLog([](const QStringList& aLines) { return aLines.join('\n').contains("after-dropped"); }));
  EXPECT_FALSE(fServer->AccessLogLines().join('\n').contains("from-timer"));
}

// A window the engine opens at no address of the network (none, about:blank with a
// fragment, about:srcdoc) is named at once and shows its page all the same.
TEST_F(WebView2QtTest, AWindowOpenedAtNoAddressShowsInTheBrowserNamed) {
  for (const char* query : {"", "about%3Ablank%23x", "about%3Asrcdoc"}) {
    SCOPED_TRACE(query);
    const TQtBrowser popup = Browser();
    const TQtBrowser opener = Browser();
    ASSERT_TRUE(opener.webView && popup.webView);
    int asked = 0;
    const auto handler = NameWindowsAtOnce(opener, popup, asked);
    ASSERT_EQ(opener.webView->Navigate(Wide(Url("/opener-named.html?") + query)), com::S_OK);
    ASSERT_TRUE(Until([&] { return asked == 1; }));
    // The browser shows the window's own page once it has it: the one its opener named.
    EXPECT_TRUE(Until([&] { return Script(popup, "window.name") == "\"named\""; }))
        << popup.Events().join(' ').toStdString();
    EXPECT_EQ(Script(popup, "window.opener !== null"), "true");
  }
}

}  // namespace webview2qt

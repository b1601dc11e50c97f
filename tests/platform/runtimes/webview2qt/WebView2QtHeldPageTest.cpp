// A page's new window answered inside the owner's handler, with no deferral: the page
// the engine opened for it is named or let go while the engine is still opening it,
// which the engine survives only when the page waits for its own load's end.
#include "WebView2QtFixture.h"

#include "platform/runtimes/qtwebengine/shared/uQtEngineShared.h"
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

// The owner closes the opener and lets its window go: the engine may still be opening
// the window's page (its own load of an address, or a script's address that starts
// none), and the page goes only once the engine is done.
TEST_F(WebView2QtTest, AWindowLetGoAsItsOpenerClosesLeavesTheEngineBrowsing) {
  struct TCase {
    const char* opening;
    const char* after;  // what the next page's address holds
  };
  for (const TCase& each : {TCase{"/opener-timer.html", "after-dropped"},
                            TCase{"/opener-named.html?javascript%3A0", "after-script-dropped"}}) {
    SCOPED_TRACE(each.opening);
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
    ASSERT_EQ(opener.webView->Navigate(Wide(Url(each.opening))), com::S_OK);
    ASSERT_TRUE(Until([&] { return asked == 1; }));
    const TQtBrowser after = Browser();
    ASSERT_TRUE(after.webView);
    ASSERT_EQ(after.webView->Navigate(Wide(Url("/one.html?") + each.after)), com::S_OK);
    ASSERT_TRUE(AwaitCompleted(after, 1));
    EXPECT_EQ(after.Title(), "one");
    ASSERT_TRUE(fServer->AwaitAccessLog([&](const QStringList& aLines) { return aLines.join('\n').contains(each.after); }));
    EXPECT_FALSE(fServer->AccessLogLines().join('\n').contains("from-timer"));
    EXPECT_TRUE(Until([] { return qtengine::HeldPages() == 0; })) << qtengine::HeldPages();
  }
}

// A window the engine opens at no address of the network (none, about:blank with a
// fragment, about:srcdoc, a script's address) is named at once and shows its page all
// the same; no page is left held.
TEST_F(WebView2QtTest, AWindowOpenedAtNoAddressShowsInTheBrowserNamed) {
  for (const char* query : {"", "about%3Ablank%23x", "about%3Asrcdoc", "javascript%3A0"}) {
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
    EXPECT_TRUE(Until([] { return qtengine::HeldPages() == 0; })) << qtengine::HeldPages();
  }
}

}  // namespace webview2qt

// An element of a page on the web engine entering full screen at the user's click
// and leaving it by script: the owner hears each change and reads the new state.
#include "WebView2QtFixture.h"

#include "platform/runtimes/webview2/WebView2TestObjects.h"
#include "support/EngineTestPages.h"

namespace webview2qt {
namespace {

using webview2test::Wide;

TEST_F(WebView2QtTest, AnElementEntersFullScreenAtTheUsersClickAndLeavesItByScript) {
  // The engine lets an element take the screen only from the user's gesture.
  ASSERT_TRUE(WriteEngineTestFile(fServer->DocumentRoot() + "/full.html",
                                  "<!DOCTYPE html><title>Full</title><body style=\"margin:0;height:500px\">"
                                  "<script>document.onclick = function () {"
                                  " document.documentElement.requestFullscreen(); };</script></body>"));
  const TQtBrowser browser = Browser();
  ASSERT_TRUE(browser.webView);
  QList<bool> seen;  // the state each change left, as the handler read it
  using THandler = webview2test::TViewEventHandler<ICoreWebView2ContainsFullScreenElementChangedEventHandler, IUnknown>;
  auto handler = com::MakeComObject<THandler>([&](ICoreWebView2* aSender, IUnknown*) {
    BOOL contains = 0;
    EXPECT_EQ(aSender->get_ContainsFullScreenElement(&contains), com::S_OK);
    seen.append(contains != 0);
    return com::S_OK;
  });
  EventRegistrationToken token{};
  ASSERT_EQ(browser.webView->add_ContainsFullScreenElementChanged(handler.Get(), &token), com::S_OK);
  ASSERT_EQ(browser.webView->Navigate(Wide(Url("/full.html"))), com::S_OK);
  ASSERT_TRUE(AwaitCompleted(browser, 1));
  EXPECT_EQ(Script(browser, "document.documentElement.requestFullscreen()"
                            ".catch(function () { document.title = 'refused'; }); 1"),
            "1");
  ASSERT_TRUE(Until([&] { return browser.Title() == "refused"; })) << "a script of its own is no gesture";
  EXPECT_TRUE(seen.isEmpty());

  ASSERT_TRUE(ClickUntil(100, 100, [&] { return !seen.isEmpty(); }));
  ASSERT_EQ(seen, QList<bool>{true});
  EXPECT_EQ(Script(browser, "document.fullscreenElement === document.documentElement"), "true");

  (void)Script(browser, "document.exitFullscreen(); 1");
  ASSERT_TRUE(Until([&] { return seen.size() == 2; }));
  EXPECT_EQ(seen, (QList<bool>{true, false}));
  BOOL contains = 1;
  EXPECT_EQ(browser.webView->get_ContainsFullScreenElement(&contains), com::S_OK);
  EXPECT_FALSE(contains);
  EXPECT_EQ(browser.webView->remove_ContainsFullScreenElementChanged(token), com::S_OK);
}

}  // namespace
}  // namespace webview2qt

// What a real page asks of the user: the owner hears of each question, then the
// runtime asks itself. nginx's /auth/ files want the login quill/secret.
#include "WebView2QtFixture.h"

#include "platform/runtimes/webview2/WebView2TestObjects.h"
#include "support/LoginDialogAnswers.h"
#include "support/ShownTopLevel.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>

namespace webview2qt {
namespace {

using webview2test::TViewEventHandler;
using webview2test::Wide;

// Counts the raises of one of the view's question events.
template <typename Handler, typename Args, typename View>
std::shared_ptr<int> CountRaises(View* aView, HRESULT (View::*aAdd)(Handler*, EventRegistrationToken*)) {
  // The handler's lambda holds its own copy of this pointer, so a raise that comes after the test
  // has let go of its copy still writes to a live count.
  auto count = std::make_shared<int>(0);
  // The arguments are left untouched: the owner hears of the question without answering it, so
  // what the test sees next is the runtime's own answer.
  auto handler = com::MakeComObject<TViewEventHandler<Handler, Args>>([count](ICoreWebView2*, Args*) {
    ++*count;
    return com::S_OK;
  });
  EventRegistrationToken token{};
  // The member pointer lets one helper register on ICoreWebView2 and on the later interfaces that
  // add events. A failure is an EXPECT because gtest's ASSERT macros need a function that returns
  // void.
  EXPECT_EQ((aView->*aAdd)(handler.Get(), &token), com::S_OK);
  return count;
}

// The event count and the dialog count both end at 1, which shows that a handler that just listens
// does not take the question away from the user.
TEST_F(WebView2QtTest, ALoginIsAskedInTheRuntimesDialog) {
  const TQtBrowser browser = Browser();
  ASSERT_TRUE(browser.webView);
  const auto tenth = browser.webView.As<ICoreWebView2_10>();
  ASSERT_TRUE(tenth);
  const auto raised =
      CountRaises<ICoreWebView2BasicAuthenticationRequestedEventHandler, ICoreWebView2BasicAuthenticationRequestedEventArgs>(
          tenth.Get(), &ICoreWebView2_10::add_BasicAuthenticationRequested);
  // The answerer has to exist before Navigate, since the dialog comes up while AwaitCompleted is
  // still waiting for the load. The list gives the answer to each dialog in turn.
  const TLoginDialogAnswers answerer(QStringLiteral("quill"), {QStringLiteral("secret")});
  ASSERT_EQ(browser.webView->Navigate(Wide(Url("/auth/one.html"))), com::S_OK);
  ASSERT_TRUE(AwaitCompleted(browser, 1));
  EXPECT_EQ(answerer.Answered(), 1);
  EXPECT_TRUE(answerer.PasswordsHidden());
  EXPECT_EQ(*raised, 1);
  const TSeen completed = browser.Of("NavigationCompleted").value(0);
  EXPECT_TRUE(completed.success);
  EXPECT_EQ(completed.httpStatus, 200);
  EXPECT_EQ(browser.Title(), "one");
}

// An answer of nullopt cancels the dialog. The navigation still completes, so AwaitCompleted
// returns, but it carries the server's 401 and no success.
TEST_F(WebView2QtTest, ACancelledLoginLeavesThePageUnauthorised) {
  const TQtBrowser browser = Browser({}, true);  // no login the engine remembers
  ASSERT_TRUE(browser.webView);
  const TLoginDialogAnswers answerer(QStringLiteral("quill"), {std::nullopt});
  ASSERT_EQ(browser.webView->Navigate(Wide(Url("/auth/two.html"))), com::S_OK);
  ASSERT_TRUE(AwaitCompleted(browser, 1));
  EXPECT_EQ(answerer.Answered(), 1);
  const TSeen completed = browser.Of("NavigationCompleted").value(0);
  EXPECT_FALSE(completed.success);
  EXPECT_EQ(completed.httpStatus, 401);
}

// The same confirm() is asked in both modes. With the default dialogs on, a message box answers it
// and the event count stays 0; with them off, no further box is answered and the event is raised
// instead.
TEST_F(WebView2QtTest, ScriptDialogsAreTheEnginesOwnUnlessTheOwnerTurnsThemOff) {
  const TQtBrowser browser = Browser();
  ASSERT_TRUE(browser.webView);
  const auto raised = CountRaises<ICoreWebView2ScriptDialogOpeningEventHandler, ICoreWebView2ScriptDialogOpeningEventArgs>(
      browser.webView.Get(), &ICoreWebView2::add_ScriptDialogOpening);
  ASSERT_EQ(browser.webView->Navigate(Wide(Url("/one.html"))), com::S_OK);
  ASSERT_TRUE(AwaitCompleted(browser, 1));
  QString shownText;
  // confirm() holds the page's script until its box is closed, so the click must come from this
  // answerer while Script is still waiting for the result.
  TShownAnswerer<QMessageBox> answerer([&](QMessageBox& aBox) {
    QAbstractButton* ok = aBox.button(QMessageBox::Ok);
    if (!ok) return false;
    shownText = aBox.text();
    ok->click();
    return true;
  });
  EXPECT_EQ(Script(browser, "confirm('Go on?')"), "true");
  EXPECT_EQ(answerer.Answered(), 1);
  EXPECT_TRUE(shownText.contains("Go on?")) << shownText.toStdString();
  EXPECT_EQ(*raised, 0);

  com::TComPtr<ICoreWebView2Settings> settings;
  ASSERT_EQ(browser.webView->get_Settings(settings.Put()), com::S_OK);
  ASSERT_EQ(settings->put_AreDefaultScriptDialogsEnabled(0), com::S_OK);
  // As the other settings, it holds from the next document on.
  ASSERT_EQ(browser.webView->Navigate(Wide(Url("/two.html"))), com::S_OK);
  ASSERT_TRUE(AwaitCompleted(browser, 2));
  // The handler accepts nothing, so both dialogs end as if dismissed: confirm gives false, and
  // prompt gives null rather than its default 'x'.
  EXPECT_EQ(Script(browser, "confirm('Go on?')"), "false");
  EXPECT_EQ(Script(browser, "prompt('Name?', 'x')"), "null");
  EXPECT_EQ(answerer.Answered(), 1);
  // One raise for confirm and one for prompt, while the box count above stays at the 1 of the
  // first half.
  EXPECT_EQ(*raised, 2);
}

// A permission other than capture is refused without a question; the owner hears of it.
TEST_F(WebView2QtTest, APermissionRequestReachesTheOwnerAndTheRuntimesAnswer) {
  const TQtBrowser browser = Browser();
  ASSERT_TRUE(browser.webView);
  const auto raised = CountRaises<ICoreWebView2PermissionRequestedEventHandler, ICoreWebView2PermissionRequestedEventArgs>(
      browser.webView.Get(), &ICoreWebView2::add_PermissionRequested);
  ASSERT_EQ(browser.webView->Navigate(Wide(Url("/one.html"))), com::S_OK);
  ASSERT_TRUE(AwaitCompleted(browser, 1));
  // The permission comes back through a promise, so the script leaves it in the title for the test
  // to poll. The trailing 1 gives the script a plain result at once.
  EXPECT_EQ(Script(browser, "Notification.requestPermission().then(function (p) { document.title = p; }); 1"), "1");
  EXPECT_TRUE(Until([&] { return browser.Title() == "denied"; })) << browser.Title().toStdString();
  EXPECT_EQ(*raised, 1);
}

}  // namespace
}  // namespace webview2qt

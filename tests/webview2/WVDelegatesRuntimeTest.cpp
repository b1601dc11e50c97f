// The delegates handed to the scripted runtime as the binding's owners hand them: the
// runtime calls them from the loop, keeps only what it accepted, and a completion
// that arrives after its owner went calls nothing.
#include "webview2/uWVCoreWebView2Delegates.h"

#include "platform/runtimes/webview2/WebView2Browsers.h"
#include "webview2/WVRecordingEvents.h"

namespace webview2test {
namespace {

class WVDelegatesRuntime : public WebView2Browsers {
 protected:
  TCallRecord fRecord;
  TRecordingBrowserEvents fBrowserEvents{fRecord};
  TRecordingLoaderEvents fLoaderEvents{fRecord};
};

QString Address(const void* aObject) { return QStringLiteral("@%1").arg(reinterpret_cast<quintptr>(aObject), 0, 16); }

// The runtime completes environment creation through the delegate of whichever owner
// made it, never the other.
TEST_F(WVDelegatesRuntime, EnvironmentCompletionReachesOnlyItsOwner) {
  const QString data = fFolder.filePath(QStringLiteral("data"));
  for (const bool byLoader : {true, false}) {
    SCOPED_TRACE(byLoader ? "loader" : "browser");
    fRecord.calls.clear();
    auto delegate = byLoader ? com::MakeComObject<TCoreWebView2EnvironmentCompletedHandler>(
                                   static_cast<IWVLoaderEvents*>(&fLoaderEvents))
                             : com::MakeComObject<TCoreWebView2EnvironmentCompletedHandler>(
                                   static_cast<IWVBrowserEvents*>(&fBrowserEvents));
    ASSERT_EQ(Runtime().createWithOptions(nullptr, Wide(data), nullptr, delegate.Get()), com::S_OK);
    ASSERT_TRUE(win::RunUntil([&] { return !fRecord.calls.isEmpty(); }, kPumpMs));
    ASSERT_EQ(fRecord.calls.size(), 1);
    const QString owner = byLoader ? QStringLiteral("loader") : QStringLiteral("browser");
    EXPECT_TRUE(fRecord.calls[0].startsWith(owner + QStringLiteral(".HandleEnvironmentCompleted(0x00000000, @")))
        << fRecord.calls[0].toStdString();
  }
}

// Got and lost focus delegates are one runtime interface; a focus gain reaches only
// the got-focus callback, with the controller as sender.
TEST_F(WVDelegatesRuntime, FocusGainReachesOnlyGotFocus) {
  const TBrowser browser = Browser();
  ASSERT_TRUE(browser.controller);
  auto got = com::MakeComObject<TCoreWebView2GotFocusEventHandler>(&fBrowserEvents);
  auto lost = com::MakeComObject<TCoreWebView2LostFocusEventHandler>(&fBrowserEvents);
  EventRegistrationToken gotToken{};
  EventRegistrationToken lostToken{};
  ASSERT_EQ(browser.controller->add_GotFocus(got.Get(), &gotToken), com::S_OK);
  ASSERT_EQ(browser.controller->add_LostFocus(lost.Get(), &lostToken), com::S_OK);
  ASSERT_EQ(browser.controller->MoveFocus(COREWEBVIEW2_MOVE_FOCUS_REASON_PROGRAMMATIC), com::S_OK);
  ASSERT_TRUE(win::RunUntil([&] { return !fRecord.calls.isEmpty(); }, kPumpMs));
  (void)win::ProcessMessages();
  EXPECT_EQ(fRecord.calls, QStringList{QStringLiteral("browser.HandleGotFocus(%1, @0)")
                                           .arg(Address(browser.controller.Get()))});
  EXPECT_EQ(browser.controller->remove_GotFocus(gotToken), com::S_OK);
  EXPECT_EQ(browser.controller->remove_LostFocus(lostToken), com::S_OK);
  EXPECT_EQ(browser.controller->Close(), com::S_OK);
}

// A registration the runtime refuses leaves the creator's reference the only one, so
// the creator's release frees the delegate before the registering call returns; an
// accepted one is held by the runtime until the registration goes.
TEST_F(WVDelegatesRuntime, RefusedRegistrationLeavesOnlyTheCreatorsReference) {
  const TBrowser browser = Browser();
  ASSERT_TRUE(browser.controller);
  auto accepted = com::MakeComObject<TCoreWebView2ZoomFactorChangedEventHandler>(&fBrowserEvents);
  EventRegistrationToken token{};
  ASSERT_EQ(browser.controller->add_ZoomFactorChanged(accepted.Get(), &token), com::S_OK);
  EXPECT_EQ(accepted->References(), 2u);
  EXPECT_EQ(browser.controller->remove_ZoomFactorChanged(token), com::S_OK);
  EXPECT_EQ(accepted->References(), 1u);

  auto noToken = com::MakeComObject<TCoreWebView2ZoomFactorChangedEventHandler>(&fBrowserEvents);
  EXPECT_NE(browser.controller->add_ZoomFactorChanged(noToken.Get(), nullptr), com::S_OK);
  EXPECT_EQ(noToken->References(), 1u);
  ASSERT_EQ(browser.controller->Close(), com::S_OK);
  auto closed = com::MakeComObject<TCoreWebView2GotFocusEventHandler>(&fBrowserEvents);
  EXPECT_NE(browser.controller->add_GotFocus(closed.Get(), &token), com::S_OK);
  EXPECT_EQ(closed->References(), 1u);
  EXPECT_TRUE(fRecord.calls.isEmpty());
}

// The owner goes while its controller's creation is pending: its list detaches the
// delegate, and the late completion answers E_FAIL and calls nothing.
TEST_F(WVDelegatesRuntime, LateCompletionAfterOwnerWentCallsNothing) {
  auto environment = Environment();
  ASSERT_TRUE(environment);
  auto delegate = com::MakeComObject<TCoreWebView2CreateCoreWebView2ControllerCompletedHandler>(&fBrowserEvents);
  {
    TWVDelegateList outstanding;
    ASSERT_EQ(environment->CreateCoreWebView2Controller(Parent(), delegate.Get()), com::S_OK);
    outstanding.Add(*delegate);
    EXPECT_EQ(outstanding.Outstanding(), 1);
  }
  EXPECT_FALSE(delegate->Attached());
  // The runtime lets go of its handler once it has called it.
  ASSERT_TRUE(win::RunUntil([&] { return delegate->References() == 1; }, kPumpMs));
  EXPECT_TRUE(fRecord.calls.isEmpty()) << fRecord.calls.join(QLatin1Char('\n')).toStdString();
  EXPECT_EQ(delegate->Invoke(com::S_OK, nullptr), com::E_FAIL);
}

// While the owner lives the completion arrives, and the list forgets the delegate the
// runtime let go.
TEST_F(WVDelegatesRuntime, CompletionWhileOwnerLivesAndListForgetsIt) {
  auto environment = Environment();
  ASSERT_TRUE(environment);
  TWVDelegateList outstanding;
  {
    auto delegate = com::MakeComObject<TCoreWebView2CreateCoreWebView2ControllerCompletedHandler>(&fBrowserEvents);
    ASSERT_EQ(environment->CreateCoreWebView2Controller(Parent(), delegate.Get()), com::S_OK);
    outstanding.Add(*delegate);
  }
  EXPECT_EQ(outstanding.Outstanding(), 1);
  ASSERT_TRUE(win::RunUntil([&] { return !fRecord.calls.isEmpty(); }, kPumpMs));
  ASSERT_TRUE(win::RunUntil([&] { return outstanding.Outstanding() == 0; }, kPumpMs));
  ASSERT_EQ(fRecord.calls.size(), 1);
  EXPECT_TRUE(fRecord.calls[0].startsWith(QStringLiteral("browser.HandleControllerCompleted(0x00000000, @")));
}

}  // namespace
}  // namespace webview2test

// The event-argument and deferral wrappers over the scripted runtime's own arguments,
// with its call log and answer state as the witnesses.
#include "webview2/uWVCoreWebView2Args.h"
#include "webview2/uWVCoreWebView2Deferral.h"
#include "webview2/uWVCoreWebView2WindowFeatures.h"

#include "platform/runtimes/webview2/WebView2EventArgs.h"
#include "webview2/WVWrapperBrowsers.h"

#include <climits>

namespace {

using webview2::TVersionedKind;
using webview2test::As;
using webview2test::MakeEventArgs;
using webview2test::Runtime;
using namespace webview2;

using TStartingHandler = webview2test::TViewEventHandler<ICoreWebView2NavigationStartingEventHandler,
                                                         ICoreWebView2NavigationStartingEventArgs>;
using TCompletedHandler = webview2test::TViewEventHandler<ICoreWebView2NavigationCompletedEventHandler,
                                                          ICoreWebView2NavigationCompletedEventArgs>;

// What the wrappers read in the navigation handlers.
struct TStartSeen {
  QString uri;
  bool userInitiated = false;
  bool redirected = false;
  // Shared by all starts of one navigation, redirects included, and by its end.
  std::uint64_t navigationId = 0;
  // Tells whether a headers object was handed out, not what it holds.
  bool headers = false;
};
// Both codes default to -1 so that a 0 in a test was really read from the wrapper and is not left
// over from here.
struct TEndSeen {
  bool success = false;
  TWVWebErrorStatus status = -1;
  std::int32_t httpStatus = -1;
  std::uint64_t navigationId = 0;
};

class WVEventArgsWrappers : public webview2test::WVWrapperBrowsers {
 protected:
  // Every runtime object the wrappers took a reference to is gone with the fixture's own.
  void TearDown() override {
    // As members these handlers would otherwise last until the fixture is destroyed, which is
    // after the count below.
    fStarting.Reset(); fCompleted.Reset();
    WVWrapperBrowsers::TearDown();
    // Counted last, because the base teardown has to release the fixture's own objects first.
    EXPECT_EQ(Runtime().liveObjects(), 0);
  }
  void SetUp() override {
    WVWrapperBrowsers::SetUp();
    // "/old" answers 301 and leads to "/moved", which names no status of its own; a navigation
    // through both ends with 200.
    ServePages(QJsonArray{
        QJsonObject{{"url", "https://example.test/"}, {"title", "Example"}, {"status", 200}},
        QJsonObject{{"url", "https://example.test/old"}, {"redirect", "https://example.test/moved"}, {"status", 301}},
        QJsonObject{{"url", "https://example.test/moved"}, {"title", "Moved here"}},
    });
  }

  // Watches aBrowser's navigations through the wrappers; aCancel cancels each start.
  void Watch(const webview2test::TBrowser& aBrowser, bool aCancel) {
    // aCancel is captured by value because the handler runs long after Watch has returned.
    fStarting = com::MakeComObject<TStartingHandler>([this, aCancel](ICoreWebView2*,
                                                                     ICoreWebView2NavigationStartingEventArgs* aArgs) {
      // Made anew for each event and gone when the handler returns, so no wrapper holds on to the
      // arguments after their event.
      TCoreWebView2NavigationStartingEventArgs args(aArgs);
      EXPECT_TRUE(args.Initialized());
      EXPECT_EQ(args.BaseIntf(), aArgs);
      // The values are listed in the order of TStartSeen's fields, so the two have to be changed
      // together.
      starts.push_back({args.URI(), args.IsUserInitiated(), args.IsRedirected(), args.NavigationID(),
                        static_cast<bool>(args.RequestHeaders())});
      // Each start, a redirected one too, begins uncancelled; the second check reads the flag back
      // after it may have been set.
      EXPECT_FALSE(args.Cancel());
      if (aCancel) args.SetCancel(true);
      EXPECT_EQ(args.Cancel(), aCancel);
      return com::S_OK;
    });
    fCompleted = com::MakeComObject<TCompletedHandler>([this](ICoreWebView2*,
                                                              ICoreWebView2NavigationCompletedEventArgs* aArgs) {
      const TCoreWebView2NavigationCompletedEventArgs args(aArgs);
      ends.push_back({args.IsSuccess(), args.WebErrorStatus(), args.HttpStatusCode(), args.NavigationID()});
      return com::S_OK;
    });
    // One token serves both calls, since nothing here unregisters the handlers: the second call
    // may overwrite the first value.
    EventRegistrationToken token{};
    ASSERT_EQ(aBrowser.webView->add_NavigationStarting(fStarting.Get(), &token), com::S_OK);
    ASSERT_EQ(aBrowser.webView->add_NavigationCompleted(fCompleted.Get(), &token), com::S_OK);
  }
  // Pumps messages until one more end arrives than there was on entry. Call it after starting the
  // navigation and before anything else pumps; an end that had already come would not count and
  // the wait would run out.
  void AwaitEnd() {
    const auto before = ends.size();
    EXPECT_TRUE(win::RunUntil([&] { return ends.size() > before; }, webview2test::kPumpMs));
  }

  // Both lists keep growing over all watched browsers, so a test that starts a second round clears
  // them first.
  std::vector<TStartSeen> starts;
  std::vector<TEndSeen> ends;
  com::TComPtr<TStartingHandler> fStarting;
  com::TComPtr<TCompletedHandler> fCompleted;
};

TEST_F(WVEventArgsWrappers, ANavigationCompletedWithoutTheSecondVersionReadsNoStatusCodeButTheRest) {
  // Has to come before the navigation, as the arguments are made by the runtime while it runs.
  OfferVersions(TVersionedKind::NavigationCompletedArgs, 1);
  const auto browser = Browser();
  ASSERT_TRUE(browser.webView);
  Watch(browser, false);
  ASSERT_EQ(browser.webView->Navigate(webview2test::Wide(QStringLiteral("https://example.test/"))), com::S_OK);
  AwaitEnd();
  ASSERT_EQ(ends.size(), 1u);
  EXPECT_TRUE(ends[0].success);
  EXPECT_EQ(ends[0].status, COREWEBVIEW2_WEB_ERROR_STATUS_UNKNOWN);
  // The page was served with 200, so 0 is the wrapper's answer when it cannot ask for the status
  // code, which came with the second version.
  EXPECT_EQ(ends[0].httpStatus, 0);
  EXPECT_NE(ends[0].navigationId, 0u);
  // The refused second version was logged once.
  EXPECT_EQ(fLoader.errorLog.size(), 1);
}

TEST_F(WVEventArgsWrappers, ANavigationStartReadsItsAddressFlagsAndIdAndItsCancelReachesTheRuntime) {
  const auto browser = Browser();
  ASSERT_TRUE(browser.webView);
  Watch(browser, false);
  // Following a link, unlike calling Navigate, is what makes the start count as user-initiated.
  ASSERT_EQ(Runtime().followLink(browser.webView.Get(), webview2test::Wide(QStringLiteral("https://example.test/old"))),
            com::S_OK);
  AwaitEnd();
  // One start for "/old" and another for the redirect to "/moved".
  ASSERT_EQ(starts.size(), 2u);
  EXPECT_EQ(starts[0].uri, QStringLiteral("https://example.test/old"));
  EXPECT_TRUE(starts[0].userInitiated);
  EXPECT_FALSE(starts[0].redirected);
  EXPECT_TRUE(starts[0].headers);
  EXPECT_EQ(starts[1].uri, QStringLiteral("https://example.test/moved"));
  EXPECT_TRUE(starts[1].redirected);
  // A redirect continues the same navigation, so the id is kept; this is what lets a start be
  // matched with its end.
  EXPECT_EQ(starts[1].navigationId, starts[0].navigationId);
  // Two starts but one end, and its status is that of the page finally reached, 200, not the 301
  // on the way.
  ASSERT_EQ(ends.size(), 1u);
  EXPECT_EQ(ends[0].httpStatus, 200);

  // Cancelled: the runtime ends the navigation unsuccessfully with the start's id.
  starts.clear();
  ends.clear();
  fStarting.Reset();
  fCompleted.Reset();
  // A second browser, because the first still has the handlers that do not cancel registered on
  // its view.
  const auto second = Browser();
  ASSERT_TRUE(second.webView);
  Watch(second, true);
  // With earlier calls gone, the put_Cancel found below must belong to the second navigation.
  Runtime().clearCallLog();
  ASSERT_EQ(second.webView->Navigate(webview2test::Wide(QStringLiteral("https://example.test/"))), com::S_OK);
  AwaitEnd();
  ASSERT_EQ(starts.size(), 1u);
  // The wrapper reading its own flag back would not prove much; the log shows that the runtime
  // received it, and for which navigation.
  const QJsonObject cancel = LastArguments(QStringLiteral("ICoreWebView2NavigationStartingEventArgs"),
                                           QStringLiteral("put_Cancel"));
  EXPECT_TRUE(cancel.value(u"value").toBool());
  EXPECT_EQ(cancel.value(u"navigationId").toInteger(), static_cast<qint64>(starts[0].navigationId));
  ASSERT_EQ(ends.size(), 1u);
  // A cancelled navigation still raises its end, which is why AwaitEnd returns here as well.
  EXPECT_FALSE(ends[0].success);
  EXPECT_EQ(ends[0].status, COREWEBVIEW2_WEB_ERROR_STATUS_OPERATION_CANCELED);
}

TEST_F(WVEventArgsWrappers, ANewWindowRequestTakesTheGivenViewItsHandledFlagAndReadsFeaturesAndName) {
  const auto view = Browser().webView;
  ASSERT_TRUE(view);
  // The arguments are made directly, without a page opening a window, so the test plays the part
  // of the event handler.
  const auto raw = MakeEventArgs<ICoreWebView2NewWindowRequestedEventArgs>(
      webview2test::TEventArgsKind::NewWindowRequested, QStringLiteral("https://example.test/popup"));
  ASSERT_TRUE(raw);
  {
    TCoreWebView2NewWindowRequestedEventArgs args(raw.Get());
    EXPECT_EQ(args.URI(), QStringLiteral("https://example.test/popup"));
    EXPECT_TRUE(args.IsUserInitiated());
    EXPECT_EQ(args.Name(), QStringLiteral("popup"));
    // Before the handler acts there is neither a window nor a handled flag, so the later values
    // come from the two setters.
    EXPECT_FALSE(args.NewWindow());
    EXPECT_FALSE(args.Handled());
    args.SetNewWindow(view.Get());
    args.SetHandled(true);
    EXPECT_EQ(args.NewWindow().Get(), view.Get());
    EXPECT_TRUE(args.Handled());
    const auto features = args.WindowFeatures();
    ASSERT_TRUE(features);
    TWVWindowFeatures record;
    // The features wrapper is a temporary, while the record is plain data that stays readable
    // after it has gone.
    TCoreWebView2WindowFeatures(features.Get()).CopyToRecord(record);
    EXPECT_TRUE(record.HasPosition);
    EXPECT_EQ(record.Left, 10u);
    EXPECT_EQ(record.Height, 480u);
  }
  // Read after the wrapper's scope has closed: what was set lives in the runtime's arguments and
  // not in the wrapper.
  EXPECT_TRUE(LastArguments(QStringLiteral("ICoreWebView2NewWindowRequestedEventArgs"), QStringLiteral("put_NewWindow"))
                  .value(u"given")
                  .toBool());
  webview2test::Settle(raw.Get());
  // No deferral was taken, so settling is enough to make the answer final.
  EXPECT_TRUE(webview2test::AnswerState(raw.Get()).answered);
}

TEST_F(WVEventArgsWrappers, ANewWindowRequestWithoutTheSecondVersionHasNoName) {
  OfferVersions(TVersionedKind::NewWindowRequestedArgs, 1);
  const auto raw = MakeEventArgs<ICoreWebView2NewWindowRequestedEventArgs>(
      webview2test::TEventArgsKind::NewWindowRequested, QStringLiteral("https://example.test/popup"));
  ASSERT_TRUE(raw);
  const TCoreWebView2NewWindowRequestedEventArgs args(raw.Get());
  // The name came with the second version, and without it the wrapper gives an empty text; the
  // address below is still read through the first.
  EXPECT_TRUE(args.Name().isEmpty());
  EXPECT_EQ(args.URI(), QStringLiteral("https://example.test/popup"));
  // The refused version is logged once when wrapping, and reading the name adds no further entry.
  EXPECT_EQ(fLoader.errorLog.size(), 1);
}

TEST_F(WVEventArgsWrappers, AResourceRequestIsAnsweredWithTheEnvironmentsResponseAndReadsItsContext) {
  const auto environment = As<ICoreWebView2Environment>(Environment());
  ASSERT_TRUE(environment);
  const auto raw = MakeEventArgs<ICoreWebView2WebResourceRequestedEventArgs>(
      webview2test::TEventArgsKind::WebResourceRequested, QStringLiteral("https://example.test/ad.png"));
  ASSERT_TRUE(raw);
  com::TComPtr<ICoreWebView2WebResourceResponse> response;
  // Made on the raw environment, so that the arguments wrapper is the one wrapper under test here.
  ASSERT_EQ(environment->CreateWebResourceResponse(nullptr, 404, webview2test::Wide(QStringLiteral("Not Found")),
                                                   webview2test::Wide(QString()), response.Put()),
            com::S_OK);
  TCoreWebView2WebResourceRequestedEventArgs args(raw.Get());
  EXPECT_EQ(args.ResourceContext(), TWVWebResourceContext{1});  // a document
  EXPECT_TRUE(args.Request());
  // Empty until a handler supplies a response.
  EXPECT_FALSE(args.Response());
  args.SetResponse(response.Get());
  EXPECT_EQ(args.Response().Get(), response.Get());
  const QJsonObject answer = LastArguments(QStringLiteral("ICoreWebView2WebResourceRequestedEventArgs"),
                                           QStringLiteral("put_Response"));
  // LastArguments gives an empty object if no such call was logged, so this proves that the
  // response reached the runtime.
  EXPECT_FALSE(answer.isEmpty());
}

TEST_F(WVEventArgsWrappers, ADownloadStartTakesTheResultPathHandledAndCancel) {
  const auto raw = MakeEventArgs<ICoreWebView2DownloadStartingEventArgs>(webview2test::TEventArgsKind::DownloadStarting,
                                                                          QStringLiteral("https://example.test/f.bin"));
  ASSERT_TRUE(raw);
  // A path inside the fixture's own folder, so the test names no place outside it.
  const QString path = fFolder.filePath(QStringLiteral("saved.bin"));
  TCoreWebView2DownloadStartingEventArgs args(raw.Get());
  EXPECT_TRUE(args.DownloadOperation());
  EXPECT_FALSE(args.Cancel());
  EXPECT_FALSE(args.Handled());
  args.SetResultFilePath(path);
  args.SetHandled(true);
  args.SetCancel(true);
  EXPECT_EQ(args.ResultFilePath(), path);
  EXPECT_TRUE(args.Handled());
  EXPECT_TRUE(args.Cancel());
  EXPECT_EQ(LastArguments(QStringLiteral("ICoreWebView2DownloadStartingEventArgs"), QStringLiteral("put_ResultFilePath"))
                .value(u"value")
                .toString(),
            path);
  BOOL flag = 0;
  // Read from the raw arguments, past the wrapper, to show that both flags were stored in the
  // runtime's object.
  ASSERT_EQ(raw->get_Handled(&flag), com::S_OK);
  EXPECT_EQ(flag, 1);
  ASSERT_EQ(raw->get_Cancel(&flag), com::S_OK);
  EXPECT_EQ(flag, 1);
}

TEST_F(WVEventArgsWrappers, AContextMenuOverNothingHasItsOwnUnavailableValuesAndWritesNothing) {
  TCoreWebView2ContextMenuRequestedEventArgs args(nullptr);
  EXPECT_FALSE(args.Initialized());
  const POINT location = args.Location();
  // A menu at 0, 0 would be a real place, so the unavailable location uses a value that no click
  // can have.
  EXPECT_EQ(location.x, INT_MIN);
  EXPECT_EQ(location.y, INT_MIN);
  EXPECT_EQ(args.SelectedCommandId(), -1);
  args.SetSelectedCommandId(3);
  args.SetHandled(true);
  // Still -1 after 3 was set: setters over nothing are dropped silently, and the wrapper does not
  // remember the value.
  EXPECT_EQ(args.SelectedCommandId(), -1);
  EXPECT_FALSE(args.Handled());
  EXPECT_FALSE(args.MenuItems());
  EXPECT_FALSE(args.ContextMenuTarget());
  EXPECT_FALSE(args.Deferral());
  // No getter or setter above led to a call in the runtime.
  EXPECT_TRUE(CallLog().isEmpty());
}

TEST_F(WVEventArgsWrappers, AContextMenuReadsItsPlaceAndTakesThePickedCommand) {
  const auto raw = MakeEventArgs<ICoreWebView2ContextMenuRequestedEventArgs>(
      webview2test::TEventArgsKind::ContextMenuRequested, QStringLiteral("https://example.test/"));
  ASSERT_TRUE(raw);
  TCoreWebView2ContextMenuRequestedEventArgs args(raw.Get());
  EXPECT_EQ(args.Location().x, 12);
  EXPECT_EQ(args.Location().y, 34);
  // -1 also stands for "nothing picked yet" on real arguments, so it does not tell them from a
  // wrapper over nullptr; Initialized() does.
  EXPECT_EQ(args.SelectedCommandId(), -1);
  EXPECT_TRUE(args.MenuItems());
  EXPECT_TRUE(args.ContextMenuTarget());
  args.SetSelectedCommandId(3);
  args.SetHandled(true);
  EXPECT_EQ(args.SelectedCommandId(), 3);
  EXPECT_TRUE(args.Handled());
  // The picked command has to arrive in the runtime's log, not merely be readable through the
  // wrapper again.
  EXPECT_EQ(LastArguments(QStringLiteral("ICoreWebView2ContextMenuRequestedEventArgs"),
                          QStringLiteral("put_SelectedCommandId"))
                .value(u"value")
                .toInt(),
            3);
}

// Each kind of arguments with a deferral: two reads take two deferrals, and the answer
// is final only once both are completed.
TEST_F(WVEventArgsWrappers, TwoDeferralReadsTakeTwoAndTheRuntimeGoesOnOnlyWhenBothAreComplete) {
  // Generic over the wrapper, of which it needs nothing but Deferral(). The ASSERTs return from
  // this lambda alone, so after a failed kind the other kinds are still checked.
  const auto check = [&](IUnknown* aArgs, const auto& aWrapper) {
    ASSERT_TRUE(aArgs);
    // The pointer returned by Deferral() is a temporary that ends with this statement; the wrapper
    // lives on because it holds its own reference.
    TCoreWebView2Deferral first(aWrapper.Deferral().Get());
    TCoreWebView2Deferral second(aWrapper.Deferral().Get());
    ASSERT_TRUE(first.Initialized() && second.Initialized());
    EXPECT_NE(first.BaseIntf(), second.BaseIntf());
    // Each read is a request to the runtime and not a plain getter: two reads leave two deferrals
    // open, and both need completing.
    EXPECT_EQ(webview2test::AnswerState(aArgs).open, 2);
    // Settled with two deferrals open, so the answer stays pending. The first Complete leaves one
    // open and changes nothing yet; the second brings the count to 0 and the answer becomes final.
    webview2test::Settle(aArgs);
    EXPECT_TRUE(first.Complete());
    EXPECT_FALSE(webview2test::AnswerState(aArgs).answered);
    EXPECT_TRUE(second.Complete());
    EXPECT_TRUE(webview2test::AnswerState(aArgs).answered);
    EXPECT_FALSE(second.Complete()) << "a deferral completes once";
  };
  const QString uri = QStringLiteral("https://example.test/");
  const auto newWindow =
      MakeEventArgs<ICoreWebView2NewWindowRequestedEventArgs>(webview2test::TEventArgsKind::NewWindowRequested, uri);
  // The temporary wrapper lives until the whole call has returned, so the reference passed to
  // check stays valid throughout.
  check(newWindow.Get(), TCoreWebView2NewWindowRequestedEventArgs(newWindow.Get()));
  const auto resource = MakeEventArgs<ICoreWebView2WebResourceRequestedEventArgs>(
      webview2test::TEventArgsKind::WebResourceRequested, uri);
  check(resource.Get(), TCoreWebView2WebResourceRequestedEventArgs(resource.Get()));
  const auto download =
      MakeEventArgs<ICoreWebView2DownloadStartingEventArgs>(webview2test::TEventArgsKind::DownloadStarting, uri);
  check(download.Get(), TCoreWebView2DownloadStartingEventArgs(download.Get()));
  const auto menu =
      MakeEventArgs<ICoreWebView2ContextMenuRequestedEventArgs>(webview2test::TEventArgsKind::ContextMenuRequested, uri);
  check(menu.Get(), TCoreWebView2ContextMenuRequestedEventArgs(menu.Get()));
}

TEST_F(WVEventArgsWrappers, ADeferralOverNothingDoesNotCompleteAndOneFreedUncompletedStaysOpen) {
  // Over nullptr Complete returns false, the same result as completing a second time.
  TCoreWebView2Deferral none(nullptr);
  EXPECT_FALSE(none.Initialized());
  EXPECT_FALSE(none.Complete());

  const auto raw = MakeEventArgs<ICoreWebView2DownloadStartingEventArgs>(webview2test::TEventArgsKind::DownloadStarting,
                                                                          QStringLiteral("https://example.test/f.bin"));
  ASSERT_TRUE(raw);
  // Taken once the arguments exist and before anything is wrapped, so the difference at the end is
  // down to the scope below.
  const std::int32_t before = Runtime().liveObjects();
  {
    const TCoreWebView2DownloadStartingEventArgs args(raw.Get());
    const TCoreWebView2Deferral deferral(args.Deferral().Get());
    ASSERT_TRUE(deferral.Initialized());
    // Emptied as the scope's last act, so the log then shows just what the destructors do.
    Runtime().clearCallLog();
  }
  // The wrapper's destructor releases the deferral without completing it; whoever takes a deferral
  // has to call Complete.
  EXPECT_FALSE(Calls(QStringLiteral("ICoreWebView2Deferral")).contains(QStringLiteral("Complete")));
  webview2test::Settle(raw.Get());
  const auto state = webview2test::AnswerState(raw.Get());
  // The object is released yet still counted as open, so these arguments stay unanswered even
  // after settling.
  EXPECT_EQ(state.open, 1);
  EXPECT_FALSE(state.answered);
  EXPECT_EQ(Runtime().liveObjects(), before) << "the released deferral is gone";
}

}  // namespace

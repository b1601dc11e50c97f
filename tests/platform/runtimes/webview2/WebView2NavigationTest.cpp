/*
 * Checks which events a WebView2 navigation raises, in what order and with what contents, against
 * a small set of served pages. A watch object registers a handler per event, turns what each one
 * says into a plain record and appends it to a list. Its Run makes one call into the runtime and
 * then pumps messages until another navigation completes, so a test can compare the list straight
 * afterwards. The watch has to exist before the navigation starts, because it knows nothing but
 * what its handlers receive. Tests that touch the first or last record check the list's size or
 * rely on Run having seen a completion.
 */
#include "platform/runtimes/webview2/WebView2Browsers.h"

#include <QJsonObject>
#include <QStringList>

namespace webview2test {
namespace {

using TStartingHandler =
    TViewEventHandler<ICoreWebView2NavigationStartingEventHandler, ICoreWebView2NavigationStartingEventArgs>;
using TCompletedHandler =
    TViewEventHandler<ICoreWebView2NavigationCompletedEventHandler, ICoreWebView2NavigationCompletedEventArgs>;
using TContentLoadingHandler =
    TViewEventHandler<ICoreWebView2ContentLoadingEventHandler, ICoreWebView2ContentLoadingEventArgs>;
using TSourceChangedHandler =
    TViewEventHandler<ICoreWebView2SourceChangedEventHandler, ICoreWebView2SourceChangedEventArgs>;
using THistoryChangedHandler = TViewEventHandler<ICoreWebView2HistoryChangedEventHandler, IUnknown>;
using TDomContentLoadedHandler =
    TViewEventHandler<ICoreWebView2DOMContentLoadedEventHandler, ICoreWebView2DOMContentLoadedEventArgs>;
using TTitleChangedHandler = TViewEventHandler<ICoreWebView2DocumentTitleChangedEventHandler, IUnknown>;

// The getter allocates its string with the COM task allocator and leaves it to the caller, so the
// pointer goes straight to TakeTaskMemText and is not kept here. A getter that fails is recorded
// without ending the test.
QString TextFrom(const std::function<HRESULT(LPWSTR*)>& aGetter) {
  LPWSTR text = nullptr;
  EXPECT_EQ(aGetter(&text), com::S_OK);
  return com::TakeTaskMemText(text);
}

// What one navigation event said.
struct TSeen {
  QString event;
  std::uint64_t navigationId = 0;
  QString uri;
  bool userInitiated = false;
  bool redirected = false;
  bool success = false;
  // No real status is negative, so -1 shows that the value was never read. Zero would not do: it
  // is the unknown error here, and for the HTTP status below it is what a navigation without a
  // response reports.
  COREWEBVIEW2_WEB_ERROR_STATUS errorStatus = -1;
  std::int32_t httpStatus = -1;
};

// Fills in the name alone. Events whose handler reads nothing further therefore keep navigationId
// 0, an empty uri and both statuses at -1.
TSeen Seen(const char* aEvent) {
  TSeen seen;
  seen.event = QString::fromLatin1(aEvent);
  return seen;
}

// Registers a handler on each of the browser's navigation events that notes what it
// said, and whether it came inside a call into the runtime.
class TNavigationWatch {
 public:
  // Every handler below captures this, so the watch must stay at one address for as long as events
  // can arrive, and must not be copied or moved.
  explicit TNavigationWatch(ICoreWebView2& aView) : fView(aView) {
    // DOMContentLoaded belongs to the second version of the view interface. As may come back
    // empty, and since EXPECT_TRUE lets the constructor go on, the registration further down tests
    // the pointer again.
    auto view2 = com::TComPtr<ICoreWebView2>::Retain(&aView).As<ICoreWebView2_2>();
    EXPECT_TRUE(view2);
    // One token serves all the registrations and is overwritten by each, as the watch never
    // removes a handler.
    EventRegistrationToken token;
    fStarting =
        com::MakeComObject<TStartingHandler>([this](ICoreWebView2*, ICoreWebView2NavigationStartingEventArgs* a) {
          TSeen seen = Seen("NavigationStarting");
          // BOOL is an integer type, so each getter writes to this local and the result is turned
          // into a bool by comparing it with 0.
          BOOL flag = 0;
          EXPECT_EQ(a->get_NavigationId(&seen.navigationId), com::S_OK);
          seen.uri = TextFrom([&](LPWSTR* aOut) { return a->get_Uri(aOut); });
          EXPECT_EQ(a->get_IsUserInitiated(&flag), com::S_OK);
          seen.userInitiated = flag != 0;
          EXPECT_EQ(a->get_IsRedirected(&flag), com::S_OK);
          seen.redirected = flag != 0;
          // The flag is read when the event arrives, not when the handler is made, so a test may
          // set it at any time between constructing the watch and calling Run. A cancelled start
          // is still noted.
          if (cancel) {
            EXPECT_EQ(a->put_Cancel(1), com::S_OK);
          }
          return Note(seen);
        });
    EXPECT_EQ(aView.add_NavigationStarting(fStarting.Get(), &token), com::S_OK);
    fContentLoading = com::MakeComObject<TContentLoadingHandler>(
        [this](ICoreWebView2*, ICoreWebView2ContentLoadingEventArgs*) { return Note(Seen("ContentLoading")); });
    EXPECT_EQ(aView.add_ContentLoading(fContentLoading.Get(), &token), com::S_OK);
    fSourceChanged = com::MakeComObject<TSourceChangedHandler>(
        [this](ICoreWebView2*, ICoreWebView2SourceChangedEventArgs*) { return Note(Seen("SourceChanged")); });
    EXPECT_EQ(aView.add_SourceChanged(fSourceChanged.Get(), &token), com::S_OK);
    fHistoryChanged = com::MakeComObject<THistoryChangedHandler>(
        [this](ICoreWebView2*, IUnknown*) { return Note(Seen("HistoryChanged")); });
    EXPECT_EQ(aView.add_HistoryChanged(fHistoryChanged.Get(), &token), com::S_OK);
    fDomContentLoaded = com::MakeComObject<TDomContentLoadedHandler>(
        [this](ICoreWebView2*, ICoreWebView2DOMContentLoadedEventArgs*) { return Note(Seen("DOMContentLoaded")); });
    if (view2) {
      EXPECT_EQ(view2->add_DOMContentLoaded(fDomContentLoaded.Get(), &token), com::S_OK);
    }
    fTitleChanged = com::MakeComObject<TTitleChangedHandler>(
        [this](ICoreWebView2*, IUnknown*) { return Note(Seen("DocumentTitleChanged")); });
    EXPECT_EQ(aView.add_DocumentTitleChanged(fTitleChanged.Get(), &token), com::S_OK);
    fCompleted =
        com::MakeComObject<TCompletedHandler>([this](ICoreWebView2*, ICoreWebView2NavigationCompletedEventArgs* a) {
          TSeen seen = Seen("NavigationCompleted");
          BOOL success = 0;
          EXPECT_EQ(a->get_NavigationId(&seen.navigationId), com::S_OK);
          EXPECT_EQ(a->get_IsSuccess(&success), com::S_OK);
          seen.success = success != 0;
          EXPECT_EQ(a->get_WebErrorStatus(&seen.errorStatus), com::S_OK);
          void* raw = nullptr;
          // The HTTP status needs the second version of the arguments. Where it is not offered,
          // httpStatus keeps its -1. A successful QueryInterface has already added a reference,
          // which Attach takes over without adding another.
          if (a->QueryInterface(ICoreWebView2NavigationCompletedEventArgs2::kIid, &raw) == com::S_OK) {
            auto second = com::TComPtr<ICoreWebView2NavigationCompletedEventArgs2>::Attach(
                static_cast<ICoreWebView2NavigationCompletedEventArgs2*>(raw));
            EXPECT_EQ(second->get_HttpStatusCode(&seen.httpStatus), com::S_OK);
          }
          // This is the counter Run waits on, so a navigation that fails or is cancelled ends the
          // wait just as a successful one does.
          ++completed;
          return Note(seen);
        });
    EXPECT_EQ(aView.add_NavigationCompleted(fCompleted.Get(), &token), com::S_OK);
  }

  // Runs aCall (into the runtime) and pumps until a navigation completes.
  void Run(const std::function<HRESULT()>& aCall) {
    // The wait is for one completion more than there were, not for a fixed total, so Run can be
    // used repeatedly on one watch. After a first page completed is 1, and the next Run waits
    // until it reaches 2.
    const int before = completed;
    // The mark covers aCall alone. Events delivered by the pumping below find it false again and
    // are not counted in insideACall.
    inCall = true;
    EXPECT_EQ(aCall(), com::S_OK);
    inCall = false;
    // Running out of time is a failure that does not end the test, so seen may be shorter than
    // expected, or empty, when Run returns.
    EXPECT_TRUE(win::RunUntil([&] { return completed > before; }, kPumpMs));
  }

  [[nodiscard]] QStringList Events() const {
    QStringList events;
    for (const TSeen& each : seen) events << each.event;
    return events;
  }

  // Tests may clear this list between runs. Run goes by completed, which keeps counting, so
  // clearing does not disturb it.
  QList<TSeen> seen;
  int completed = 0;
  bool inCall = false;
  // Events that arrived before the call into the runtime had returned. A call made outside Run is
  // not marked, so its events would not show here.
  int insideACall = 0;
  bool cancel = false;

 private:
  HRESULT Note(const TSeen& aSeen) {
    if (inCall) ++insideACall;
    seen.append(aSeen);
    return com::S_OK;
  }

  ICoreWebView2& fView;
  com::TComPtr<TStartingHandler> fStarting;
  com::TComPtr<TContentLoadingHandler> fContentLoading;
  com::TComPtr<TSourceChangedHandler> fSourceChanged;
  com::TComPtr<THistoryChangedHandler> fHistoryChanged;
  com::TComPtr<TDomContentLoadedHandler> fDomContentLoaded;
  com::TComPtr<TTitleChangedHandler> fTitleChanged;
  com::TComPtr<TCompletedHandler> fCompleted;
};

class WebView2Navigation : public WebView2Browsers {
 protected:
  void SetUp() override {
    WebView2Browsers::SetUp();
    // The set covers the possible endings: a plain page, a 301 that leads to another page, a 404
    // that still has a title, and an address that redirects to itself and so never lands. The
    // failure test also uses a host that does not appear here, as its name that cannot be
    // resolved, so adding it would change that case.
    ServePages(QJsonArray{
        QJsonObject{{"url", "https://example.test/"}, {"title", "Example"}, {"status", 200}},
        QJsonObject{{"url", "https://example.test/next"}, {"title", "Next"}},
        QJsonObject{{"url", "https://example.test/old"}, {"redirect", "https://example.test/moved"}, {"status", 301}},
        QJsonObject{{"url", "https://example.test/moved"}, {"title", "Moved here"}},
        QJsonObject{{"url", "https://example.test/missing"}, {"title", "Not Found"}, {"status", 404}},
        QJsonObject{{"url", "https://example.test/loop"}, {"redirect", "https://example.test/loop"}, {"status", 302}},
    });
  }
};

// Navigates forward twice and back once on one watch, and checks the events, the view's own
// properties and the call log against each other.
TEST_F(WebView2Navigation, ABrowserThroughSecondVersionsNavigatesWithSixEventsInOrderFromTheLoop) {
  TBrowser browser = Browser();
  ASSERT_TRUE(browser.controller);
  ASSERT_TRUE(browser.webView) << "the controller's second version gives the core web view";
  auto view2 = As<ICoreWebView2_2>(browser.webView);
  ASSERT_TRUE(view2);
  com::TComPtr<ICoreWebView2Settings> settings;
  ASSERT_EQ(browser.webView->get_Settings(settings.Put()), com::S_OK);
  auto settings2 = As<ICoreWebView2Settings2>(settings);
  ASSERT_TRUE(settings2);
  // Only a fragment is compared, so the rest of the user agent text is free to differ.
  EXPECT_TRUE(TextFrom([&](LPWSTR* aOut) { return settings2->get_UserAgent(aOut); }).contains("103.0.1264.42"));

  TNavigationWatch watch(*browser.webView);
  watch.Run([&] { return browser.webView->Navigate(Wide(QStringLiteral("https://example.test/"))); });

  EXPECT_EQ(watch.insideACall, 0) << "an event came inside the call that caused it";
  EXPECT_EQ(watch.Events(), (QStringList{"NavigationStarting", "ContentLoading", "SourceChanged", "HistoryChanged",
                                         "DOMContentLoaded", "DocumentTitleChanged", "NavigationCompleted"}));
  // Both ends of the list are used next, and first() and last() need a list that is not empty.
  // With seven entries they are the start and the completion.
  ASSERT_EQ(watch.seen.size(), 7);
  // Copies, not references: the list is cleared before the second navigation, and the first id is
  // still needed then.
  const TSeen starting = watch.seen.first();
  const TSeen completed = watch.seen.last();
  EXPECT_NE(starting.navigationId, 0u);
  EXPECT_EQ(completed.navigationId, starting.navigationId);
  EXPECT_EQ(starting.uri, "https://example.test/");
  EXPECT_FALSE(starting.userInitiated);
  EXPECT_FALSE(starting.redirected);
  EXPECT_TRUE(completed.success);
  EXPECT_EQ(completed.httpStatus, 200);
  EXPECT_EQ(TextFrom([&](LPWSTR* aOut) { return browser.webView->get_Source(aOut); }), "https://example.test/");
  EXPECT_EQ(TextFrom([&](LPWSTR* aOut) { return browser.webView->get_DocumentTitle(aOut); }), "Example");

  // A second page: a new navigation id, and the history can go back.
  watch.seen.clear();
  watch.Run([&] { return browser.webView->Navigate(Wide(QStringLiteral("https://example.test/next"))); });
  // The id below is read from the first record, which must exist after the clear.
  ASSERT_FALSE(watch.seen.isEmpty());
  // Ids must grow from one navigation to the next, not merely differ.
  EXPECT_GT(watch.seen.first().navigationId, starting.navigationId);
  BOOL canGoBack = 0;
  EXPECT_EQ(browser.webView->get_CanGoBack(&canGoBack), com::S_OK);
  EXPECT_TRUE(canGoBack);
  // Going back is a navigation of its own with its own completion, so it is run and waited for
  // like the others. It leaves the second page ahead, which is why going forward must be possible
  // afterwards.
  watch.Run([&] { return browser.webView->GoBack(); });
  EXPECT_EQ(TextFrom([&](LPWSTR* aOut) { return browser.webView->get_Source(aOut); }), "https://example.test/");
  BOOL canGoForward = 0;
  EXPECT_EQ(browser.webView->get_CanGoForward(&canGoForward), com::S_OK);
  EXPECT_TRUE(canGoForward);

  // The log holds the owner's calls with their arguments.
  const QJsonArray log = CallLog();
  // The uri is part of the match because the first page's Navigate is in the log as well.
  const auto navigate = std::find_if(log.begin(), log.end(), [](const QJsonValue& aCall) {
    return aCall["member"] == "Navigate" && aCall["arguments"]["uri"] == "https://example.test/next";
  });
  EXPECT_NE(navigate, log.end());
}

TEST_F(WebView2Navigation, AUserFollowingARedirectStartsTwiceUnderOneIdAndEndsOnTheTarget) {
  TBrowser browser = Browser();
  ASSERT_TRUE(browser.webView);
  TNavigationWatch watch(*browser.webView);
  // The link is followed through the test runtime's own entry point, which stands in for a user's
  // click. That is why userInitiated is expected here, while it was false for a plain Navigate.
  watch.Run(
      [&] { return Runtime().followLink(browser.webView.Get(), Wide(QStringLiteral("https://example.test/old"))); });
  // Two starts and one completion are the least a redirected navigation can give, and records 0
  // and 1 are read next.
  ASSERT_GE(watch.seen.size(), 3);
  // References are enough here, as nothing is appended to or removed from the list after this Run.
  const TSeen& first = watch.seen.at(0);
  const TSeen& second = watch.seen.at(1);
  EXPECT_EQ(second.event, "NavigationStarting");
  EXPECT_EQ(first.uri, "https://example.test/old");
  EXPECT_TRUE(first.userInitiated);
  EXPECT_FALSE(first.redirected);
  EXPECT_EQ(second.uri, "https://example.test/moved");
  EXPECT_TRUE(second.userInitiated);
  EXPECT_TRUE(second.redirected);
  // The redirect stays within the same navigation: the second start and the completion both carry
  // the first start's id.
  EXPECT_EQ(second.navigationId, first.navigationId);
  EXPECT_EQ(watch.seen.last().navigationId, first.navigationId);
  EXPECT_TRUE(watch.seen.last().success);
  EXPECT_EQ(TextFrom([&](LPWSTR* aOut) { return browser.webView->get_Source(aOut); }), "https://example.test/moved");
}

TEST_F(WebView2Navigation, FailedNavigationsEndWithTheirStatus) {
  struct TCase {
    const char* uri;
    bool cancel;
    QStringList events;
    bool success;
    COREWEBVIEW2_WEB_ERROR_STATUS errorStatus;
    std::int32_t httpStatus;
  };
  const QStringList all{"NavigationStarting", "ContentLoading",       "SourceChanged",      "HistoryChanged",
                        "DOMContentLoaded",   "DocumentTitleChanged", "NavigationCompleted"};
  // A navigation that is cancelled or whose host has no address never gets a document, so only its
  // start and completion arrive and the HTTP status is 0. The 404 does bring a document and goes
  // through the whole sequence, yet it counts as unsuccessful, with an unknown web error and the
  // 404 itself as HTTP status.
  const QList<TCase> cases{
      {"https://example.test/",
       true,
       {"NavigationStarting", "NavigationCompleted"},
       false,
       COREWEBVIEW2_WEB_ERROR_STATUS_OPERATION_CANCELED,
       0},
      {"https://nowhere.test/",
       false,
       {"NavigationStarting", "NavigationCompleted"},
       false,
       COREWEBVIEW2_WEB_ERROR_STATUS_HOST_NAME_NOT_RESOLVED,
       0},
      {"https://example.test/missing", false, all, false, COREWEBVIEW2_WEB_ERROR_STATUS_UNKNOWN, 404},
  };
  for (const TCase& each : cases) {
    SCOPED_TRACE(each.uri);
    // Each case gets a browser and a watch of its own, so no events, history or cancel flag carry
    // over from the case before.
    TBrowser browser = Browser();
    ASSERT_TRUE(browser.webView);
    TNavigationWatch watch(*browser.webView);
    watch.cancel = each.cancel;
    watch.Run([&] { return browser.webView->Navigate(Wide(QString::fromLatin1(each.uri))); });
    EXPECT_EQ(watch.Events(), each.events);
    EXPECT_EQ(watch.seen.last().success, each.success);
    EXPECT_EQ(watch.seen.last().errorStatus, each.errorStatus);
    EXPECT_EQ(watch.seen.last().httpStatus, each.httpStatus);
  }

  // A redirect that never ends gives up after its hops.
  TBrowser browser = Browser();
  ASSERT_TRUE(browser.webView);
  TNavigationWatch watch(*browser.webView);
  watch.Run([&] { return browser.webView->Navigate(Wide(QStringLiteral("https://example.test/loop"))); });
  // One start for the address asked for and twenty for the redirects followed after it: 1 + 20 =
  // 21.
  EXPECT_EQ(watch.Events().count("NavigationStarting"), 21);
  EXPECT_EQ(watch.seen.last().errorStatus, COREWEBVIEW2_WEB_ERROR_STATUS_REDIRECT_FAILED);
}

TEST_F(WebView2Navigation, ANewNavigationEndsTheOneInFlightAndBadAddressesAreRefused) {
  TBrowser browser = Browser();
  ASSERT_TRUE(browser.webView);
  TNavigationWatch watch(*browser.webView);
  // Called directly and not through Run, which would pump until this navigation was over. Nothing
  // is pumped before the next call, so the navigation is still pending when the second one
  // replaces it.
  EXPECT_EQ(browser.webView->Navigate(Wide(QStringLiteral("https://example.test/"))), com::S_OK);
  // Run returns at the first completion it sees, and that may be the one of the abandoned
  // navigation. The wait on the next line for a total of 2 makes sure the second has ended too.
  watch.Run([&] { return browser.webView->Navigate(Wide(QStringLiteral("https://example.test/next"))); });
  ASSERT_TRUE(win::RunUntil([&] { return watch.completed == 2; }, kPumpMs));
  // The first was given up before it started; the second ran through.
  EXPECT_EQ(watch.seen.first().event, "NavigationCompleted");
  // The abandoned navigation still reports its end, as a cancelled operation, though no start was
  // ever raised for it.
  EXPECT_EQ(watch.seen.first().errorStatus, COREWEBVIEW2_WEB_ERROR_STATUS_OPERATION_CANCELED);
  EXPECT_TRUE(watch.seen.last().success);
  EXPECT_EQ(TextFrom([&](LPWSTR* aOut) { return browser.webView->get_DocumentTitle(aOut); }), "Next");

  // A bad address is refused by the return value, so there is no completion to wait for and Run is
  // not used.
  EXPECT_EQ(browser.webView->Navigate(nullptr), com::E_INVALIDARG);
  EXPECT_EQ(browser.webView->Navigate(Wide(QStringLiteral("not an address"))), com::E_INVALIDARG);

  // A page text shows with its own title.
  watch.Run([&] {
    // The title comes from the markup handed in, as no served page is involved. It is a navigation
    // like the others and ends with a completion, which Run waits for.
    return browser.webView->NavigateToString(Wide(QStringLiteral("<html><title>Own text</title><p>Hi</p></html>")));
  });
  EXPECT_TRUE(watch.seen.last().success);
  EXPECT_EQ(TextFrom([&](LPWSTR* aOut) { return browser.webView->get_DocumentTitle(aOut); }), "Own text");
}

}  // namespace
}  // namespace webview2test

/*
 * Tests the wrapper around a core web view against a scripted runtime that logs calls reaching it.
 * A wrapper asks for the view's later interface versions in order when it is built and stops at
 * the first refusal, so tests choose the versions on offer before making the browser. Calls go out
 * through the wrapper and are read back from the runtime's log; events and answers arrive while
 * messages are pumped and land in a text record. Tests of what destruction does put the wrapper or
 * its delegate list in an inner block, so that the destructor runs before the checks.
 */
#include "webview2/uWVCoreWebView2.h"

#include "platform/runtimes/webview2/WebView2Browsers.h"
#include "platform/runtimes/webview2/WebView2TestExports.h"
#include "webview2/WVFakeLoader.h"
#include "webview2/WVRecordingEvents.h"

#include <QJsonObject>
#include <gtest/gtest.h>

namespace {

using webview2::TVersionedKind;
using webview2test::kPumpMs;
using webview2test::Runtime;
using webview2test::RuntimeExport;
using webview2test::TBrowser;
using webview2test::TCallRecord;
using webview2test::TFakeGlobalLoader;
using webview2test::TRecordingBrowserEvents;
using webview2test::TTestHandler;

using TPrintCompleted = TTestHandler<webview2::ICoreWebView2PrintToPdfCompletedHandler, webview2::HRESULT, webview2::BOOL>;
using TSuspendCompleted = TTestHandler<webview2::ICoreWebView2TrySuspendCompletedHandler, webview2::HRESULT, webview2::BOOL>;

// The events in the order the wrapper registers them, with their versions.
constexpr struct {
  const char* name;
  // Rows are in order of version, so a view that stops early yields a leading part of the table:
  // 16 events at version 1, 18 at 2, 20 at 4 and all 28 at 14.
  int version;
} kEvents[] = {{"NavigationStarting", 1},
               {"NavigationCompleted", 1},
               {"SourceChanged", 1},
               {"HistoryChanged", 1},
               {"ContentLoading", 1},
               {"DocumentTitleChanged", 1},
               {"NewWindowRequested", 1},
               {"FrameNavigationStarting", 1},
               {"FrameNavigationCompleted", 1},
               {"WebResourceRequested", 1},
               {"ScriptDialogOpening", 1},
               {"PermissionRequested", 1},
               {"ProcessFailed", 1},
               {"WebMessageReceived", 1},
               {"ContainsFullScreenElementChanged", 1},
               {"WindowCloseRequested", 1},
               {"WebResourceResponseReceived", 2},
               {"DOMContentLoaded", 2},
               {"FrameCreated", 4},
               {"DownloadStarting", 4},
               {"ClientCertificateRequested", 5},
               {"IsMutedChanged", 8},
               {"IsDocumentPlayingAudioChanged", 8},
               {"IsDefaultDownloadDialogOpenChanged", 9},
               {"BasicAuthenticationRequested", 10},
               {"ContextMenuRequested", 11},
               {"StatusBarTextChanged", 12},
               {"ServerCertificateErrorDetected", 14}};

// "add_" or "remove_" with the first aCount events of the table.
QStringList EventMembers(const char* aPrefix, int aCount) {
  // aCount must lie between 0 and the table's 28 rows, as the loop indexes the table directly.
  // With "add_" and 2 the result is add_NavigationStarting, add_NavigationCompleted.
  QStringList members;
  for (int index = 0; index < aCount; ++index) members << QLatin1StringView(aPrefix) + QLatin1StringView(kEvents[index].name);
  return members;
}

// Adds to the runtime's browsers a choice of interface versions, readers for the call log and for
// the recorded events, and a fake loader whose error log shows which version a wrapper was
// refused.
class WVCoreWebView2 : public webview2test::WebView2Browsers {
 protected:
  // Core web views made from now on answer versions 1 to aHighest but aMissing.
  static void OfferVersions(int aHighest, int aMissing = 0) {
    // Versions count from 1, so the default aMissing of 0 leaves none out. The offer does not
    // change a view made earlier, so call this before ViewBrowser.
    ASSERT_EQ(Runtime().offerVersions(static_cast<std::int32_t>(TVersionedKind::CoreWebView), aHighest, aMissing),
              com::S_OK);
  }

  // A browser whose core web view is there; the call log starts empty.
  [[nodiscard]] TBrowser ViewBrowser() {
    TBrowser browser = Browser();
    EXPECT_TRUE(browser.webView);
    Runtime().clearCallLog();
    return browser;
  }

  // "member" of each call the log holds for the objects aObject, or "member(eventName)"
  // for a DevTools receiver.
  [[nodiscard]] QStringList Calls(const QString& aObject = QStringLiteral("ICoreWebView2")) const {
    // Keeps the log's order, which lets tests compare whole sequences. Members of later versions
    // appear under the plain name ICoreWebView2 as well, so the default argument covers them.
    QStringList members;
    for (const auto& entry : CallLog()) {
      const QJsonObject call = entry.toObject();
      if (call.value(u"object").toString() != aObject) continue;
      const QString name = call.value(u"arguments").toObject().value(u"eventName").toString();
      members << call.value(u"member").toString() + (name.isEmpty() ? QString() : u'(' + name + u')');
    }
    return members;
  }

  // Looks for a recorded call by its two ends, since the addresses and results in the middle can
  // vary. Without aEnd the start alone decides.
  [[nodiscard]] bool Heard(const QString& aStart, const QString& aEnd = {}) const {
    for (const QString& call : fRecord.calls) {
      if (call.startsWith(aStart) && call.endsWith(aEnd)) return true;
    }
    return false;
  }

  TFakeGlobalLoader fLoader;
  TCallRecord fRecord;
  // Declared after fRecord, which it writes to, so the record is built first and destroyed last.
  TRecordingBrowserEvents fEvents{fRecord};
};

// Goes through the wrapper's reads, writes and operations with no view behind it: reads give 0,
// false or empty, operations give false, and nothing reaches the runtime, the error log or the
// events.
TEST_F(WVCoreWebView2, AWrapperOverNothingIsInertAndCallsNothing) {
  {
    // The block ends the wrapper's life before the logs are checked, so its destructor is covered
    // as well.
    TCoreWebView2 wrapper(nullptr);
    EXPECT_FALSE(wrapper.Initialized());
    EXPECT_EQ(wrapper.BaseIntf(), nullptr);
    EXPECT_FALSE(wrapper.Settings());
    EXPECT_EQ(wrapper.BrowserProcessID(), 0u);
    EXPECT_FALSE(wrapper.CanGoBack());
    EXPECT_FALSE(wrapper.CanGoForward());
    EXPECT_FALSE(wrapper.ContainsFullScreenElement());
    EXPECT_TRUE(wrapper.DocumentTitle().isEmpty());
    EXPECT_TRUE(wrapper.Source().isEmpty());
    EXPECT_FALSE(wrapper.CookieManager());
    EXPECT_FALSE(wrapper.Environment());
    EXPECT_FALSE(wrapper.IsSuspended());
    EXPECT_FALSE(wrapper.IsMuted());
    // The setters return nothing; the empty call log at the end is what shows they did nothing.
    wrapper.SetIsMuted(true);
    EXPECT_FALSE(wrapper.IsDocumentPlayingAudio());
    EXPECT_FALSE(wrapper.IsDefaultDownloadDialogOpen());
    EXPECT_EQ(wrapper.DefaultDownloadDialogCornerAlignment(), 0);
    wrapper.SetDefaultDownloadDialogCornerAlignment(1);
    EXPECT_EQ(wrapper.DefaultDownloadDialogMargin().x, 0);
    EXPECT_EQ(wrapper.DefaultDownloadDialogMargin().y, 0);
    wrapper.SetDefaultDownloadDialogMargin({5, 6});
    EXPECT_TRUE(wrapper.StatusBarText().isEmpty());
    EXPECT_FALSE(wrapper.Profile());

    const QString uri = QStringLiteral("https://example.test/");
    auto print = com::MakeComObject<TPrintCompleted>();
    auto suspend = com::MakeComObject<TSuspendCompleted>();
    EXPECT_FALSE(wrapper.AddAllBrowserEvents(&fEvents));
    EXPECT_FALSE(wrapper.AddWebResourceRequestedFilter(uri, TWVWebResourceContext{0}));
    EXPECT_FALSE(wrapper.RemoveWebResourceRequestedFilter(uri, TWVWebResourceContext{0}));
    EXPECT_FALSE(wrapper.CapturePreview(0, nullptr, &fEvents));
    EXPECT_FALSE(wrapper.SubscribeToDevToolsProtocolEvent(QStringLiteral("Network.requestWillBeSent"), 1, &fEvents));
    EXPECT_FALSE(wrapper.ExecuteScript(QStringLiteral("1"), 1, &fEvents));
    EXPECT_FALSE(wrapper.GoBack());
    EXPECT_FALSE(wrapper.GoForward());
    EXPECT_FALSE(wrapper.Navigate(uri));
    EXPECT_FALSE(wrapper.NavigateToString(QStringLiteral("<p>a</p>")));
    EXPECT_FALSE(wrapper.NavigateWithWebResourceRequest(nullptr));
    EXPECT_FALSE(wrapper.Reload());
    EXPECT_FALSE(wrapper.Stop());
    EXPECT_FALSE(wrapper.TrySuspend(suspend.Get()));
    EXPECT_FALSE(wrapper.Resume());
    EXPECT_FALSE(wrapper.SetVirtualHostNameToFolderMapping(QStringLiteral("app.test"), fFolder.path(), 0));
    EXPECT_FALSE(wrapper.ClearVirtualHostNameToFolderMapping(QStringLiteral("app.test")));
    EXPECT_FALSE(wrapper.OpenTaskManagerWindow());
    EXPECT_FALSE(wrapper.PrintToPdf(fFolder.filePath(QStringLiteral("a.pdf")), nullptr, print.Get()));
    EXPECT_FALSE(wrapper.OpenDevToolsWindow());
    EXPECT_FALSE(wrapper.PostWebMessageAsJson(QStringLiteral("{}")));
    EXPECT_FALSE(wrapper.PostWebMessageAsString(QStringLiteral("a")));
    EXPECT_FALSE(wrapper.CallDevToolsProtocolMethod(QStringLiteral("Network.clearBrowserCache"), QStringLiteral("{}"),
                                                    1, &fEvents));
    EXPECT_FALSE(wrapper.CallDevToolsProtocolMethodForSession(QStringLiteral("s"), QStringLiteral("DOM.getDocument"),
                                                              QStringLiteral("{}"), 1, &fEvents));
    EXPECT_FALSE(wrapper.AddHostObjectToScript(QStringLiteral("host"), nullptr));
    EXPECT_FALSE(wrapper.RemoveHostObjectFromScript(QStringLiteral("host")));
    EXPECT_FALSE(wrapper.AddScriptToExecuteOnDocumentCreated(QStringLiteral("1"), &fEvents));
    EXPECT_FALSE(wrapper.RemoveScriptToExecuteOnDocumentCreated(QStringLiteral("1")));
    EXPECT_FALSE(wrapper.OpenDefaultDownloadDialog());
    EXPECT_FALSE(wrapper.CloseDefaultDownloadDialog());
    EXPECT_FALSE(wrapper.ClearServerCertificateErrorActions(&fEvents));
    EXPECT_EQ(print->Calls() + suspend->Calls(), 0);
  }
  (void)win::ProcessMessages();
  EXPECT_TRUE(CallLog().isEmpty());
  EXPECT_TRUE(fLoader.errorLog.isEmpty());
  EXPECT_TRUE(fRecord.calls.isEmpty());
}

// Offers versions 1 to 4 and checks both sides of the limit: members from later versions give
// empty results without a call, those from earlier ones work.
TEST_F(WVCoreWebView2, AViewOfferingVersionsOneToFourKeepsToThem) {
  OfferVersions(4);
  TBrowser browser = ViewBrowser();
  TCoreWebView2 wrapper(browser.webView.Get());
  EXPECT_TRUE(wrapper.Initialized());
  EXPECT_EQ(wrapper.BaseIntf(), browser.webView.Get());
  // The chain asked for version 5, was refused and asked no further.
  ASSERT_EQ(fLoader.errorLog.size(), 1);
  EXPECT_TRUE(fLoader.errorLog.first().contains(com::GuidToString(webview2::ICoreWebView2_5::kIid)));

  // False because the later events could not be registered, although the first 20 were and stay
  // so.
  EXPECT_FALSE(wrapper.AddAllBrowserEvents(&fEvents));
  EXPECT_EQ(Calls(), EventMembers("add_", 20));
  // A second call stops at the first event, registered already.
  Runtime().clearCallLog();
  EXPECT_FALSE(wrapper.AddAllBrowserEvents(&fEvents));
  EXPECT_TRUE(Calls().isEmpty());

  // The members from here to StatusBarText came with versions 6 to 13. SetIsMuted is the telling
  // one, since a write that got through would show in the log as put_IsMuted.
  EXPECT_FALSE(wrapper.IsMuted());
  wrapper.SetIsMuted(true);
  EXPECT_FALSE(wrapper.Profile());
  EXPECT_FALSE(wrapper.OpenTaskManagerWindow());
  EXPECT_FALSE(wrapper.OpenDefaultDownloadDialog());
  EXPECT_TRUE(wrapper.StatusBarText().isEmpty());
  EXPECT_TRUE(Calls().isEmpty());
  // Versions 2 and 3 work.
  EXPECT_TRUE(wrapper.Settings());
  EXPECT_TRUE(wrapper.CookieManager());
  EXPECT_TRUE(wrapper.Environment());
  EXPECT_FALSE(wrapper.IsSuspended());
  EXPECT_TRUE(wrapper.Resume());
  EXPECT_EQ(Calls(), QStringList{QStringLiteral("Resume")});
}

TEST_F(WVCoreWebView2, WithoutTheSecondVersionNoLaterOneIsUsed) {
  // The view answers version 1 and versions 3 to 14. The wrapper does not step over the gap,
  // because it takes the versions as a chain in which each follows the one before.
  OfferVersions(14, 2);
  TBrowser browser = ViewBrowser();
  TCoreWebView2 wrapper(browser.webView.Get());
  ASSERT_EQ(fLoader.errorLog.size(), 1);
  EXPECT_TRUE(fLoader.errorLog.first().contains(com::GuidToString(webview2::ICoreWebView2_2::kIid)));
  // Settings depends on the second version here as well: without it the wrapper gives none, just
  // as for the cookie manager and the environment.
  EXPECT_FALSE(wrapper.Settings());
  EXPECT_FALSE(wrapper.CookieManager());
  EXPECT_FALSE(wrapper.Environment());
  // The view offers version 14, but the chain ended at 2.
  EXPECT_FALSE(wrapper.OpenTaskManagerWindow());
  EXPECT_FALSE(wrapper.AddAllBrowserEvents(&fEvents));
  EXPECT_EQ(Calls(), EventMembers("add_", 16));
}

// Follows the registrations through their whole life: added in table order, heard during a
// navigation, and removed in the same order when the wrapper is destroyed.
TEST_F(WVCoreWebView2, AllEventsRegisterReachTheBrowserAndGoWithTheWrapper) {
  const QString uri = QStringLiteral("https://example.test/page");
  ServePages(QJsonArray{QJsonObject{{QStringLiteral("url"), uri}, {QStringLiteral("title"), QStringLiteral("Page")}}});
  TBrowser browser = ViewBrowser();
  // Two test functions exported by the runtime: fired gives the callbacks it has called as JSON,
  // forget empties that list. Both are checked before use, as a missing export would leave nothing
  // to call.
  const auto fired = RuntimeExport<webview2::TQuillWebView2TestCallbacksFired>(
      webview2::kQuillWebView2TestCallbacksFiredName);
  const auto forget = RuntimeExport<webview2::TQuillWebView2TestForgetCallbacksFired>(
      webview2::kQuillWebView2TestForgetCallbacksFiredName);
  ASSERT_TRUE(fired && forget);
  {
    TCoreWebView2 wrapper(browser.webView.Get());
    EXPECT_TRUE(fLoader.errorLog.isEmpty());
    EXPECT_TRUE(wrapper.AddAllBrowserEvents(&fEvents));
    EXPECT_EQ(Calls(), EventMembers("add_", 28));
    EXPECT_TRUE(wrapper.Navigate(uri));
    ASSERT_TRUE(win::RunUntil([&] { return Heard(QStringLiteral("browser.HandleNavigationCompleted(")); }, kPumpMs));
    EXPECT_TRUE(Heard(QStringLiteral("browser.HandleNavigationStarting(")));
    EXPECT_TRUE(Heard(QStringLiteral("browser.HandleDOMContentLoaded(")));
    EXPECT_EQ(wrapper.Source(), uri);
    EXPECT_EQ(wrapper.DocumentTitle(), QStringLiteral("Page"));
    EXPECT_NE(wrapper.BrowserProcessID(), 0u);
    // Leaves just the destructor's calls in the log for the comparison after the block.
    Runtime().clearCallLog();
  }
  // Every registration was removed: a navigation now calls no handler at all.
  EXPECT_EQ(Calls(), EventMembers("remove_", 28));
  // Both records still hold the first navigation; they must be emptied before the second one to
  // show that it reached nobody.
  fRecord.calls.clear();
  forget();
  ASSERT_EQ(browser.webView->Navigate(webview2test::Wide(uri)), com::S_OK);
  // No event is expected, so there is nothing to wait for; a few rounds of messages give a stray
  // callback the chance to arrive.
  for (int round = 0; round < 5; ++round) (void)win::ProcessMessages();
  webview2::LPWSTR json = nullptr;
  ASSERT_EQ(fired(&json), com::S_OK);
  // The empty JSON array is the runtime's own word that it called no callback. It tells more than
  // the empty record: a handler that swallowed the call would still show here.
  EXPECT_EQ(com::TakeTaskMemText(json), QStringLiteral("[]"));
  EXPECT_TRUE(fRecord.calls.isEmpty());
}

// Separates what the wrapper refuses by itself from what the runtime refuses: the first leaves the
// call log empty, the second leaves an entry.
TEST_F(WVCoreWebView2, OperationsCheckTheirArgumentsBeforeTheRuntime) {
  TBrowser browser = ViewBrowser();
  TCoreWebView2 wrapper(browser.webView.Get());
  com::TComPtr<webview2::ICoreWebView2PrintSettings> settings;
  // Real print settings are needed so that the refusals below come from the one argument left out.
  // Version 6 of the environment is what makes them.
  const auto environment6 = webview2test::As<webview2::ICoreWebView2Environment6>(Environment());
  ASSERT_TRUE(environment6);
  ASSERT_EQ(environment6->CreatePrintSettings(settings.Put()), com::S_OK);
  auto print = com::MakeComObject<TPrintCompleted>();
  const QString pdf = fFolder.filePath(QStringLiteral("page.pdf"));
  Runtime().clearCallLog();

  EXPECT_FALSE(wrapper.CanGoBack());
  // A new view has no history, and the wrapper tests that before it calls: GoBack and GoForward
  // answer false without an entry in the log.
  EXPECT_FALSE(wrapper.GoBack());
  EXPECT_FALSE(wrapper.GoForward());
  EXPECT_FALSE(wrapper.ExecuteScript(QString(), 10001, &fEvents));
  // The three calls drop one argument each, in turn the path, the settings and the handler, and
  // are otherwise complete.
  EXPECT_FALSE(wrapper.PrintToPdf(QString(), settings.Get(), print.Get()));
  EXPECT_FALSE(wrapper.PrintToPdf(pdf, nullptr, print.Get()));
  EXPECT_FALSE(wrapper.PrintToPdf(pdf, settings.Get(), nullptr));
  EXPECT_TRUE(Calls().isEmpty());
  // The runtime's refusal is a false result.
  EXPECT_FALSE(wrapper.Navigate(QStringLiteral("not an address")));
  EXPECT_EQ(Calls(), QStringList{QStringLiteral("Navigate")});
}

TEST_F(WVCoreWebView2, TheRuntimesFailuresGiveNothingAndFalse) {
  const auto inject = RuntimeExport<webview2::TQuillWebView2TestInjectFailure>(
      webview2::kQuillWebView2TestInjectFailureName);
  ASSERT_TRUE(inject);
  // Set before the browser is made. The failure withholds the settings and leaves other operations
  // working, as the successful Reload shows.
  ASSERT_EQ(inject(static_cast<std::int32_t>(webview2::TFailureSite::SettingsWithheld), com::E_FAIL), com::S_OK);
  TBrowser browser = ViewBrowser();
  TCoreWebView2 wrapper(browser.webView.Get());
  EXPECT_FALSE(wrapper.Settings());
  EXPECT_TRUE(wrapper.Reload());
  // A closed view refuses every operation.
  ASSERT_EQ(browser.controller->Close(), com::S_OK);
  EXPECT_FALSE(wrapper.Reload());
  EXPECT_FALSE(wrapper.Navigate(QStringLiteral("https://example.test/")));
  EXPECT_FALSE(wrapper.ExecuteScript(QStringLiteral("1"), 1, &fEvents));
  EXPECT_FALSE(wrapper.AddAllBrowserEvents(&fEvents));
  EXPECT_FALSE(wrapper.SubscribeToDevToolsProtocolEvent(QStringLiteral("Page.loadEventFired"), 1, &fEvents));
}

// Three requests go out together with IDs 10001 to 10003, and each answer must bring back the ID
// it was sent with.
TEST_F(WVCoreWebView2, ScriptAndDevToolsAnswersCarryTheirExecutionIDs) {
  TBrowser browser = ViewBrowser();
  TCoreWebView2 wrapper(browser.webView.Get());
  // Tracks the handlers still held for the calls it is passed to. The third call omits it, which
  // is why the count below is 2 and not 3.
  TWVDelegateList outstanding;
  EXPECT_TRUE(wrapper.ExecuteScript(QStringLiteral("1 + 1"), 10001, &fEvents, &outstanding));
  EXPECT_TRUE(wrapper.CallDevToolsProtocolMethod(QStringLiteral("Network.clearBrowserCache"), QStringLiteral("{}"),
                                                 10002, &fEvents, &outstanding));
  EXPECT_TRUE(wrapper.CallDevToolsProtocolMethodForSession(QStringLiteral("session"),
                                                           QStringLiteral("Network.clearBrowserCache"),
                                                           QStringLiteral("{}"), 10003, &fEvents));
  // Nothing is answered inside the calls.
  EXPECT_TRUE(fRecord.calls.isEmpty());
  EXPECT_EQ(outstanding.Outstanding(), 2);
  ASSERT_TRUE(win::RunUntil([&] { return fRecord.calls.size() == 3; }, kPumpMs))
      << fRecord.calls.join(u'\n').toStdString();
  EXPECT_TRUE(Heard(QStringLiteral("browser.HandleExecuteScriptCompleted(0x00000000, "), QStringLiteral(", 10001)")));
  EXPECT_TRUE(Heard(QStringLiteral("browser.HandleCallDevToolsProtocolMethodCompleted(0x00000000, "),
                    QStringLiteral(", 10002)")));
  EXPECT_TRUE(Heard(QStringLiteral("browser.HandleCallDevToolsProtocolMethodCompleted(0x00000000, "),
                    QStringLiteral(", 10003)")));
  // A separate wait, since the runtime lets go of a handler after calling it and the list forgets
  // the handler at that point.
  ASSERT_TRUE(win::RunUntil([&] { return outstanding.Outstanding() == 0; }, kPumpMs));
  EXPECT_EQ(Calls(), QStringList({QStringLiteral("ExecuteScript"), QStringLiteral("CallDevToolsProtocolMethod"),
                                  QStringLiteral("CallDevToolsProtocolMethodForSession")}));
}

TEST_F(WVCoreWebView2, AnAnswerAfterTheBrowserWentReachesNobody) {
  TBrowser browser = ViewBrowser();
  TCoreWebView2 wrapper(browser.webView.Get());
  {
    // Ends before messages are pumped. Its destructor detaches the two pending handlers, so their
    // answers find no events object to call, although fEvents itself is still alive.
    TWVDelegateList outstanding;
    EXPECT_TRUE(wrapper.ExecuteScript(QStringLiteral("1 + 1"), 10001, &fEvents, &outstanding));
    EXPECT_TRUE(wrapper.AddScriptToExecuteOnDocumentCreated(QStringLiteral("window.a = 1;"), &fEvents, &outstanding));
    EXPECT_EQ(outstanding.Outstanding(), 2);
  }
  for (int round = 0; round < 5; ++round) (void)win::ProcessMessages();
  EXPECT_TRUE(fRecord.calls.isEmpty()) << fRecord.calls.join(u'\n').toStdString();
}

TEST_F(WVCoreWebView2, DevToolsEventsSubscribeOnceByNameAndGoLastFirst) {
  TBrowser browser = ViewBrowser();
  {
    TCoreWebView2 wrapper(browser.webView.Get());
    EXPECT_FALSE(wrapper.SubscribeToDevToolsProtocolEvent(QStringLiteral("Network.requestWillBeSent"), 1, nullptr));
    EXPECT_TRUE(wrapper.SubscribeToDevToolsProtocolEvent(QStringLiteral("Network.requestWillBeSent"), 1, &fEvents));
    // This name is taken, and the next one differs from it in case alone. A new ID does not help:
    // names are compared without regard to case.
    EXPECT_FALSE(wrapper.SubscribeToDevToolsProtocolEvent(QStringLiteral("Network.requestWillBeSent"), 2, &fEvents));
    EXPECT_FALSE(wrapper.SubscribeToDevToolsProtocolEvent(QStringLiteral("network.REQUESTWILLBESENT"), 3, &fEvents));
    EXPECT_TRUE(wrapper.SubscribeToDevToolsProtocolEvent(QStringLiteral("Page.loadEventFired"), 4, &fEvents));
    EXPECT_TRUE(wrapper.SubscribeToDevToolsProtocolEvent(QStringLiteral("Runtime.consoleAPICalled"), 5, &fEvents));
    // Six attempts give three calls: the null events object and both duplicates were refused
    // before the runtime was asked.
    EXPECT_EQ(Calls(), QStringList({QStringLiteral("GetDevToolsProtocolEventReceiver(Network.requestWillBeSent)"),
                                    QStringLiteral("GetDevToolsProtocolEventReceiver(Page.loadEventFired)"),
                                    QStringLiteral("GetDevToolsProtocolEventReceiver(Runtime.consoleAPICalled)")}));
    EXPECT_EQ(Calls(QStringLiteral("ICoreWebView2DevToolsProtocolEventReceiver")).size(), 3);
    Runtime().clearCallLog();
  }
  // The destructor fetches each receiver again by name to remove its handler, so the same three
  // calls come back in reverse order.
  EXPECT_EQ(Calls(), QStringList({QStringLiteral("GetDevToolsProtocolEventReceiver(Runtime.consoleAPICalled)"),
                                  QStringLiteral("GetDevToolsProtocolEventReceiver(Page.loadEventFired)"),
                                  QStringLiteral("GetDevToolsProtocolEventReceiver(Network.requestWillBeSent)")}));
  EXPECT_EQ(Calls(QStringLiteral("ICoreWebView2DevToolsProtocolEventReceiver")),
            QStringList({QStringLiteral("remove_DevToolsProtocolEventReceived(Runtime.consoleAPICalled)"),
                         QStringLiteral("remove_DevToolsProtocolEventReceived(Page.loadEventFired)"),
                         QStringLiteral("remove_DevToolsProtocolEventReceived(Network.requestWillBeSent)")}));
}

TEST_F(WVCoreWebView2, ReadOutsAndWritesReachTheView) {
  TBrowser browser = ViewBrowser();
  TCoreWebView2 wrapper(browser.webView.Get());
  EXPECT_FALSE(wrapper.IsMuted());
  wrapper.SetIsMuted(true);
  EXPECT_TRUE(wrapper.IsMuted());
  wrapper.SetDefaultDownloadDialogCornerAlignment(2);
  EXPECT_EQ(wrapper.DefaultDownloadDialogCornerAlignment(), 2);
  // Two different numbers, so swapped x and y would be noticed.
  wrapper.SetDefaultDownloadDialogMargin({12, 34});
  EXPECT_EQ(wrapper.DefaultDownloadDialogMargin().x, 12);
  EXPECT_EQ(wrapper.DefaultDownloadDialogMargin().y, 34);
  EXPECT_TRUE(wrapper.Profile());
  EXPECT_TRUE(wrapper.OpenDefaultDownloadDialog());
  EXPECT_TRUE(wrapper.IsDefaultDownloadDialogOpen());
  EXPECT_TRUE(wrapper.CloseDefaultDownloadDialog());
  EXPECT_TRUE(wrapper.AddWebResourceRequestedFilter(QStringLiteral("https://example.test/*"), COREWEBVIEW2_WEB_RESOURCE_CONTEXT_IMAGE));
  EXPECT_TRUE(wrapper.RemoveWebResourceRequestedFilter(QStringLiteral("https://example.test/*"), COREWEBVIEW2_WEB_RESOURCE_CONTEXT_IMAGE));
  EXPECT_TRUE(wrapper.SetVirtualHostNameToFolderMapping(QStringLiteral("app.test"), fFolder.path(), 1));
  EXPECT_TRUE(wrapper.ClearVirtualHostNameToFolderMapping(QStringLiteral("app.test")));
  EXPECT_TRUE(wrapper.OpenTaskManagerWindow());
  const QJsonArray log = CallLog();
  // Without this flag the loop would pass on a log that has no put_IsMuted entry.
  bool sawMuted = false;
  for (const auto& entry : log) {
    const QJsonObject call = entry.toObject();
    if (call.value(u"member").toString() == u"put_IsMuted") {
      EXPECT_TRUE(call.value(u"arguments").toObject().value(u"value").toBool());
      sawMuted = true;
    }
  }
  EXPECT_TRUE(sawMuted);
}

}  // namespace

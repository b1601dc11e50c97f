// The component's entries: every callback the scripted runtime fires reaches the
// owner's event on the runtime's thread with its arguments and the owner's answer
// goes back; the defaults without an owner; the close actions and the selection.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

#include "chromium/component/CefComponentEventList.h"
#include "chromium/component/CefComponentEventLog.h"
#include "chromium/component/CefComponentFixture.h"
#include "chromium/wrappers/CefScriptedBrowser.h"
#include "chromium/wrappers/uCEFBrowserHost.h"
#include "chromium/wrappers/uCEFFrame.h"

namespace {

// Checks how the component's Do... entries turn runtime callbacks into owner events and carry the
// answers back. One test lets a scenario fire the callbacks and compares names, threads, arguments
// and answers; the others call entries directly or open and close browsers to look at defaults,
// close actions, selection and script dialogs. Handlers run on the thread that raised the
// callback, UI or IO, and leave their findings in a shared TComponentEventLog. Saved preferences
// are the exception here: they are reported on the thread that made the component, so that thread
// has to pump before the event arrives.
class CefComponentEntries : public TCefComponentFixture {};

// Assigns every event: each records its name and answers yes.
void AssignEveryEvent(TChromiumCore& aCore, TComponentEventLog& aLog) {
// The generic lambda accepts whatever parameters follow the sender, so one body fits events of
// different signatures. The fold passes each argument to AnswerYes from left to right, which turns
// the output arguments into a yes.
#define QUILL_ASSIGN(aEvent)                                       \
  aCore.aEvent = [&aLog](TChromiumCore&, auto&&... aArgs) {        \
    aLog.Add(QStringLiteral(#aEvent));                             \
    (AnswerYes(std::forward<decltype(aArgs)>(aArgs)), ...);        \
  };
  // The list macro applies QUILL_ASSIGN to each event it names, so an event added to that list is
  // covered here without further changes.
  QUILL_COMPONENT_EVENTS(QUILL_ASSIGN)
#undef QUILL_ASSIGN
}

TEST_F(CefComponentEntries, EveryCallbackReachesItsEventOnItsThreadAndTheAnswerGoesBack) {
  ASSERT_TRUE(LoadComponentScenario("every-entry.json"));
  // Both thread ids are fetched before the scenario starts, so that each logged event can be
  // compared with them afterwards.
  const std::thread::id ui = UiThread();
  const std::thread::id io = IoThread();
  TChromiumCore core;
  TComponentEventLog log;
  // This has to come before the handlers below: they replace the general ones for their events,
  // and in the reverse order they would be overwritten and their details lost.
  AssignEveryEvent(core, log);
  // A few events also keep what they were given.
  core.OnLoadError = [&](TChromiumCore&, TCefBrowserArg, TCefFrameArg, int aCode, const QString& aText,
                         const QString& aUrl) {
    log.Add(QStringLiteral("OnLoadError"), QStringLiteral("%1 %2 %3").arg(aCode).arg(aText, aUrl));
  };
  core.OnConsoleMessage = [&](TChromiumCore&, TCefBrowserArg, std::uint32_t aLevel, const QString& aMessage,
                              const QString& aSource, int aLine, bool& aResult) {
    log.Add(QStringLiteral("OnConsoleMessage"), QStringLiteral("%1 %2 %3 %4").arg(aLevel).arg(aMessage, aSource).arg(aLine));
    // This handler has replaced the general one, so it must give the yes itself for the scenario's
    // answer to match.
    aResult = true;
  };
  core.OnCanDownload = [&](TChromiumCore&, TCefBrowserArg, const QString& aUrl, const QString& aMethod,
                           bool& aResult) {
    // The answer is recorded as it arrives and is not changed, which is how the test sees the
    // value the component starts from.
    log.Add(QStringLiteral("OnCanDownload"), QStringLiteral("%1 %2 %3").arg(aUrl, aMethod).arg(aResult));
  };
  core.OnFindResult = [&](TChromiumCore&, TCefBrowserArg, int, int aCount, const TCefRect* aRect, int aActive,
                          bool aFinal) {
    // The rectangle comes as a pointer, so a missing one is written as height -1 and cannot be
    // confused with a real height.
    log.Add(QStringLiteral("OnFindResult"),
            QStringLiteral("%1 %2 %3 %4").arg(aCount).arg(aRect != nullptr ? aRect->height : -1).arg(aActive).arg(aFinal));
  };
  core.OnFrameAttached = [&](TChromiumCore&, TCefBrowserArg, TCefFrameArg aFrame, bool aReattached) {
    log.Add(QStringLiteral("OnFrameAttached"), QStringLiteral("%1 %2").arg(aFrame->GetName()).arg(aReattached));
  };
  core.OnBeforeResourceLoad = [&](TChromiumCore&, TCefBrowserArg, TCefFrameArg, TCefRequestArg aRequest,
                                  const TRefPtr<ICefCallback>&, TCefReturnValue& aResult) {
    log.Add(QStringLiteral("OnBeforeResourceLoad"), QStringLiteral("%1 %2").arg(aRequest->GetUrl()).arg(aResult));
  };
  ASSERT_TRUE(core.CreateBrowser());
  // The scenario closes its browser itself, and OnBeforeClose marks the end of the run.
  ASSERT_TRUE(PumpUntil([&] { return log.Has(QStringLiteral("OnBeforeClose")); }));

  const QJsonArray record = ScriptedScenarioRecord();
  // The exact number of steps is required first, because a record cut short would pass the loop
  // below with the missing callbacks unnoticed.
  ASSERT_EQ(record.size(), 86);
  for (const QJsonValue& step : record) {
    const QString member = step["family"].toString() + '.' + step["member"].toString();
    EXPECT_TRUE(step["delivered"].toBool()) << member.toStdString() << " did not reach a handler";
    // A null mark means that no answer was compared for this step, so only its delivery counts.
    if (!step["matched"].isNull()) {
      EXPECT_TRUE(step["matched"].toBool())
          << member.toStdString() << " answered " << QJsonDocument(QJsonArray{step["answer"]}).toJson().toStdString();
    }
  }

  // Resource requests, cookies and the logins come on the IO thread, the rest on UI.
  const QSet<QString> onIo{"OnGetResourceRequestHandler_ReqHdlr", "OnGetAuthCredentials", "OnBeforeResourceLoad",
                           "OnGetResourceHandler", "OnResourceRedirect", "OnResourceResponse",
                           "OnGetResourceResponseFilter", "OnResourceLoadComplete", "OnProtocolExecution",
                           "OnCanSendCookie", "OnCanSaveCookie"};
  QSet<QString> seen;
  for (const TComponentEvent& event : log.Events()) {
    seen << event.Name;
    // Every logged event is checked, repeats included, so an event that came even once on the
    // wrong thread is caught.
    EXPECT_EQ(event.Thread, onIo.contains(event.Name) ? io : ui) << event.Name.toStdString();
  }
  const QStringList expected{
      "OnAfterCreated", "OnLoadingStateChange", "OnLoadStart", "OnLoadError", "OnLoadEnd", "OnAddressChange",
      "OnTitleChange", "OnFavIconUrlChange", "OnFullScreenModeChange", "OnTooltip", "OnStatusMessage",
      "OnConsoleMessage", "OnAutoResize", "OnLoadingProgressChange", "OnCursorChange", "OnBeforeBrowse",
      "OnOpenUrlFromTab", "OnGetResourceRequestHandler_ReqHdlr", "OnGetAuthCredentials", "OnQuotaRequest",
      "OnCertificateError", "OnRenderViewReady", "OnRenderProcessTerminated",
      "OnDocumentAvailableInMainFrame", "OnBeforeResourceLoad", "OnGetResourceHandler", "OnResourceRedirect",
      "OnResourceResponse", "OnGetResourceResponseFilter", "OnResourceLoadComplete", "OnProtocolExecution",
      "OnCanSendCookie", "OnCanSaveCookie", "OnPreKeyEvent", "OnKeyEvent", "OnTakeFocus", "OnSetFocus",
      "OnGotFocus", "OnDragEnter", "OnDraggableRegionsChanged", "OnGetAccessibilityHandler", "OnGetRootScreenRect",
      "OnGetViewRect", "OnGetScreenPoint", "OnGetScreenInfo", "OnPopupShow", "OnPopupSize", "OnPaint",
      "OnAcceleratedPaint", "OnStartDragging", "OnUpdateDragCursor", "OnScrollOffsetChanged",
      "OnIMECompositionRangeChanged", "OnTextSelectionChanged", "OnVirtualKeyboardRequested",
      "OnBeforeContextMenu", "OnRunContextMenu", "OnContextMenuCommand", "OnContextMenuDismissed", "OnFileDialog",
      "OnJsdialog", "OnBeforeUnloadDialog", "OnResetDialogState", "OnDialogClosed", "OnCanDownload",
      "OnBeforeDownload", "OnDownloadUpdated", "FOnPrintStart", "FOnPrintSettings", "FOnPrintDialog",
      "FOnPrintJob", "FOnPrintReset", "FOnGetPDFPaperSize", "OnFindResult", "OnGetAudioParameters",
      "OnAudioStreamStarted", "OnAudioStreamPacket", "OnAudioStreamStopped", "OnAudioStreamError",
      "OnChromeCommand", "OnFrameCreated", "OnFrameAttached", "OnFrameDetached", "OnMainFrameChanged",
      "OnProcessMessageReceived", "OnClose", "OnBeforeClose"};
  // The comparison goes one way: each expected name must have been seen, while further events and
  // their order do not matter here.
  for (const QString& name : expected) EXPECT_TRUE(seen.contains(name)) << name.toStdString() << " was not raised";

  QHash<QString, QString> details;
  // Events without a detail are skipped, and if one was logged several times the last detail is
  // the one kept.
  for (const TComponentEvent& event : log.Events())
    if (!event.Detail.isEmpty()) details[event.Name] = event.Detail;
  EXPECT_EQ(details["OnLoadError"], "-105 Name not resolved https://nowhere.test/");
  EXPECT_EQ(details["OnConsoleMessage"], "1 Hello a.js 3");
  EXPECT_EQ(details["OnCanDownload"], "https://www.example.test/f.zip GET 1") << "the answer starts as yes";
  // The parts are three matches, a rectangle of height 4, active match 1 and a final result.
  EXPECT_EQ(details["OnFindResult"], "3 4 1 1");
  EXPECT_EQ(details["OnFrameAttached"], "side 0");
  EXPECT_EQ(details["OnBeforeResourceLoad"], QStringLiteral("https://www.example.test/a.css %1").arg(RV_CONTINUE));
}

TEST_F(CefComponentEntries, UnassignedEventsAnswerTheDefaults) {
  TChromiumCore core;
  // With a null browser the entries can be called straight from the test thread, and the answers
  // depend on the component alone.
  const TRefPtr<ICefBrowser> none;
  EXPECT_TRUE(core.DoCanDownload(none, QStringLiteral("https://www.example.test/f.zip"), QStringLiteral("GET")));
  EXPECT_EQ(core.DoBeforeResourceLoad(none, {}, {}, {}), RV_CONTINUE);
  EXPECT_TRUE(core.DoCanSendCookie(none, {}, {}, nullptr));
  EXPECT_TRUE(core.DoCanSaveCookie(none, {}, {}, {}, nullptr));
  // False lets the navigation go on; this entry's yes would cancel it, unlike the download and
  // cookie entries above, where yes means permission.
  EXPECT_FALSE(core.DoBeforeBrowse(none, {}, {}, true, false));
  EXPECT_FALSE(core.DoSetFocus(none, FOCUS_SOURCE_SYSTEM));
  EXPECT_FALSE(core.DoProcessMessageReceived(none, {}, PID_RENDERER, {}));
  EXPECT_FALSE(core.DoGetAuthCredentials(none, {}, false, {}, 0, {}, {}, {}));
  EXPECT_FALSE(core.DoChromeCommand(none, 1, WOD_CURRENT_TAB));
  EXPECT_FALSE(core.DoPrintJob(none, {}, {}, {}));
  EXPECT_FALSE(core.DoResourceResponse(none, {}, {}, {}));
  EXPECT_FALSE(core.DoGetResourceResponseFilter(none, {}, {}, {}));
  const TCefSize paper = core.DoGetPDFPaperSize(none, 72);
  EXPECT_EQ(paper.width, 0);
  EXPECT_EQ(paper.height, 0);
  // What the runtime provides stands when nothing is assigned; the cursor answer is
  // the component's own and starts as no.
  bool allow = true;
  // The flag goes in as true, so finding it still true shows that the entry left the runtime's
  // value alone.
  core.DoProtocolExecution(none, {}, {}, allow);
  EXPECT_TRUE(allow);
  QString tip = QStringLiteral("A tip");
  EXPECT_FALSE(core.DoTooltip(none, tip));
  EXPECT_EQ(tip, QStringLiteral("A tip"));
  // Set to true on purpose: only an entry that writes its own answer can turn it into false.
  bool cursor = true;
  core.DoCursorChange(none, 0, CT_POINTER, nullptr, cursor);
  EXPECT_FALSE(cursor);
  bool shortcut = true;
  EXPECT_FALSE(core.DoPreKeyEvent(none, nullptr, nullptr, shortcut));
  EXPECT_TRUE(shortcut);
  TRefPtr<ICefResourceRequestHandler> handler;
  bool disable = false;
  core.DoGetResourceRequestHandler_ReqHdlr(none, {}, {}, true, false, {}, disable, handler);
  EXPECT_FALSE(handler) << "no resource event, no resource handler";
}

TEST_F(CefComponentEntries, TheCloseActionDecidesTheAnswerAndTheClosingMark) {
  struct TRow {
    const char* Name;
    bool Assigned;
    TCefCloseBrowserAction Action;
    bool Answer;
    bool Marked;
  };
  // True holds the browser back and false lets the runtime go on closing. Delay and cancel give
  // the same answer but differ in the mark: after a delay the component already counts as closing,
  // after a cancel it stays initialised. The action in the last row is unused, since no handler is
  // assigned.
  const TRow rows[] = {{"cancel", true, TCefCloseBrowserAction::cbaCancel, true, false},
                       {"delay", true, TCefCloseBrowserAction::cbaDelay, true, true},
                       {"close", true, TCefCloseBrowserAction::cbaClose, false, true},
                       {"unassigned", false, TCefCloseBrowserAction::cbaClose, false, true}};
  for (const TRow& row : rows) {
    SCOPED_TRACE(row.Name);
    TChromiumCore core;
    if (row.Assigned)
      core.OnClose = [&](TChromiumCore&, TCefBrowserArg, TCefCloseBrowserAction& aAction) {
        EXPECT_EQ(aAction, TCefCloseBrowserAction::cbaClose) << "the action starts as close";
        aAction = row.Action;
      };
    ASSERT_TRUE(CreateAndWait(core));
    EXPECT_EQ(core.DoClose(core.Browser()), row.Answer);
    EXPECT_EQ(core.Initialized(), !row.Marked);
    // The close action does not touch the list in any row; a browser leaves it only when it is
    // really closed.
    EXPECT_EQ(core.BrowserCount(), 1);
    // The handler goes before the real close, because the cancel and delay rows would otherwise
    // answer true again and hold the browser back.
    core.OnClose = nullptr;
    EXPECT_TRUE(CloseAndWait(core));
  }
}

TEST_F(CefComponentEntries, ClosingTheSelectedOfThreeSelectsTheFirstLeftAndTheLastFreesEveryHandler) {
  TChromiumCore core;
  core.SetMultiBrowserMode(true);
  // Empty handlers are enough: what counts is that the events are assigned, since without a
  // resource event the component provides no resource handler.
  core.OnBeforeResourceLoad = [](TChromiumCore&, TCefBrowserArg, TCefFrameArg, TCefRequestArg,
                                 const TRefPtr<ICefCallback>&, TCefReturnValue&) {};
  core.OnExtensionLoaded = [](TChromiumCore&, TCefExtensionArg) {};
  ASSERT_TRUE(CreateAndWait(core));
  const TRefPtr<ICefBrowser> first = core.Browser();
  // Opened on the component's own client, so the runtime reports these browsers to the same
  // component and they join its list.
  const TRefPtr<ICefBrowser> second = OpenScriptedBrowser(core.CefClient(), true);
  const TRefPtr<ICefBrowser> third = OpenScriptedBrowser(core.CefClient(), true);
  ASSERT_TRUE(second && third);
  ASSERT_TRUE(PumpUntil([&] { return core.BrowserCount() == 3; }));
  EXPECT_EQ(core.BrowserId(), first->GetIdentifier()) << "later browsers keep the selection";
  EXPECT_EQ(core.GetBrowserIdByIndex(2), third->GetIdentifier());
  // The list holds indexes 0 to 2, and the first one past its end answers 0 instead of failing.
  EXPECT_EQ(core.GetBrowserIdByIndex(3), 0);
  EXPECT_TRUE(core.ResourceRequestHandler());
  EXPECT_TRUE(core.ExtensionHandler());

  // A second report of a browser the list holds changes nothing either.
  core.DoAfterCreated(second);
  EXPECT_EQ(core.BrowserCount(), 3);
  EXPECT_EQ(core.BrowserId(), first->GetIdentifier());

  EXPECT_TRUE(CloseScriptedBrowser(first));
  ASSERT_TRUE(PumpUntil([&] { return core.BrowserCount() == 2; }));
  // The list was first, second, third; with the selected first one gone, second is at the front
  // and becomes the selection.
  EXPECT_EQ(core.BrowserId(), second->GetIdentifier());
  EXPECT_EQ(core.Browser().get(), core.GetBrowserById(second->GetIdentifier()).get());
  EXPECT_TRUE(core.HasClientHandler()) << "browsers remain";

  EXPECT_TRUE(CloseScriptedBrowser(third));
  ASSERT_TRUE(PumpUntil([&] { return core.BrowserCount() == 1; }));
  // Second was already selected, so closing a browser that is not selected leaves the selection as
  // it was.
  EXPECT_EQ(core.BrowserId(), second->GetIdentifier()) << "the selected one stays";
  EXPECT_TRUE(CloseScriptedBrowser(second));
  ASSERT_TRUE(PumpUntil([&] { return core.BrowserCount() == 0; }));
  EXPECT_EQ(core.BrowserId(), 0);
  // The client and the other handlers are shared by the browsers on the list, so they are let go
  // only when the last one has left it.
  EXPECT_FALSE(core.HasClientHandler());
  EXPECT_FALSE(core.ResourceRequestHandler());
  EXPECT_FALSE(core.ExtensionHandler());
  EXPECT_FALSE(core.ReqContextHandler());
}

TEST_F(CefComponentEntries, AScriptDialogWithoutAnInitialisedBrowserIsSuppressed) {
  TChromiumCore core;
  int raised = 0;
  core.OnJsdialog = [&](TChromiumCore&, TCefBrowserArg, const QString&, TCefJsDialogType, const QString&,
                        const QString&, const TRefPtr<ICefJsDialogCallback>&, bool& aSuppress, bool& aResult) {
    ++raised;
    // The event must see a cleared flag even though the second call below passes in true.
    EXPECT_FALSE(aSuppress);
    aResult = true;
  };
  // It starts as false, so the true found afterwards was set by the entry and not by the caller.
  bool suppress = false;
  EXPECT_FALSE(core.DoJsdialog({}, QStringLiteral("https://www.example.test/"), TCefJsDialogType::Alert,
                               QStringLiteral("Hello"), {}, {}, suppress));
  EXPECT_TRUE(suppress);
  // The entry answered on its own, and the owner was not asked about a dialog it could not show.
  EXPECT_EQ(raised, 0);

  ASSERT_TRUE(CreateAndWait(core));
  // Started as true this time, to show that the entry clears the flag before it raises the event.
  suppress = true;
  EXPECT_TRUE(core.DoJsdialog(core.Browser(), QStringLiteral("https://www.example.test/"),
                              TCefJsDialogType::Alert, QStringLiteral("Hello"), {}, {}, suppress));
  EXPECT_FALSE(suppress);
  EXPECT_EQ(raised, 1);
  EXPECT_TRUE(CloseAndWait(core));
}

TEST_F(CefComponentEntries, SavedPreferencesAreReportedOnTheThreadThatMadeTheComponent) {
  TChromiumCore core;
  TComponentEventLog log;
  core.OnPrefsAvailable = [&](TChromiumCore&, bool aResultOK) {
    log.Add(QStringLiteral("OnPrefsAvailable"), QString::number(aResultOK));
  };
  // Saved on the runtime's thread; nothing is written without a browser.
  ASSERT_TRUE(RunOnCefUi([&] { core.DoSavePreferences(); }));
  // The report is waiting for the test thread, which has not pumped yet, so the log is still empty
  // although the entry has returned.
  EXPECT_TRUE(log.Events().empty()) << "not raised on the runtime's thread";
  ASSERT_TRUE(PumpUntil([&] { return log.Has(QStringLiteral("OnPrefsAvailable")); }));
  EXPECT_EQ(log.Events().front().Thread, std::this_thread::get_id());
  // The result is a failure, as there was no browser whose preferences could be written, and the
  // owner hears of it all the same.
  EXPECT_EQ(log.Events().front().Detail, "0");
}

}  // namespace

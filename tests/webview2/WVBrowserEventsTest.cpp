// The component's events as its owners hear them: every event the tab, the popup and
// the main module assign is raised by the scripted runtime and reaches the owner
// with the component as sender and the event's values; an unassigned event drops;
// IsNavigating follows the navigation; the shared custom-item handler is replaced
// before each context menu and never outlives the component.
#include "webview2/WVBrowserFixture.h"

#include "platform/runtimes/webview2/api/uWebView2ContextMenu.h"
#include "platform/runtimes/webview2/api/uWebView2CoreWebView.h"
#include "platform/win/Messages.h"
#include "webview2/uWVCoreWebView2ContextMenuItem.h"
#include "webview2/uWVCoreWebView2ContextMenuItemCollection.h"
#include "webview2/uWVCoreWebView2DownloadOperation.h"

#include <gtest/gtest.h>

namespace webview2test {
namespace {

// Each value as the heard line shows it: objects as "@" (or "null"), texts quoted.
[[nodiscard]] QString Value(const void* aObject) { return aObject ? QStringLiteral("@") : QStringLiteral("null"); }
// An interface pointer could convert to bool as well, but C++ prefers the conversion to const
// void*, so objects are written as "@" and not as "true".
[[nodiscard]] QString Value(bool aValue) { return aValue ? QStringLiteral("true") : QStringLiteral("false"); }
// Written without quotes, so the number 7 and the text "7" give different lines.
[[nodiscard]] QString Value(std::int32_t aValue) { return QString::number(aValue); }
// The quotes make an empty text visible as "", which the check of the script's id below relies on.
[[nodiscard]] QString Value(const wvstring& aText) { return u'"' + aText + u'"'; }

// A filter for every kind of resource.
constexpr TWVWebResourceContext kAllResourceKinds{0};

// Turns events into text lines in fHeard.events, which the tests then search. Because the lines
// stay there, a wait also succeeds for an event that came before it began.
class WVBrowserEvents : public WVBrowserFixture {
 protected:
  // aEvent writes "aName(values)" to the heard lines, checking its sender.
  template <class... TArgs>
  void Listen(TWVBrowserEvent<TArgs...>& aEvent, const char* aName) {
    // The handler keeps the pointer aName, not a copy of the text, so pass a string literal.
    // Assigning replaces the handler that was there before.
    aEvent = [this, aName](TWVBrowserBase& aSender, TArgs... aArgs) {
      EXPECT_EQ(&aSender, static_cast<TWVBrowserBase*>(fBrowser.get())) << aName;
      // The comma fold runs from left to right, so the values keep the order of the arguments. An
      // event without arguments leaves the list empty and is written as "OnGotFocus()".
      QStringList values;
      ((void)(values << Value(aArgs)), ...);
      fHeard.events << QLatin1String(aName) + u'(' + values.join(QStringLiteral(", ")) + u')';
    };
  }

  // The events the system's owners assign and the scripted runtime raises.
  void ListenToOwnersEvents() {
    // Needs a browser from NewBrowser, and has to run before the events it should hear are raised.
    TWVBrowser& b = *fBrowser;
    Listen(b.OnNavigationStarting, "OnNavigationStarting");
    Listen(b.OnNavigationCompleted, "OnNavigationCompleted");
    Listen(b.OnFrameNavigationStarting, "OnFrameNavigationStarting");
    Listen(b.OnFrameNavigationCompleted, "OnFrameNavigationCompleted");
    Listen(b.OnSourceChanged, "OnSourceChanged");
    Listen(b.OnHistoryChanged, "OnHistoryChanged");
    Listen(b.OnContentLoading, "OnContentLoading");
    Listen(b.OnDocumentTitleChanged, "OnDocumentTitleChanged");
    Listen(b.OnNewWindowRequested, "OnNewWindowRequested");
    Listen(b.OnWebResourceRequested, "OnWebResourceRequested");
    Listen(b.OnScriptDialogOpening, "OnScriptDialogOpening");
    Listen(b.OnPermissionRequested, "OnPermissionRequested");
    Listen(b.OnProcessFailed, "OnProcessFailed");
    Listen(b.OnContainsFullScreenElementChanged, "OnContainsFullScreenElementChanged");
    Listen(b.OnWindowCloseRequested, "OnWindowCloseRequested");
    Listen(b.OnDevToolsProtocolEventReceived, "OnDevToolsProtocolEventReceived");
    Listen(b.OnZoomFactorChanged, "OnZoomFactorChanged");
    Listen(b.OnMoveFocusRequested, "OnMoveFocusRequested");
    Listen(b.OnAcceleratorKeyPressed, "OnAcceleratorKeyPressed");
    Listen(b.OnGotFocus, "OnGotFocus");
    Listen(b.OnLostFocus, "OnLostFocus");
    Listen(b.OnRasterizationScaleChanged, "OnRasterizationScaleChanged");
    Listen(b.OnWebResourceResponseReceived, "OnWebResourceResponseReceived");
    Listen(b.OnDOMContentLoaded, "OnDOMContentLoaded");
    Listen(b.OnFrameCreated, "OnFrameCreated");
    Listen(b.OnDownloadStarting, "OnDownloadStarting");
    Listen(b.OnClientCertificateRequested, "OnClientCertificateRequested");
    Listen(b.OnAddScriptToExecuteOnDocumentCreatedCompleted, "OnAddScriptToExecuteOnDocumentCreatedCompleted");
    Listen(b.OnIsMutedChanged, "OnIsMutedChanged");
    Listen(b.OnIsDocumentPlayingAudioChanged, "OnIsDocumentPlayingAudioChanged");
    Listen(b.OnBasicAuthenticationRequested, "OnBasicAuthenticationRequested");
    Listen(b.OnContextMenuRequested, "OnContextMenuRequested");
    Listen(b.OnStatusBarTextChanged, "OnStatusBarTextChanged");
    Listen(b.OnServerCertificateErrorActionsCompleted, "OnServerCertificateErrorActionsCompleted");
    Listen(b.OnServerCertificateErrorDetected, "OnServerCertificateErrorDetected");
  }

  // A borrowed pointer, valid while the browser holds its view; callers that need a reference of
  // their own wrap it with Retain. The view exists once CreateBrowser has succeeded.
  [[nodiscard]] ICoreWebView2* View() const { return fBrowser->CoreWebView2()->BaseIntf(); }
  [[nodiscard]] ICoreWebView2Controller* Controller() const { return fBrowser->CoreWebView2Controller()->BaseIntf(); }
  [[nodiscard]] QString HeardText() const { return fHeard.events.join(u'\n'); }
  // Pumps messages while it waits, since the events arrive through the message loop. Returns false
  // if the line has not come within kPumpMs.
  [[nodiscard]] bool HeardWithin(const QString& aLine) {
    return win::RunUntil([&] { return fHeard.Has(aLine); }, kPumpMs);
  }
};

TEST_F(WVBrowserEvents, EveryEventTheOwnersAssignReachesThemWithItsValues) {
  // What the scripted runtime raises, by scenario step or by the owner's call, and
  // the line the owner hears for it.
  struct TRow {
    const char* heard;
  };
  // The rows are searched for one by one, so their order here is not checked against the order of
  // arrival. The 7 is the ID given to SubscribeToDevToolsProtocolEvent and the 42 the one given to
  // the download wrapper; both come back unchanged with the event.
  const TRow rows[] = {
      {"OnNavigationStarting(@, @)"},
      {"OnContentLoading(@, @)"},
      {"OnSourceChanged(@, @)"},
      {"OnHistoryChanged()"},
      {"OnDOMContentLoaded(@, @)"},
      {"OnDocumentTitleChanged()"},
      {"OnNavigationCompleted(@, @)"},
      {"OnFrameCreated(@, @)"},
      {"OnFrameNavigationStarting(@, @)"},
      {"OnFrameNavigationCompleted(@, @)"},
      {"OnStatusBarTextChanged(@)"},
      {"OnIsDocumentPlayingAudioChanged(@)"},
      {"OnContainsFullScreenElementChanged()"},
      {"OnWindowCloseRequested()"},
      {"OnNewWindowRequested(@, @)"},
      {"OnDownloadStarting(@, @)"},
      {"OnWebResourceRequested(@, @)"},
      {"OnContextMenuRequested(@, @)"},
      {"OnScriptDialogOpening(@, @)"},
      {"OnPermissionRequested(@, @)"},
      {"OnClientCertificateRequested(@, @)"},
      {"OnBasicAuthenticationRequested(@, @)"},
      {"OnServerCertificateErrorDetected(@, @)"},
      {"OnWebResourceResponseReceived(@, @)"},
      {"OnAcceleratorKeyPressed(@, @)"},
      {"OnMoveFocusRequested(@, @)"},
      {"OnLostFocus()"},
      {"OnDevToolsProtocolEventReceived(@, @, \"Network.loadingFinished\", 7)"},
      {"OnProcessFailed(@, @)"},
      {"OnZoomFactorChanged()"},
      {"OnGotFocus()"},
      {"OnRasterizationScaleChanged()"},
      {"OnIsMutedChanged(@)"},
      {"OnServerCertificateErrorActionsCompleted(0)"},
      {"OnBytesReceivedChanged(@, 42)"},
      {"OnDownloadStateChanged(@, 42)"},
  };
  // The scenario has 21 steps, and the WaitForRecords call after Play waits for that number, so
  // adding or removing a step means changing both. One step can raise several events: "navigate"
  // alone brings the start, the content, the source and the completion.
  UseScenario({Step("page", "navigate", {{"uri", "https://example.test/"}}),
               Step("page", "navigate_frame", {{"uri", "https://example.test/frame"}, {"new_frame", true}}),
               Step("page", "status_bar_text", {{"text", "https://example.test/link"}}),
               Step("page", "audio", {{"playing", true}}), Step("page", "full_screen", {{"contains", true}}),
               Step("page", "window_close"), Step("new_window", "requested", {{"uri", "https://example.test/popup"}}),
               Step("download", "starting", {{"uri", "https://example.test/file.bin"}, {"content", "x"}}),
               Step("web_resource", "requested", {{"uri", "https://example.test/x.js"}, {"context", 3}}),
               Step("context_menu", "requested"), Step("page", "script_dialog_opening"),
               Step("page", "permission_requested"), Step("page", "client_certificate_requested"),
               Step("page", "basic_authentication_requested"), Step("page", "server_certificate_error_detected"),
               Step("page", "web_resource_response_received"), Step("controller", "accelerator_key_pressed"),
               Step("controller", "move_focus_requested"), Step("controller", "lost_focus"),
               Step("devtools", "event", {{"event", "Network.loadingFinished"}}),
               Step("page", "process_failed", {{"kind", 1}})},
              {QJsonObject{{"url", "https://example.test/"}, {"title", "Example"}}});
  // The handlers need a browser to be assigned to, so it is made here. CreateBrowser further down
  // keeps this one and its handlers.
  NewBrowser();
  ListenToOwnersEvents();
  // The tab follows each download it lets start through the operation's wrapper.
  Listen(fBrowser->OnBytesReceivedChanged, "OnBytesReceivedChanged");
  Listen(fBrowser->OnDownloadStateChanged, "OnDownloadStateChanged");
  // Declared outside the handler so that the wrapper lives on after OnDownloadStarting returns and
  // can still report the download's progress.
  std::unique_ptr<TCoreWebView2DownloadOperation> download;
  // Takes the recording handler out before the event is assigned anew. The new handler calls it
  // first; without that call the line "OnDownloadStarting(@, @)" would be missing.
  const auto heardStarting = std::move(fBrowser->OnDownloadStarting);
  fBrowser->OnDownloadStarting = [&](TWVBrowserBase& aSender, ICoreWebView2* aWebView,
                                     ICoreWebView2DownloadStartingEventArgs* aArgs) {
    heardStarting(aSender, aWebView, aArgs);
    com::TComPtr<ICoreWebView2DownloadOperation> operation;
    // ASSERT leaves just the handler here, not the test. The rows with 42 would then go unheard
    // and fail further down.
    ASSERT_EQ(aArgs->get_DownloadOperation(operation.Put()), com::S_OK);
    download = std::make_unique<TCoreWebView2DownloadOperation>(operation.Get(), 42);
    // Makes the browser the receiver of the operation's events, which is how they arrive with the
    // component as sender.
    EXPECT_TRUE(download->AddAllBrowserEvents(&aSender));
  };
  CreateBrowser();
  TCoreWebView2& view = *fBrowser->CoreWebView2();
  // WebView2 raises WebResourceRequested just for requests that match a filter. It has to be in
  // place before Play, or the "web_resource" step would go unheard.
  ASSERT_TRUE(view.AddWebResourceRequestedFilter(QStringLiteral("*"), kAllResourceKinds));
  // The name has to equal the "event" value of the "devtools" step, and the subscription has to
  // exist before that step is played.
  ASSERT_TRUE(view.SubscribeToDevToolsProtocolEvent(QStringLiteral("Network.loadingFinished"), 7, fBrowser.get()));
  Play(com::TComPtr<ICoreWebView2>::Retain(View()));
  (void)WaitForRecords(21);
  // What the owner's own calls make the runtime raise.
  ASSERT_EQ(Controller()->put_ZoomFactor(1.5), com::S_OK);
  // Moving the focus into the view is what brings OnGotFocus; the step "lost_focus" covers the
  // opposite direction.
  ASSERT_EQ(Controller()->MoveFocus(COREWEBVIEW2_MOVE_FOCUS_REASON_PROGRAMMATIC), com::S_OK);
  // put_RasterizationScale belongs to a later interface than the base controller, so the pointer
  // is queried for ICoreWebView2Controller3 first. IsMuted below needs ICoreWebView2_8 for the
  // same reason.
  ASSERT_EQ(As<ICoreWebView2Controller3>(com::TComPtr<ICoreWebView2Controller>::Retain(Controller()))
                ->put_RasterizationScale(2.0),
            com::S_OK);
  ASSERT_EQ(As<ICoreWebView2_8>(com::TComPtr<ICoreWebView2>::Retain(View()))->put_IsMuted(1), com::S_OK);
  // Answers later through a completion, whose success code S_OK gives the 0 in
  // "OnServerCertificateErrorActionsCompleted(0)".
  ASSERT_TRUE(view.ClearServerCertificateErrorActions(fBrowser.get(), &fBrowser->OutstandingCompletions()));
  ASSERT_TRUE(view.AddScriptToExecuteOnDocumentCreated(QStringLiteral("window.x = 1;"), fBrowser.get(),
                                                       &fBrowser->OutstandingCompletions()));

  // EXPECT lets the loop go on after a missing line, so one run names the full set of events that
  // did not come.
  for (const TRow& row : rows) {
    SCOPED_TRACE(row.heard);
    EXPECT_TRUE(HeardWithin(QLatin1String(row.heard))) << HeardText().toStdString();
  }
  // The script's id is the runtime's own: the owner gets a copy of it.
  const auto added = [this] {
    // The search text stops right after the opening quote, so it fits whatever id the runtime
    // chose. It would fit an empty id too, which the comparison with "" further down rules out.
    return fHeard.events.filter(QStringLiteral("OnAddScriptToExecuteOnDocumentCreatedCompleted(0, \""));
  };
  ASSERT_TRUE(win::RunUntil([&] { return !added().isEmpty(); }, kPumpMs)) << HeardText().toStdString();
  // Also guards the call to front() below, which needs a list that is not empty.
  ASSERT_EQ(added().size(), 1);
  EXPECT_NE(added().front(), QStringLiteral("OnAddScriptToExecuteOnDocumentCreatedCompleted(0, \"\")"));
  // Lets go of the wrapper while the browser it reports to still exists; TearDown destroys the
  // browser after this body has ended.
  download.reset();
}

TEST_F(WVBrowserEvents, AnUnassignedEventDropsAndIsNavigatingSpansTheNavigation) {
  UseScenario({Step("page", "navigate", {{"uri", "https://example.test/"}}),
               Step("page", "status_bar_text", {{"text", "after"}})},
              {QJsonObject{{"url", "https://example.test/"}, {"title", "Example"}}});
  NewBrowser();
  TWVBrowser& browser = *fBrowser;
  // Written by hand instead of through Listen, because the line has to hold what IsNavigating says
  // while the event is running.
  browser.OnNavigationStarting = [this](TWVBrowserBase& aSender, ICoreWebView2*, ICoreWebView2NavigationStartingEventArgs*) {
    fHeard.events << QStringLiteral("OnNavigationStarting navigating=%1").arg(Value(aSender.IsNavigating()));
  };
  // The flag has to be cleared before the owner is called: an owner that asks from inside this
  // handler already reads false.
  browser.OnNavigationCompleted = [this](TWVBrowserBase& aSender, ICoreWebView2*,
                                         ICoreWebView2NavigationCompletedEventArgs*) {
    fHeard.events << QStringLiteral("OnNavigationCompleted navigating=%1").arg(Value(aSender.IsNavigating()));
  };
  CreateBrowser();
  EXPECT_FALSE(browser.IsNavigating());
  Play(com::TComPtr<ICoreWebView2>::Retain(View()));
  (void)WaitForRecords(2);
  // Waits for the completion alone. The start of the same navigation comes earlier, so the next
  // check needs no wait of its own.
  ASSERT_TRUE(HeardWithin(QStringLiteral("OnNavigationCompleted navigating=false"))) << HeardText().toStdString();
  EXPECT_TRUE(fHeard.Has(QStringLiteral("OnNavigationStarting navigating=true"))) << HeardText().toStdString();
  EXPECT_FALSE(browser.IsNavigating());
  // The status text, the title and the rest had no listener: the runtime was still
  // answered, and nobody heard them.
  EXPECT_EQ(browser.HandleStatusBarTextChanged(View(), nullptr), com::S_OK);
  EXPECT_EQ(browser.HandleTrySuspendCompleted(com::S_OK, 1), com::S_OK);
  // "Changed" is part of several event names, such as OnSourceChanged and OnStatusBarTextChanged,
  // and none of them was assigned in this test.
  EXPECT_EQ(fHeard.events.filter(QStringLiteral("Changed")).size(), 0) << HeardText().toStdString();
  // The child windows of the runtime are never looked for here.
  EXPECT_EQ(browser.RenderCompHWND(), 0u);
  EXPECT_EQ(browser.Widget0CompHWND(), 0u);
}

TEST_F(WVBrowserEvents, TheSharedItemHandlerIsReplacedBeforeEachMenuAndGoesWithTheComponent) {
  // "select" names the entry the runtime picks, so it has to match the label given to
  // CreateContextMenuItem below.
  UseScenario({Step("context_menu", "requested", {{"select", "Look up"}})});
  NewBrowser();
  TWVBrowser& browser = *fBrowser;
  Listen(browser.OnCustomItemSelected, "OnCustomItemSelected");
  // These references keep the handler objects alive after the component has given them up. The
  // late Invoke calls below depend on that.
  com::TComPtr<ICoreWebView2CustomItemSelectedEventHandler> before, during;
  com::TComPtr<ICoreWebView2ContextMenuItem> lookUp;
  bool registered = false;
  browser.OnContextMenuRequested = [&](TWVBrowserBase& aSender, ICoreWebView2*,
                                       ICoreWebView2ContextMenuRequestedEventArgs* aArgs) {
    // Read inside the event, when the component has already put the new handler in place. An entry
    // registered now is tied to that handler and not to the one from before the menu.
    during = com::TComPtr<ICoreWebView2CustomItemSelectedEventHandler>::Retain(
        aSender.CustomItemSelectedEventHandler());
    const auto environment9 = com::TComPtr<ICoreWebView2Environment>::Retain(
                                  aSender.CoreWebView2Environment()->BaseIntf())
                                  .As<ICoreWebView2Environment9>();
    ASSERT_TRUE(environment9);
    ASSERT_EQ(environment9->CreateContextMenuItem(Wide(QStringLiteral("Look up")), nullptr,
                                                  COREWEBVIEW2_CONTEXT_MENU_ITEM_KIND_COMMAND, lookUp.Put()),
              com::S_OK);
    // The wrapper ends with this handler, while lookUp and the menu keep the item itself. The
    // registration has to outlast the wrapper, since the pick comes later.
    TCoreWebView2ContextMenuItem item(lookUp.Get());
    registered = item.AddCustomItemSelectedEvent(aSender);
    com::TComPtr<ICoreWebView2ContextMenuItemCollection> items;
    ASSERT_EQ(aArgs->get_MenuItems(items.Put()), com::S_OK);
    EXPECT_TRUE(TCoreWebView2ContextMenuItemCollection(items.Get()).AppendValue(lookUp.Get()));
  };
  CreateBrowser();
  before = com::TComPtr<ICoreWebView2CustomItemSelectedEventHandler>::Retain(browser.CustomItemSelectedEventHandler());
  // Reading the property twice gives the same object, so a difference seen later comes from the
  // menu and not from the reading.
  EXPECT_EQ(browser.CustomItemSelectedEventHandler(), before.Get()) << "one handler until the next menu";
  Play(com::TComPtr<ICoreWebView2>::Retain(View()));
  ASSERT_TRUE(HeardWithin(QStringLiteral("OnCustomItemSelected(@)"))) << HeardText().toStdString();
  EXPECT_TRUE(registered);
  // A null pointer would also differ from before and let the next check pass without a menu having
  // been opened.
  ASSERT_TRUE(during);
  EXPECT_NE(during.Get(), before.Get()) << "the menu's entries got a fresh handler";
  // The handler given up before the menu no longer reaches the component.
  EXPECT_EQ(before->Invoke(lookUp.Get(), nullptr), com::E_FAIL);
  // Still the one line from the runtime's pick: calling the old handler has added none.
  EXPECT_EQ(fHeard.events.filter(QStringLiteral("OnCustomItemSelected")).size(), 1);
  // The entry outlives the component: picking it again calls nothing.
  fBrowser.reset();
  // The object still exists through the reference in during, so the call itself is valid; E_FAIL
  // shows that its link to the destroyed component was cut.
  EXPECT_EQ(during->Invoke(lookUp.Get(), nullptr), com::E_FAIL);
}

}  // namespace
}  // namespace webview2test

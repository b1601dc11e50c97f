// The coverage table: a scenario suite that drives every event and completion of the
// runtime's header, and the check that each handler interface the header declares was
// called by the runtime at least once (a member the suite misses fails by its name).
#include "platform/runtimes/webview2/WebView2Answers.h"

#include "platform/runtimes/com/uComStream.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSet>

namespace webview2test {
namespace {

// Every handler interface the header declares, read from the header itself.
QSet<QString> HeaderHandlers() {
  // The headers are read from the source tree when the test runs, so the tree has to be present at
  // the path compiled into QUILL_TEST_DATA_DIR.
  const QDir api(QStringLiteral(QUILL_TEST_DATA_DIR "/../src/platform/runtimes/webview2/api"));
  // The name must start its line after "class" and must not be followed directly by a semicolon. A
  // definition such as "class ICoreWebView2FocusChangedEventHandler : public IUnknown {" matches,
  // while the forward declaration "class ICoreWebView2FocusChangedEventHandler;" does not.
  static const QRegularExpression declared(QStringLiteral("^class (ICoreWebView2\\w+Handler)\\b[^;]*$"),
                                           QRegularExpression::MultilineOption);
  // The core web view's handlers come from one macro, a line per event.
  static const QRegularExpression viewEvent(QStringLiteral("^QUILL_WEBVIEW2_VIEW_EVENT\\((\\w+),"),
                                            QRegularExpression::MultilineOption);
  // A set, so a handler found by both patterns or in two headers counts once towards the total the
  // test expects.
  QSet<QString> handlers;
  for (const QString& name : api.entryList({QStringLiteral("*.h")}, QDir::Files)) {
    QFile file(api.filePath(name));
    // ASSERT_TRUE cannot be used in a function that returns a value. A header that fails to open
    // is reported here and adds no names.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    const QString text = QString::fromUtf8(file.readAll());
    for (auto match = declared.globalMatch(text); match.hasNext();) handlers.insert(match.next().captured(1));
    // The first macro argument is the event's name: SourceChanged becomes
    // ICoreWebView2SourceChangedEventHandler. The macro's own #define does not match, because
    // there the name is not at the start of the line.
    for (auto match = viewEvent.globalMatch(text); match.hasNext();)
      handlers.insert(QStringLiteral("ICoreWebView2%1EventHandler").arg(match.next().captured(1)));
  }
  return handlers;
}

// A handler of the interface that answers S_OK and counts its calls.
template <typename Handler, typename Sender, typename Args, typename Object, typename Owner>
com::TComPtr<TTestHandler<Handler, Sender*, Args*>> Watch(Object& aObject,
                                                          HRESULT (Owner::*aAdd)(Handler*, EventRegistrationToken*)) {
  // Callers name Handler, Sender and Args; Object and Owner are deduced. They differ when the add
  // method comes from a base interface of the object. Where the caller drops the returned pointer,
  // the registration alone keeps the handler alive. The token is dropped too, so a watched event
  // stays registered for the life of its source.
  auto handler = com::MakeComObject<TTestHandler<Handler, Sender*, Args*>>();
  EventRegistrationToken token;
  EXPECT_EQ((aObject.*aAdd)(handler.Get(), &token), com::S_OK);
  return handler;
}

// Adds no members to WebView2Answers; the suite name is its only purpose.
class WebView2Coverage : public WebView2Answers {};

// Works in four stages: clear the runtime's list of fired callbacks, register a handler for the
// events, play the steps and make the calls that have completions of their own, then compare the
// list with the header in both directions. Handlers are registered before Play, since an event
// raised with nobody listening would not count as a call.
TEST_F(WebView2Coverage, EveryHandlerInterfaceOfTheHeaderIsCalledByTheScenarioSuite) {
  const auto fired = RuntimeExport<TQuillWebView2TestCallbacksFired>(kQuillWebView2TestCallbacksFiredName);
  const auto forget = RuntimeExport<TQuillWebView2TestForgetCallbacksFired>(kQuillWebView2TestForgetCallbacksFiredName);
  ASSERT_TRUE(fired && forget);
  // Callbacks recorded before this point would otherwise count as coverage that this test did not
  // produce.
  forget();

  const QString page = QStringLiteral("https://example.test/");
  // Several steps depend on text used further down: "Look up" must equal the label of the entry
  // the menu handler adds, "Network.loadingFinished" the name the DevTools receiver is made for,
  // and "ping" the message posted after the steps. The last step is addressed to "second", the
  // browser made for visual hosting, and is played through its own web view.
  const QJsonArray steps{
      Step("page", "navigate", {{"uri", page}}),
      Step("page", "navigate_frame", {{"uri", "https://example.test/frame"}, {"new_frame", true}}),
      Step("page", "status_bar_text", {{"text", "https://example.test/link"}}),
      Step("page", "audio", {{"playing", true}}),
      Step("page", "full_screen", {{"contains", true}}),
      Step("page", "window_close"),
      Step("new_window", "requested", {{"uri", "https://example.test/popup"}}),
      Step("download", "starting", {{"uri", "https://example.test/file.txt"}, {"content", "hello"}, {"chunks", 2}}),
      Step("web_resource", "requested", {{"uri", "https://example.test/x.js"}, {"context", 3}}),
      Step("context_menu", "requested", {{"select", "Look up"}}),
      Step("page", "script_dialog_opening"),
      Step("page", "permission_requested"),
      Step("page", "client_certificate_requested"),
      Step("page", "basic_authentication_requested"),
      Step("page", "server_certificate_error_detected"),
      Step("page", "web_resource_response_received"),
      Step("controller", "accelerator_key_pressed"),
      Step("controller", "move_focus_requested"),
      Step("controller", "lost_focus"),
      Step("environment", "browser_process_exited"),
      Step("environment", "new_browser_version_available"),
      Step("environment", "process_infos_changed"),
      Step("devtools", "event", {{"event", "Network.loadingFinished"}}),
      Step("web_message", "reply", {{"message", "ping"}}),
      Step("page", "process_failed", {{"kind", 1}}),
      Step("controller", "cursor_changed", {}, "second"),
  };
  // The page listed here has the same address as the first navigation, which is how that step
  // comes to a page with a title.
  UseScenario(steps, {QJsonObject{{"url", page}, {"title", "Covered"}}}, 2);

  auto environment = Environment();
  ASSERT_TRUE(environment);
  // IUnknown is given as Args for events that have no argument interface; their handlers receive
  // an IUnknown pointer in that place.
  Watch<ICoreWebView2NewBrowserVersionAvailableEventHandler, ICoreWebView2Environment, IUnknown>(
      *environment, &ICoreWebView2Environment::add_NewBrowserVersionAvailable);
  auto environment9 = As<ICoreWebView2Environment9>(environment);
  ASSERT_TRUE(environment9);
  // The method is named through ICoreWebView2Environment5, which declares it, and called on the
  // later interface that inherits it. Watch deduces the two types separately, so no cast is
  // needed.
  Watch<ICoreWebView2BrowserProcessExitedEventHandler, ICoreWebView2Environment,
        ICoreWebView2BrowserProcessExitedEventArgs>(*environment9,
                                                    &ICoreWebView2Environment5::add_BrowserProcessExited);
  Watch<ICoreWebView2ProcessInfosChangedEventHandler, ICoreWebView2Environment, IUnknown>(
      *environment9, &ICoreWebView2Environment8::add_ProcessInfosChanged);

  TBrowser browser = Browser();
  ASSERT_TRUE(browser.controller && browser.webView);
  // A plain reference into browser, which owns the controller and has to stay alive until the last
  // use below.
  ICoreWebView2Controller& controller = *browser.controller;
  using TController = ICoreWebView2Controller;
  Watch<ICoreWebView2ZoomFactorChangedEventHandler, TController, IUnknown>(controller,
                                                                          &TController::add_ZoomFactorChanged);
  Watch<ICoreWebView2MoveFocusRequestedEventHandler, TController, ICoreWebView2MoveFocusRequestedEventArgs>(
      controller, &TController::add_MoveFocusRequested);
  // Both focus events share one handler interface, as do the page and frame navigation events
  // below. The final check goes by interface, so a call through either event satisfies it.
  Watch<ICoreWebView2FocusChangedEventHandler, TController, IUnknown>(controller, &TController::add_GotFocus);
  Watch<ICoreWebView2FocusChangedEventHandler, TController, IUnknown>(controller, &TController::add_LostFocus);
  Watch<ICoreWebView2AcceleratorKeyPressedEventHandler, TController, ICoreWebView2AcceleratorKeyPressedEventArgs>(
      controller, &TController::add_AcceleratorKeyPressed);
  auto controller3 = As<ICoreWebView2Controller3>(browser.controller);
  ASSERT_TRUE(controller3);
  Watch<ICoreWebView2RasterizationScaleChangedEventHandler, TController, IUnknown>(
      *controller3, &ICoreWebView2Controller3::add_RasterizationScaleChanged);

  // The second browser is made for visual hosting: its cursor changes.
  com::TComPtr<ICoreWebView2CompositionController> composition;
  // The controller arrives through the loop, so the test pumps until the handler has run. The
  // pointer is lent for the callback and must be retained there to be usable afterwards.
  auto made = com::MakeComObject<TCompositionControllerCompleted>(
      [&](HRESULT, ICoreWebView2CompositionController* aMade) {
        composition = com::TComPtr<ICoreWebView2CompositionController>::Retain(aMade);
        return com::S_OK;
      });
  ASSERT_EQ(environment9->CreateCoreWebView2CompositionController(Parent(), made.Get()), com::S_OK);
  ASSERT_TRUE(win::RunUntil([&] { return made->Calls() == 1; }, kPumpMs));
  ASSERT_TRUE(composition);
  Watch<ICoreWebView2CursorChangedEventHandler, ICoreWebView2CompositionController, IUnknown>(
      *composition, &ICoreWebView2CompositionController::add_CursorChanged);
  // The hosted web view is fetched through the controller interface of the same object; it is
  // needed to play the steps addressed to the second browser.
  com::TComPtr<ICoreWebView2> hosted;
  ASSERT_EQ(As<ICoreWebView2Controller2>(composition)->get_CoreWebView2(hosted.Put()), com::S_OK);

  ICoreWebView2& view = *browser.webView;
  using TView = ICoreWebView2;
  Watch<ICoreWebView2NavigationStartingEventHandler, TView, ICoreWebView2NavigationStartingEventArgs>(
      view, &TView::add_NavigationStarting);
  Watch<ICoreWebView2ContentLoadingEventHandler, TView, ICoreWebView2ContentLoadingEventArgs>(
      view, &TView::add_ContentLoading);
  Watch<ICoreWebView2SourceChangedEventHandler, TView, ICoreWebView2SourceChangedEventArgs>(
      view, &TView::add_SourceChanged);
  Watch<ICoreWebView2HistoryChangedEventHandler, TView, IUnknown>(view, &TView::add_HistoryChanged);
  Watch<ICoreWebView2NavigationCompletedEventHandler, TView, ICoreWebView2NavigationCompletedEventArgs>(
      view, &TView::add_NavigationCompleted);
  // Frame navigations use the handler and argument interfaces of the page's own navigations, and
  // differ only in the method they are registered with.
  Watch<ICoreWebView2NavigationStartingEventHandler, TView, ICoreWebView2NavigationStartingEventArgs>(
      view, &TView::add_FrameNavigationStarting);
  Watch<ICoreWebView2NavigationCompletedEventHandler, TView, ICoreWebView2NavigationCompletedEventArgs>(
      view, &TView::add_FrameNavigationCompleted);
  Watch<ICoreWebView2ScriptDialogOpeningEventHandler, TView, ICoreWebView2ScriptDialogOpeningEventArgs>(
      view, &TView::add_ScriptDialogOpening);
  Watch<ICoreWebView2PermissionRequestedEventHandler, TView, ICoreWebView2PermissionRequestedEventArgs>(
      view, &TView::add_PermissionRequested);
  Watch<ICoreWebView2ProcessFailedEventHandler, TView, ICoreWebView2ProcessFailedEventArgs>(
      view, &TView::add_ProcessFailed);
  Watch<ICoreWebView2WebMessageReceivedEventHandler, TView, ICoreWebView2WebMessageReceivedEventArgs>(
      view, &TView::add_WebMessageReceived);
  Watch<ICoreWebView2NewWindowRequestedEventHandler, TView, ICoreWebView2NewWindowRequestedEventArgs>(
      view, &TView::add_NewWindowRequested);
  Watch<ICoreWebView2DocumentTitleChangedEventHandler, TView, IUnknown>(view, &TView::add_DocumentTitleChanged);
  Watch<ICoreWebView2ContainsFullScreenElementChangedEventHandler, TView, IUnknown>(
      view, &TView::add_ContainsFullScreenElementChanged);
  Watch<ICoreWebView2WebResourceRequestedEventHandler, TView, ICoreWebView2WebResourceRequestedEventArgs>(
      view, &TView::add_WebResourceRequested);
  // WebResourceRequested is raised only for requests that match a filter. The pattern * accepts
  // any address and context 0 stands for all contexts, so the x.js request of the scenario is
  // covered.
  ASSERT_EQ(view.AddWebResourceRequestedFilter(Wide(QStringLiteral("*")), 0), com::S_OK);
  Watch<ICoreWebView2WindowCloseRequestedEventHandler, TView, IUnknown>(view, &TView::add_WindowCloseRequested);
  // Events added in later versions of the interface are reached by querying the same web view for
  // that version; the result is checked before a reference to it is taken.
  auto view2Ptr = As<ICoreWebView2_2>(browser.webView);
  ASSERT_TRUE(view2Ptr);
  auto& view2 = *view2Ptr;
  Watch<ICoreWebView2WebResourceResponseReceivedEventHandler, TView, ICoreWebView2WebResourceResponseReceivedEventArgs>(
      view2, &ICoreWebView2_2::add_WebResourceResponseReceived);
  Watch<ICoreWebView2DOMContentLoadedEventHandler, TView, ICoreWebView2DOMContentLoadedEventArgs>(
      view2, &ICoreWebView2_2::add_DOMContentLoaded);
  auto view4Ptr = As<ICoreWebView2_4>(browser.webView);
  ASSERT_TRUE(view4Ptr);
  auto& view4 = *view4Ptr;
  Watch<ICoreWebView2FrameCreatedEventHandler, TView, ICoreWebView2FrameCreatedEventArgs>(
      view4, &ICoreWebView2_4::add_FrameCreated);
  // The download goes into the test's folder, and its operation's events are watched.
  const QString downloaded = fFolder.filePath(QStringLiteral("file.txt"));
  // Filled in by the download handler while the steps play. Like the handler list after it, it is
  // captured by reference and so must outlive the registration's last call.
  com::TComPtr<ICoreWebView2DownloadOperation> operation;
  // The three handlers have different types, so they are kept together through their common
  // IUnknown.
  std::vector<com::TComPtr<IUnknown>> operationHandlers;
  using TDownloadHandler =
      TViewEventHandler<ICoreWebView2DownloadStartingEventHandler, ICoreWebView2DownloadStartingEventArgs>;
  auto download = com::MakeComObject<TDownloadHandler>([&](ICoreWebView2*,
                                                          ICoreWebView2DownloadStartingEventArgs* aArgs) {
    // The target path is set during the starting event, the point at which the owner can still
    // redirect the download.
    EXPECT_EQ(aArgs->put_ResultFilePath(Wide(downloaded)), com::S_OK);
    EXPECT_EQ(aArgs->get_DownloadOperation(operation.Put()), com::S_OK);
    using TOperation = ICoreWebView2DownloadOperation;
    // The operation's handlers are registered inside the starting event, so they are in place
    // before the two chunks of content are reported.
    operationHandlers.push_back(
        Watch<ICoreWebView2BytesReceivedChangedEventHandler, TOperation, IUnknown>(
            *operation, &TOperation::add_BytesReceivedChanged)
            .As<IUnknown>());
    operationHandlers.push_back(
        Watch<ICoreWebView2EstimatedEndTimeChangedEventHandler, TOperation, IUnknown>(
            *operation, &TOperation::add_EstimatedEndTimeChanged)
            .As<IUnknown>());
    operationHandlers.push_back(Watch<ICoreWebView2StateChangedEventHandler, TOperation, IUnknown>(
                                    *operation, &TOperation::add_StateChanged)
                                    .As<IUnknown>());
    return com::S_OK;
  });
  // Written again by the menu registration below. Neither value is used to remove a handler, so
  // overwriting the first loses nothing.
  EventRegistrationToken token;
  ASSERT_EQ(view4.add_DownloadStarting(download.Get(), &token), com::S_OK);
  // The pointer returned by As is a temporary that lives to the end of the full statement, long
  // enough for Watch to register on it.
  Watch<ICoreWebView2ClientCertificateRequestedEventHandler, TView, ICoreWebView2ClientCertificateRequestedEventArgs>(
      *As<ICoreWebView2_5>(browser.webView), &ICoreWebView2_5::add_ClientCertificateRequested);
  auto view8Ptr = As<ICoreWebView2_8>(browser.webView);
  ASSERT_TRUE(view8Ptr);
  auto& view8 = *view8Ptr;
  Watch<ICoreWebView2IsMutedChangedEventHandler, TView, IUnknown>(view8, &ICoreWebView2_8::add_IsMutedChanged);
  Watch<ICoreWebView2IsDocumentPlayingAudioChangedEventHandler, TView, IUnknown>(
      view8, &ICoreWebView2_8::add_IsDocumentPlayingAudioChanged);
  Watch<ICoreWebView2IsDefaultDownloadDialogOpenChangedEventHandler, TView, IUnknown>(
      *As<ICoreWebView2_9>(browser.webView), &ICoreWebView2_9::add_IsDefaultDownloadDialogOpenChanged);
  Watch<ICoreWebView2BasicAuthenticationRequestedEventHandler, TView,
        ICoreWebView2BasicAuthenticationRequestedEventArgs>(
      *As<ICoreWebView2_10>(browser.webView), &ICoreWebView2_10::add_BasicAuthenticationRequested);
  // The menu gets an entry of the owner's, which the step chooses.
  using TMenuHandler =
      TViewEventHandler<ICoreWebView2ContextMenuRequestedEventHandler, ICoreWebView2ContextMenuRequestedEventArgs>;
  using TItemHandler =
      TTestHandler<ICoreWebView2CustomItemSelectedEventHandler, ICoreWebView2ContextMenuItem*, IUnknown*>;
  // Declared outside the menu handler so that its calls can be counted after the steps have run.
  // It captures nothing, so the entry that holds it is not held in return.
  auto selected = com::MakeComObject<TItemHandler>();
  auto menu = com::MakeComObject<TMenuHandler>([&](ICoreWebView2*, ICoreWebView2ContextMenuRequestedEventArgs* aArgs) {
    com::TComPtr<ICoreWebView2ContextMenuItemCollection> items;
    EXPECT_EQ(aArgs->get_MenuItems(items.Put()), com::S_OK);
    std::uint32_t count = 0;
    // The count is the index just past the last entry, so inserting there appends and leaves the
    // runtime's own entries where they are.
    EXPECT_EQ(items->get_Count(&count), com::S_OK);
    com::TComPtr<ICoreWebView2ContextMenuItem> item;
    // The step selects by label, so this text has to stay the same as the step's "select" value.
    EXPECT_EQ(environment9->CreateContextMenuItem(Wide(QStringLiteral("Look up")), nullptr,
                                                  COREWEBVIEW2_CONTEXT_MENU_ITEM_KIND_COMMAND, item.Put()),
              com::S_OK);
    EventRegistrationToken itemToken;
    EXPECT_EQ(item->add_CustomItemSelected(selected.Get(), &itemToken), com::S_OK);
    EXPECT_EQ(items->InsertValueAtIndex(count, item.Get()), com::S_OK);
    return com::S_OK;
  });
  ASSERT_EQ(As<ICoreWebView2_11>(browser.webView)->add_ContextMenuRequested(menu.Get(), &token), com::S_OK);
  Watch<ICoreWebView2StatusBarTextChangedEventHandler, TView, IUnknown>(
      *As<ICoreWebView2_12>(browser.webView), &ICoreWebView2_12::add_StatusBarTextChanged);
  Watch<ICoreWebView2ServerCertificateErrorDetectedEventHandler, TView,
        ICoreWebView2ServerCertificateErrorDetectedEventArgs>(*As<ICoreWebView2_14>(browser.webView),
                                                              &ICoreWebView2_14::add_ServerCertificateErrorDetected);
  // A receiver is bound to a single DevTools event name; an event of any other name does not reach
  // the handler registered on it.
  com::TComPtr<ICoreWebView2DevToolsProtocolEventReceiver> receiver;
  ASSERT_EQ(view.GetDevToolsProtocolEventReceiver(Wide(QStringLiteral("Network.loadingFinished")), receiver.Put()),
            com::S_OK);
  // This handler is kept, unlike the other watched ones on the view, because the test waits for
  // its call after the steps.
  auto devToolsEvent = Watch<ICoreWebView2DevToolsProtocolEventReceivedEventHandler, TView,
                             ICoreWebView2DevToolsProtocolEventReceivedEventArgs>(
      *receiver, &ICoreWebView2DevToolsProtocolEventReceiver::add_DevToolsProtocolEventReceived);

  // The scenario's steps, then what the owner does of its own.
  Play(browser.webView);
  // Steps are played per web view: the cursor step belongs to the second browser and would not run
  // from the first.
  Play(hosted);
  (void)WaitForRecords(steps.size());
  // Checked after the records are in, when the menu step has already made its choice.
  EXPECT_EQ(selected->Calls(), 1) << "the chosen entry of the owner's";
  // The text equals the message of the scenario's web_message step.
  EXPECT_EQ(view.PostWebMessageAsString(Wide(QStringLiteral("ping"))), com::S_OK);
  EXPECT_TRUE(win::RunUntil([&] { return devToolsEvent->Calls() == 1; }, kPumpMs));
  // Only the result codes are checked for the script and the DevTools method; what they return
  // does not matter here.
  EXPECT_EQ(Script(view, QStringLiteral("1 + 1")).error, com::S_OK);
  EXPECT_EQ(DevTools(view, QStringLiteral("DOM.getDocument")).error, com::S_OK);
  // RECT holds edges, not a size: from 0, 0 to 32, 16 the view is 32 wide and 16 high when the
  // preview is taken.
  ASSERT_EQ(controller.put_Bounds(RECT{0, 0, 32, 16}), com::S_OK);
  // Starts with no bytes and receives the captured image. It is held in a local so that it is
  // still there when the capture completes.
  auto stream = com::CreateStreamOnBytes({});
  // The first of seven handlers whose calls are added up further down. Another completion started
  // in this stretch needs its handler in that sum and the expected total raised with it.
  auto captured = com::MakeComObject<TTestHandler<ICoreWebView2CapturePreviewCompletedHandler, HRESULT>>();
  ASSERT_EQ(view.CapturePreview(0, stream.Get(), captured.Get()), com::S_OK);
  auto added = com::MakeComObject<
      TTestHandler<ICoreWebView2AddScriptToExecuteOnDocumentCreatedCompletedHandler, HRESULT, LPCWSTR>>();
  ASSERT_EQ(view.AddScriptToExecuteOnDocumentCreated(Wide(QStringLiteral("1")), added.Get()), com::S_OK);
  auto suspended = com::MakeComObject<TTestHandler<ICoreWebView2TrySuspendCompletedHandler, HRESULT, BOOL>>();
  ASSERT_EQ(As<ICoreWebView2_3>(browser.webView)->TrySuspend(suspended.Get()), com::S_OK);
  // Printed with null settings, which selects the defaults, into the test's own folder.
  auto printed = com::MakeComObject<TTestHandler<ICoreWebView2PrintToPdfCompletedHandler, HRESULT, BOOL>>();
  ASSERT_EQ(As<ICoreWebView2_7>(browser.webView)
                ->PrintToPdf(Wide(fFolder.filePath(QStringLiteral("page.pdf"))), nullptr, printed.Get()),
            com::S_OK);
  auto certificates =
      com::MakeComObject<TTestHandler<ICoreWebView2ClearServerCertificateErrorActionsCompletedHandler, HRESULT>>();
  ASSERT_EQ(As<ICoreWebView2_14>(browser.webView)->ClearServerCertificateErrorActions(certificates.Get()),
            com::S_OK);
  // Clearing browsing data belongs to the profile, which is reached from the web view and then
  // queried for the version that has the call.
  com::TComPtr<ICoreWebView2Profile> profile;
  ASSERT_EQ(As<ICoreWebView2_13>(browser.webView)->get_Profile(profile.Put()), com::S_OK);
  auto cleared = com::MakeComObject<TClearBrowsingDataCompleted>();
  ASSERT_EQ(As<ICoreWebView2Profile2>(profile)->ClearBrowsingDataAll(cleared.Get()), com::S_OK);
  com::TComPtr<ICoreWebView2CookieManager> cookies;
  ASSERT_EQ(view2.get_CookieManager(cookies.Put()), com::S_OK);
  auto read =
      com::MakeComObject<TTestHandler<ICoreWebView2GetCookiesCompletedHandler, HRESULT, ICoreWebView2CookieList*>>();
  // A null address asks for all cookies of the profile instead of those for one site.
  ASSERT_EQ(cookies->GetCookies(nullptr, read.Get()), com::S_OK);
  // From here to the rasterization scale, the calls change state to raise the matching events:
  // mute, download dialog, zoom, focus and scale. A changed event needs a real change, so the zoom
  // is set to 1.5 and not to its default of 1.0.
  ASSERT_EQ(view8.put_IsMuted(1), com::S_OK);
  ASSERT_EQ(As<ICoreWebView2_9>(browser.webView)->OpenDefaultDownloadDialog(), com::S_OK);
  ASSERT_EQ(controller.put_ZoomFactor(1.5), com::S_OK);
  ASSERT_EQ(controller.MoveFocus(COREWEBVIEW2_MOVE_FOCUS_REASON_PROGRAMMATIC), com::S_OK);
  ASSERT_EQ(controller3->put_RasterizationScale(2.0), com::S_OK);
  // The file appearing at this path shows that the one set in the starting event was used, not a
  // default download folder.
  EXPECT_TRUE(win::RunUntil([&] { return QFile::exists(downloaded); }, kPumpMs));
  // The completions may arrive in any order, so the wait is on their sum: seven handlers, called
  // once each, give 7.
  EXPECT_TRUE(win::RunUntil(
      [&] {
        return captured->Calls() + added->Calls() + suspended->Calls() + printed->Calls() + certificates->Calls() +
                   cleared->Calls() + read->Calls() ==
               7;
      },
      kPumpMs));
  (void)win::ProcessMessages();

  // Read only after the waits above, since a callback that fires later would be missing from the
  // list.
  LPWSTR json = nullptr;
  ASSERT_EQ(fired(&json), com::S_OK);
  QSet<QString> called;
  // Keeps the part of each name before the first dot, so "A.B" is counted as "A" and can be
  // compared with the header's class names.
  for (const QJsonValue& name : QJsonDocument::fromJson(com::TakeTaskMemText(json).toUtf8()).array())
    called.insert(name.toString().section(QLatin1Char('.'), 0, 0));
  const QSet<QString> declared = HeaderHandlers();
  // Guards the check itself: if the patterns stopped matching, the set would be empty and the loop
  // below would pass without testing anything. Adding a handler interface to the header means
  // raising this number and driving the new handler above.
  EXPECT_EQ(declared.size(), 52);
  for (const QString& handler : declared)
    EXPECT_TRUE(called.contains(handler)) << "never called: " << handler.toStdString();
  // The reverse direction catches a callback reported under a name that the header patterns did
  // not find.
  for (const QString& handler : called)
    EXPECT_TRUE(declared.contains(handler)) << "not in the header: " << handler.toStdString();
}

}  // namespace
}  // namespace webview2test

/*
 * Checks the COM side of the WebView2 objects: which interface versions they answer, how long they
 * hold the handlers given to them, when they call back, and whether they keep the values set.
 * Browsers, controllers and the environment come from the shared fixture, and the runtime's test
 * entry points limit versions, count live objects and reveal a controller's parent widget.
 * Reference counts are the main measure: a handler stands at 1 while only the test holds it and at
 * 2 while an object holds it too. Results that arrive later are waited for by pumping messages,
 * and the call log shows what the runtime was told.
 */
#include "platform/runtimes/webview2/WebView2Browsers.h"
#include "platform/runtimes/webview2/WebView2EventArgs.h"

#include <QJsonObject>
#include <QStringList>
#include <vector>

namespace webview2test {
namespace {

using TStartingHandler =
    TViewEventHandler<ICoreWebView2NavigationStartingEventHandler, ICoreWebView2NavigationStartingEventArgs>;
using TCompletedHandler =
    TViewEventHandler<ICoreWebView2NavigationCompletedEventHandler, ICoreWebView2NavigationCompletedEventArgs>;
using TTitleHandler = TViewEventHandler<ICoreWebView2DocumentTitleChangedEventHandler, IUnknown>;
using TDevToolsHandler = TViewEventHandler<ICoreWebView2DevToolsProtocolEventReceivedEventHandler,
                                           ICoreWebView2DevToolsProtocolEventReceivedEventArgs>;
// The three download events differ only in their handler interface; all of them pass the operation
// and an untyped argument.
template <typename Handler>
using TDownloadHandler = TTestHandler<Handler, ICoreWebView2DownloadOperation*, IUnknown*>;
using TCustomItemHandler =
    TTestHandler<ICoreWebView2CustomItemSelectedEventHandler, ICoreWebView2ContextMenuItem*, IUnknown*>;

// The error expected wherever a window handle does not lead to a control, in the HRESULT form that
// the calls return.
constexpr HRESULT kInvalidWindowHandle = com::HResultFromSystemError(1400);

// Which of the ids the object answers, as a string of 0 and 1.
std::string Answered(IUnknown* aObject, const std::vector<com::IID>& aIds) {
  // One character per id in the order given, so the result can be compared with a pattern such as
  // 1100. A null object gives zeros throughout and is never called.
  std::string answered;
  for (const com::IID& iid : aIds) {
    void* raw = nullptr;
    const HRESULT result = aObject ? aObject->QueryInterface(iid, &raw) : com::E_POINTER;
    answered += result == com::S_OK ? '1' : '0';
    if (result == com::S_OK) {
      // A successful QueryInterface adds a reference. It is given back at once, so asking leaves
      // the object's count as it was.
      static_cast<IUnknown*>(raw)->Release();
    } else {
      // COM requires a refused query to set the out pointer to null.
      EXPECT_EQ(raw, nullptr);
    }
  }
  return answered;
}

// The string is task memory that belongs to the caller, so it is passed on at once to
// TakeTaskMemText.
QString TextFrom(const std::function<HRESULT(LPWSTR*)>& aGetter) {
  LPWSTR text = nullptr;
  EXPECT_EQ(aGetter(&text), com::S_OK);
  return com::TakeTaskMemText(text);
}

class WebView2Objects : public WebView2Browsers {
 protected:
  void SetUp() override {
    WebView2Browsers::SetUp();
    ServePages(QJsonArray{QJsonObject{{"url", "https://example.test/"}, {"title", "Example"}}});
  }

  // The arguments of a navigation's start and end, kept past their events.
  std::pair<com::TComPtr<IUnknown>, com::TComPtr<IUnknown>> NavigationArgs() {
    // Navigates once and keeps both argument objects through references of their own. They outlive
    // the browser, which goes at the end of this method. Without a view both pointers stay null,
    // and the caller's check of the object fails.
    std::pair<com::TComPtr<IUnknown>, com::TComPtr<IUnknown>> args;
    TBrowser browser = Browser();
    if (!browser.webView) return args;
    auto starting =
        com::MakeComObject<TStartingHandler>([&](ICoreWebView2*, ICoreWebView2NavigationStartingEventArgs* a) {
          args.first = com::TComPtr<IUnknown>::Retain(a);
          return com::S_OK;
        });
    auto completed =
        com::MakeComObject<TCompletedHandler>([&](ICoreWebView2*, ICoreWebView2NavigationCompletedEventArgs* a) {
          args.second = com::TComPtr<IUnknown>::Retain(a);
          return com::S_OK;
        });
    EventRegistrationToken token;
    EXPECT_EQ(browser.webView->add_NavigationStarting(starting.Get(), &token), com::S_OK);
    EXPECT_EQ(browser.webView->add_NavigationCompleted(completed.Get(), &token), com::S_OK);
    EXPECT_EQ(browser.webView->Navigate(Wide(QStringLiteral("https://example.test/"))), com::S_OK);
    // The completion comes last, so once it has been seen both halves of the pair are filled.
    EXPECT_TRUE(win::RunUntil([&] { return completed->Calls() > 0; }, kPumpMs));
    return args;
  }

  com::TComPtr<IUnknown> CompositionController() {
    com::TComPtr<IUnknown> made;
    // Composition controllers are created through the third version of the environment. Without
    // that version the result is null, which the caller has to check.
    auto environment3 = As<ICoreWebView2Environment3>(Environment());
    if (!environment3) return made;
    auto handler =
        com::MakeComObject<TCompositionControllerCompleted>([&](HRESULT, ICoreWebView2CompositionController* aMade) {
          // The handler gets only a borrowed pointer; without this reference the controller could
          // be gone before the wait below ends.
          made = com::TComPtr<IUnknown>::Retain(aMade);
          return com::S_OK;
        });
    EXPECT_EQ(environment3->CreateCoreWebView2CompositionController(Parent(), handler.Get()), com::S_OK);
    EXPECT_TRUE(win::RunUntil([&] { return handler->Calls() > 0; }, kPumpMs));
    return made;
  }
};

TEST_F(WebView2Objects, EachKindAnswersItsOfferedVersionsAndTheGapCase) {
  // One row per kind: its interface ids from version 1 upwards, and a way to make a new object of
  // it. The order of the ids matters, since the expected patterns are built by position.
  struct TKind {
    TVersionedKind kind;
    std::vector<com::IID> ids;
    std::function<com::TComPtr<IUnknown>()> make;
  };
  // Wraps a function that picks a part out of a browser. The browser lives only for this call, so
  // the pick must return a reference of its own, and a browser without a view gives null.
  const auto viewPart = [this](auto aPick) {
    return [this, aPick]() -> com::TComPtr<IUnknown> {
      TBrowser browser = Browser();
      return browser.webView ? aPick(browser) : com::TComPtr<IUnknown>();
    };
  };
  const std::vector<TKind> kinds{
      {TVersionedKind::Controller,
       {ICoreWebView2Controller::kIid, ICoreWebView2Controller2::kIid, ICoreWebView2Controller3::kIid,
        ICoreWebView2Controller4::kIid},
       [this] { return com::TComPtr<IUnknown>::Retain(Browser().controller.Get()); }},
      {TVersionedKind::CompositionController,
       {ICoreWebView2CompositionController::kIid, ICoreWebView2CompositionController2::kIid},
       [this] { return CompositionController(); }},
      {TVersionedKind::CoreWebView,
       {ICoreWebView2::kIid, ICoreWebView2_2::kIid, ICoreWebView2_3::kIid, ICoreWebView2_4::kIid, ICoreWebView2_5::kIid,
        ICoreWebView2_6::kIid, ICoreWebView2_7::kIid, ICoreWebView2_8::kIid, ICoreWebView2_9::kIid,
        ICoreWebView2_10::kIid, ICoreWebView2_11::kIid, ICoreWebView2_12::kIid, ICoreWebView2_13::kIid,
        ICoreWebView2_14::kIid},
       viewPart([](TBrowser& aBrowser) { return com::TComPtr<IUnknown>::Retain(aBrowser.webView.Get()); })},
      {TVersionedKind::Settings,
       {ICoreWebView2Settings::kIid, ICoreWebView2Settings2::kIid, ICoreWebView2Settings3::kIid,
        ICoreWebView2Settings4::kIid, ICoreWebView2Settings5::kIid, ICoreWebView2Settings6::kIid,
        ICoreWebView2Settings7::kIid},
       viewPart([](TBrowser& aBrowser) {
         com::TComPtr<ICoreWebView2Settings> settings;
         EXPECT_EQ(aBrowser.webView->get_Settings(settings.Put()), com::S_OK);
         return com::TComPtr<IUnknown>::Retain(settings.Get());
       })},
      {TVersionedKind::Profile,
       {ICoreWebView2Profile::kIid, ICoreWebView2Profile2::kIid},
       viewPart([](TBrowser& aBrowser) {
         com::TComPtr<ICoreWebView2Profile> profile;
         // The profile can be reached only through version 13 of the view. If that is missing,
         // profile stays null and the caller's check reports it.
         if (auto view13 = As<ICoreWebView2_13>(aBrowser.webView)) {
           EXPECT_EQ(view13->get_Profile(profile.Put()), com::S_OK);
         }
         return com::TComPtr<IUnknown>::Retain(profile.Get());
       })},
      {TVersionedKind::NavigationStartingArgs,
       {ICoreWebView2NavigationStartingEventArgs::kIid, ICoreWebView2NavigationStartingEventArgs2::kIid},
       [this] { return NavigationArgs().first; }},
      {TVersionedKind::NavigationCompletedArgs,
       {ICoreWebView2NavigationCompletedEventArgs::kIid, ICoreWebView2NavigationCompletedEventArgs2::kIid},
       [this] { return NavigationArgs().second; }},
      {TVersionedKind::NewWindowRequestedArgs,
       {ICoreWebView2NewWindowRequestedEventArgs::kIid, ICoreWebView2NewWindowRequestedEventArgs2::kIid},
       [] { return MakeEventArgs<IUnknown>(TEventArgsKind::NewWindowRequested, QStringLiteral("https://a.test/")); }},
  };
  // Each kind is tried with every highest version from 1 up to its last, and then once more with
  // version 2 left out.
  for (const TKind& each : kinds) {
    const auto highest = static_cast<std::int32_t>(each.ids.size());
    for (std::int32_t offered = 1; offered <= highest; ++offered) {
      SCOPED_TRACE(testing::Message() << "kind " << static_cast<int>(each.kind) << ", versions 1.." << offered);
      // The offer comes before the object is made, and a new object is made for each offer, so the
      // object answers by the versions set for it.
      ASSERT_EQ(Runtime().offerVersions(static_cast<std::int32_t>(each.kind), offered, 0), com::S_OK);
      const auto object = each.make();
      ASSERT_TRUE(object);
      // As many ones as versions offered, then zeros. The controller has four ids, so offering 2
      // must give 1100 and offering 4 must give 1111.
      EXPECT_EQ(Answered(object.Get(), each.ids),
                std::string(static_cast<std::size_t>(offered), '1') + std::string(std::size_t(highest - offered), '0'));
    }
    SCOPED_TRACE(testing::Message() << "kind " << static_cast<int>(each.kind) << ", without version 2");
    // The last argument names the one version to leave out; 0 in the loop above left none out.
    ASSERT_EQ(Runtime().offerVersions(static_cast<std::int32_t>(each.kind), highest, 2), com::S_OK);
    const auto object = each.make();
    ASSERT_TRUE(object);
    // Version 1 is answered, 2 is not and the rest are: 1011 for the controller, and just 10 for a
    // kind with two versions. The subtraction needs at least two ids in each row.
    EXPECT_EQ(Answered(object.Get(), each.ids), "10" + std::string(std::size_t(highest - 2), '1'));
    // Later kinds are reached through earlier ones, as settings are through the view, so a limit
    // left in place could spoil the next row.
    Runtime().resetVersions();
  }
  // A windowed controller never answers the composition controller's versions.
  EXPECT_EQ(Answered(Browser().controller.Get(), {ICoreWebView2CompositionController::kIid}), "0");
}

TEST_F(WebView2Objects, AcceptedHandlersHoldOneReferenceUntilRemovedOrTheirObjectGoes) {
  // The starting point for the check at the end that nothing made by this test is left alive.
  const std::int32_t liveBefore = Runtime().liveObjects();
  // The handlers are made outside the blocks so that their counts can still be read after the
  // objects they were registered with have gone.
  auto title = com::MakeComObject<TTitleHandler>();
  auto focus = com::MakeComObject<TFocusHandler>();
  auto devTools = com::MakeComObject<TDevToolsHandler>();
  {
    TBrowser browser = Browser();
    ASSERT_TRUE(browser.webView);
    EventRegistrationToken token{};
    ASSERT_EQ(browser.webView->add_DocumentTitleChanged(title.Get(), &token), com::S_OK);
    // One reference is the test's own and one belongs to the registration.
    EXPECT_EQ(title->References(), 2u);
    EXPECT_EQ(browser.webView->remove_DocumentTitleChanged(token), com::S_OK);
    EXPECT_EQ(title->References(), 1u);
    EXPECT_EQ(browser.webView->remove_DocumentTitleChanged(token), com::S_OK) << "a second removal is harmless";

    // Refused registrations take none.
    EXPECT_EQ(browser.webView->add_DocumentTitleChanged(title.Get(), nullptr), com::E_POINTER);
    EXPECT_EQ(browser.webView->add_DocumentTitleChanged(nullptr, &token), com::E_POINTER);
    // Neither the missing token nor the missing handler may leave a reference behind.
    EXPECT_EQ(title->References(), 1u);

    // From here on the registrations are meant to end with the controller and not by removal, so
    // it does no harm that the token is overwritten by each.
    ASSERT_EQ(browser.webView->add_DocumentTitleChanged(title.Get(), &token), com::S_OK);
    ASSERT_EQ(browser.controller->add_GotFocus(focus.Get(), &token), com::S_OK);
    com::TComPtr<ICoreWebView2DevToolsProtocolEventReceiver> receiver;
    ASSERT_EQ(
        browser.webView->GetDevToolsProtocolEventReceiver(Wide(QStringLiteral("Page.loadEventFired")), receiver.Put()),
        com::S_OK);
    com::TComPtr<ICoreWebView2DevToolsProtocolEventReceiver> again;
    ASSERT_EQ(
        browser.webView->GetDevToolsProtocolEventReceiver(Wide(QStringLiteral("Page.loadEventFired")), again.Put()),
        com::S_OK);
    // The same event name gives the very same object, so handlers added through either pointer
    // meet in one receiver.
    EXPECT_EQ(again.Get(), receiver.Get()) << "one receiver per event name";
    ASSERT_EQ(receiver->add_DevToolsProtocolEventReceived(devTools.Get(), &token), com::S_OK);
    EXPECT_EQ(title->References(), 2u);
    EXPECT_EQ(focus->References(), 2u);
    EXPECT_EQ(devTools->References(), 2u);

    // Closing the controller drops every registration of it and its browser.
    ASSERT_EQ(browser.controller->Close(), com::S_OK);
    // The view and the receiver are still held by the test at this point. It is the close that
    // releases their handlers, not the last reference to them.
    EXPECT_EQ(title->References(), 1u);
    EXPECT_EQ(focus->References(), 1u);
    EXPECT_EQ(devTools->References(), 1u);
    // After the close the objects can still be called, but they refuse new registrations and
    // navigations with an invalid state, and a refused handler gains no reference.
    EXPECT_EQ(browser.webView->add_DocumentTitleChanged(title.Get(), &token), com::kInvalidState);
    EXPECT_EQ(receiver->add_DevToolsProtocolEventReceived(devTools.Get(), &token), com::kInvalidState);
    EXPECT_EQ(title->References(), 1u);
    EXPECT_EQ(browser.webView->Navigate(Wide(QStringLiteral("https://example.test/"))), com::kInvalidState);
  }
  {
    // Without a close: the controller's release is the object's death.
    TBrowser browser = Browser();
    ASSERT_TRUE(browser.webView);
    EventRegistrationToken token{};
    ASSERT_EQ(browser.webView->add_DocumentTitleChanged(title.Get(), &token), com::S_OK);
    ASSERT_EQ(browser.controller->add_GotFocus(focus.Get(), &token), com::S_OK);
    // The view is still held by browser.webView, yet its title handler must be released as well.
    // Its registrations end with the controller.
    browser.controller.Reset();
    EXPECT_EQ(title->References(), 1u);
    EXPECT_EQ(focus->References(), 1u);
  }
  {
    // A download's three events and an owner's menu entry: held until removed or
    // until their object goes; a refused registration holds none.
    auto bytes = com::MakeComObject<TDownloadHandler<ICoreWebView2BytesReceivedChangedEventHandler>>();
    auto endTime = com::MakeComObject<TDownloadHandler<ICoreWebView2EstimatedEndTimeChangedEventHandler>>();
    auto state = com::MakeComObject<TDownloadHandler<ICoreWebView2StateChangedEventHandler>>();
    auto selected = com::MakeComObject<TCustomItemHandler>();
    com::TComPtr<ICoreWebView2DownloadOperation> download;
    {
      // The arguments exist only in this inner block. The download operation taken from them has
      // to live on by itself.
      auto args = MakeEventArgs<ICoreWebView2DownloadStartingEventArgs>(TEventArgsKind::DownloadStarting,
                                                                        QStringLiteral("https://a.test/f"));
      ASSERT_TRUE(args);
      ASSERT_EQ(args->get_DownloadOperation(download.Put()), com::S_OK);
    }
    com::TComPtr<ICoreWebView2ContextMenuItem> item;
    ASSERT_EQ(As<ICoreWebView2Environment9>(Environment())
                  ->CreateContextMenuItem(Wide(QStringLiteral("Mine")), nullptr,
                                          COREWEBVIEW2_CONTEXT_MENU_ITEM_KIND_COMMAND, item.Put()),
              com::S_OK);
    EventRegistrationToken bytesToken{}, endToken{}, stateToken{}, itemToken{};
    ASSERT_EQ(download->add_BytesReceivedChanged(bytes.Get(), &bytesToken), com::S_OK);
    ASSERT_EQ(download->add_EstimatedEndTimeChanged(endTime.Get(), &endToken), com::S_OK);
    ASSERT_EQ(download->add_StateChanged(state.Get(), &stateToken), com::S_OK);
    ASSERT_EQ(item->add_CustomItemSelected(selected.Get(), &itemToken), com::S_OK);
    EXPECT_EQ(download->add_StateChanged(nullptr, &stateToken), com::E_POINTER);
    EXPECT_EQ(item->add_CustomItemSelected(selected.Get(), nullptr), com::E_POINTER);
    // Four handlers with two references each make 8. The two refused registrations just above
    // would have raised the sum had they kept anything.
    EXPECT_EQ(bytes->References() + endTime->References() + state->References() + selected->References(), 8u);
    // One download event and the menu entry are removed by token. The other two download events
    // stay registered, so that the release of the operation can be seen to end them.
    ASSERT_EQ(download->remove_BytesReceivedChanged(bytesToken), com::S_OK);
    ASSERT_EQ(item->remove_CustomItemSelected(itemToken), com::S_OK);
    EXPECT_EQ(bytes->References(), 1u);
    EXPECT_EQ(selected->References(), 1u);
    // Registered again, so that the menu entry too is tested by its release and not only by
    // removal.
    ASSERT_EQ(item->add_CustomItemSelected(selected.Get(), &itemToken), com::S_OK);
    download.Reset();
    item.Reset();
    EXPECT_EQ(endTime->References(), 1u);
    EXPECT_EQ(state->References(), 1u);
    EXPECT_EQ(selected->References(), 1u);
  }
  // The fixture's reference to the environment has to go before the count, or the environment
  // could still be keeping objects alive.
  fEnvironment.Reset();
  EXPECT_EQ(Runtime().liveObjects(), liveBefore);
}

// Runs three calls that report back through a completion handler. Each handler must be held while
// its call is pending, called later from the loop, and then let go.
TEST_F(WebView2Objects, CompletionHandlersAreCalledOnceLaterAndThenReleased) {
  TBrowser browser = Browser();
  ASSERT_TRUE(browser.webView);

  auto view13 = As<ICoreWebView2_13>(browser.webView);
  ASSERT_TRUE(view13);
  com::TComPtr<ICoreWebView2Profile> profile;
  ASSERT_EQ(view13->get_Profile(profile.Put()), com::S_OK);
  auto profile2 = As<ICoreWebView2Profile2>(profile);
  ASSERT_TRUE(profile2);
  auto cleared = com::MakeComObject<TClearBrowsingDataCompleted>();
  ASSERT_EQ(profile2->ClearBrowsingDataInTimeRange(1, 0.0, 86400.0, cleared.Get()), com::S_OK);
  // No call yet and a second reference: the work is pending, and the runtime keeps the handler
  // alive until it reports.
  EXPECT_EQ(cleared->Calls(), 0);
  EXPECT_EQ(cleared->References(), 2u);
  ASSERT_TRUE(win::RunUntil([&] { return cleared->Calls() > 0; }, kPumpMs));
  // The wait only asks for more than zero calls, so this makes sure there was exactly one.
  EXPECT_EQ(cleared->Calls(), 1);
  EXPECT_EQ(cleared->References(), 1u);
  // The range ends before it starts, at 5 after 10, and is refused by the return value. The
  // handler is neither kept nor called.
  EXPECT_EQ(profile2->ClearBrowsingDataInTimeRange(1, 10.0, 5.0, cleared.Get()), com::E_INVALIDARG);
  EXPECT_EQ(cleared->References(), 1u);

  QString scriptId;
  auto added = com::MakeComObject<
      TTestHandler<ICoreWebView2AddScriptToExecuteOnDocumentCreatedCompletedHandler, HRESULT, LPCWSTR>>(
      [&](HRESULT aResult, LPCWSTR aId) {
        EXPECT_EQ(aResult, com::S_OK);
        // The id belongs to the caller of the handler, so its text is copied into a QString before
        // returning.
        scriptId = QString::fromUtf16(aId);
        return com::S_OK;
      });
  ASSERT_EQ(browser.webView->AddScriptToExecuteOnDocumentCreated(Wide(QStringLiteral("1+1")), added.Get()), com::S_OK);
  ASSERT_TRUE(win::RunUntil([&] { return added->Calls() > 0; }, kPumpMs));
  EXPECT_FALSE(scriptId.isEmpty());
  EXPECT_EQ(added->References(), 1u);

  // A controller's creation: its handler is held until its one call.
  auto created = com::MakeComObject<TControllerCompleted>();
  ASSERT_EQ(Environment()->CreateCoreWebView2Controller(Parent(), created.Get()), com::S_OK);
  EXPECT_EQ(created->References(), 2u);
  ASSERT_TRUE(win::RunUntil([&] { return created->Calls() > 0; }, kPumpMs));
  EXPECT_EQ(created->References(), 1u);
  // Refused creations take no reference.
  EXPECT_EQ(Environment()->CreateCoreWebView2Controller(Parent(), nullptr), com::E_POINTER);
  // A window handle of 0 is turned down by the call itself, so the handler is not held for a later
  // failure report.
  EXPECT_EQ(Environment()->CreateCoreWebView2Controller(0, created.Get()), kInvalidWindowHandle);
  EXPECT_EQ(created->References(), 1u);

  const QJsonArray log = CallLog();
  // The search stops at the first match, which is the accepted call from 0 to 86400, made before
  // the refused one from 10 to 5.
  const auto clear = std::find_if(log.begin(), log.end(), [](const QJsonValue& aCall) {
    return aCall["member"] == "ClearBrowsingDataInTimeRange";
  });
  ASSERT_NE(clear, log.end());
  const QJsonValue call = *clear;
  EXPECT_EQ(call["arguments"]["startTime"].toDouble(), 0.0);
  EXPECT_EQ(call["arguments"]["endTime"].toDouble(), 86400.0);
}

TEST_F(WebView2Objects, ControllerChangesArriveLaterAndOnlyWhenTheyChangeSomething) {
  TBrowser browser = Browser();
  ASSERT_TRUE(browser.controller);
  auto zoom = com::MakeComObject<TZoomHandler>();
  auto focus = com::MakeComObject<TFocusHandler>();
  EventRegistrationToken token{};
  ASSERT_EQ(browser.controller->add_ZoomFactorChanged(zoom.Get(), &token), com::S_OK);
  ASSERT_EQ(browser.controller->add_GotFocus(focus.Get(), &token), com::S_OK);

  ASSERT_EQ(browser.controller->put_ZoomFactor(1.5), com::S_OK);
  // The change has been made but its event waits for the message loop.
  EXPECT_EQ(zoom->Calls(), 0);
  ASSERT_TRUE(win::RunUntil([&] { return zoom->Calls() > 0; }, kPumpMs));
  // Setting the same factor again must raise nothing, which cannot be waited for directly. The
  // focus event serves as a marker: once it has arrived, a zoom event raised before it should have
  // arrived as well.
  ASSERT_EQ(browser.controller->put_ZoomFactor(1.5), com::S_OK);
  ASSERT_EQ(browser.controller->MoveFocus(COREWEBVIEW2_MOVE_FOCUS_REASON_PROGRAMMATIC), com::S_OK);
  ASSERT_TRUE(win::RunUntil([&] { return focus->Calls() > 0; }, kPumpMs));
  EXPECT_EQ(zoom->Calls(), 1) << "the same zoom again is no change";
  EXPECT_EQ(browser.controller->put_ZoomFactor(-1.0), com::E_INVALIDARG);
  double factor = 0.0;
  EXPECT_EQ(browser.controller->get_ZoomFactor(&factor), com::S_OK);
  // The refused negative factor has left the earlier value in place.
  EXPECT_EQ(factor, 1.5);

  auto controller2 = As<ICoreWebView2Controller2>(browser.controller);
  ASSERT_TRUE(controller2);
  // The fields run alpha, red, green, blue, so this is blue with an alpha of 0, fully transparent.
  // The reads below check both ends, B at 255 and A at 0.
  COREWEBVIEW2_COLOR colour{0, 0, 0, 255};
  EXPECT_EQ(controller2->put_DefaultBackgroundColor(colour), com::S_OK);
  COREWEBVIEW2_COLOR read{};
  EXPECT_EQ(controller2->get_DefaultBackgroundColor(&read), com::S_OK);
  EXPECT_EQ(read.B, 255);
  EXPECT_EQ(read.A, 0);
  // An alpha of 128 is half transparent and refused, although the fully transparent colour above
  // was accepted.
  EXPECT_EQ(controller2->put_DefaultBackgroundColor(COREWEBVIEW2_COLOR{128, 1, 2, 3}), com::E_INVALIDARG);
  // Left, top, right, bottom. The right edge is checked through the getter and the bottom edge,
  // 400, through the log.
  RECT bounds{1, 2, 300, 400};
  EXPECT_EQ(browser.controller->put_Bounds(bounds), com::S_OK);
  RECT got{};
  EXPECT_EQ(browser.controller->get_Bounds(&got), com::S_OK);
  EXPECT_EQ(got.right, 300);
  HWND parent = 0;
  EXPECT_EQ(browser.controller->get_ParentWindow(&parent), com::S_OK);
  EXPECT_EQ(parent, Parent());

  const QJsonArray log = CallLog();
  // The interface name is matched too, so that a member of the same name on another interface
  // would not be taken for this one.
  const auto put = std::find_if(log.begin(), log.end(), [](const QJsonValue& aCall) {
    return aCall["object"] == "ICoreWebView2Controller" && aCall["member"] == "put_Bounds";
  });
  ASSERT_NE(put, log.end());
  const QJsonValue call = *put;
  EXPECT_EQ(call["arguments"]["bottom"].toInt(), 400);
}

// Sets values on each of these objects and reads them back, both through the getters and, at the
// end, from the log of writes.
TEST_F(WebView2Objects, SettingsPrintSettingsOptionsAndProfileKeepWhatTheOwnerSet) {
  // The options name the profile the browser works in.
  auto environment10 = As<ICoreWebView2Environment10>(Environment());
  ASSERT_TRUE(environment10);
  com::TComPtr<ICoreWebView2ControllerOptions> options;
  ASSERT_EQ(environment10->CreateCoreWebView2ControllerOptions(options.Put()), com::S_OK);
  // The profile name becomes the last part of the profile's path, as checked below, so a name that
  // would step out of the folder is refused.
  EXPECT_EQ(options->put_ProfileName(Wide(QStringLiteral("../elsewhere"))), com::E_INVALIDARG);
  ASSERT_EQ(options->put_ProfileName(Wide(QStringLiteral("Work"))), com::S_OK);
  ASSERT_EQ(options->put_IsInPrivateModeEnabled(1), com::S_OK);
  com::TComPtr<ICoreWebView2Controller> controller;
  auto created = com::MakeComObject<TControllerCompleted>([&](HRESULT, ICoreWebView2Controller* aMade) {
    // Holds the new controller beyond the callback; the view and the profile below are reached
    // through it.
    controller = com::TComPtr<ICoreWebView2Controller>::Retain(aMade);
    return com::S_OK;
  });
  ASSERT_EQ(environment10->CreateCoreWebView2ControllerWithOptions(Parent(), options.Get(), created.Get()), com::S_OK);
  ASSERT_TRUE(win::RunUntil([&] { return created->Calls() > 0; }, kPumpMs));
  ASSERT_TRUE(controller);
  com::TComPtr<ICoreWebView2> view;
  ASSERT_EQ(As<ICoreWebView2Controller2>(controller)->get_CoreWebView2(view.Put()), com::S_OK);
  com::TComPtr<ICoreWebView2Profile> profile;
  ASSERT_EQ(As<ICoreWebView2_13>(view)->get_Profile(profile.Put()), com::S_OK);
  // The name and the private mode were set on the options, not on the profile, so these reads show
  // that they were carried over when the controller was made.
  EXPECT_EQ(TextFrom([&](LPWSTR* aOut) { return profile->get_ProfileName(aOut); }), "Work");
  EXPECT_TRUE(TextFrom([&](LPWSTR* aOut) { return profile->get_ProfilePath(aOut); }).endsWith("/EBWebView/Work"));
  BOOL inPrivate = 0;
  EXPECT_EQ(profile->get_IsInPrivateModeEnabled(&inPrivate), com::S_OK);
  EXPECT_TRUE(inPrivate);

  // Settings: the defaults, and a missing fourth version leaves the others working.
  ASSERT_EQ(Runtime().offerVersions(static_cast<std::int32_t>(TVersionedKind::Settings), 7, 4), com::S_OK);
  // Made after the offer above, so that its settings come without version 4.
  TBrowser browser = Browser();
  ASSERT_TRUE(browser.webView);
  com::TComPtr<ICoreWebView2Settings> settings;
  ASSERT_EQ(browser.webView->get_Settings(settings.Put()), com::S_OK);
  BOOL flag = 0;
  EXPECT_EQ(settings->get_IsScriptEnabled(&flag), com::S_OK);
  EXPECT_TRUE(flag);
  ASSERT_EQ(settings->put_IsScriptEnabled(0), com::S_OK);
  EXPECT_EQ(settings->get_IsScriptEnabled(&flag), com::S_OK);
  EXPECT_FALSE(flag);
  // Version 4 alone is missing: 3 before it and 7 after it are still answered and can be used
  // below.
  EXPECT_FALSE(As<ICoreWebView2Settings4>(settings));
  auto settings3 = As<ICoreWebView2Settings3>(settings);
  ASSERT_TRUE(settings3);
  // The user agent arrived with version 2, but each settings interface derives from the one
  // before, so it can be set through version 3.
  ASSERT_EQ(settings3->put_UserAgent(Wide(QStringLiteral(""))), com::S_OK);
  EXPECT_EQ(TextFrom([&](LPWSTR* aOut) { return settings3->get_UserAgent(aOut); }), "");
  ASSERT_EQ(settings3->put_AreBrowserAcceleratorKeysEnabled(0), com::S_OK);
  auto settings7 = As<ICoreWebView2Settings7>(settings);
  ASSERT_TRUE(settings7);
  // Written in hexadecimal here and logged in decimal: 0x12 is 16 + 2, the 18 looked for at the
  // end.
  ASSERT_EQ(settings7->put_HiddenPdfToolbarItems(0x12), com::S_OK);

  // Print settings start as a letter page and refuse what is no size.
  com::TComPtr<ICoreWebView2PrintSettings> print;
  ASSERT_EQ(As<ICoreWebView2Environment6>(Environment())->CreatePrintSettings(print.Put()), com::S_OK);
  double width = 0.0;
  EXPECT_EQ(print->get_PageWidth(&width), com::S_OK);
  EXPECT_EQ(width, 8.5);
  // A page must have some width, so 0 is refused. A margin of 0 is an ordinary value and is
  // accepted on the next line.
  EXPECT_EQ(print->put_PageWidth(0.0), com::E_INVALIDARG);
  EXPECT_EQ(print->put_MarginTop(0.0), com::S_OK);
  EXPECT_EQ(print->put_Orientation(1), com::S_OK);
  EXPECT_EQ(print->put_Orientation(7), com::E_INVALIDARG);
  ASSERT_EQ(print->put_HeaderTitle(Wide(QStringLiteral("Report"))), com::S_OK);
  EXPECT_EQ(TextFrom([&](LPWSTR* aOut) { return print->get_HeaderTitle(aOut); }), "Report");

  // Every write is in the log with its value.
  QStringList writes;
  // Turns each logged setter into text of the form name=value, so that put_IsScriptEnabled with 0
  // reads put_IsScriptEnabled=false. The list covers the whole test, so entries are looked up by
  // content and not by position.
  for (const QJsonValue& call : CallLog())
    if (call["member"].toString().startsWith("put_"))
      writes << call["member"].toString() + "=" + call["arguments"]["value"].toVariant().toString();
  EXPECT_TRUE(writes.contains("put_ProfileName=Work"));
  EXPECT_TRUE(writes.contains("put_IsScriptEnabled=false"));
  EXPECT_TRUE(writes.contains("put_UserAgent="));
  EXPECT_TRUE(writes.contains("put_AreBrowserAcceleratorKeysEnabled=false"));
  EXPECT_TRUE(writes.contains("put_HiddenPdfToolbarItems=18"));
  EXPECT_TRUE(writes.contains("put_HeaderTitle=Report"));
}

TEST_F(WebView2Objects, AControllerSitsInTheControlBehindItsHandleAndBadHandlesParentNothing) {
  TBrowser browser = Browser();
  ASSERT_TRUE(browser.controller);
  void* widget = nullptr;
  // Asks the runtime which widget the handle was resolved to. Only the address is compared, so
  // both sides are plain pointers.
  ASSERT_EQ(Runtime().parentWidget(browser.controller.Get(), &widget), com::S_OK);
  EXPECT_EQ(widget, static_cast<void*>(fParent->Widget()));

  HWND freed = 0;
  {
    // The panel is destroyed at the end of this block, which leaves freed holding a number that
    // was once valid and no longer leads to a control.
    TPanel gone(nullptr);
    freed = gone.Handle();
  }
  // Counted after the browser was made, so that only objects left over from the refused calls
  // could change it.
  const std::int32_t liveBefore = Runtime().liveObjects();
  auto created = com::MakeComObject<TControllerCompleted>();
  const struct {
    const char* name;
    HWND handle;
  } cases[] = {{"freed", freed}, {"never issued", 0x7FFFFFF0u}, {"zero", 0}};
  // Each bad handle is tried both for a new controller and for moving the existing one, and both
  // must fail in the same way.
  for (const auto& each : cases) {
    EXPECT_EQ(Environment()->CreateCoreWebView2Controller(each.handle, created.Get()), kInvalidWindowHandle)
        << each.name;
    EXPECT_EQ(browser.controller->put_ParentWindow(each.handle), kInvalidWindowHandle) << each.name;
  }
  (void)win::ProcessMessages();
  // Messages were pumped after the refusals, so a failure reported late through the handler would
  // have been counted here.
  EXPECT_EQ(created->Calls(), 0);
  EXPECT_EQ(created->References(), 1u);
  EXPECT_EQ(Runtime().liveObjects(), liveBefore) << "a refused creation makes nothing";
  HWND parent = 0;
  EXPECT_EQ(browser.controller->get_ParentWindow(&parent), com::S_OK);
  EXPECT_EQ(parent, Parent()) << "a refused parent leaves the browser where it was";

  // Moved to another control, the browser sits in that one.
  TPanel other(nullptr);
  // The refusals above must not have left the controller unable to move: a valid handle still
  // takes it to another control.
  ASSERT_EQ(browser.controller->put_ParentWindow(other.Handle()), com::S_OK);
  ASSERT_EQ(Runtime().parentWidget(browser.controller.Get(), &widget), com::S_OK);
  EXPECT_EQ(widget, static_cast<void*>(other.Widget()));

  // Without a resolver no controller can be made.
  Runtime().setWindowResolver(nullptr);
  // The handle is a good one, but nothing can turn it into a control. The error is therefore the
  // general one and not the invalid handle. This comes last, since the resolver stays unset for
  // the rest of the test.
  EXPECT_EQ(Environment()->CreateCoreWebView2Controller(Parent(), created.Get()), com::E_FAIL);
  EXPECT_EQ(created->References(), 1u);
}

using TGetCookiesCompleted = TTestHandler<ICoreWebView2GetCookiesCompletedHandler, HRESULT, ICoreWebView2CookieList*>;

// Cookies are reached through the second version of the view. Without it the result is null, which
// the test checks before use.
com::TComPtr<ICoreWebView2CookieManager> CookieManager(const TBrowser& aBrowser) {
  com::TComPtr<ICoreWebView2CookieManager> manager;
  if (auto view2 = As<ICoreWebView2_2>(aBrowser.webView)) {
    EXPECT_EQ(view2->get_CookieManager(manager.Put()), com::S_OK);
  }
  return manager;
}

// The names of the cookies sent to aUri (every cookie for an empty one), read from the loop.
QStringList CookieNames(ICoreWebView2CookieManager& aManager, const QString& aUri) {
  QStringList names;
  // The handler writes into names, a local of this function, so the function must not return
  // before the wait below has seen its call.
  auto handler = com::MakeComObject<TGetCookiesCompleted>([&](HRESULT aResult, ICoreWebView2CookieList* aList) {
    EXPECT_EQ(aResult, com::S_OK);
    std::uint32_t count = 0;
    EXPECT_EQ(aList->get_Count(&count), com::S_OK);
    for (std::uint32_t i = 0; i < count; ++i) {
      com::TComPtr<ICoreWebView2Cookie> cookie;
      EXPECT_EQ(aList->GetValueAtIndex(i, cookie.Put()), com::S_OK);
      names << TextFrom([&](LPWSTR* aOut) { return cookie->get_Name(aOut); });
    }
    com::TComPtr<ICoreWebView2Cookie> past;
    // Valid indexes run from 0 to count - 1, so asking for count itself is the first one past the
    // end. For an empty list that is index 0.
    EXPECT_EQ(aList->GetValueAtIndex(count, past.Put()), com::E_INVALIDARG);
    return com::S_OK;
  });
  // A null address asks for the whole store, while a given one is matched against domain, path and
  // security.
  EXPECT_EQ(aManager.GetCookies(aUri.isEmpty() ? nullptr : Wide(aUri), handler.Get()), com::S_OK);
  EXPECT_EQ(handler->Calls(), 0) << "read inside the call";
  EXPECT_TRUE(win::RunUntil([&] { return handler->Calls() > 0; }, kPumpMs));
  EXPECT_EQ(handler->References(), 1u);
  // Sorted so that callers can compare with a fixed list whatever order the store returns.
  names.sort();
  return names;
}

// Writes through one browser and reads through the other, then the reverse for deletion, so each
// result also shows that the two share one store.
TEST_F(WebView2Objects, AProfilesBrowsersShareItsCookiesAsTheStoresRulesMatchThem) {
  TBrowser first = Browser();
  TBrowser second = Browser();
  auto manager = CookieManager(first);
  auto other = CookieManager(second);
  ASSERT_TRUE(manager);
  ASSERT_TRUE(other);

  // The leading dot makes this cookie valid for every host under the domain, unlike the host
  // cookie below.
  com::TComPtr<ICoreWebView2Cookie> domainCookie;
  ASSERT_EQ(manager->CreateCookie(Wide(QStringLiteral("id")), Wide(QStringLiteral("1")),
                                  Wide(QStringLiteral(".example.test")), Wide(QStringLiteral("/")), domainCookie.Put()),
            com::S_OK);
  BOOL session = 0;
  EXPECT_EQ(domainCookie->get_IsSession(&session), com::S_OK);
  // A cookie without an expiry lasts for the session. Setting a date below turns it into a lasting
  // one.
  EXPECT_TRUE(session);
  ASSERT_EQ(domainCookie->put_Expires(4102444800.0), com::S_OK);  // 2100-01-01
  EXPECT_EQ(domainCookie->get_IsSession(&session), com::S_OK);
  EXPECT_FALSE(session);
  ASSERT_EQ(manager->AddOrUpdateCookie(domainCookie.Get()), com::S_OK);
  com::TComPtr<ICoreWebView2Cookie> hostCookie;
  ASSERT_EQ(
      manager->CreateCookie(Wide(QStringLiteral("host")), Wide(QStringLiteral("2")),
                            Wide(QStringLiteral("www.example.test")), Wide(QStringLiteral("/")), hostCookie.Put()),
      com::S_OK);
  // A secure cookie is sent over https only, which is what separates the first two reads below.
  ASSERT_EQ(hostCookie->put_IsSecure(1), com::S_OK);
  ASSERT_EQ(manager->AddOrUpdateCookie(hostCookie.Get()), com::S_OK);
  com::TComPtr<ICoreWebView2Cookie> copy;
  ASSERT_EQ(manager->CopyCookie(hostCookie.Get(), copy.Put()), com::S_OK);
  EXPECT_EQ(TextFrom([&](LPWSTR* aOut) { return copy->get_Domain(aOut); }), "www.example.test");

  // The other browser of the profile sees them, each where the rules send it.
  EXPECT_EQ(CookieNames(*other, QStringLiteral("https://www.example.test/")), (QStringList{"host", "id"}));
  // Over plain http the secure host cookie drops out, and the domain cookie remains.
  EXPECT_EQ(CookieNames(*other, QStringLiteral("http://www.example.test/")), QStringList{"id"});
  // Another host of the same domain: the cookie set for www does not match it, but the one for the
  // domain does.
  EXPECT_EQ(CookieNames(*other, QStringLiteral("https://news.example.test/")), QStringList{"id"});
  EXPECT_EQ(CookieNames(*other, QString()), (QStringList{"host", "id"}));

  // A cookie needs a name, so an empty one is refused when the cookie is made, before it could
  // reach the store.
  EXPECT_EQ(manager->CreateCookie(Wide(QStringLiteral("")), Wide(QStringLiteral("1")), Wide(QStringLiteral("a.test")),
                                  Wide(QStringLiteral("/")), copy.Put()),
            com::E_INVALIDARG);
  EXPECT_EQ(manager->AddOrUpdateCookie(nullptr), com::E_INVALIDARG);

  // Name, domain and path must together pick out the cookie. The deletion is made through the
  // second browser and checked through the first, where the host cookie has to survive.
  ASSERT_EQ(other->DeleteCookiesWithDomainAndPath(Wide(QStringLiteral("id")), Wide(QStringLiteral(".example.test")),
                                                  Wide(QStringLiteral("/"))),
            com::S_OK);
  EXPECT_EQ(CookieNames(*manager, QString()), QStringList{"host"});
  ASSERT_EQ(other->DeleteAllCookies(), com::S_OK);
  EXPECT_TRUE(CookieNames(*manager, QString()).isEmpty());
}

}  // namespace
}  // namespace webview2test

// Which handlers the runtime gets from the component's client: one family for each
// group of events the owner assigned, fixed when the client is made.
#include <gtest/gtest.h>

#include <QStringList>
#include <functional>

#include "chromium/component/CefComponentEventLog.h"
#include "chromium/component/CefComponentFixture.h"
#include "chromium/wrappers/uCEFClientInterfaces.h"
#include "chromium/wrappers/uCEFResourceRequestHandler.h"

namespace {

class CefComponentHandlers : public TCefComponentFixture {};

// The families whose getters answer a handler, asked as the runtime asks them
// (every answer's reference goes back), in order.
QStringList HandlersOf(const TRefPtr<ICefClient>& aClient) {
  // CefGetData hands over a reference along with the structure; the release at the end of the
  // function gives it back.
  auto* client = CefGetData<cef_client_t>(aClient);
  QStringList handlers;
  // A null answer means the client has no such handler. Any other answer carries a reference,
  // which is released here so that asking leaves the counts as they were.
  const auto ask = [&](const char* aName, auto aGetter) {
    if (auto* handler = aGetter(client)) {
      handlers << QString::fromLatin1(aName);
      handler->base.release(&handler->base);
    }
  };
// The family name serves twice: QUILL_ASK(load) records "load" and calls get_load_handler.
#define QUILL_ASK(aFamily) ask(#aFamily, [](cef_client_t* aSelf) { return aSelf->get_##aFamily##_handler(aSelf); })
  QUILL_ASK(audio);
  QUILL_ASK(command);
  QUILL_ASK(context_menu);
  QUILL_ASK(dialog);
  QUILL_ASK(display);
  QUILL_ASK(download);
  QUILL_ASK(drag);
  QUILL_ASK(find);
  QUILL_ASK(focus);
  QUILL_ASK(frame);
  QUILL_ASK(jsdialog);
  QUILL_ASK(keyboard);
  QUILL_ASK(life_span);
  QUILL_ASK(load);
  QUILL_ASK(print);
  QUILL_ASK(render);
  QUILL_ASK(request);
#undef QUILL_ASK
  client->base.release(&client->base);
  // Sorted, so that callers compare sets of names and need not follow the order of the questions
  // above.
  handlers.sort();
  return handlers;
}

// Makes a handler that does nothing for an event with these arguments after the sender. The types
// are spelled out by the caller since nothing here could deduce them, and a bool& answer is left
// as the component set it.
template <class... TArgs>
auto Ignore() {
  return [](TChromiumCore&, TArgs...) {};
}

// One case: the events to assign, the kind of browser the client is for, and the handler families
// expected from that.
struct TRow {
  const char* Name;
  std::function<void(TChromiumCore&)> Assign;
  bool Windowless;
  QStringList Handlers;  // besides the life-span and request handlers, always there
};

// Assigns mostly a single event for each row, so a family that appears without its event, or fails
// to appear with it, is pinned to one name. The windowless rows show that the render handler
// depends on the kind of browser and not on paint events: it is there even with nothing assigned.
TEST_F(CefComponentHandlers, EachGroupOfAssignedEventsGivesItsHandlerAndNoOther) {
  const TRow rows[] = {
      {"nothing", [](TChromiumCore&) {}, false, {}},
      {"nothing, windowless", [](TChromiumCore&) {}, true, {"render"}},
      {"load end", [](TChromiumCore& c) { c.OnLoadEnd = Ignore<TCefBrowserArg, TCefFrameArg, int>(); }, false,
       {"load"}},
      {"title", [](TChromiumCore& c) { c.OnTitleChange = Ignore<TCefBrowserArg, const QString&>(); }, false,
       {"display"}},
      {"cursor", [](TChromiumCore& c) {
         c.OnCursorChange = Ignore<TCefBrowserArg, TCefCursorHandle, TCefCursorType, const TCefCursorInfo*, bool&>();
       }, false, {"display"}},
      {"audio error", [](TChromiumCore& c) { c.OnAudioStreamError = Ignore<TCefBrowserArg, const QString&>(); },
       false, {"audio"}},
      {"command", [](TChromiumCore& c) {
         c.OnChromeCommand = Ignore<TCefBrowserArg, int, TCefWindowOpenDisposition, bool&>();
       }, false, {"command"}},
      {"got focus", [](TChromiumCore& c) { c.OnGotFocus = Ignore<TCefBrowserArg>(); }, false, {"focus"}},
      {"menu dismissed", [](TChromiumCore& c) { c.OnContextMenuDismissed = Ignore<TCefBrowserArg, TCefFrameArg>(); },
       false, {"context_menu"}},
      {"file dialog", [](TChromiumCore& c) {
         c.OnFileDialog = Ignore<TCefBrowserArg, std::uint32_t, const QString&, const QString&, const QStringList&,
                                 const TRefPtr<ICefFileDialogCallback>&, bool&>();
       }, false, {"dialog"}},
      {"key", [](TChromiumCore& c) {
         c.OnKeyEvent = Ignore<TCefBrowserArg, const TCefKeyEvent*, TCefEventHandle, bool&>();
       }, false, {"keyboard"}},
      {"download", [](TChromiumCore& c) {
         c.OnCanDownload = Ignore<TCefBrowserArg, const QString&, const QString&, bool&>();
       }, false, {"download"}},
      {"dialog closed", [](TChromiumCore& c) { c.OnDialogClosed = Ignore<TCefBrowserArg>(); }, false, {"jsdialog"}},
      {"drag regions", [](TChromiumCore& c) {
         c.OnDraggableRegionsChanged = Ignore<TCefBrowserArg, TCefFrameArg, std::size_t, const TCefDraggableRegion*>();
       }, false, {"drag"}},
      {"find", [](TChromiumCore& c) {
         c.OnFindResult = Ignore<TCefBrowserArg, int, int, const TCefRect*, int, bool>();
       }, false, {"find"}},
      {"print reset", [](TChromiumCore& c) { c.FOnPrintReset = Ignore<TCefBrowserArg>(); }, false, {"print"}},
      {"frame detached", [](TChromiumCore& c) { c.OnFrameDetached = Ignore<TCefBrowserArg, TCefFrameArg>(); }, false,
       {"frame"}},
      // A windowed browser has no render handler whatever paint events it has.
      {"paint, windowed", [](TChromiumCore& c) {
         c.OnPaint = Ignore<TCefBrowserArg, TCefPaintElementType, std::size_t, const TCefRect*, const void*, int, int>();
       }, false, {}},
      {"paint, windowless", [](TChromiumCore& c) {
         c.OnPaint = Ignore<TCefBrowserArg, TCefPaintElementType, std::size_t, const TCefRect*, const void*, int, int>();
       }, true, {"render"}},
      // Events of the handlers that always exist, and of the component's own, add none.
      {"after created, resource load", [](TChromiumCore& c) {
         c.OnAfterCreated = Ignore<TCefBrowserArg>();
         c.OnBeforeResourceLoad = Ignore<TCefBrowserArg, TCefFrameArg, TCefRequestArg, const TRefPtr<ICefCallback>&,
                                         TCefReturnValue&>();
       }, false, {}},
  };
  for (const TRow& row : rows) {
    SCOPED_TRACE(row.Name);
    // A new component for every row, since a component makes its client once and the handlers are
    // settled then.
    TChromiumCore core;
    // Has to come before CreateClientHandler, which looks at the assigned events.
    row.Assign(core);
    ASSERT_TRUE(core.CreateClientHandler(row.Windowless));
    QStringList expected = row.Handlers;
    // For the "load end" row this gives life_span, load, request once sorted, the same order
    // HandlersOf returns.
    expected << "life_span"
             << "request";
    expected.sort();
    EXPECT_EQ(HandlersOf(core.CefClient()), expected);
    // The second round shows that a getter goes on answering after its first reference was taken
    // and released.
    EXPECT_EQ(HandlersOf(core.CefClient()), expected) << "asked again, the same";
    EXPECT_FALSE(core.CreateClientHandler(row.Windowless)) << "one client";
  }
}

// Covers the handlers that the component keeps for itself and that no client getter returns:
// resource requests, extensions and the request context. Each block uses its own component, so one
// block's events cannot affect the next.
TEST_F(CefComponentHandlers, TheComponentsOwnHandlersFollowTheirEvents) {
  {
    TChromiumCore core;
    TRefPtr<ICefClient> client;
    ASSERT_TRUE(core.CreateClientHandler(client, false));
    // The overload with an out parameter gives the very client the component keeps, not a second
    // one.
    EXPECT_EQ(client.get(), core.CefClient().get());
    EXPECT_FALSE(core.ResourceRequestHandler());
    EXPECT_FALSE(core.ExtensionHandler());
    EXPECT_TRUE(core.ReqContextHandler()) << "made with the component";
  }
  {
    // A cookie event alone makes both the resource-request handler and its filter.
    TChromiumCore core;
    // No resource event is assigned here, so the handler below can only come from the cookie
    // event.
    core.OnCanSendCookie = Ignore<TCefBrowserArg, TCefFrameArg, TCefRequestArg, const cef_cookie_t*, bool&>();
    TRefPtr<ICefClient> client;
    ASSERT_TRUE(core.CreateClientHandler(client, false));
    const TRefPtr<ICefResourceRequestHandler> handler = core.ResourceRequestHandler();
    ASSERT_TRUE(handler);
    auto* structure = CefGetData<cef_resource_request_handler_t>(handler);
    // Asked without browser, frame or request: the filter has to depend on the assigned events
    // alone.
    cef_cookie_access_filter_t* filter = structure->get_cookie_access_filter(structure, nullptr, nullptr, nullptr);
    EXPECT_NE(filter, nullptr);
    // EXPECT_NE lets the test go on after a failure, so the null check is still needed before the
    // release.
    if (filter != nullptr) filter->base.release(&filter->base);
    // Gives back the reference that came with CefGetData above.
    structure->base.release(&structure->base);
  }
  {
    TChromiumCore core;
    // Extension and resource events are independent: this one makes the extension handler and
    // leaves the other absent.
    core.OnExtensionUnloaded = Ignore<TCefExtensionArg>();
    TRefPtr<ICefClient> client;
    ASSERT_TRUE(core.CreateClientHandler(client, false));
    EXPECT_TRUE(core.ExtensionHandler());
    EXPECT_FALSE(core.ResourceRequestHandler());
  }
}

// Assigns the title event from inside OnAfterCreated, when the client already exists without a
// display handler. The events assigned earlier still arrive, which shows that the browser ran its
// course and that only the late one was lost.
TEST_F(CefComponentHandlers, AnEventAssignedAfterTheClientWasMadeIsNeverRaised) {
  // Loaded before CreateBrowser, so that the new browser plays this scenario.
  ASSERT_TRUE(LoadScenario(QUILL_SCENARIO_DIR "/create-title-close.json"));
  TChromiumCore core;
  TComponentEventLog log;
  core.OnLoadEnd = [&](TChromiumCore&, TCefBrowserArg, TCefFrameArg, int) { log.Add(QStringLiteral("OnLoadEnd")); };
  core.OnBeforeClose = [&](TChromiumCore&, TCefBrowserArg) { log.Add(QStringLiteral("OnBeforeClose")); };
  // Assigned once the browser exists, on the thread that raises the events.
  core.OnAfterCreated = [&](TChromiumCore& aSender, TCefBrowserArg) {
    // There is no "display" here, as no display event was assigned in time; "render" is there
    // because CreateBrowser makes a windowless browser.
    EXPECT_EQ(HandlersOf(aSender.CefClient()), QStringList({"life_span", "load", "render", "request"}));
    aSender.OnTitleChange = [&](TChromiumCore&, TCefBrowserArg, const QString&) {
      log.Add(QStringLiteral("OnTitleChange"));
    };
  };
  ASSERT_TRUE(core.CreateBrowser());
  // The test closes nothing itself: the scenario does, and waiting for the closing event means the
  // log is complete when it is compared.
  ASSERT_TRUE(PumpUntil([&] { return log.Has(QStringLiteral("OnBeforeClose")); }));
  EXPECT_EQ(log.Names(), QStringList({"OnLoadEnd", "OnBeforeClose"})) << "no display handler for the title";
}

}  // namespace

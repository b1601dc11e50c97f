// Creating the component's browser, its list and its close, against the scripted
// copy of the runtime.
#include <gtest/gtest.h>

#include "chromium/component/CefComponentEventLog.h"
#include "chromium/component/CefComponentFixture.h"
#include "chromium/wrappers/CefScriptedBrowser.h"
#include "chromium/wrappers/uCEFApplication.h"
#include "chromium/wrappers/uCEFBrowserHost.h"
#include "chromium/wrappers/uCEFRequestContext.h"
#include "chromium/wrappers/uCEFRequestContextHandler.h"

namespace {

// Drives TChromiumCore through creating, listing and closing a browser while a scripted runtime
// answers on a UI thread of its own. A typical test builds a component, creates the browser,
// checks the state the component reports and finishes with CloseAndWait. CreateBrowser only starts
// the work, so checks on the finished browser come after CreateAndWait or PumpUntil, and
// THeldUiThread freezes the runtime where the state before its report matters. Where the moment of
// an event counts, its handler writes to a TComponentEventLog that the test thread reads later.
class CefComponentCreate : public TCefComponentFixture {};

// Whether both stand for the same runtime structure (the references the look-up
// added go back).
bool SameHandler(const TRefPtr<ICefRequestContextHandler>& aFirst, const TRefPtr<ICefRequestContextHandler>& aSecond) {
  auto* first = CefGetData<cef_request_context_handler_t>(aFirst);
  auto* second = CefGetData<cef_request_context_handler_t>(aSecond);
  // Two null structures do not count as the same, so a pair of missing handlers fails the check
  // instead of passing it.
  const bool same = first != nullptr && first == second;
  // When both pointers are equal the loop releases that one structure twice, matching the two
  // look-ups; a single release would leave a reference behind.
  for (auto* structure : {first, second})
    if (structure != nullptr) structure->base.release(&structure->base);
  return same;
}

// A component inside a form whose window is known.
class TFormComponent : public TChromiumCore {
 protected:
  // The value only has to be recognisable: the windowless test looks for it again in
  // parent_window.
  [[nodiscard]] TCefWindowHandle GetParentFormHandle() const override { return 0x4711; }
};

// The refusal has to hold in two different states: while the first request is still pending, and
// after the runtime has reported the browser.
TEST_F(CefComponentCreate, ASecondCreateBrowserAnswersFalseAndCreatesNothing) {
  TChromiumCore core;
  THeldUiThread held;  // the runtime reports the browser once the test let it
  ASSERT_TRUE(held.Holding());
  // True here means that the request was accepted, not that a browser exists; Initialized stays
  // false until the held thread is released.
  ASSERT_TRUE(core.CreateBrowser());
  EXPECT_FALSE(core.Initialized()) << "the runtime has not reported the browser yet";
  EXPECT_FALSE(core.CreateBrowser()) << "asked again before the browser exists";
  held.Release();
  ASSERT_TRUE(PumpUntil([&] { return core.Initialized(); }));
  // Taken before the next refused call, so that the comparison at the end shows that the call did
  // not replace the client.
  const TRefPtr<ICefClient> client = core.CefClient();
  EXPECT_FALSE(core.CreateBrowser()) << "asked again once it exists";
  // A second browser would be reported with a delay, so the count is read only after giving it 200
  // ms to turn up.
  PumpFor(std::chrono::milliseconds(200));
  EXPECT_EQ(core.BrowserCount(), 1);
  EXPECT_EQ(core.CefClient().get(), client.get());
  EXPECT_TRUE(CloseAndWait(core));
}

TEST_F(CefComponentCreate, ParentZeroGivesAWindowlessBrowserNamingTheFormsWindow) {
  TFormComponent core;
  // A non-zero default gives the check below its meaning: if the style were passed on, ex_style
  // would be 0x200 and not 0.
  core.DefaultWindowInfoExStyle = 0x200;
  ASSERT_TRUE(CreateAndWait(core));
  const TCefWindowInfo& info = core.CefWindowInfo();
  EXPECT_EQ(info.windowless_rendering_enabled, 1);
  EXPECT_EQ(info.parent_window, 0x4711u);
  EXPECT_EQ(info.ex_style, 0u) << "a windowless browser has no extended style";
  EXPECT_TRUE(core.IsOSR());
  EXPECT_TRUE(CloseAndWait(core));
}

TEST_F(CefComponentCreate, APopupIgnoresTheRectangleAndTheExtendedStyle) {
  TChromiumCore core;
  core.DefaultWindowInfoExStyle = 0x200;
  // The parent is not a window the runtime knows, so it refuses the browser; the
  // window description is made first all the same.
  (void)core.CreateBrowser(0x4711, TCefWindowRect{10, 20, 300, 400}, QStringLiteral("Quill popup"), {}, {}, true);
  const TCefWindowInfo& info = core.CefWindowInfo();
  EXPECT_EQ(info.parent_window, 0x4711u);
  EXPECT_EQ(info.ex_style, 0u);
  EXPECT_EQ(info.style, CEF_POPUP_WINDOW_STYLE);
  EXPECT_EQ(info.bounds.x, CEF_CW_USEDEFAULT);
  EXPECT_EQ(info.bounds.y, CEF_CW_USEDEFAULT);
  // The rectangle passed in would have given x 10 and a width of 290, so finding the default
  // marker shows that it was dropped and not merely adjusted.
  EXPECT_EQ(info.bounds.width, CEF_CW_USEDEFAULT);
  EXPECT_EQ(info.windowless_rendering_enabled, 0);

  // The same parent, rectangle and style without the final popup flag, to show that the flag is
  // what switches them off. Neither component is closed at the end, because the runtime refuses
  // both browsers.
  TChromiumCore child;
  child.DefaultWindowInfoExStyle = 0x200;
  (void)child.CreateBrowser(0x4711, TCefWindowRect{10, 20, 300, 400}, QStringLiteral("Quill child"));
  EXPECT_EQ(child.CefWindowInfo().ex_style, 0x200u) << "a child window takes the component's extended style";
  EXPECT_EQ(child.CefWindowInfo().bounds.x, 10);
  // The rectangle holds edges, not sizes: left 10 and right 300 give a width of 300 - 10 = 290.
  EXPECT_EQ(child.CefWindowInfo().bounds.width, 290);
}

TEST_F(CefComponentCreate, InitializedTurnsTrueWhenOnAfterCreatedIsRaised) {
  TChromiumCore core;
  TComponentEventLog log;
  // The three facts are captured inside the event because they must already hold at that moment:
  // the component is initialised, the reported browser is the selected one, and the sender is this
  // very component. All true gives "1 1 1".
  core.OnAfterCreated = [&](TChromiumCore& aSender, TCefBrowserArg aBrowser) {
    log.Add(QStringLiteral("OnAfterCreated"), QStringLiteral("%1 %2 %3")
                                                  .arg(aSender.Initialized())
                                                  .arg(aBrowser->GetIdentifier() == aSender.BrowserId())
                                                  .arg(&aSender == &core));
  };
  // Holding the runtime's thread keeps the report from arriving between CreateBrowser and the
  // check that Initialized is still false.
  THeldUiThread held;
  ASSERT_TRUE(held.Holding());
  ASSERT_TRUE(core.CreateBrowser());
  EXPECT_FALSE(core.Initialized());
  held.Release();
  ASSERT_TRUE(PumpUntil([&] { return log.Has(QStringLiteral("OnAfterCreated")); }));
  EXPECT_EQ(log.Events().front().Detail, QStringLiteral("1 1 1"));
  EXPECT_TRUE(CloseAndWait(core));
}

TEST_F(CefComponentCreate, MultiBrowserModeSetWhileInitialisedHasNoEffect) {
  TChromiumCore core;
  core.SetMultiBrowserMode(true);
  EXPECT_TRUE(core.MultiBrowserMode());
  // Without a browser the mode can be switched both ways; it is put back to false so that the
  // attempt after creation has something to change.
  core.SetMultiBrowserMode(false);
  ASSERT_TRUE(CreateAndWait(core));
  // The setter reports no failure once a browser is initialised, so a caller can notice the
  // refusal only by reading the mode back.
  core.SetMultiBrowserMode(true);
  EXPECT_FALSE(core.MultiBrowserMode());
  EXPECT_TRUE(CloseAndWait(core));
}

TEST_F(CefComponentCreate, TheDefaultUrlIsTrimmedAndNeverEmpty) {
  TChromiumCore core;
  EXPECT_EQ(core.DefaultUrl(), QStringLiteral("about:blank"));
  core.SetDefaultUrl(QStringLiteral("  https://www.example.test/start  "));
  EXPECT_EQ(core.DefaultUrl(), QStringLiteral("https://www.example.test/start"));
  // Trimming comes before the test for empty: three blanks shrink to nothing, and about:blank
  // takes their place.
  core.SetDefaultUrl(QStringLiteral("   "));
  EXPECT_EQ(core.DefaultUrl(), QStringLiteral("about:blank"));
}

TEST_F(CefComponentCreate, WithoutABrowserTryCloseAnswersTrueAndCloseDoesNothing) {
  TChromiumCore core;
  EXPECT_TRUE(core.TryCloseBrowser());
  core.CloseBrowser(true);
  core.CloseAllBrowsers();
  EXPECT_EQ(core.BrowserCount(), 0);
  EXPECT_FALSE(core.Initialized());
  EXPECT_FALSE(core.Browser());
  // Zero is the answer for an index the list does not hold, here index 0 of an empty list.
  EXPECT_EQ(core.GetBrowserIdByIndex(0), 0);
  EXPECT_FALSE(core.HasClientHandler());
}

TEST_F(CefComponentCreate, AfterOnCloseWithCloseTheBrowserIsListedButNotInitialized) {
  TChromiumCore core;
  ASSERT_TRUE(CreateAndWait(core));
  const TRefPtr<ICefBrowser> browser = core.Browser();
  // The entry is called by the test and not by the runtime, so only the component's own closing
  // mark changes; the browser itself lives on until CloseAndWait.
  EXPECT_FALSE(core.DoClose(browser)) << "the runtime goes on closing";
  EXPECT_FALSE(core.Initialized());
  EXPECT_EQ(core.BrowserCount(), 1);
  // Look-up by id ignores the closing mark, so a browser can still be found in the time between
  // DoClose and its removal from the list.
  EXPECT_EQ(core.GetBrowserById(browser->GetIdentifier()).get(), browser.get());
  EXPECT_TRUE(core.TryCloseBrowser()) << "nothing initialised to ask";
  EXPECT_TRUE(CloseAndWait(core));
}

TEST_F(CefComponentCreate, TheBrowserGetsASharedContextOfItsOwnWithTheComponentsHandler) {
  TChromiumCore core;
  ASSERT_TRUE(CreateAndWait(core));
  const TRefPtr<ICefRequestContext> context = core.Browser()->GetHost()->GetRequestContext();
  const TRefPtr<ICefRequestContext> global = TCefRequestContextRef::Global();
  ASSERT_TRUE(context);
  EXPECT_FALSE(context->IsSame(global));
  EXPECT_FALSE(context->IsGlobal());
  // Sharing is separate from identity: the browser's context is a different object from the global
  // one and still uses the same storage.
  EXPECT_TRUE(context->IsSharingWith(global));
  const TRefPtr<ICefRequestContextHandler> handler = context->GetHandler();
  ASSERT_TRUE(handler);
  // The structures behind the wrappers are compared, since two wrapper objects may stand for one
  // handler.
  EXPECT_TRUE(SameHandler(handler, core.ReqContextHandler()));
  EXPECT_TRUE(CloseAndWait(core));
}

TEST_F(CefComponentCreate, WithoutARuntimeObjectOrItsContextNothingIsCreated) {
  TChromiumCore core;
  DestroyGlobalCEFApp();
  EXPECT_FALSE(core.CreateBrowser());
  EXPECT_FALSE(core.HasClientHandler()) << "no side effects";
  TCefApplication* app = CreateGlobalCEFApp();
  ASSERT_NE(app, nullptr);
  // The application object alone is not enough; creation is refused until the context has been
  // reported as initialised.
  EXPECT_FALSE(core.CreateBrowser()) << "its global context is not ready yet";
  EXPECT_FALSE(core.HasClientHandler());
  // Called by hand in place of the runtime's own report. The component that was refused twice can
  // then create its browser, so a refusal leaves no lasting mark.
  app->Internal_OnContextInitialized();
  ASSERT_TRUE(CreateAndWait(core));
  EXPECT_TRUE(CloseAndWait(core));
}

TEST_F(CefComponentCreate, ASharedContextSharesTheBrowsersStorageWithTheHandlerGiven) {
  TChromiumCore core;
  TRefPtr<ICefRequestContext> shared;
  EXPECT_FALSE(core.ShareRequestContext(shared, {})) << "no browser";
  ASSERT_TRUE(CreateAndWait(core));
  // The new context comes back through the first argument, which is still null after the refused
  // call above.
  ASSERT_TRUE(core.ShareRequestContext(shared, core.ReqContextHandler()));
  const TRefPtr<ICefRequestContext> own = core.Browser()->GetHost()->GetRequestContext();
  EXPECT_TRUE(shared->IsSharingWith(own));
  EXPECT_FALSE(shared->IsSame(own));
  EXPECT_TRUE(SameHandler(shared->GetHandler(), core.ReqContextHandler()));
  EXPECT_TRUE(CloseAndWait(core));
}

TEST_F(CefComponentCreate, CreateLoadTitleAndCloseReachTheOwnerInOrderOnTheRuntimesUiThread) {
  // This scenario also closes the browser, which is why the test waits for OnBeforeClose without
  // asking for a close itself.
  ASSERT_TRUE(LoadScenario(QUILL_SCENARIO_DIR "/create-title-close.json"));
  const std::thread::id ui = UiThread();
  TChromiumCore core;
  TComponentEventLog log;
  core.OnAfterCreated = [&](TChromiumCore&, TCefBrowserArg) { log.Add(QStringLiteral("OnAfterCreated")); };
  core.OnLoadStart = [&](TChromiumCore&, TCefBrowserArg, TCefFrameArg, std::uint32_t) {
    log.Add(QStringLiteral("OnLoadStart"));
  };
  core.OnTitleChange = [&](TChromiumCore&, TCefBrowserArg, const QString& aTitle) {
    log.Add(QStringLiteral("OnTitleChange"), aTitle);
  };
  core.OnLoadEnd = [&](TChromiumCore&, TCefBrowserArg, TCefFrameArg, int aStatus) {
    log.Add(QStringLiteral("OnLoadEnd"), QString::number(aStatus));
  };
  core.OnClose = [&](TChromiumCore&, TCefBrowserArg, TCefCloseBrowserAction& aAction) {
    log.Add(QStringLiteral("OnClose"), QString::number(static_cast<int>(aAction)));
  };
  core.OnBeforeClose = [&](TChromiumCore& aSender, TCefBrowserArg) {
    // The count is read inside the event, as a later reading could not tell whether the browser
    // left the list before or after the owner was told.
    log.Add(QStringLiteral("OnBeforeClose"), QString::number(aSender.BrowserCount()));
  };
  ASSERT_TRUE(core.CreateBrowser());
  // OnBeforeClose comes last in the expected order, so waiting for it means that the earlier
  // events are already in the log.
  ASSERT_TRUE(PumpUntil([&] { return log.Has(QStringLiteral("OnBeforeClose")); }));
  EXPECT_EQ(log.Names(), QStringList({"OnAfterCreated", "OnLoadStart", "OnTitleChange", "OnLoadEnd", "OnClose",
                                      "OnBeforeClose"}));
  for (const TComponentEvent& event : log.Events())
    EXPECT_EQ(event.Thread, ui) << event.Name.toStdString() << " came on another thread";
  EXPECT_NE(ui, std::this_thread::get_id());
  // The positions follow the order checked above: 2 is OnTitleChange, 3 is OnLoadEnd with its
  // status, and 5 is OnBeforeClose with its count.
  EXPECT_EQ(log.Events()[2].Detail, QStringLiteral("T"));
  EXPECT_EQ(log.Events()[3].Detail, QStringLiteral("200"));
  EXPECT_EQ(log.Events()[5].Detail, QStringLiteral("0")) << "the list is empty when the owner hears of it";
  EXPECT_FALSE(core.HasClientHandler());
  EXPECT_EQ(core.BrowserId(), 0);

  // A second browser after the first: a new client, and the list works again.
  ASSERT_TRUE(LoadComponentScenario("empty.json"));
  ASSERT_TRUE(CreateAndWait(core));
  EXPECT_TRUE(core.HasClientHandler());
  EXPECT_TRUE(CloseAndWait(core));
  EXPECT_FALSE(core.HasClientHandler());
}

}  // namespace

// The view and browser-view components over the scripted copy's Views objects: their
// defaults without a view, the browser view they create on the runtime's UI thread,
// the delegate the runtime calls and what it answers, also once the component went
// away, and the browser component's browser-view form of CreateBrowser.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonObject>
#include <atomic>
#include <memory>
#include <stdexcept>
#include <thread>

#include "chromium/component/CefComponentFixture.h"
#include "chromium/component/uCEFBrowserViewComponent.h"
#include "chromium/component/uCEFBrowserViewDelegate.h"
#include "chromium/component/uCEFChromiumCore.h"
#include "chromium/wrappers/CefScriptedBrowser.h"
#include "chromium/wrappers/uCEFBrowserHost.h"
#include "chromium/wrappers/uCEFComponentInterfaces.h"
#include "chromium/wrappers/uCEFRequestContext.h"
#include "support/LogCapture.h"

namespace {

// Exercises the view and browser-view components from two sides: a test calls the component as its
// owner would, and calls the delegate's C structure as the runtime would, then compares answers,
// raised events and recorded calls. Where a browser is needed, the client comes from the browser
// component, the view is made in a RunOnCefUi task, and the test pumps until the browser is there
// before it fetches the delegate through TRuntimeDelegate. The recorded calls are shared state, so
// a test that counts them forgets the earlier ones first. Browsers are closed at the end, and a
// component that holds a view is destroyed on the UI thread.
class CefViewComponents : public TCefComponentFixture {};

TCefBrowserSettings BrowserSettings() {
  TCefBrowserSettings settings{};
  // The runtime recognises the layout of the structure by its size field, so it has to be filled
  // in before the settings cross the C interface; the rest stays zero, which means the defaults.
  settings.size = sizeof settings;
  return settings;
}

// How often the scripted copy was asked to make a browser view.
int BrowserViewsMade() {
  // Counts over everything recorded since the last ForgetScriptedRecordedCalls, so a caller that
  // expects an absolute number has to forget first.
  int made = 0;
  for (const QJsonValue& each : ScriptedRecordedCalls())
    if (each["member"] == QLatin1String("cef_browser_view_create")) ++made;
  return made;
}

// The runtime's hold on a browser view's delegate: the structure the view hands out.
class TRuntimeDelegate {
 public:
  // Runs on the UI thread because that is where views may be touched. If the task does not run,
  // FDelegate stays null, which is why the tests check get() before they use the object.
  explicit TRuntimeDelegate(const TRefPtr<ICefBrowserView>& aView) {
    (void)RunOnCefUi([&] {
      // CefGetData hands out the structure with a reference added for the receiver. The object a
      // function is called on does not consume that reference, so it is given back by hand two
      // lines below.
      auto* view = CefGetData<cef_view_t>(aView);
      // The cast is valid because the plain view delegate is the first member of the browser-view
      // delegate, so both share one address. The returned pointer carries a reference, which this
      // object keeps until its destructor.
      FDelegate = reinterpret_cast<cef_browser_view_delegate_t*>(view->get_delegate(view));
      view->base.release(&view->base);
    });
  }
  ~TRuntimeDelegate() {
    // The reference count sits two levels down: browser-view delegate, then view delegate, then
    // the counted base.
    if (FDelegate != nullptr) FDelegate->base.base.release(&FDelegate->base.base);
  }
  // A copy would release the single reference a second time, so copying is ruled out.
  TRuntimeDelegate(const TRuntimeDelegate&) = delete;
  TRuntimeDelegate& operator=(const TRuntimeDelegate&) = delete;
  [[nodiscard]] cef_browser_view_delegate_t* operator->() const { return FDelegate; }
  // Points into the same structure and adds no reference, so it is good only as long as this
  // object lives.
  [[nodiscard]] cef_view_delegate_t* View() const { return &FDelegate->base; }
  [[nodiscard]] cef_browser_view_delegate_t* get() const { return FDelegate; }

 private:
  cef_browser_view_delegate_t* FDelegate = nullptr;
};

// A browser component with its client, and a browser-view component over it.
struct TViewedBrowser {
  // Declared first and therefore destroyed last: the client reference and the view component go
  // before the browser component.
  TChromiumCore Core;
  // Held by pointer so that a test can end the component's life at a chosen moment and on the UI
  // thread, rather than at the end of the scope.
  std::unique_ptr<TCEFBrowserViewComponent> View = std::make_unique<TCEFBrowserViewComponent>();
  TRefPtr<ICefClient> Client;

  [[nodiscard]] bool Create() {
    // The client has to exist first, because CreateBrowserView refuses to work without one.
    if (!Core.CreateClientHandler(Client, false)) return false;
    bool made = false;
    const TCefBrowserSettings settings = BrowserSettings();
    // Both the run of the task and the answer from inside it are checked: made starts false, so a
    // task that never ran and a refused creation each give false. The browser itself arrives
    // later, hence the pumping.
    return RunOnCefUi([&] { made = View->CreateBrowserView(Client, QStringLiteral("about:blank"), settings, {}, {}); }) &&
           made && PumpUntil([&] { return Core.Initialized(); });
  }
  // The browser closes and the component lets its view go (on the UI thread, where
  // views live).
  [[nodiscard]] bool Close() {
    Client.reset();
    // The result is kept instead of returned at once, so the view is released on the UI thread
    // even when closing failed. A View that a test has already reset is no problem, since
    // resetting an empty pointer does nothing.
    const bool closed = CloseAndWait(Core);
    return RunOnCefUi([&] { View.reset(); }) && closed;
  }
};

TEST_F(CefViewComponents, AComponentWithoutAViewReadsItsDefaultsAndSetsNothing) {
  TCEFBrowserViewComponent view;
  // Forgetting before the first read makes the check at the end cover the getters as well as the
  // setters.
  ForgetScriptedRecordedCalls();
  EXPECT_FALSE(view.Initialized());
  // The alternatives are joined with "or", so a single object that is not null fails the whole
  // expectation.
  EXPECT_FALSE(view.AsView() || view.AsBrowserView() || view.AsButton() || view.AsPanel() || view.AsScrollView() ||
               view.AsTextfield());
  EXPECT_FALSE(view.Browser() || view.Delegate() || view.Window() || view.ParentView() || view.GetViewForID(1));
  EXPECT_TRUE(view.TypeString().isEmpty());
  EXPECT_TRUE(view.ToStringEx(true).isEmpty());
  EXPECT_FALSE(view.Valid() || view.Attached() || view.IsSame({}) || view.Visible() || view.Enabled() ||
               view.Focusable() || view.Drawn() || view.AccessibilityFocusable());
  EXPECT_EQ(view.ID(), 0);
  // The group differs from the other numbers: without a view it reads -1, while the ID reads 0.
  EXPECT_EQ(view.GroupID(), -1);
  EXPECT_EQ(view.GetHeightForWidth(100), 0);
  EXPECT_EQ(view.BackgroundColor(), 0u);
  for (const TCefRect& rect : {view.Bounds(), view.BoundsInScreen()}) {
    // Or-ing the fields gives 0 only if each of them is 0, so one comparison covers the whole
    // rectangle.
    EXPECT_EQ(rect.x | rect.y | rect.width | rect.height, 0);
  }
  for (const TCefSize& size : {view.Size(), view.PreferredSize(), view.MinimumSize(), view.MaximumSize()}) {
    EXPECT_EQ(size.width | size.height, 0);
  }
  EXPECT_EQ(view.Position().x | view.Position().y, 0);
  // Starts with values other than 0, so a conversion that answers false but still clears or
  // overwrites the point is caught below.
  TCefPoint point{3, 4};
  EXPECT_FALSE(view.ConvertPointToScreen(point) || view.ConvertPointFromScreen(point) ||
               view.ConvertPointToWindow(point) || view.ConvertPointFromWindow(point) ||
               view.ConvertPointToView({}, point) || view.ConvertPointFromView({}, point));
  EXPECT_EQ(point.x, 3);
  EXPECT_EQ(point.y, 4);

  // The values differ from the defaults read above, so a setter that stored something in the
  // component itself could show up: group 2, for instance, would replace the -1 read again at the
  // end.
  view.SetID(7);
  view.SetGroupID(2);
  view.SetBounds({1, 2, 3, 4});
  view.SetSize({5, 6});
  view.SetPosition({7, 8});
  view.SetVisible(true);
  view.SetEnabled(true);
  view.SetFocusable(true);
  view.SetBackgroundColor(0xff00ff00);
  view.SizeToPreferredSize();
  view.InvalidateLayout();
  view.RequestFocus();
  view.SetPreferAccelerators(true);
  view.DestroyView();
  EXPECT_EQ(view.GroupID(), -1) << "the setters changed nothing";
  EXPECT_TRUE(ScriptedRecordedCalls().isEmpty()) << "nothing reached the runtime";
}

TEST_F(CefViewComponents, CreateBrowserViewWorksOnlyOnTheUiThreadAndReusesItsDelegate) {
  TChromiumCore core;
  core.SetMultiBrowserMode(true);  // the second view brings a second browser
  TRefPtr<ICefClient> client;
  ASSERT_TRUE(core.CreateClientHandler(client, false));
  auto view = std::make_unique<TCEFBrowserViewComponent>();
  const TCefBrowserSettings settings = BrowserSettings();
  // From here on the count of browser views is absolute: 0 after the refusal on this thread, 1
  // after the first creation.
  ForgetScriptedRecordedCalls();
  EXPECT_FALSE(view->CreateBrowserView(client, QStringLiteral("about:blank"), settings, {}, {}))
      << "the test's thread is not the runtime's UI thread";
  EXPECT_FALSE(view->Initialized());
  EXPECT_EQ(BrowserViewsMade(), 0);

  // The two flags start at the opposite of what is expected, so a task that assigned nothing fails
  // the checks.
  bool withoutClient = true, first = false;
  ASSERT_TRUE(RunOnCefUi([&] {
    // The refused call runs before the good one in the same task. The count of 1 below therefore
    // shows that the call without a client never reached the runtime.
    withoutClient = view->CreateBrowserView({}, QStringLiteral("about:blank"), settings, {}, {});
    first = view->CreateBrowserView(client, QStringLiteral("about:blank"), settings, {}, {});
  }));
  EXPECT_FALSE(withoutClient);
  ASSERT_TRUE(first);
  EXPECT_EQ(BrowserViewsMade(), 1);
  ASSERT_TRUE(PumpUntil([&] { return core.Initialized(); }));
  EXPECT_TRUE(view->Initialized());
  // Keeping a reference to the first delegate also keeps its address in use. Without it, a new
  // delegate could be placed at the same address and the pointer comparison below would prove
  // nothing.
  const TRuntimeDelegate firstDelegate(view->AsBrowserView());
  ASSERT_NE(firstDelegate.get(), nullptr);

  // A second view (over a second browser) gets the same delegate.
  bool second = false;
  // The same component object is used again while its first browser is still open, which needs the
  // multi-browser mode set at the start.
  ASSERT_TRUE(RunOnCefUi([&] { second = view->CreateBrowserView(client, QStringLiteral("about:blank"), settings, {}, {}); }));
  ASSERT_TRUE(second);
  ASSERT_TRUE(PumpUntil([&] { return core.BrowserCount() == 2; }));
  const TRuntimeDelegate secondDelegate(view->AsBrowserView());
  EXPECT_EQ(secondDelegate.get(), firstDelegate.get());

  // Order of the end: the test's client reference, then the browsers, then the component with its
  // view on the UI thread.
  client.reset();
  EXPECT_TRUE(CloseAndWait(core));
  ASSERT_TRUE(RunOnCefUi([&] { view.reset(); }));
}

TEST_F(CefViewComponents, TheDelegateAnswersWhatTheComponentsEventsLeaveOnTheUiThread) {
  TViewedBrowser browser;
  ASSERT_TRUE(browser.Create());
  const std::thread::id ui = UiThread();
  // The handlers run on the UI thread while the test's thread reads the results, so the counter
  // and the flag are atomic.
  std::atomic<int> raised{0};
  std::atomic<bool> offUi{false};
  // Called first by each handler below: it counts the event and remembers whether one ever came on
  // another thread than the UI thread.
  const auto note = [&] {
    ++raised;
    if (std::this_thread::get_id() != ui) offUi.store(true);
  };
  TCEFBrowserViewComponent& view = *browser.View;
  const TRefPtr<ICefBrowserView> own = view.AsBrowserView();
  const TRuntimeDelegate delegate(own);
  ASSERT_NE(delegate.get(), nullptr);

  // Nothing assigned: the defaults.
  cef_size_t preferred{9, 9};
  int height = 9, popup = 9;
  cef_chrome_toolbar_type_t toolbar{};
  ASSERT_TRUE(RunOnCefUi([&] {
    preferred = delegate.View()->get_preferred_size(delegate.View(), CefGetData<cef_view_t>(own));
    height = delegate.View()->get_height_for_width(delegate.View(), CefGetData<cef_view_t>(own), 100);
    // The same view serves as the opener and as the popup. Each CefGetData adds a reference that
    // the called function takes over, so it is called once for every argument and not stored.
    popup = delegate->on_popup_browser_view_created(delegate.get(), CefGetData<cef_browser_view_t>(own),
                                                     CefGetData<cef_browser_view_t>(own), 0);
    toolbar = delegate->get_chrome_toolbar_type(delegate.get());
  }));
  EXPECT_EQ(preferred.width | preferred.height, 0) << "0 by 0 when the operation left the size alone";
  EXPECT_EQ(height, 0);
  EXPECT_EQ(popup, 0);
  EXPECT_EQ(toolbar, CEF_CTT_NONE);

  // With handlers: their answers, and the arguments they were given.
  bool viewArrived = false, devTools = false;
  TCefRect laidOut{};
  view.OnGetPreferredSize = [&](TCEFViewComponent&, const TRefPtr<ICefView>& aView, TCefSize& aResult) {
    note();
    // IsSame asks whether both wrappers stand for one view; the wrapper built for the event need
    // not be the object the test holds.
    viewArrived = aView && aView->IsSame(own);
    aResult = {640, 480};
  };
  // Counts the event but leaves the size untouched, which separates "handler ran and said nothing"
  // from "no handler assigned". The answer has to be 0 by 0 in both cases.
  view.OnGetMinimumSize = [&](TCEFViewComponent&, const TRefPtr<ICefView>&, TCefSize&) { note(); };
  view.OnGetHeightForWidth = [&](TCEFViewComponent&, const TRefPtr<ICefView>&, int aWidth, int& aResult) {
    note();
    // Makes the answer depend on the argument, so one number proves both directions: width 300
    // gives 150, and width 40 gives 20 further down.
    aResult = aWidth / 2;
  };
  view.OnLayoutChanged = [&](TCEFViewComponent&, const TRefPtr<ICefView>&, const TCefRect& aBounds) {
    note();
    laidOut = aBounds;
  };
  view.OnFocus = [&](TCEFViewComponent&, const TRefPtr<ICefView>&) { note(); };
  view.OnPopupBrowserViewCreated = [&](TCEFBrowserViewComponent&, const TRefPtr<ICefBrowserView>&,
                                       const TRefPtr<ICefBrowserView>& aPopup, bool aIsDevTools, bool& aResult) {
    note();
    // True only if the flag and the popup view both arrived; the call below passes 1 for developer
    // tools and a view.
    devTools = aIsDevTools && aPopup;
    aResult = true;
  };
  view.OnGetChromeToolbarType = [&](TCEFBrowserViewComponent&, TCefChromeToolbarType& aType) {
    note();
    EXPECT_EQ(aType, CEF_CTT_NONE) << "the handler starts from no toolbar";
    aType = CEF_CTT_LOCATION;
  };
  view.OnGetDelegateForPopupBrowserView = [&](TCEFBrowserViewComponent&, const TRefPtr<ICefBrowserView>&,
                                              const TCefBrowserSettings&, const TRefPtr<ICefClient>& aClient, bool,
                                              TRefPtr<ICefBrowserViewDelegate>& aResult) {
    note();
    // A delegate is made only when the client came through, so a non-null answer also proves that
    // the client argument was converted.
    if (aClient) aResult = MakeCounted<TCefBrowserViewDelegateOwn>();
  };
  cef_size_t minimum{9, 9};
  cef_browser_view_delegate_t* popupDelegate = nullptr;
  ASSERT_TRUE(RunOnCefUi([&] {
    preferred = delegate.View()->get_preferred_size(delegate.View(), CefGetData<cef_view_t>(own));
    minimum = delegate.View()->get_minimum_size(delegate.View(), CefGetData<cef_view_t>(own));
    height = delegate.View()->get_height_for_width(delegate.View(), CefGetData<cef_view_t>(own), 300);
    const cef_rect_t bounds{1, 2, 3, 4};
    delegate.View()->on_layout_changed(delegate.View(), CefGetData<cef_view_t>(own), &bounds);
    delegate.View()->on_focus(delegate.View(), CefGetData<cef_view_t>(own));
    popup = delegate->on_popup_browser_view_created(delegate.get(), CefGetData<cef_browser_view_t>(own),
                                                     CefGetData<cef_browser_view_t>(own), 1);
    toolbar = delegate->get_chrome_toolbar_type(delegate.get());
    // Needs a name of its own because its address is passed to the runtime's function in the next
    // call.
    const cef_browser_settings_t settings = BrowserSettings();
    popupDelegate = delegate->get_delegate_for_popup_browser_view(
        delegate.get(), CefGetData<cef_browser_view_t>(own), &settings, CefGetData<cef_client_t>(browser.Client), 0);
  }));
  EXPECT_EQ(preferred.width, 640);
  EXPECT_EQ(preferred.height, 480);
  EXPECT_TRUE(viewArrived);
  EXPECT_EQ(minimum.width | minimum.height, 0) << "the handler left the size alone";
  EXPECT_EQ(height, 150);
  EXPECT_EQ(laidOut.x, 1);
  EXPECT_EQ(laidOut.height, 4);
  EXPECT_EQ(popup, 1);
  EXPECT_TRUE(devTools);
  EXPECT_EQ(toolbar, CEF_CTT_LOCATION);
  ASSERT_NE(popupDelegate, nullptr) << "the delegate the handler made, with a reference for the runtime";
  EXPECT_NE(popupDelegate, delegate.get());
  // The structure was returned with a reference for the caller, and here the test plays the
  // runtime, so it has to give that reference back.
  popupDelegate->base.base.release(&popupDelegate->base.base);
  // The runtime's delegate as the view hands it out: a wrapper whose operations call
  // the same callbacks.
  TCefSize viaWrapper{};
  int heightViaWrapper = 0;
  ASSERT_TRUE(RunOnCefUi([&] {
    const TRefPtr<ICefViewDelegate> wrapped = view.Delegate();
    // A failed ASSERT inside the lambda leaves only the lambda, not the test; it protects the two
    // calls that follow.
    ASSERT_TRUE(wrapped);
    wrapped->OnGetPreferredSize(own, viaWrapper);
    wrapped->OnGetHeightForWidth(own, 40, heightViaWrapper);
  }));
  EXPECT_EQ(viaWrapper.width, 640);
  EXPECT_EQ(heightViaWrapper, 20);
  // Eight events from the structure calls (preferred size, minimum size, height, layout, focus,
  // popup, toolbar, popup delegate) and two through the wrapper make 10. The calls before the
  // handlers were assigned do not count.
  EXPECT_EQ(raised.load(), 10);
  EXPECT_FALSE(offUi.load());
  EXPECT_TRUE(browser.Close());
}

TEST_F(CefViewComponents, ADelegateWhoseComponentWentAwayAnswersItsDefaultsAndRaisesNothing) {
  TViewedBrowser browser;
  ASSERT_TRUE(browser.Create());
  std::atomic<int> raised{0};
  TCEFBrowserViewComponent& view = *browser.View;
  // Each handler would give an answer that differs from the default, so one that still ran would
  // show in the answer as well as in the counter.
  view.OnGetPreferredSize = [&](TCEFViewComponent&, const TRefPtr<ICefView>&, TCefSize& aResult) {
    ++raised;
    aResult = {1, 1};
  };
  view.OnGetChromeToolbarType = [&](TCEFBrowserViewComponent&, TCefChromeToolbarType& aType) {
    ++raised;
    aType = CEF_CTT_NORMAL;
  };
  view.OnPopupBrowserViewCreated = [&](TCEFBrowserViewComponent&, const TRefPtr<ICefBrowserView>&,
                                       const TRefPtr<ICefBrowserView>&, bool, bool& aResult) {
    ++raised;
    aResult = true;
  };
  // Both are fetched while the component still exists; afterwards they are the test's only way to
  // the view and its delegate.
  const TRefPtr<ICefBrowserView> own = view.AsBrowserView();
  const TRuntimeDelegate delegate(own);
  ASSERT_NE(delegate.get(), nullptr);
  // The component goes; the runtime keeps the view and its delegate.
  ASSERT_TRUE(RunOnCefUi([&] { browser.View.reset(); }));

  cef_size_t preferred{9, 9};
  int popup = 9;
  cef_chrome_toolbar_type_t toolbar{};
  ASSERT_TRUE(RunOnCefUi([&] {
    preferred = delegate.View()->get_preferred_size(delegate.View(), CefGetData<cef_view_t>(own));
    popup = delegate->on_popup_browser_view_created(delegate.get(), CefGetData<cef_browser_view_t>(own),
                                                     CefGetData<cef_browser_view_t>(own), 0);
    toolbar = delegate->get_chrome_toolbar_type(delegate.get());
    // Returns nothing and has no handler; the point is that the call comes back although the
    // component is gone.
    delegate.View()->on_blur(delegate.View(), CefGetData<cef_view_t>(own));
  }));
  EXPECT_EQ(preferred.width | preferred.height, 0);
  EXPECT_EQ(popup, 0);
  EXPECT_EQ(toolbar, CEF_CTT_NONE);
  EXPECT_EQ(raised.load(), 0);
  // View is already empty here, so this closes only the browser.
  EXPECT_TRUE(browser.Close());
}

TEST_F(CefViewComponents, AFailureInAComponentsEventIsReportedUnderTheDelegatesOperationAndAnswersTheDefault) {
  TCEFBrowserViewComponent view;
  // Takes any arguments and returns nothing, so one lambda fits the differing signatures of the
  // events.
  const auto fail = [](auto&&...) { throw std::runtime_error("boom"); };
  view.OnGetPreferredSize = fail;
  view.OnGetMinimumSize = fail;
  view.OnGetMaximumSize = fail;
  view.OnGetHeightForWidth = fail;
  view.OnParentViewChanged = fail;
  view.OnChildViewChanged = fail;
  view.OnWindowChanged = fail;
  view.OnLayoutChanged = fail;
  view.OnFocus = fail;
  view.OnBlur = fail;
  view.OnBrowserCreated = fail;
  view.OnBrowserDestroyed = fail;
  view.OnGetDelegateForPopupBrowserView = fail;
  view.OnPopupBrowserViewCreated = fail;
  view.OnGetChromeToolbarType = fail;
  // The delegate is built directly over the component's events, without a browser view or a
  // browser. The calls below can therefore be made from the test's own thread with null views.
  const TRefPtr<TCustomBrowserViewDelegate> custom = MakeCounted<TCustomBrowserViewDelegate>(
      MakeCefEventsCellOf<ICefBrowserViewDelegateEvents>(&view));
  auto* delegate = CefGetData<cef_browser_view_delegate_t>(custom);  // the runtime's reference
  cef_view_delegate_t* plain = &delegate->base;
  const cef_rect_t bounds{1, 2, 3, 4};
  const cef_browser_settings_t settings = BrowserSettings();

  // Starts to listen just before the first failing call, and stays alive until the warnings have
  // been counted.
  TLogCapture capture;
  // An exception must not cross the C interface, so the failure has to end inside the delegate:
  // the call returns normally with the default.
  const cef_size_t preferred = plain->get_preferred_size(plain, nullptr);
  const cef_size_t minimum = plain->get_minimum_size(plain, nullptr);
  const cef_size_t maximum = plain->get_maximum_size(plain, nullptr);
  EXPECT_EQ(preferred.width | preferred.height | minimum.width | minimum.height | maximum.width | maximum.height, 0);
  EXPECT_EQ(plain->get_height_for_width(plain, nullptr, 10), 0);
  plain->on_parent_view_changed(plain, nullptr, 1, nullptr);
  plain->on_child_view_changed(plain, nullptr, 0, nullptr);
  plain->on_window_changed(plain, nullptr, 1);
  plain->on_layout_changed(plain, nullptr, &bounds);
  plain->on_focus(plain, nullptr);
  plain->on_blur(plain, nullptr);
  delegate->on_browser_created(delegate, nullptr, nullptr);
  delegate->on_browser_destroyed(delegate, nullptr, nullptr);
  EXPECT_EQ(delegate->get_delegate_for_popup_browser_view(delegate, nullptr, &settings, nullptr, 0), nullptr);
  EXPECT_EQ(delegate->on_popup_browser_view_created(delegate, nullptr, nullptr, 1), 0);
  EXPECT_EQ(delegate->get_chrome_toolbar_type(delegate), CEF_CTT_NONE);
  // One name for every call made above. The last has no "On" although the component's event is
  // called OnGetChromeToolbarType, because the report names the delegate's operation, not the
  // event.
  for (const char* operation :
       {"OnGetPreferredSize", "OnGetMinimumSize", "OnGetMaximumSize", "OnGetHeightForWidth", "OnParentViewChanged",
        "OnChildViewChanged", "OnWindowChanged", "OnLayoutChanged", "OnFocus", "OnBlur", "OnBrowserCreated",
        "OnBrowserDestroyed", "OnGetDelegateForPopupBrowserView", "OnPopupBrowserViewCreated",
        "GetChromeToolbarType"}) {
    const QString where = QStringLiteral("TCustomBrowserViewDelegate.") + QString::fromUtf8(operation);
    // Exactly one warning each: for the focus call the text is "TCustomBrowserViewDelegate.OnFocus
    // error : boom". Zero would mean a swallowed failure, two a repeated report.
    EXPECT_EQ(capture.WarningsOf("quill.chromium", where + " error : boom").size(), 1) << operation;
  }
  delegate->base.base.release(&delegate->base.base);
}

// Counts across component objects, because the counter inside a component cannot be read once that
// component is destroyed.
std::atomic<int> GCustomViewsMade{0};

// A component that makes its own view and notes where.
class TCustomViewComponent final : public TCEFViewComponent {
 public:
  std::atomic<int> Made{0};
  std::atomic<bool> OnUi{false};
  void DoCreateCustomView() override {
    // Stored before the counter goes up: a test that waits for Made to become 1 can then rely on
    // OnUi being set.
    OnUi.store(CefCurrentlyOn(TID_UI));
    ++Made;
    ++GCustomViewsMade;
  }
};

TEST_F(CefViewComponents, CreateViewMakesTheCustomViewOnTheUiThreadAndAPendingOneAfterTheComponentNothing) {
  // The counter is global and would keep its value if the test ran again in the same process.
  GCustomViewsMade = 0;
  TCustomViewComponent direct;
  ASSERT_TRUE(RunOnCefUi([&] { direct.CreateView(); }));
  EXPECT_EQ(direct.Made.load(), 1) << "at once on the UI thread";
  EXPECT_TRUE(direct.OnUi.load());

  TCustomViewComponent posted;
  // Called from the test's thread this only posts a task, so the result has to be waited for,
  // unlike the direct call above.
  posted.CreateView();
  ASSERT_TRUE(WaitUntil([&] { return posted.Made.load() == 1; }));
  EXPECT_TRUE(posted.OnUi.load());

  // The UI thread waits until the component whose task it holds went away; the
  // hold lives until the UI thread let it go (the RunOnCefUi below).
  THeldUiThread held;
  ASSERT_TRUE(held.Holding());
  auto gone = std::make_unique<TCustomViewComponent>();
  gone->CreateView();
  gone.reset();  // its task is still waiting for the UI thread
  held.Release();
  // This empty task queues behind the one posted by the destroyed component, so once it has run,
  // the earlier one has had its turn and the count is final.
  ASSERT_TRUE(RunOnCefUi([] {}));
  // One from the direct component and one from the posted one; a third would come from the
  // component that no longer exists.
  EXPECT_EQ(GCustomViewsMade.load(), 2) << "the task of the component that went called nothing";
}

TEST_F(CefViewComponents, TheBrowserViewFormOfCreateBrowserGivesTheViewAClientAndASharedContext) {
  TChromiumCore core;
  auto view = std::make_unique<TCEFBrowserViewComponent>();
  ForgetScriptedRecordedCalls();
  // Refused before anything is set up: the next line checks that no client was left behind.
  EXPECT_FALSE(core.CreateBrowser(QStringLiteral("about:blank"), nullptr)) << "no browser-view component";
  EXPECT_FALSE(core.HasClientHandler());

  {
    TChromiumCore offUi;
    TCEFBrowserViewComponent refused;
    EXPECT_FALSE(offUi.CreateBrowser(QStringLiteral("about:blank"), &refused))
        << "the browser-view component answers false off the UI thread";
    EXPECT_FALSE(refused.Initialized());
    EXPECT_EQ(BrowserViewsMade(), 0);
  }

  std::atomic<int> browsersCreated{0};
  std::atomic<bool> sameBrowser{false};
  view->OnBrowserCreated = [&](TCEFBrowserViewComponent& aSender, const TRefPtr<ICefBrowserView>& aView,
                               const TRefPtr<ICefBrowser>& aBrowser) {
    // Written before the counter is raised, because the test waits for the counter and then reads
    // this flag.
    sameBrowser.store(aBrowser && aView && aView->IsSame(aSender.AsBrowserView()) && CefCurrentlyOn(TID_UI));
    ++browsersCreated;
  };
  bool created = false;
  ASSERT_TRUE(RunOnCefUi([&] { created = core.CreateBrowser(QStringLiteral("about:blank"), view.get()); }));
  ASSERT_TRUE(created);
  ASSERT_TRUE(WaitUntil([&] { return browsersCreated.load() == 1; })) << "the delegate heard of the browser";
  EXPECT_TRUE(sameBrowser.load());
  EXPECT_TRUE(core.HasClientHandler());
  EXPECT_FALSE(core.IsOSR());
  ASSERT_TRUE(PumpUntil([&] { return core.Initialized(); }));
  EXPECT_TRUE(view->Initialized());
  const QJsonObject made = ScriptedRecordedCall(QStringLiteral("cef_browser_view_create"));
  // Counting from 0, the arguments are client, address, settings, extra information, request
  // context and delegate, so place 4 is the context.
  EXPECT_EQ(made["arguments"].toArray().at(4), QLatin1String("counted")) << "a request context went with it";
  const TRefPtr<ICefRequestContext> context = core.Browser()->GetHost()->GetRequestContext();
  const TRefPtr<ICefRequestContext> global = TCefRequestContextRef::Global();
  ASSERT_TRUE(context);
  // The browser gets a context object of its own that shares with the global one: not global
  // itself, yet IsSharingWith answers true.
  EXPECT_FALSE(context->IsGlobal());
  EXPECT_TRUE(context->IsSharingWith(global));

  // Starts true so that only a real refusal turns it false; the count of 1 afterwards shows that
  // the refusal came before the runtime was asked.
  bool again = true;
  ASSERT_TRUE(RunOnCefUi([&] { again = core.CreateBrowser(QStringLiteral("about:blank"), view.get()); }));
  EXPECT_FALSE(again) << "the component has a browser";
  EXPECT_EQ(BrowserViewsMade(), 1);

  EXPECT_TRUE(CloseAndWait(core));
  ASSERT_TRUE(RunOnCefUi([&] { view.reset(); }));
}

}  // namespace

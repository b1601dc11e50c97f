// What the tab page and the tabbed window ask of the Chromium tab: the wheel's
// way to the page, the gesture keys through the tab page, the refresh after a
// posted form, and the developer tools hidden by their close button and by the
// closing question.
#include <gtest/gtest.h>

#include "bookmarks/ui/uBookmarkExplorer.h"
#include "chromium/component/ui/uCEFChromium.h"
#include "chromium/component/ui/uCEFLinkedWindowParent.h"
#include "chromium/wrappers/CefScriptedBrowser.h"
#include "i18n/uTranslations.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/Grids.h"
#include "platform/vcl/StdCtrls.h"
#include "platform/win/MessageWindow.h"
#include "platform/win/RuntimeWindows.h"
#include "platform/win/WindowMessage.h"
#include "resources/elements/uFetchThreadOwner.h"
#include "service/manager/uHTTPCEFPanelCalls.h"
#include "ui/controls/uPanelEx.h"
#include "ui/controls/uStatusBarEx.h"
#include "ui/pages/uBrowserTabPages.h"
#include "web/chromium/uCEFServerInformation.h"
#include "web/chromium/panel/HTTPCEFPanelFixture.h"

namespace {

using namespace Qt::StringLiterals;

// Uses the shared panel fixture unchanged, under its own suite name. Tests that look at the page
// call CreateBrowserAndWait first; the others work on the panel alone. What the tab asked of its
// browser is read back with ScriptedRecordedCall, so ForgetScriptedRecordedCalls comes before the
// step under test: an earlier call would otherwise answer the check.
class HTTPCEFPanelCommands : public HTTPCEFPanelFixture {};

// Packs a wheel message as Windows sends it: the delta in the high word of the first parameter,
// the screen point in the second with Y high and X low. Each value goes through quint16 so that a
// negative one cannot spread its sign into the neighbouring word: -120 becomes 0xFF88, and the
// first parameter 0xFF880000, whose empty low word means that no key or button is held.
TMessage WheelAt(const TPoint& aScreen, int aDelta) {
  return TMessage{win::WM_MOUSEWHEEL, static_cast<win::WPARAM>(static_cast<quint16>(aDelta)) << 16,
                  static_cast<win::LPARAM>((static_cast<quint16>(aScreen.Y) << 16) | static_cast<quint16>(aScreen.X)),
                  0};
}

}  // namespace

// Two things decide whether the tab passes the wheel on: the point must lie in the browser's
// container, and the message must not already belong to the runtime's window, which would scroll
// the page itself. The table varies one at a time, and the floating explorer then covers a point
// inside the container.
TEST_F(HTTPCEFPanelCommands, TheWheelOverTheContainerScrollsThePageUnlessTheRuntimesWindowHasIt) {
  THTTPCEFPanel& Tab = MakePanel();
  ASSERT_TRUE(CreateBrowserAndWait(Tab));
  const TRect Area = Tab.WebBrowserContainer()->BoundsRect();
  // Wheel messages carry screen coordinates, while the container's bounds are relative to the tab,
  // so the point is converted through the tab.
  const TPoint OnPage = Tab.ClientToScreen(TPoint{Area.Left + 20, Area.Top + 20});
  const struct {
    const char* Name;
    TPoint At;
    win::HWND Window;
    bool Scrolls;
  } kRows[] = {
      {"from another window", OnPage, Tab.WebBrowserContainer()->Handle(), true},
      {"the runtime's own window", OnPage, static_cast<win::HWND>(Tab.WebBrowser()->WindowHandle()), false},
      {"outside the container", Tab.ClientToScreen(TPoint{Area.Left + 5, Area.Bottom + 40}), 0, false},
  };
  for (const auto& Row : kRows) {
    SCOPED_TRACE(Row.Name);
    ForgetScriptedRecordedCalls();
    // The message built by WheelAt does not say which window it was sent to. This object supplies
    // the row's window and lives until the end of the loop's turn, so it has to exist before the
    // handler is called.
    const win::TFilteredMessageWindow Window(Row.Window);
    TMessage Wheel = WheelAt(Row.At, -120);
    bool Handled = false;
    Tab.HandleMouseWheelMsg(Wheel, Handled);
    EXPECT_EQ(Handled, Row.Scrolls);
    const QJsonObject Call = ScriptedRecordedCall(u"send_mouse_wheel_event"_s);
    EXPECT_EQ(!Call.isEmpty(), Row.Scrolls);
    // The delta is the last argument of the call. It has to be read back as a signed word: taken
    // unsigned, 0xFF88 would scroll by 65416 instead of -120.
    if (Row.Scrolls) EXPECT_EQ(Call.value("arguments").toArray().last().toInt(), -120);
  }
  ASSERT_NE(Tab.WebBrowser()->WindowHandle(), 0u) << "the runtime's window row above had a window to tell";

  // Over the floating bookmark explorer on the page the explorer scrolls itself.
  Tab.ShowBookmarkExplorer(Area.Left + 10, Area.Top + 10);
  // The bounds below are read once the explorer is visible; before that they need not be the place
  // where it ends up.
  ASSERT_TRUE(PumpUntil([&] { return Tab.BookmarksExplorerVisible(); }));
  const TRect Floating = Tab.BookmarkExplorer()->BoundsRect();
  // The explorer's bounds are relative to its parent, so the parent converts them. The middle of
  // the explorer keeps the point clear of its edges.
  const TPoint OnExplorer = Tab.BookmarkExplorer()->Parent()->ClientToScreen(
      TPoint{(Floating.Left + Floating.Right) / 2, (Floating.Top + Floating.Bottom) / 2});
  ForgetScriptedRecordedCalls();
  TMessage OverExplorer = WheelAt(OnExplorer, 120);
  bool Handled = false;
  Tab.HandleMouseWheelMsg(OverExplorer, Handled);
  EXPECT_FALSE(Handled);
  EXPECT_TRUE(ScriptedRecordedCall(u"send_mouse_wheel_event"_s).isEmpty());
  Tab.HideBookmarkExplorer(true);
}

// Settings reach the gesture engine through UpdateCfg, so each change of a setting is followed by
// a call to it. NotifyKeyDown answers true just when the key starts a gesture, which is how the
// test follows the engine's state.
TEST_F(HTTPCEFPanelCommands, TheTabPagesKeysReachTheGestureEngine) {
  THTTPCEFPanel& Tab = MakePanel();
  ASSERT_NE(Page, nullptr);
  Settings().SetGestureKey(2);
  Settings().SetUseGestures(false);
  Tab.UpdateCfg();
  // The cast starts from the plain TTabPage, the type the tabbed window holds, and crosses to the
  // key interface at run time. A page that did not implement it would give null here.
  auto* Keys = dynamic_cast<IGestureKeyTarget*>(static_cast<TTabPage*>(Page));
  ASSERT_NE(Keys, nullptr) << "the tabbed window finds the page's keys";
  EXPECT_FALSE(Keys->NotifyKeyDown(2)) << "gestures off";
  Settings().SetUseGestures(true);
  Tab.UpdateCfg();
  EXPECT_FALSE(Keys->NotifyKeyDown(1)) << "not the gesture key";
  EXPECT_TRUE(Keys->NotifyKeyDown(2)) << "the gesture starts";
  // A held key repeats its key-down message, so a second one during the gesture must not start
  // another.
  EXPECT_FALSE(Keys->NotifyKeyDown(2)) << "and is being drawn";
  // Released with nothing drawn, the engine lets the gesture go: the key starts a new one.
  EXPECT_FALSE(Keys->NotifyKeyUp(2));
  EXPECT_TRUE(Keys->NotifyKeyDown(2));
  Settings().SetUseGestures(false);
  Tab.UpdateCfg();
}

// The posted-form flag chooses the way of reloading: with it the tab runs a script in the page,
// without it no script is run. Both halves make the same call and differ in the flag alone.
TEST_F(HTTPCEFPanelCommands, ARefreshAfterAPostedFormReloadsByScript) {
  THTTPCEFPanel& Tab = MakePanel();
  ASSERT_TRUE(CreateBrowserAndWait(Tab));
  ForgetScriptedRecordedCalls();
  Tab.SetLastReqMethodPOST(true);
  // The qualified name calls this class's own BrowserRefresh, even if the object's class overrides
  // it.
  Tab.THTTPCEFPanel::BrowserRefresh(true);
  // If no script was run the array is empty, and reading an element gives an undefined value and
  // so an empty string. The checks then fail without a crash.
  const QJsonArray Script = ScriptedRecordedCall(u"execute_java_script"_s).value("arguments").toArray();
  EXPECT_EQ(Script.at(0).toString(), u"location.reload(true);"_s);
  EXPECT_EQ(Script.at(1).toString(), u"about:blank"_s);
  Tab.SetLastReqMethodPOST(false);
  // The script call of the first half is still recorded; left there, it would make the last check
  // fail.
  ForgetScriptedRecordedCalls();
  Tab.THTTPCEFPanel::BrowserRefresh(true);
  EXPECT_TRUE(ScriptedRecordedCall(u"execute_java_script"_s).isEmpty()) << "without a posted form the browser reloads";
}

// Each part shows the tools first, in layouts 1, 1, 0 and 2, and then hides them in another way,
// so no part can pass on what the part before left behind.
TEST_F(HTTPCEFPanelCommands, TheCloseButtonTheDockedExplorerAndTheClosingQuestionHideTheDeveloperTools) {
  THTTPCEFPanel& Tab = MakePanel();
  ASSERT_TRUE(CreateBrowserAndWait(Tab));
  Tab.SetDevToolsLayout(1);
  ASSERT_TRUE(Tab.DevToolsVisible());
  TSpeedButton* Close = nullptr;
  // The button is found among the tab's components by its tag, 100. The loop does not stop at a
  // match, so the last one found would be used.
  for (int I = 0; I < Tab.ComponentCount(); ++I)
    if (auto* Button = dynamic_cast<TSpeedButton*>(Tab.Components(I)); Button != nullptr && Button->Tag() == 100)
      Close = Button;
  ASSERT_NE(Close, nullptr);
  Close->Click();
  EXPECT_FALSE(Tab.DevToolsVisible());
  EXPECT_EQ(Tab.DevToolsLayout(), kDevToolsHidden);
  EXPECT_EQ(Tab.LastDevToolsLayout(), 1) << "the tools open again where they were";
  // The context menu's request through the pending tasks.
  Tab.SetDevToolsLayout(1);
  // The request is only queued here and carried out when messages are processed, so the check
  // below pumps instead of reading the state at once.
  Tab.PendingTaskHideDevTools();
  EXPECT_TRUE(PumpUntil([&] { return !Tab.DevToolsVisible(); }));
  // The docked bookmark explorer and the tools never show together.
  Tab.SetDevToolsLayout(0);
  Tab.ShowDockedBookmarkExplorer();
  EXPECT_FALSE(Tab.DevToolsVisible());
  Tab.SetDevToolsLayout(2);
  // The closing question answers false, so the tab stays open, and the tools are hidden all the
  // same.
  EXPECT_FALSE(Tab.CloseQuery(false));
  EXPECT_FALSE(Tab.DevToolsVisible());
}

// The protocol button opens a modal dialog over the headers stored in the tab. Its rows are copied
// while it is open, since the dialog no longer exists once Click returns.
TEST_F(HTTPCEFPanelCommands, TheProtocolButtonListsEveryRecordedPairAndNothingWithoutOne) {
  THTTPCEFPanel& Tab = MakePanel();
  TSpeedButton* Protocol = nullptr;
  // Tag and hint must both match for a button to be taken as the protocol button.
  for (int I = 0; I < Tab.ComponentCount(); ++I)
    if (auto* Button = dynamic_cast<TSpeedButton*>(Tab.Components(I)); Button != nullptr && Button->Tag() == 3 &&
                                                                      Button->Hint() == Tr(1454))
      Protocol = Button;
  ASSERT_NE(Protocol, nullptr);
  QList<QStringList> Shown;
  // Runs in place of the dialog's modal loop. A failed ASSERT in here leaves this function alone;
  // the test itself goes on after Click.
  SetModalRunner([&](TCustomForm& aForm) {
    auto* Dialog = dynamic_cast<TCEFServerInfoFrm*>(&aForm);
    ASSERT_NE(Dialog, nullptr);
    for (int Row = 0; Row < Dialog->InformationVle->RowCount(); ++Row)
      Shown << QStringList{Dialog->InformationVle->Cells(0, Row), Dialog->InformationVle->Cells(1, Row)};
    EXPECT_EQ(Dialog->Owner(), &Tab);
  });
  Protocol->Click();
  EXPECT_TRUE(Shown.isEmpty()) << "no response recorded yet";
  // The two lists are paired by index. They hold a repeated name and an empty value on purpose,
  // since a map by name would lose one cookie and a filter on values would drop the last pair.
  const QStringList Names{u"URL"_s, u"Set-Cookie"_s, u"Set-Cookie"_s, u"X-Empty"_s};
  const QStringList Values{u"https://www.example.test/"_s, u"a=1"_s, u"b=2"_s, QString()};
  ASSERT_TRUE(Tab.StoreServerInfoHeaders(&Names, &Values));
  // The dialog is owned by the tab and would count among its components, so one left behind would
  // raise this number by one.
  const int Components = Tab.ComponentCount();
  Protocol->Click();
  // The runner refers to local variables of this test, so it is taken out before they go.
  SetModalRunner(nullptr);
  // Row 0 holds the column titles, so four pairs make five rows.
  ASSERT_EQ(Shown.size(), 5);
  EXPECT_EQ(Shown[0], QStringList({Tr(1452), Tr(1453)}));
  EXPECT_EQ(Shown[2], QStringList({u"Set-Cookie"_s, u"a=1"_s}));
  EXPECT_EQ(Shown[3], QStringList({u"Set-Cookie"_s, u"b=2"_s})) << "a repeated name keeps its own row";
  EXPECT_EQ(Shown[4], QStringList({u"X-Empty"_s, QString()}));
  EXPECT_EQ(Tab.ComponentCount(), Components) << "the dialog went when it closed";
}

// Mode 1 hides the button bar and the status bar, and mode 2 brings both back. Hiding the browser
// afterwards touches its container and leaves the status bar shown.
TEST_F(HTTPCEFPanelCommands, FullScreenHidesTheBarsAndTheSpeedDialHidesTheBrowser) {
  THTTPCEFPanel& Tab = MakePanel();
  Tab.SwitchToFullScreen(1);
  EXPECT_FALSE(Tab.VisibleButtons());
  EXPECT_FALSE(Tab.VisibleStatusBar());
  Tab.SwitchToFullScreen(2);
  EXPECT_TRUE(Tab.VisibleButtons());
  EXPECT_TRUE(Tab.VisibleStatusBar());
  Tab.HideWebBrowser();
  EXPECT_FALSE(Tab.WebBrowserContainer()->Visible());
  EXPECT_TRUE(Tab.StatusBar()->Visible()) << "the status bar stays as set";
  Tab.ShowWebBrowser();
  EXPECT_TRUE(Tab.WebBrowserContainer()->Visible());
}

// ProcessLoadStart is called with the same address before the browser exists, after it exists, and
// once more. Only the second call may count as a new document and use up the pending address.
TEST_F(HTTPCEFPanelCommands, ALoadStartMakesANewDocumentOnlyOnceTheBrowserExists) {
  THTTPCEFPanel& Tab = MakePanel();
  Tab.SetPendingURI(u"https://pending.example.test/"_s);
  Tab.ProcessLoadStart(u"https://www.example.test/a"_s);
  EXPECT_EQ(Tab.PendingURI(), u"https://pending.example.test/"_s) << "still initialising";
  ASSERT_TRUE(CreateBrowserAndWait(Tab));
  // Carries out what creating the browser has queued, so that the document number and task bits
  // read below come from the load start alone.
  Pump();
  const quint32 Doc = Tab.DocID();
  Tab.SetPendingURI(u"https://pending.example.test/"_s);
  Tab.ProcessLoadStart(u"https://www.example.test/a"_s);
  EXPECT_TRUE(Tab.PendingURI().isEmpty());
  EXPECT_EQ(Tab.CurrentURI(), u"https://www.example.test/a"_s);
  EXPECT_EQ(Tab.DocID(), Doc + 1);
  // The bits are read before the next Pump, while the tasks are still queued.
  EXPECT_NE(Tab.PendingTaskMask() & PT_URI, 0u);
  EXPECT_NE(Tab.PendingTaskMask() & PT_CHECK_BOOKMARK_URI, 0u);
  Pump();
  Tab.ProcessLoadStart(u"https://www.example.test/a"_s);
  EXPECT_EQ(Tab.DocID(), Doc + 1) << "the same address is no new document";
}

// The result carries 12 matches with the third one active, and the label puts the active one
// first: "3 / 12".
TEST_F(HTTPCEFPanelCommands, AFindResultShowsInTheBar) {
  THTTPCEFPanel& Tab = MakePanel();
  ASSERT_NE(Watched, nullptr);
  Watched->RaiseFindResult(TCefFindResult{1, 12, 3, true});
  ASSERT_TRUE(PumpUntil([&] { return Tab.SearchInfoLabel()->Caption() == u"3 / 12"_s; }));
}

TEST_F(HTTPCEFPanelCommands, AFinishedLoginDialogEndsAPendingLoginOnlyWhenCancelledOrGranted) {
  THTTPCEFPanel& Tab = MakePanel();
  // This local name hides the fixture's Page member for the rest of the test.
  const QString Page = u"https://www.example.test/private/"_s;
  const QString Host = u"www.example.test"_s;
  const QString Realm = u"Members"_s;
  // Queued as a fetch that met the realm queues it; cancelled as the tab's dialog answers.
  ASSERT_TRUE(FetchThreadOwner(Manager())->LoginManager_Add(Page, Host, Realm, 443));
  Tab.StoreAuthInfo(Page, Host, Realm, QString(), QString(), true);
  Tab.ResumeDownloads();
  EXPECT_TRUE(Tab.AuthPending()) << "its dialog still waits";
  // The item is found by the same page, host, realm and port it was queued with. Status 4 marks it
  // as cancelled, and the next ResumeDownloads then drops the pending login.
  ASSERT_TRUE(CreateHTTPCEFPanelCalls(Manager())->LoginSetItemStatus(Page, Host, Realm, 443, 4));
  Tab.ResumeDownloads();
  EXPECT_FALSE(Tab.AuthPending()) << "cancelled";
}

TEST_F(HTTPCEFPanelCommands, TheChromiumPageIsEachOfItsPageInterfacesOnceAndLendsItsBrowserWindow) {
  THTTPCEFPanel& Tab = MakePanel();
  ASSERT_TRUE(CreateBrowserAndWait(Tab));
  TTabPage* Strip = Page;
  // The tab strip's casts: a page that derived an interface twice would answer none.
  EXPECT_NE(dynamic_cast<IBrowserTabPage*>(Strip), nullptr);
  EXPECT_NE(dynamic_cast<IWebTabPage*>(Strip), nullptr);
  auto* Chromium = dynamic_cast<ICEFTabPage*>(Strip);
  ASSERT_NE(Chromium, nullptr);
  // The handle is taken before the window moves, so both checks below look for the same window,
  // first under the form and then back in the container.
  const win::HWND Browser = static_cast<win::HWND>(Tab.WebBrowser()->WindowHandle());
  ASSERT_NE(Browser, 0u);
  Chromium->SetNewBrowserParent(Form->Handle());
  EXPECT_EQ(win::FirstChildWindow(Form->Handle()), Browser);
  Chromium->RestoreBrowserParent();
  EXPECT_EQ(win::FirstChildWindow(Tab.WebBrowserContainer()->Handle()), Browser);
}

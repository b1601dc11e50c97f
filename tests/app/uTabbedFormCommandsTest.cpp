// The tabbed window's command layer: which page and panel each command reaches,
// the wheel over the strip and files dropped on the window.
#include <functional>

#include "AppTestSupport.h"
#include "platform/vcl/ShellApi.h"
#include "ui/tabs/uTabHeader.h"

namespace {

// Runs one tabbed window whose tab body, made by the routing test factory, writes what reaches its
// pages and panels as text lines into Log. Tests open a page with Select, call a command on the
// window and compare the whole log, so a missing, additional or misrouted call fails alike. Direct
// commands can be checked at once, whereas the strip commands that are posted take effect only
// after Pump.
class TabbedFormCommands : public TAppTest {
 protected:
  void SetUp() override {
    TAppTest::SetUp();
    // The factory has to be in place before the window is created: the cast below is dereferenced
    // unchecked and needs a TRoutingTabBody.
    SetBrowserTabFactory(std::make_shared<TRoutingTabFactory>());
    Window = TComponent::Create<TTabbedForm>();
    Window->AfterCreation();
    Window->SetBounds(40, 40, 900, 600);
    Window->Show();
    Log = dynamic_cast<TRoutingTabBody*>(Window->TabBody())->Log;
  }
  void TearDown() override {
    // The window goes before the base class tears down what it was built on. Log is shared, so it
    // outlives the window.
    Window.reset();
    TAppTest::TearDown();
  }
  // Opens a page of the type, which becomes the selected one.
  void Select(int aPageType) {
    // A negative ID means that no page was opened. The assertion then leaves only this helper, and
    // the calling test carries on with whatever page was selected before.
    const int PageID = Window->AddClick(aPageType, 0);
    ASSERT_GE(PageID, 0);
    // A new tab is selected once its page asks; these pages never do.
    Window->TabHeader()->ShowPageID(PageID);
    // Drops whatever opening and selecting wrote, so that a test sees only its own calls.
    Log->Calls.clear();
  }

  std::unique_ptr<TTabbedForm> Window;
  std::shared_ptr<TRouteLog> Log;
};

// One command with its expected log line per kind of page. The null pointer sets two expectations
// at once: the call returns false and nothing is logged.
struct TRoute {
  const char* Name;
  std::function<bool(TTabbedForm&)> Call;
  // What reaches the panel of a mail page, another engine's web page and a
  // Chromium page; nullptr: the command is refused there.
  const char* Mail;
  const char* Web;
  const char* CEF;
};

// The rows run in order against the same window and selected page, so a command added here must
// not change the selection for the rows after it. Where a command takes a flag, it shows in the
// last number of the line: SendBrowserRefresh(true) ends in 1, SendBrowserRefresh(false) in 0.
const TRoute kRoutes[] = {
    {"SendAddressBarFocused", [](TTabbedForm& W) { return W.SendAddressBarFocused(); }, nullptr, "web address bar", "cef address bar"},
    {"SendSearchBarFocused", [](TTabbedForm& W) { return W.SendSearchBarFocused(); }, nullptr, "web search bar", "cef search bar"},
    {"SendBrowserHome", [](TTabbedForm& W) { return W.SendBrowserHome(); }, nullptr, "web home", "cef home"},
    {"SendAddBookMark", [](TTabbedForm& W) { return W.SendAddBookMark(); }, nullptr, "web bookmark", "cef bookmark"},
    {"SendFullScreen", [](TTabbedForm& W) { return W.SendFullScreen(); }, "mail panel full screen 0", "web browser full screen 0", "cef browser full screen 0"},
    {"SendBrowserRefresh", [](TTabbedForm& W) { return W.SendBrowserRefresh(true); }, nullptr, "web post 33677 1", "cef post 33677 1"},
    {"SendBrowserRefresh cached", [](TTabbedForm& W) { return W.SendBrowserRefresh(false); }, nullptr, "web post 33677 0", "cef post 33677 0"},
    {"SendBrowserPrint", [](TTabbedForm& W) { return W.SendBrowserPrint(); }, nullptr, "web post 33672 0", "cef post 33672 0"},
    {"SendBrowserBack", [](TTabbedForm& W) { return W.SendBrowserBack(); }, nullptr, "web post 33679 0", "cef post 33679 0"},
    {"SendBrowserFavorites", [](TTabbedForm& W) { return W.SendBrowserFavorites(); }, nullptr, "web post 33678 0", "cef post 33678 0"},
    {"SendBrowserForward", [](TTabbedForm& W) { return W.SendBrowserForward(); }, nullptr, "web post 33680 0", "cef post 33680 0"},
    {"SendBrowserStop", [](TTabbedForm& W) { return W.SendBrowserStop(); }, nullptr, "web post 33681 0", "cef post 33681 0"},
    {"SendBrowserSearch", [](TTabbedForm& W) { return W.SendBrowserSearch(true); }, nullptr, "web post 33673 1", "cef post 33673 1"},
    {"SendBrowserShowDownloads", [](TTabbedForm& W) { return W.SendBrowserShowDownloads(); }, nullptr, nullptr, "cef post 33682 0"},
    {"SendBrowserShowHistory", [](TTabbedForm& W) { return W.SendBrowserShowHistory(); }, nullptr, "web post 33691 0", "cef post 33691 0"},
    {"SendBrowserSwitchDevTools", [](TTabbedForm& W) { return W.SendBrowserSwitchDevTools(); }, nullptr, nullptr, "cef post 33844 0"},
    {"SendIncZoomStep", [](TTabbedForm& W) { return W.SendIncZoomStep(); }, nullptr, "web post 33674 0", "cef post 33674 0"},
    {"SendDecZoomStep", [](TTabbedForm& W) { return W.SendDecZoomStep(); }, nullptr, "web post 33675 0", "cef post 33675 0"},
    {"SendResetZoomStep", [](TTabbedForm& W) { return W.SendResetZoomStep(); }, nullptr, "web post 33676 0", "cef post 33676 0"},
    {"IncZoomStep", [](TTabbedForm& W) { return W.IncZoomStep(); }, nullptr, "web zoom in", "cef zoom in"},
    {"DecZoomStep", [](TTabbedForm& W) { return W.DecZoomStep(); }, nullptr, "web zoom out", "cef zoom out"},
    {"IncZoomPct", [](TTabbedForm& W) { return W.IncZoomPct(); }, nullptr, "web zoom in pct", "cef zoom in pct"},
    {"DecZoomPct", [](TTabbedForm& W) { return W.DecZoomPct(); }, nullptr, "web zoom out pct", "cef zoom out pct"},
    {"CustomMouseWheelEvent", [](TTabbedForm& W) { return W.CustomMouseWheelEvent(TPoint{1, 2}, -120); }, "mail wheel -120", "web wheel -120", "cef wheel -120"},
    {"SendBrowserNotifyKeyUp", [](TTabbedForm& W) { return W.SendBrowserNotifyKeyUp(65); }, nullptr, nullptr, "page key up 65"},
    {"SendBrowserNotifyKeyDown", [](TTabbedForm& W) { return W.SendBrowserNotifyKeyDown(66); }, nullptr, nullptr, "page key down 66"},
    {"SendMediaPlayerDisableFullScreen", [](TTabbedForm& W) { return W.SendMediaPlayerDisableFullScreen(); }, nullptr, nullptr, nullptr},
};

TEST_F(TabbedFormCommands, EachCommandReachesThePanelOfItsClass) {
  const struct {
    int PageType;
    // A pointer to member picks the column of TRoute that applies to the page type. For page type
    // 22 it is Web, so SendBrowserShowDownloads, null in that column, must return false there and
    // leave the log empty.
    const char* TRoute::*Expected;
  } Pages[] = {{2, &TRoute::Mail}, {22, &TRoute::Web}, {24, &TRoute::CEF}};
  for (const auto& Page : Pages) {
    Select(Page.PageType);
    for (const TRoute& Row : kRoutes) {
      Log->Calls.clear();
      const char* Expected = Row.*(Page.Expected);
      EXPECT_EQ(Row.Call(*Window), Expected != nullptr) << Row.Name << " on page type " << Page.PageType;
      // Comparing the complete list also catches a command that reaches its panel twice or reaches
      // a second one as well.
      EXPECT_EQ(Log->Calls, Expected != nullptr ? QStringList{QString::fromLatin1(Expected)} : QStringList{})
          << Row.Name << " on page type " << Page.PageType;
    }
  }
}

// The answers have to agree with the routes above: page type 22 can zoom but has no developer
// tools, just as its column takes the zoom commands and refuses SendBrowserSwitchDevTools.
TEST_F(TabbedFormCommands, ThePageQueriesAnswerForTheSelectedPage) {
  const struct {
    int PageType;
    bool Browser, CEF, Media, DevTools, Zoom;
  } Rows[] = {
      {2, false, false, false, false, false},
      {15, false, false, true, false, false},
      {22, true, false, false, false, true},
      {24, true, true, false, true, true},
      {17, false, false, false, false, false},
  };
  for (const auto& Row : Rows) {
    Select(Row.PageType);
    EXPECT_EQ(Window->SelectedPageIsBrowser(), Row.Browser) << Row.PageType;
    EXPECT_EQ(Window->SelectedPageIsCEFBrowser(), Row.CEF) << Row.PageType;
    EXPECT_EQ(Window->SelectedPageIsMediaPlayer(), Row.Media) << Row.PageType;
    EXPECT_EQ(Window->SelectedPageCanShowDevTools(), Row.DevTools) << Row.PageType;
    EXPECT_EQ(Window->SelectedPageCanZoom(), Row.Zoom) << Row.PageType;
  }
}

TEST_F(TabbedFormCommands, TheMediaPlayerLeavesFullScreenOnlyWhileTheWindowIsInIt) {
  Select(15);
  EXPECT_FALSE(Window->SendMediaPlayerDisableFullScreen());
  ASSERT_TRUE(Window->SwitchToFullScreen(1));
  // Clears anything the switch itself logged, so the next line can only come from leaving full
  // screen.
  Log->Calls.clear();
  EXPECT_TRUE(Window->SendMediaPlayerDisableFullScreen());
  EXPECT_EQ(Log->Calls, QStringList{QStringLiteral("media panel full screen 2")});
  // Full screen of the media page itself goes through its contents panel.
  Log->Calls.clear();
  EXPECT_TRUE(Window->SendFullScreen());
  EXPECT_EQ(Log->Calls, QStringList{QStringLiteral("media panel full screen 0")});
}

// Of three calls only the last is logged: the first ID belongs to a mail page, the second was
// returned by neither AddClick. The pages are opened without Select because the ID, not the
// selection, decides who receives the address.
TEST_F(TabbedFormCommands, TheExternalAddressReachesOnlyAWebPageOfThatID) {
  const int Mail = Window->AddClick(2, 0);
  const int Web = Window->AddClick(24, 0);
  Log->Calls.clear();
  Window->ShowExternalIPInfo(QStringLiteral("192.0.2.7"), Mail);
  Window->ShowExternalIPInfo(QStringLiteral("192.0.2.8"), 4711);
  Window->ShowExternalIPInfo(QStringLiteral("192.0.2.9"), Web);
  EXPECT_EQ(Log->Calls, QStringList{QStringLiteral("ip 192.0.2.9")});
}

TEST_F(TabbedFormCommands, TheWheelSelectsTabsOverTheStripUpToItsOuterEdges) {
  Select(17);
  Select(17);
  Select(17);
  TTabHeader* Strip = Window->TabHeader();
  // Starting in the middle of three tabs leaves room both ways, so an ignored wheel cannot be
  // mistaken for one stopped at an end.
  Strip->SelectTabIdx(1);
  const TRect Area = Window->TabHeaderWindowRect();
  const auto Wheel = [&](int X, int Y, int aDelta) {
    // X goes into the high 16 bits and Y into the low ones: 940 and 70 give 940 * 65536 + 70 =
    // 61603910. Narrowing to 16 bits first keeps a negative Y from spilling into the half that
    // holds X.
    const auto Point = static_cast<win::WPARAM>((static_cast<std::uint32_t>(static_cast<std::uint16_t>(X)) << 16) |
                                                static_cast<std::uint16_t>(Y));
    Window->MouseHookScrollMsg(TMessage{MOUSEHOOK_WHEEL, Point, aDelta, 0});
    return Strip->LastSelectIdx();
  };
  // A negative delta steps to the next tab, 1 to 2, and a positive one back to 1. The remaining
  // calls lie one pixel outside an edge or have a delta of zero, and each must leave index 1.
  EXPECT_EQ(Wheel(Area.Right, Area.Bottom, -120), 2);  // the system's right and bottom still count
  EXPECT_EQ(Wheel(Area.Left, Area.Top, 120), 1);
  EXPECT_EQ(Wheel(Area.Right + 1, Area.Top, -120), 1);
  EXPECT_EQ(Wheel(Area.Left, Area.Bottom + 1, -120), 1);
  EXPECT_EQ(Wheel(Area.Left - 1, Area.Top, 120), 1);
  EXPECT_EQ(Wheel(Area.Left + 5, Area.Top + 5, 0), 1);
}

TEST_F(TabbedFormCommands, ADropOnTheMediaPlayerOpensTheFirstFileWholeAndIsReleased) {
  Select(15);
  // The path has 7 + 300 + 4 = 311 characters, more than the 260 of MAX_PATH, so a buffer of that
  // fixed size would cut it short.
  const QString Long = QStringLiteral("/media/") + QString(300, QLatin1Char('x')) + QStringLiteral(".ogg");
  const win::HDROP Drop = CreateDropHandle({Long, QStringLiteral("/media/second.ogg")});
  bool Handled = false;
  TMessage Message{win::WM_DROPFILES, Drop, 0, 0};
  Window->HandleDropFiles(Message, Handled);
  EXPECT_TRUE(Handled);
  EXPECT_EQ(Log->Calls, QStringList{QStringLiteral("media open ") + Long});
  // Index 0xFFFFFFFF asks for the number of files. Two were put in, so 0 shows that the handle no
  // longer holds them.
  EXPECT_EQ(DragQueryFile(Drop, 0xFFFFFFFF, nullptr, 0), 0u);  // released
}

// Handled stays false when the page takes no files, yet the handle must be freed on this path too,
// or each refused drop would leak one.
TEST_F(TabbedFormCommands, ADropOnAnotherPageOpensNothingAndIsStillReleased) {
  Select(22);
  const win::HDROP Drop = CreateDropHandle({QStringLiteral("/media/a.ogg")});
  bool Handled = false;
  TMessage Message{win::WM_DROPFILES, Drop, 0, 0};
  Window->HandleDropFiles(Message, Handled);
  EXPECT_FALSE(Handled);
  EXPECT_TRUE(Log->Calls.isEmpty());
  EXPECT_EQ(DragQueryFile(Drop, 0xFFFFFFFF, nullptr, 0), 0u);
}

TEST_F(TabbedFormCommands, TabSelectionsArePostedToTheStrip) {
  Select(17);
  Select(17);
  Select(17);
  TTabHeader* Strip = Window->TabHeader();
  ASSERT_EQ(Strip->LastSelectIdx(), 2);
  // True says only that the request was posted, so the index is read both before and after Pump.
  EXPECT_TRUE(Window->SendSelectNextTab());
  EXPECT_EQ(Strip->LastSelectIdx(), 2);  // not before the strip handles it
  Pump();
  EXPECT_EQ(Strip->LastSelectIdx(), 0);  // after the last comes the first
  EXPECT_TRUE(Window->SendSelectPrevTab());
  Pump();
  EXPECT_EQ(Strip->LastSelectIdx(), 2);
  EXPECT_TRUE(Window->SendSelectTabIdx(1));
  Pump();
  EXPECT_EQ(Strip->LastSelectIdx(), 1);
  EXPECT_TRUE(Window->SendSelectLastTab());
  Pump();
  EXPECT_EQ(Strip->LastSelectIdx(), 2);
  // Closing the selected tab and opening one in its place are posts as well.
  EXPECT_TRUE(Window->SendCloseCurrentTab());
  Pump();
  // The count goes from 3 to 2 on closing, stays at 2 when the new tab replaces the current one
  // (true), and returns to 3 when it is added beside the others (false).
  EXPECT_EQ(Window->VisibleTabCount(), 2);
  EXPECT_TRUE(Window->SendOpenNewTab(17, true));
  Pump();
  EXPECT_EQ(Window->VisibleTabCount(), 2);
  EXPECT_TRUE(Window->SendOpenNewTab(17, false));
  Pump();
  EXPECT_EQ(Window->VisibleTabCount(), 3);
}

}  // namespace

// The navigation bar's construction, layout and buttons over a recording host:
// the button places at 96 and 144 pixels per inch and with buttons switched
// off, the reload and stop buttons while loading, the downloads button of the
// legacy engine, the search area's width setting, the bookmarks button's down
// state, the customisation menu, the private-mode hint, the focus on enabling
// and the arrow keys of dialogs.
#include <QApplication>
#include <QWidget>

#include "platform/vcl/Buttons.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/StdCtrls.h"
#include "service/settings/uDMSettings.h"
#include "ui/controls/uGripSplitter.h"
#include "ui/controls/uURIEditEx.h"
#include "web/common/ButtonBarFixture.h"

namespace {

class ButtonBarTest : public ButtonBarFixture {};

// Order: back, back history, forward, reload, stop, home, bookmarks, bookmark
// options, options, downloads.
TEST_F(ButtonBarTest, ButtonsAreLaidOutByTheSettingsAtBothResolutions) {
  StartManager();
  const struct {
    const char* Name;
    int Ppi;
    bool Back, Forward, Reload, Home, Downloads;
    const char* Places;
    int AddressLeft;
  } Rows[] = {
      {"all at 96", 96, true, true, true, true, true,
       "3,23 26,12 41,23 67,23 67,23 93,23 119,23 142,12 157,23 183,23", 209},
      {"all at 144", 144, true, true, true, true, true,
       "5,35 40,18 63,35 103,35 103,35 143,35 183,35 218,18 241,35 281,35", 321},
      {"no back: forward starts at 3", 96, false, true, true, true, true,
       "- - 3,23 29,23 29,23 55,23 81,23 104,12 119,23 145,23", 171},
      {"no back at 144: forward starts at 5", 144, false, true, true, true, true,
       "- - 5,35 45,35 45,35 85,35 125,35 160,18 183,35 223,35", 263},
      {"only the fixed three", 96, false, false, false, false, false, "- - - - - - 3,23 26,12 41,23 -", 67},
      {"no reload, no downloads", 96, true, true, false, true, false,
       "3,23 26,12 41,23 - - 67,23 93,23 116,12 131,23 -", 157},
  };
  for (const auto& Row : Rows) {
    SCOPED_TRACE(Row.Name);
    Settings().SetShowBack(Row.Back);
    Settings().SetShowForward(Row.Forward);
    Settings().SetShowReload(Row.Reload);
    Settings().SetShowHome(Row.Home);
    Settings().SetShowDownloads(Row.Downloads);
    TButtonBar& B = MakeBar(TButtonBarEngine::Chromium, Row.Ppi);
    EXPECT_EQ(ButtonPlaces(B), QString::fromLatin1(Row.Places));
    EXPECT_EQ(B.URIEdit()->Left(), Row.AddressLeft);
    const int Height = Row.Ppi == 144 ? 33 : 22;
    EXPECT_EQ(B.BookmarksBtn()->Height(), Height);
    EXPECT_EQ(B.BookmarksOptBtn()->Height(), Height);
    EXPECT_EQ(B.URIEdit()->Left() + B.URIEdit()->Width(), B.LeftPanel()->Width() - (Row.Ppi == 144 ? 5 : 3));
  }
}

TEST_F(ButtonBarTest, SwitchingAButtonOffLaysTheBarOutAgain) {
  StartManager();
  TButtonBar& B = MakeBar();
  B.SetShowBack(false);
  EXPECT_EQ(ButtonPlaces(B), QStringLiteral("- - 3,23 29,23 29,23 55,23 81,23 104,12 119,23 145,23"));
  B.SetShowBack(true);
  B.SetShowHome(false);
  EXPECT_EQ(ButtonPlaces(B), QStringLiteral("3,23 26,12 41,23 67,23 67,23 - 93,23 116,12 131,23 157,23"));
}

TEST_F(ButtonBarTest, LoadingSwapsReloadAndStopAndNeitherShowsWhenReloadIsOff) {
  StartManager();
  TButtonBar& B = MakeBar();
  EXPECT_EQ(B.ReloadBtn()->Top(), 3);
  EXPECT_EQ(B.StopBtn()->Top(), -100) << "the stop button waits out of sight";
  B.SetLoading(true);
  EXPECT_EQ(B.StopBtn()->Top(), 3);
  EXPECT_EQ(B.ReloadBtn()->Top(), -100);
  B.SetEnabledComp(true);
  B.StopBtn()->Click();
  EXPECT_FALSE(B.Loading()) << "the stop button ends the loading state before it raises OnStop";
  EXPECT_EQ(B.ReloadBtn()->Top(), 3);

  B.SetShowReload(false);
  B.SetLoading(true);
  EXPECT_FALSE(B.ReloadBtn()->Visible());
  EXPECT_FALSE(B.StopBtn()->Visible());
}

TEST_F(ButtonBarTest, TheLegacyEngineNeverShowsTheDownloadsButton) {
  StartManager();
  Settings().SetShowDownloads(true);
  for (const auto Engine : {TButtonBarEngine::LegacyControl, TButtonBarEngine::Chromium}) {
    TButtonBar& B = MakeBar(Engine);
    B.UpdateButtons();
    EXPECT_EQ(B.DownloadsBtn()->Visible(), Engine != TButtonBarEngine::LegacyControl);
  }
}

TEST_F(ButtonBarTest, ButtonClicksCloseTheListsThenRaiseTheirEvents) {
  StartManager();
  QStringList Raised;
  TButtonBar& B = MakeBar(TButtonBarEngine::Chromium, 96, [&](TButtonBar& aBar) {
    aBar.OnBack = [&](TObject* S) { Raised << QStringLiteral("Back %1").arg(S == aBar.BackBtn()); };
    aBar.OnHome = [&](TObject*) { Raised << QStringLiteral("Home"); };
    aBar.OnBookmarksClick = [&](TObject*, int X, int Y) { Raised << QStringLiteral("Bookmarks %1,%2").arg(X).arg(Y); };
  });
  B.SetEnabledComp(true);
  Host->TakeCalls();
  B.BackBtn()->Click();
  B.HomeBtn()->Click();
  B.BookmarksBtn()->Click();
  EXPECT_EQ(Raised, QStringList({"Back 1", "Home", "Bookmarks 119,25"}));
  EXPECT_EQ(Host->TakeCalls(), QStringList({"HideAllPanels", "HideAllPanels"}));
}

TEST_F(ButtonBarTest, TheSearchWidthIsStoredOnlyWhileTheSearchAreaShows) {
  StartManager();
  Settings().SetSearchBoxWidth(250);
  TButtonBar& B = MakeBar();
  EXPECT_EQ(B.RightPanel()->Width(), 250);
  EXPECT_EQ(B.GripSplitter()->Left() + B.GripSplitter()->Width(), B.RightPanel()->Left());
  // A drag of the splitter 60 pixels to the left.
  const auto Point = [](int aX, int aY) { return static_cast<win::LPARAM>((aY << 16) | (aX & 0xFFFF)); };
  TGripSplitter& Grip = *B.GripSplitter();
  ASSERT_TRUE(TWinControl::DeliverInput(Grip, win::WM_LBUTTONDOWN, win::MK_LBUTTON, Point(2, 10)));
  ASSERT_TRUE(TWinControl::DeliverInput(Grip, win::WM_MOUSEMOVE, win::MK_LBUTTON, Point(-58, 10)));
  ASSERT_TRUE(TWinControl::DeliverInput(Grip, win::WM_LBUTTONUP, 0, Point(-58, 10)));
  EXPECT_EQ(B.RightPanel()->Width(), 310);
  EXPECT_EQ(Settings().SearchBoxWidth(), 310);

  B.SetShowSearch(false);
  EXPECT_FALSE(B.RightPanel()->Visible());
  EXPECT_FALSE(B.GripSplitter()->Visible());
  B.RightPanel()->SetWidth(200);
  EXPECT_EQ(Settings().SearchBoxWidth(), 310);
  B.SetShowSearch(true);
  EXPECT_EQ(B.RightPanel()->Width(), 310);
}

TEST_F(ButtonBarTest, TheBookmarksButtonStaysDownOnlyWhileDocked) {
  StartManager();
  int Clicks = 0;
  Settings().SetDockedBookmarks(false);
  TButtonBar& B = MakeBar(TButtonBarEngine::Chromium, 96,
                          [&](TButtonBar& aBar) { aBar.OnBookmarksClick = [&](TObject*, int, int) { ++Clicks; }; });
  B.SetBookmarksBtnDown(true);
  EXPECT_FALSE(B.BookmarksBtn()->Down()) << "floating: the down state is not the bar's to change";
  EXPECT_FALSE(B.BookmarksBtnDown());

  Settings().SetDockedBookmarks(true);
  TButtonBar& Docked = MakeBar(TButtonBarEngine::Chromium, 96,
                               [&](TButtonBar& aBar) { aBar.OnBookmarksClick = [&](TObject*, int, int) { ++Clicks; }; });
  EXPECT_EQ(Docked.BookmarksBtn()->GroupIndex(), 1);
  Docked.SetBookmarksBtnDown(true);
  EXPECT_TRUE(Docked.BookmarksBtnDown());
  Docked.SetBookmarksBtnDown(false);
  EXPECT_FALSE(Docked.BookmarksBtnDown());
  EXPECT_EQ(Clicks, 0);
}

TEST_F(ButtonBarTest, TheCustomisationMenuTogglesTheButtonSettings) {
  StartManager();
  Dialogs->Cursor = TPoint{40, 12};
  const struct {
    TButtonBarEngine Engine;
    bool DownloadsItem;
  } Engines[] = {{TButtonBarEngine::Chromium, true},
                 {TButtonBarEngine::OwnEngine, true},
                 {TButtonBarEngine::LegacyControl, false},
                 {TButtonBarEngine::WebView2, false}};
  for (const auto& Row : Engines) {
    SCOPED_TRACE(static_cast<int>(Row.Engine));
    Settings().SetShowHome(false);
    TButtonBar& B = MakeBar(Row.Engine);
    TPopupMenu& Menu = *B.CustomizationMenu();
    // A right-button release over a button opens the menu.
    ASSERT_TRUE(TWinControl::DeliverInput(*B.HomeBtn(), win::WM_RBUTTONUP, 0, 0));
    EXPECT_EQ(Menu.PopupPoint().X, 40);
    QStringList Items;
    for (int I = 0; I < Menu.Items().Count(); ++I) {
      const TMenuItem* Item = Menu.Items().Items(I);
      Items << QStringLiteral("%1%2%3").arg(Item->Visible() ? "" : "hidden ", Item->Checked() ? "[x] " : "[ ] ",
                                            Item->Caption());
    }
    EXPECT_EQ(Items, QStringList({"[x] Show the \"back\" button", "[x] Show the \"forward\" button",
                                  "[x] Show the \"reload\" and \"stop\" buttons", "[ ] Show the \"home\" button",
                                  QString(Row.DownloadsItem ? "" : "hidden ") +
                                      "[x] Show the \"download manager\" button",
                                  "[x] Show the search box"}));
    Host->TakeCalls();
    Menu.Items().Items(3)->Click();
    EXPECT_TRUE(Settings().ShowHome());
    EXPECT_EQ(Host->TakeCalls(), QStringList({"RequestUpdateButtonBar"}));
    B.UpdateButtons();
    EXPECT_TRUE(B.HomeBtn()->Visible());
  }
}

TEST_F(ButtonBarTest, ThePrivateModeHatChangesTheAddressHint) {
  StartManager();
  TButtonBar& B = MakeBar(TButtonBarEngine::Chromium, 96, [](TButtonBar& aBar) { aBar.SetShowHat(true); });
  EXPECT_EQ(B.URIEdit()->BkgText(), QStringLiteral("Website address - Private mode"));
  EXPECT_TRUE(B.URIEdit()->ShowHat());
  B.SetShowHat(false);
  EXPECT_EQ(B.URIEdit()->BkgText(), QStringLiteral("Website address"));
  B.UpdateTranslation();
  EXPECT_EQ(B.URIEdit()->BkgText(), QStringLiteral("Website address"));
  EXPECT_EQ(B.BackBtn()->Hint(), QStringLiteral("Back"));
}

// The form's focus, whether or not its window is the active one.
bool FocusInAddressBox(const TButtonBar& aBar) {
  const TWinControl* Control = TWinControl::ControlOfWidget(aBar.Widget()->window()->focusWidget());
  while (Control != nullptr && Control != aBar.URIEdit()) Control = Control->Parent();
  return Control != nullptr;
}

TEST_F(ButtonBarTest, EnablingFocusesTheAddressBoxOnlyInAShownForm) {
  StartManager();
  TButtonBar& B = MakeBar();
  EXPECT_FALSE(B.BackBtn()->Enabled()) << "everything waits for the engine";
  EXPECT_FALSE(B.URIEdit()->Enabled());
  Form->Hide();
  B.SetEnabledComp(true);
  EXPECT_TRUE(B.BackBtn()->Enabled());
  EXPECT_TRUE(B.URIEdit()->Enabled());
  EXPECT_FALSE(FocusInAddressBox(B));

  B.SetEnabledComp(false);
  Form->Show();
  B.SetEnabledComp(true);
  EXPECT_TRUE(FocusInAddressBox(B));
}

TEST_F(ButtonBarTest, WithoutAManagerOrHostTheBarStillBuilds) {
  TButtonBar& B = MakeBar(TButtonBarEngine::None);
  EXPECT_EQ(B.RightPanel()->Width(), 250);
  EXPECT_EQ(B.WebBrowserID(), 1u);
  B.SetBarHost(nullptr);
  EXPECT_FALSE(B.BrowserVisible());
  EXPECT_EQ(B.WebBrowserID(), 0u);
  B.HideAllPanels();
  B.UpdateButtons();
  EXPECT_EQ(B.Perform(win::WM_GETDLGCODE, 0, 0), win::DLGC_WANTARROWS) << "the arrow keys reach the boxes";
}

}  // namespace

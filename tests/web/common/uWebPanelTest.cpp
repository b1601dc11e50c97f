// The web panel base's construction and layout: the drop-down lists, the bar's
// visibility, the floating and docked bookmark explorer and the panel's end.
#include <gtest/gtest.h>

#include "bookmarks/ui/uBookmarkExplorer.h"
#include "foundation/uEventThread.h"
#include "platform/vcl/StdCtrls.h"
#include "platform/win/Messages.h"
#include "service/manager/uManagerSettings.h"
#include "ui/controls/uGripSplitter.h"
#include "ui/controls/uListBoxEx.h"
#include "web/common/WebPanelFixture.h"

namespace {

// Opens and closes the panel's drop-down lists, bookmark explorer, bar and timers, and reads back
// places, selection and visibility. The fixture tests start the service object in SetUp and then
// build a panel with MakePanel, while two plain tests check colour and column arithmetic with no
// panel at all. Effects that arrive through the message loop are awaited with Pump or RunUntil;
// layout is checked straight after the call. The recording panel's TakeCalls tells which steps the
// panel took by itself.
constexpr win::DWORD kPatience = 10000;

// A virtual list is given just a row count, as it stores no texts; other styles get real items,
// added to whatever the list already holds.
void FillList(TListBoxEx& aList, int aRows) {
  if (aList.Style() == lbVirtualOwnerDraw) {
    aList.SetCount(aRows);
  } else {
    for (int I = 0; I < aRows; ++I) aList.AddItem(QStringLiteral("row %1").arg(I));
  }
}

// Lets a table of cases drive the six separate Show methods. The switch has no default, so a new
// list kind without its own case here would open nothing.
void Show(TWebPanel& aPanel, TWebDropDown aList, const TRect& aRect) {
  switch (aList) {
    case TWebDropDown::AutoComplete:
      aPanel.ShowAutoComplete(aRect);
      break;
    case TWebDropDown::GlobalHistory:
      aPanel.ShowGlobalHistory(aRect);
      break;
    case TWebDropDown::LocalHistory:
      aPanel.ShowLocalHistory(aRect);
      break;
    case TWebDropDown::FeedInfo:
      aPanel.ShowFeedInfo(aRect);
      break;
    case TWebDropDown::Suggestions:
      aPanel.ShowSuggestions(aRect);
      break;
    case TWebDropDown::AutoFill:
      aPanel.ShowAutoFill(aRect);
      break;
  }
}

class WebPanelLayoutTest : public WebPanelFixture {
 protected:
  void SetUp() override {
    WebPanelFixture::SetUp();
    StartManager();
  }
};

TEST_F(WebPanelLayoutTest, EachDropDownOpensWithItsRowsPlaceAndSelection) {
  struct TCase {
    TWebDropDown List;
    // The number of rows the open box has room for, not the number of rows in the list.
    int Rows;
    // True where the box starts at the bottom edge of the given rectangle instead of its top.
    bool FromBottom;
    int Selected;
  };
  const TCase Cases[] = {{TWebDropDown::AutoComplete, 5, false, 0},   {TWebDropDown::Suggestions, 8, false, -1},
                         {TWebDropDown::AutoFill, 4, true, -1},       {TWebDropDown::FeedInfo, 10, false, 0},
                         {TWebDropDown::GlobalHistory, 10, false, 0}, {TWebDropDown::LocalHistory, 10, false, 0}};
  TRecordingWebPanel& P = MakePanel();
  // The right edge counts as part of the rectangle: 10 to 209 gives the width of 200 expected
  // below.
  const TRect Under{10, 30, 209, 51};
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(static_cast<int>(Case.List));
    TListBoxEx& List = *P.DropDownList(Case.List);
    // Twelve rows are more than the largest box shows, so the height checked is the list's own
    // limit and not its row count.
    FillList(List, 12);
    Show(P, Case.List, Under);
    const TPanel& Box = *P.DropDownPanel(Case.List);
    EXPECT_TRUE(P.DropDownVisible(Case.List));
    EXPECT_EQ(Box.Left(), 10);
    EXPECT_EQ(Box.Width(), 200);
    EXPECT_EQ(Box.Top(), Case.FromBottom ? 51 : 30);
    EXPECT_EQ(Box.Height(), Case.Rows * List.ItemHeight() + 4);
    EXPECT_EQ(List.ItemIndex(), Case.Selected);
    // Nothing hides the list of the previous case, so this also proves that opening one list
    // closes the one before it.
    for (int Other = 0; Other < kWebDropDownCount; ++Other)
      if (Other != static_cast<int>(Case.List)) {
        EXPECT_FALSE(P.DropDownVisible(static_cast<TWebDropDown>(Other)));
      }
  }
  // The autocomplete rows hold two lines; the per-tab history rows are the
  // global ones'.
  EXPECT_EQ(P.AutoCompleteLbx()->ItemHeight(), 2 * P.GlobalHistoryLbx()->ItemHeight());
  EXPECT_EQ(P.LocalHistoryLbx()->ItemHeight(), P.GlobalHistoryLbx()->ItemHeight());
}

TEST_F(WebPanelLayoutTest, AListAlreadyShownKeepsItsPlaceAndSelection) {
  TRecordingWebPanel& P = MakePanel();
  FillList(*P.GlobalHistoryLbx(), 12);
  P.ShowGlobalHistory(TRect{10, 30, 209, 51});
  // Row 7 differs from the 0 a fresh opening selects, so a second selection by the next call would
  // show.
  P.GlobalHistoryLbx()->SetItemIndex(7);
  P.ShowGlobalHistory(TRect{300, 100, 399, 121});
  EXPECT_EQ(P.DropDownPanel(TWebDropDown::GlobalHistory)->Left(), 10);
  EXPECT_EQ(P.DropDownPanel(TWebDropDown::GlobalHistory)->Top(), 30);
  EXPECT_EQ(P.GlobalHistoryLbx()->ItemIndex(), 7);
}

TEST_F(WebPanelLayoutTest, HidingClearsOnlyWhenAsked) {
  TRecordingWebPanel& P = MakePanel();
  FillList(*P.SuggestionsLbx(), 3);
  P.ShowSuggestions(TRect{0, 0, 99, 20});
  P.HideSuggestions(false);
  EXPECT_FALSE(P.SuggestionsVisible());
  EXPECT_EQ(P.SuggestionsLbx()->Count(), 3);
  P.ShowSuggestions(TRect{0, 0, 99, 20});
  // Unlike the hide with false above, this one empties the list as well.
  P.HideAllPanels();
  EXPECT_EQ(P.SuggestionsLbx()->Count(), 0);
}

TEST_F(WebPanelLayoutTest, FloatingAndDockedOperationsEachActOnlyInTheirMode) {
  TRecordingWebPanel& P = MakePanel();
  TBookmarkExplorer& Explorer = *P.BookmarkExplorer();
  P.ButtonBar()->SetDockedBookmarks(false);
  // In floating mode the docked call must do nothing, which the hidden splitter shows.
  P.ShowDockedBookmarkExplorer();
  EXPECT_FALSE(P.GripSplitter()->Visible());
  P.ShowBookmarkExplorer(40, 30);
  EXPECT_TRUE(P.BookmarksExplorerVisible());
  // Opening a list closes the floating explorer.
  FillList(*P.AutoCompleteLbx(), 2);
  P.ShowAutoComplete(TRect{0, 0, 99, 20});
  EXPECT_TRUE(win::RunUntil([&] { return !Explorer.Visible(); }, kPatience));
  P.HideAllPanels();

  P.ButtonBar()->SetDockedBookmarks(true);
  // The mirror case: once docked, the floating call must leave the explorer closed.
  P.ShowBookmarkExplorer(40, 30);
  EXPECT_FALSE(Explorer.Visible());
  P.ShowDockedBookmarkExplorer();
  EXPECT_TRUE(Explorer.Visible());
  EXPECT_EQ(Explorer.Align(), alLeft);
  EXPECT_TRUE(P.GripSplitter()->Visible());
  EXPECT_EQ(P.GripSplitter()->Direction(), sdVertical);
  // The floating hide leaves the docked explorer alone.
  P.HideBookmarkExplorer(true);
  EXPECT_TRUE(Explorer.Visible());
  P.HideDockedBookmarkExplorer();
  EXPECT_FALSE(P.GripSplitter()->Visible());
  EXPECT_FALSE(P.ButtonBar()->BookmarksBtnDown());
}

TEST_F(WebPanelLayoutTest, AStoredDockedWidthOfFiftyOrLessGivesAFifthOfThePanel) {
  struct TCase {
    int Stored;
    int Width;
  };
  // 160 is a fifth of a panel 800 wide. 50 and 51 stand on either side of the limit: 50 still
  // gives the fifth, 51 is taken as stored.
  for (const TCase Case : {TCase{0, 160}, TCase{50, 160}, TCase{51, 51}, TCase{300, 300}}) {
    SCOPED_TRACE(Case.Stored);
    Settings().SetDockedBookmarksWidth(Case.Stored);
    TRecordingWebPanel& P = MakePanel();
    P.ButtonBar()->SetDockedBookmarks(true);
    P.ShowDockedBookmarkExplorer();
    EXPECT_EQ(P.BookmarkExplorer()->Width(), Case.Width);
    EXPECT_EQ(P.GripSplitter()->Left(), Case.Width) << "right of the explorer";
  }
}

TEST_F(WebPanelLayoutTest, TheTabbedWindowFindsTheWebPanelAsEitherKindOfPanel) {
  TWinControl* Control = &MakePanel();
  // A dynamic_cast gives null when the class lacks the interface or inherits it twice as separate
  // bases, so both casts must succeed before the addresses are compared.
  auto* Contents = dynamic_cast<ITabContentsPanel*>(Control);
  auto* Web = dynamic_cast<IWebPanel*>(Control);
  ASSERT_NE(Contents, nullptr);
  ASSERT_NE(Web, nullptr);
  EXPECT_EQ(static_cast<ITabContentsPanel*>(Web), Contents) << "one contents panel, not two";
}

TEST_F(WebPanelLayoutTest, HiddenButtonsLeaveTheBarHiddenDisabledAndFlat) {
  TRecordingWebPanel& P = MakePanel();
  EXPECT_TRUE(P.ButtonBar()->Visible());
  EXPECT_EQ(P.ButtonBar()->Height(), 28);
  P.SetVisibleButtons(false);
  EXPECT_FALSE(P.ButtonBar()->Visible());
  EXPECT_FALSE(P.ButtonBar()->Enabled());
  // Hiding also takes the height to 0, so the bar leaves no empty strip; showing it again must
  // bring back the 28.
  EXPECT_EQ(P.ButtonBar()->Height(), 0);
  P.SetVisibleButtons(true);
  EXPECT_TRUE(P.ButtonBar()->Enabled());
  EXPECT_EQ(P.ButtonBar()->Height(), 28);
}

TEST_F(WebPanelLayoutTest, PrivateModeShowsTheHat) {
  TRecordingWebPanel& P = MakePanel([](TRecordingWebPanel& aPanel) { aPanel.SetPrivateMode(true); });
  EXPECT_TRUE(P.ButtonBar()->ShowHat());
  P.SetPrivateMode(false);
  EXPECT_FALSE(P.ButtonBar()->ShowHat());
}

TEST(WebPanelSeparatorTest, SeparatorColourLightensEachByteAndStopsAt255) {
  struct TCase {
    TColor Base;
    TColor Lightened;
  };
  // Each byte is worked out alone, and the gain shrinks as the byte grows: 0 rises by 178 to 0xB2,
  // 0x0A by 171 to 0xB5, 0x63 by 115 to 0xD6 and 0x80 by 94 to 0xDE. 0xFF stays as it is.
  const TCase Cases[] = {{static_cast<TColor>(0x000000), static_cast<TColor>(0xB2B2B2)},
                         {static_cast<TColor>(0x808080), static_cast<TColor>(0xDEDEDE)},
                         {static_cast<TColor>(0xFF0A63), static_cast<TColor>(0xFFB5D6)},
                         {static_cast<TColor>(0xFFFFFF), static_cast<TColor>(0xFFFFFF)}};
  for (const TCase& Case : Cases) EXPECT_EQ(LightenedSeparatorColour(Case.Base), Case.Lightened) << Case.Base;
}

TEST(WebPanelRowsTest, HistoryRowsSplitIntoAddressTitleAndDateOrTwoHalves) {
  const TRect Row{0, 0, 400, 20};
  struct TCase {
    int Columns;
    bool Gaps;
    TRect Address, Title, Date;
  };
  // With three columns the address and title share the first 250 and meet at 125: the edges are
  // 124 and 126 without gaps, 123 and 127 with them. The date keeps 251 to 400 either way. With
  // two columns the halves meet at 200, giving 198 and 202, and the date is an empty rectangle.
  const TCase Cases[] = {
      {3, false, {2, 0, 124, 20}, {126, 0, 250, 20}, {251, 0, 400, 20}},
      {3, true, {2, 0, 123, 20}, {127, 0, 250, 20}, {251, 0, 400, 20}},
      {2, true, {2, 0, 198, 20}, {202, 0, 400, 20}, {0, 0, 0, 0}},
  };
  for (const TCase& Case : Cases) {
    // Makes one number of both inputs, as the bool adds 0 or 1: the cases trace as 30, 31 and 21.
    SCOPED_TRACE(Case.Columns * 10 + Case.Gaps);
    const TWebHistoryColumns Got = HistoryRowColumns(Row, Case.Columns, Case.Gaps);
    EXPECT_EQ(Got.Address, Case.Address);
    EXPECT_EQ(Got.Title, Case.Title);
    EXPECT_EQ(Got.Date, Case.Date);
  }
}

TEST_F(WebPanelLayoutTest, TheDockedExplorerIsRestoredAtMostOnce) {
  Settings().SetVisibleWebBookmarks(true);
  Settings().SetDockedBookmarks(true);
  TRecordingWebPanel& P = MakePanel();
  P.CheckVisibleWebBookmarks();
  // The second call comes before the queued step has run, and must not queue another: a single
  // call is expected after Pump.
  P.CheckVisibleWebBookmarks();
  EXPECT_TRUE(P.TakeCalls().isEmpty()) << "the step runs once the panel shows";
  Pump();
  EXPECT_EQ(P.TakeCalls(), QStringList{QStringLiteral("ShowDockedBookmarkExplorer")});
  EXPECT_TRUE(P.ButtonBar()->BookmarksBtnDown());
  P.HideDockedBookmarkExplorer();
  // Throws away what the hiding recorded, so the last check sees just what a further restore would
  // add.
  P.TakeCalls();
  P.CheckVisibleWebBookmarks();
  Pump();
  EXPECT_TRUE(P.TakeCalls().isEmpty());
}

TEST_F(WebPanelLayoutTest, CloseQueryHidesTheSpeedDialAndStoresTheDockedExplorer) {
  TRecordingWebPanel& P = MakePanel();
  P.ButtonBar()->SetDockedBookmarks(true);
  P.ShowDockedBookmarkExplorer();
  P.ShowSpeedDial();
  P.TakeCalls();
  // Set to false first, so the true read after CloseQuery can only have been stored by it.
  Settings().SetVisibleWebBookmarks(false);
  EXPECT_TRUE(P.CloseQuery(false));
  EXPECT_EQ(P.TakeCalls(), (QStringList{QStringLiteral("HideSpeedDial"), QStringLiteral("ShowWebBrowser")}));
  EXPECT_TRUE(Settings().VisibleWebBookmarks());
  P.HideDockedBookmarkExplorer();
  // The next CloseQuery stores whether the explorer is showing, so the test waits until it is
  // really gone.
  ASSERT_TRUE(win::RunUntil([&] { return !P.BookmarkExplorer()->Visible(); }, kPatience));
  EXPECT_TRUE(P.CloseQuery(false));
  EXPECT_FALSE(Settings().VisibleWebBookmarks());
}

TEST_F(WebPanelLayoutTest, DestroyObjectsStopsBothTimersAndFreesThePictures) {
  TRecordingWebPanel& P = MakePanel();
  // The timers run on threads of their own, and the test goes on only when both have reported
  // ready.
  ASSERT_TRUE(
      win::RunUntil([&] { return P.MouseExitTimer()->ThreadReady() && P.ListBoxTimer()->ThreadReady(); }, kPatience));
  EXPECT_FALSE(P.MouseTimerEnabled());
  P.SetListBoxTimerEnabled(true);
  EXPECT_TRUE(win::RunUntil([&] { return P.ListBoxTimerEnabled(); }, kPatience));
  EXPECT_NE(P.IndicatorBitmap(0), nullptr);
  P.DestroyObjects();
  EXPECT_EQ(P.MouseExitTimer(), nullptr);
  EXPECT_EQ(P.ListBoxTimer(), nullptr);
  EXPECT_EQ(P.IndicatorBitmap(0), nullptr);
  // Asked after the timer is gone, this must answer false rather than reach for the missing
  // object.
  EXPECT_FALSE(P.MouseTimerEnabled());
}

}  // namespace

/*
 * Drives a tab strip on a form and checks its scrolling, hit testing, mouse handling, redrawing
 * and scaling to the pixel. Unless a test changes the layout, tabs of 180 pixels start at x = 0
 * and the 28-pixel add item follows the last one, so the tab under a point is (x + scroll
 * position) / 180. Mouse tests move to a point before they press there, because the strip keeps
 * state from the last move. Hover tests place the cursor and call the timer tick themselves, so
 * they need not wait for a timer. Redraws are measured as the difference in Draws around a step.
 */
#include "ui/tabs/uTabRow.h"

#include <gtest/gtest.h>

#include "TabTestSupport.h"
#include "ui/tabs/uTabMessages.h"

namespace {

class TabRow : public TTabTest {
 protected:
  // A top strip across a 600-pixel form, with aTabs tabs of 180 and the
  // add-tab item of 28.
  TTestRow* MakeStrip(int aTabs, int aWidth = 600) {
    // Assigning a new form frees the one from an earlier call, so each pass of a loop over rows
    // starts with a fresh strip.
    Form = ShownForm(aWidth, 300);
    TTestRow* Strip = TComponent::CreateOwned<TTestRow>(*Form);
    Strip->SetParent(Form.get());
    Strip->SetHeight(28);
    Strip->Tabs = aTabs;
    // The tab count is set before this call and before Handle makes the window, so the strip has
    // its tabs from its first size calculation on.
    Strip->AfterCreation();
    Strip->Handle();
    return Strip;
  }

  // Owns the strip as a component, so a pointer from MakeStrip is good only until the next call or
  // the end of the test.
  std::unique_ptr<TCustomForm> Form;
};

// The tabs and the add item take 5 * 180 + 28 = 928 pixels, and 928 - 601 leaves 327 to scroll.
// Percentages are rounded shares of that: 100 / 327 is 30.6, reported as 31. Setting a percentage
// clamps, so 120 lands on 327.
TEST_F(TabRow, ScrollFiguresOfTheFiveTabStrip) {
  TTestRow* Strip = MakeStrip(5);
  ASSERT_EQ(Strip->Width(), 600);
  EXPECT_EQ(Strip->TotalVisibleTabSize(), 928);
  // The clip is measured one column wider than the strip shows.
  EXPECT_EQ(Strip->ClipRectWidth(), 601);
  EXPECT_EQ(Strip->AvailableScrollRight(), 327);
  EXPECT_TRUE(Strip->CanScroll());
  Strip->SetScrollPos(100);
  EXPECT_EQ(Strip->ScrollPosPct(), 31);
  Strip->SetScrollPosPct(50);
  EXPECT_EQ(Strip->ScrollPos(), 164);  // 163.5 rounded up
  Strip->SetScrollPosPct(120);
  EXPECT_EQ(Strip->ScrollPos(), 327);
  Strip->SetScrollPosPct(0);
  EXPECT_EQ(Strip->ScrollPos(), 0);
}

// The last tab is brought in with room for the add item beside it: 899 - 572 = 327. Tab 1 starts
// at 180, left of the view by then, so the strip scrolls back just far enough to show its start.
TEST_F(TabRow, ScrollToPageIndexBringsTheTabAndTheAddItemIntoView) {
  TTestRow* Strip = MakeStrip(5);
  int Reports = 0;
  Strip->OnScrollPosChanged = [&](TObject*) { ++Reports; };
  Strip->ScrollToPageIndex(4);
  EXPECT_EQ(Strip->ScrollPos(), 327);  // ends at 899, beyond 600 - 28
  Strip->ScrollToPageIndex(1);
  EXPECT_EQ(Strip->ScrollPos(), 180);  // starts at the clip's left edge
  EXPECT_EQ(Reports, 2);
  // Scrolled too far for the tabs there are: held back to the excess.
  Strip->SetScrollPos(400);
  // At 400 the last tab already lies inside the view, yet the position still drops to the 327
  // pixels of excess.
  Strip->ScrollToPageIndex(4);
  EXPECT_EQ(Strip->ScrollPos(), 327);
}

// Unlike SetScrollPosPct, this setter takes any value, here far above the limit of 327, and still
// reports it once. A caller that needs a valid position has to limit it first.
TEST_F(TabRow, SetScrollPosStoresAndReportsWithoutClamping) {
  TTestRow* Strip = MakeStrip(5);
  int Reports = 0;
  Strip->OnScrollPosChanged = [&](TObject*) { ++Reports; };
  Strip->SetScrollPos(5000);
  EXPECT_EQ(Strip->ScrollPos(), 5000);
  EXPECT_EQ(Reports, 1);
}

TEST_F(TabRow, HitTestLocations) {
  struct TRow {
    const char* Name;
    int Tabs;
    int ScrollPos;
    int X;
    int Location;
  };
  // Adding the scroll position gives the place in the row: 578 + 327 = 905 is 5 pixels past the
  // five tabs' 900, inside the add item, and 300 + 327 = 627 falls in the fourth tab, which starts
  // at 540. With three tabs the add item covers 540 to 567, so 570 is background. The strip is 600
  // wide, so x = 600 is the first column outside.
  const TRow Rows[] = {
      {"scrolled to the end, just after the last tab", 5, 327, 578, kLocationAddTab},
      {"three tabs, remainder 5 of the add item", 3, 0, 545, kLocationAddTab},
      {"three tabs, remainder 30 beyond the add item", 3, 0, 570, kLocationBackground},
      {"first tab", 5, 0, 10, kLocationFirstTab},
      {"fourth tab, scrolled", 5, 327, 300, kLocationFirstTab + 3},
      {"right of the strip", 3, 0, 600, kLocationOutside},
  };
  for (const TRow& Row : Rows) {
    SCOPED_TRACE(Row.Name);
    TTestRow* Strip = MakeStrip(Row.Tabs);
    Strip->SetScrollPos(Row.ScrollPos);
    EXPECT_EQ(Strip->HitTest(Row.X, 10), Row.Location);
  }
}

TEST_F(TabRow, CloseZoneAtTheTabsFarEnd) {
  TTestRow* Strip = MakeStrip(5);
  Strip->LoadCloseBitmap(12);
  EXPECT_EQ(Strip->TabCloseIconWidth(), 12);
  EXPECT_EQ(Strip->HitTest(159, 10), kLocationFirstTab);
  // OverCloseIcon answers for the last HitTest, so it has to be read before the next one.
  EXPECT_FALSE(Strip->OverCloseIcon());
  EXPECT_EQ(Strip->HitTest(160, 10), kLocationFirstTab);  // 180 - 12 - 8
  EXPECT_TRUE(Strip->OverCloseIcon());

  // A left press on the close icon starts nothing and raises nothing.
  int Downs = 0;
  Strip->OnItemMouseDown = [&](TObject*, TMouseButton, TShiftState, int, int) { ++Downs; };
  // 170 lies in the close zone that begins at 160, and 100 lies in the body of the same tab. Only
  // the second press records a drag index and raises the event.
  Strip->MouseMove({}, 170, 10);
  Strip->MouseDown(mbLeft, {}, 170, 10);
  EXPECT_EQ(Downs, 0);
  EXPECT_EQ(Strip->DragIdx(), -1);
  EXPECT_EQ(Strip->CustomDragStatus(), cdsIdle);
  Strip->MouseMove({}, 100, 10);
  Strip->MouseDown(mbLeft, {}, 100, 10);
  EXPECT_EQ(Downs, 1);
  EXPECT_EQ(Strip->DragIdx(), 0);
}

// Tabs are stacked 28 pixels high here, so y = 40 is in the second one (28 to 55) and y = 104 is
// in the add item, which starts at 3 * 28 = 84. The close zone is found by x instead: at the left
// edge for tpLeft, at the right edge for tpRight.
TEST_F(TabRow, CloseZoneOfVerticalStripsLiesAcrossThem) {
  for (TTabPosition Position : {tpLeft, tpRight}) {
    TTestRow* Strip = MakeStrip(3, 180);
    Strip->SetAlign(alLeft);
    Strip->SetTabPosition(Position);
    Strip->LoadCloseBitmap(12);
    ASSERT_EQ(Strip->Height(), 300);
    EXPECT_EQ(Strip->HitTest(10, 40), kLocationFirstTab + 1);
    EXPECT_EQ(Strip->OverCloseIcon(), Position == tpLeft) << Position;
    EXPECT_EQ(Strip->HitTest(170, 40), kLocationFirstTab + 1);
    EXPECT_EQ(Strip->OverCloseIcon(), Position == tpRight) << Position;
    EXPECT_EQ(Strip->HitTest(10, 3 * 28 + 20), kLocationAddTab);
  }
}

// The menu item takes the first 32 pixels and pushes the tabs right by as much, so x = 40 is 8
// pixels into the first tab.
TEST_F(TabRow, MenuItemAtTheStart) {
  TTestRow* Strip = MakeStrip(3);
  Strip->SetHasMenu(true);
  EXPECT_EQ(Strip->ClipRect().Left, 32);
  EXPECT_EQ(Strip->MenuClipRect().Right, 32);
  Strip->MouseMove({}, 10, 10);
  EXPECT_EQ(Strip->LastLocation(), kLocationMenu);
  Strip->MouseDown(mbLeft, {}, 10, 10);
  Strip->MouseUp(mbLeft, {}, 10, 10);
  EXPECT_EQ(Strip->MenuClicks, 1);
  // The tabs begin after it.
  EXPECT_EQ(Strip->HitTest(40, 10), kLocationFirstTab);
}

// Three tabs end at 540 and the add item at 568, so 580 is background, 545 the add item and 200
// the second tab. The counters run on from click to click, which is why Background is still 1 at
// the end.
TEST_F(TabRow, RightClicks) {
  TTestRow* Strip = MakeStrip(3);
  int Background = 0;
  int Items = 0;
  Strip->OnBkgRightClick = [&](TObject*, TMouseButton, TShiftState, int, int) { ++Background; };
  Strip->OnItemRightClick = [&](TObject*, TMouseButton, TShiftState, int, int) { ++Items; };
  const auto RightClick = [&](int X) {
    Strip->MouseMove({}, X, 10);
    Strip->MouseDown(mbRight, {}, X, 10);
    Strip->MouseUp(mbRight, {}, X, 10);
  };
  RightClick(580);  // the background
  EXPECT_EQ(Background, 1);
  RightClick(545);  // the add-tab item raises nothing
  EXPECT_EQ(Background, 1);
  EXPECT_EQ(Items, 0);
  RightClick(200);  // a tab: selected and reported
  EXPECT_EQ(Items, 1);
  EXPECT_EQ(Strip->LastSelectIdx(), 1);
  EXPECT_EQ(Background, 1);
}

TEST_F(TabRow, HoverTicksRedrawOnlyForChanges) {
  TTestRow* Strip = MakeStrip(3);
  Strip->LoadCloseBitmap(12);
  // Counts only the redraws made by the tick itself, since Before is read after the cursor has
  // moved.
  const auto Tick = [&](int X) {
    PointAt(*Strip, X, 10);
    const int Before = Strip->Draws;
    Strip->DoOnTimerTick();
    return Strip->Draws - Before;
  };
  EXPECT_EQ(Tick(10), 1);
  EXPECT_EQ(Strip->LastHoverIdx(), 0);
  // Across two tabs between ticks: one redraw, at the tick.
  PointAt(*Strip, 190, 10);
  // Tab 2 covers 360 to 539 and its close zone starts at 520. So 370 and 380 look the same to the
  // strip, while 530 keeps the tab but changes the icon state, which is enough for a redraw.
  EXPECT_EQ(Tick(370), 1);
  EXPECT_EQ(Strip->LastHoverIdx(), 2);
  EXPECT_EQ(Tick(370), 0);
  EXPECT_EQ(Tick(380), 0);  // within the tab
  EXPECT_EQ(Tick(530), 1);  // onto its close icon
  EXPECT_TRUE(Strip->OverCloseIcon());
  EXPECT_EQ(Tick(580), 1);  // the background
  EXPECT_EQ(Strip->LastHoverIdx(), -1);
  // Without a cursor position nothing happens.
  Screen->Cursor.reset();
  const int Before = Strip->Draws;
  Strip->DoOnTimerTick();
  EXPECT_EQ(Strip->Draws, Before);
}

TEST_F(TabRow, OutOfSyncRefreshDrawsWhenTheMessageArrives) {
  TTestRow* Strip = MakeStrip(3);
  Strip->SetOutOfSyncRefresh(true);
  // The strip was filled before it showed: its first paint draws it once more.
  win::ProcessMessages();
  PointAt(*Strip, 10, 10);
  const int Before = Strip->Draws;
  Strip->DoOnTimerTick();
  EXPECT_EQ(Strip->Draws, Before);
  win::ProcessMessages();
  EXPECT_EQ(Strip->Draws, Before + 1);
}

// The distance counts in either direction: from y = 10, a move to 14 is 4 pixels and stays below
// the threshold of 5, and 15 reaches it. The event comes once per press, so moving on to 25 raises
// nothing more.
TEST_F(TabRow, CustomDragStartsAtTheThreshold) {
  TTestRow* Strip = MakeStrip(3);
  Strip->SetCustomDragThreshold(5);
  int Drags = 0;
  Strip->OnCustomBeginDrag = [&](TObject*) { ++Drags; };
  Strip->MouseMove({}, 50, 10);
  Strip->MouseDown(mbLeft, ssLeft, 50, 10);
  EXPECT_EQ(Strip->CustomDragStatus(), cdsPreDrag);
  Strip->MouseMove(ssLeft, 50, 14);
  EXPECT_EQ(Drags, 0);
  Strip->MouseMove(ssLeft, 50, 15);
  EXPECT_EQ(Drags, 1);
  EXPECT_EQ(Strip->CustomDragStatus(), cdsDragging);
  Strip->MouseMove(ssLeft, 50, 25);
  EXPECT_EQ(Drags, 1);
  Strip->MouseUp(mbLeft, {}, 50, 25);
  EXPECT_EQ(Strip->CustomDragStatus(), cdsIdle);
}

TEST_F(TabRow, NoDrawingWhileDestroyingTabsOrHidden) {
  TTestRow* Strip = MakeStrip(3);
  int Before = Strip->Draws;
  Strip->RefreshTabs(true);
  EXPECT_EQ(Strip->Draws, Before + 1);
  Strip->SetDestroyingTabs(true);
  // Read again after the flag is set. The last check uses this same value, so clearing the flag
  // and hiding the form must not draw either.
  Before = Strip->Draws;
  Strip->RefreshTabs(true);
  Strip->RefreshTabs(false);
  EXPECT_EQ(Strip->Draws, Before);
  Strip->SetDestroyingTabs(false);
  Form->Hide();
  Strip->RefreshTabs(true);
  EXPECT_EQ(Strip->Draws, Before);
}

// A zero size along the strip leaves no tab to find: the width matters for a top strip and the
// height for a left one. The width is restored before the second check so that only the height is
// zero there.
TEST_F(TabRow, ZeroTabWidthHitsNothing) {
  TTestRow* Strip = MakeStrip(3);
  Strip->SetTabWidth(0);
  EXPECT_EQ(Strip->HitTest(10, 10), kLocationOutside);
  PointAt(*Strip, 10, 10);
  Strip->DoOnTimerTick();
  EXPECT_EQ(Strip->LastHoverIdx(), -1);
  Strip->SetTabPosition(tpLeft);
  Strip->SetTabWidth(180);
  Strip->SetTabHeight(0);
  EXPECT_EQ(Strip->HitTest(10, 10), kLocationOutside);
}

TEST_F(TabRow, SizesFollowThePixelsPerInch) {
  struct TRow {
    int Ppi;
    int TabWidth, TabHeight, MenuWidth, ScrollSpeed, BkgTabOffset;
  };
  // The menu width is scaled from the scaled padding: 60 at 144, not 48.
  for (const TRow& Row : {TRow{96, 180, 28, 32, 10, 2}, TRow{144, 270, 42, 60, 15, 3}}) {
    SCOPED_TRACE(Row.Ppi);
    // Must be set before MakeStrip, because the strip takes its sizes from the screen's scale when
    // it is created.
    Screen->PixelsPerInch = Row.Ppi;
    TTestRow* Strip = MakeStrip(0);
    EXPECT_EQ(Strip->TabWidth(), Row.TabWidth);
    EXPECT_EQ(Strip->TabHeight(), Row.TabHeight);
    EXPECT_EQ(Strip->AddTabWidth(), Row.TabHeight);
    EXPECT_EQ(Strip->ScrollSpeed(), Row.ScrollSpeed);
    EXPECT_EQ(Strip->BkgTabOffset(), Row.BkgTabOffset);
    Strip->SetHasMenu(true);
    EXPECT_EQ(Strip->ClipRect().Left, Row.MenuWidth);
    // The close strip exists from the start, empty until a descendant loads it.
    EXPECT_EQ(Strip->TabCloseIconWidth(), 0);
  }
  // A later change of scale starts the padding from its 96-dpi value.
  Screen->PixelsPerInch = 96;
  TTestRow* Strip = MakeStrip(0);
  // Scaling by 144 / 96 after creation has to give the same sizes as creating the strip at 144:
  // 180 becomes 270, 28 becomes 42, and the menu is 60 wide.
  Strip->ChangeScale(144, 96, true);
  EXPECT_EQ(Strip->TabWidth(), 270);
  EXPECT_EQ(Strip->AddTabHeight(), 42);
  Strip->SetHasMenu(true);
  EXPECT_EQ(Strip->ClipRect().Left, 60);
}

}  // namespace

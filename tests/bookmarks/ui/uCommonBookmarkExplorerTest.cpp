// The explorer panel offscreen over a real bookmarks.db: layout and hit testing,
// scrolling, showing and hiding, the automatic navigation and the speed levels.
#include <gtest/gtest.h>

#include "bookmarks/ui/ExplorerTestSupport.h"
#include "foundation/uStartUpFlags.h"

namespace {

// Drives the panel by calling its mouse, scroll and timer methods directly and reading its state
// back, so no real pointer or clock is needed. The database rows are written first, then
// MakeExplorer builds the panel; tests that need rows wait for the load, because the answers
// arrive later through the event loop. Explorer, Bar, Tab and the time in Now are shared fixture
// state: Bar.Docked switches between docked and floating behaviour, Now is advanced by hand and
// Tick delivers a timer tick. The speed and add-item tests need no rows and never show the panel.
class ExplorerPanel : public ExplorerFixture {};

// The middle of an area.
TPoint Middle(const TInclusiveRect& aRect) { return TPoint{(aRect.Left + aRect.Right) / 2, (aRect.Top + aRect.Bottom) / 2}; }

TEST_F(ExplorerPanel, HitTestGivesThePositionCodeOfEveryArea) {
  const int Folder = FolderWithRows(10);
  MakeExplorer();
  ShowAndWait();
  ShowFolder(Folder);
  ASSERT_EQ(Explorer->ChildCount(), 10);
  const TExplorerLayout L = Explorer->Layout();
  const int H = Explorer->ItemHeight();
  // Row codes start at 7, so the code is 7 plus the row index. The first row is tested at its
  // topmost pixel, and 2 * H + 1 pixels down lies in the row with index 2, giving 9.
  const struct {
    const char* Name;
    TPoint Point;
    int Code;
  } Cases[] = {
      {"outside the inner rectangle", {0, 0}, 0},
      {"path row", Middle(L.Path), 0},
      {"add row", Middle(L.Add), 1},
      {"manager row", Middle(L.Manager), 2},
      {"back arrow", Middle(L.Back), 5},
      {"scroll-up arrow", Middle(L.ScrollUp), 3},
      {"scroll-down arrow", Middle(L.ScrollDown), 4},
      {"gripper while floating", Middle(L.Gripper), 6},
      {"first row", {L.Items.Left + 5, L.Items.Top}, 7},
      {"third row", {L.Items.Left + 5, L.Items.Top + 2 * H + 1}, 9},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    EXPECT_EQ(Explorer->HitTest(Case.Point.X, Case.Point.Y), Case.Code);
  }
  // Scrolled by a row and a half, the top of the area is the second row.
  Explorer->SetScrollPosForTest(H + H / 2);
  // The scroll offset of one and a half rows counts with the point's own offset of 0: 1.5 rows
  // falls into index 1, and 7 + 1 = 8.
  EXPECT_EQ(Explorer->HitTest(L.Items.Left + 5, L.Items.Top), 8);
  // Docked, the gripper's place belongs to the scroll-down arrow.
  Bar.Docked = true;
  // The layout is asked for again because L was taken while the panel floated.
  EXPECT_EQ(Explorer->HitTest(Middle(Explorer->Layout().Gripper).X, Middle(Explorer->Layout().Gripper).Y), 4);
}

TEST_F(ExplorerPanel, ScrollingNeverPassesTheFirstOrTheLastRow) {
  const int Folder = FolderWithRows(30);
  MakeExplorer();
  ShowAndWait();
  ShowFolder(Folder);
  // The largest possible scroll position: the height of 30 rows less the part that is visible at
  // once.
  const int Room = 30 * Explorer->ItemHeight() - Explorer->ItemsHeight();
  // Without room to scroll, the downward steps below would have nothing to move and the test would
  // prove nothing.
  ASSERT_GT(Room, 0);
  EXPECT_FALSE(Explorer->ScrollItemsUp(4)) << "already at the top";
  EXPECT_TRUE(Explorer->ScrollItemsDown(2));
  // Two steps make 20, so one step is 10 pixels.
  EXPECT_EQ(Explorer->ScrollPos(), 20);
  // Runs until a call reports that nothing moved. The last step that does move is cut short where
  // fewer than 40 pixels are left, so the position ends at Room exactly and not at a multiple of
  // the step.
  while (Explorer->ScrollItemsDown(4)) {
  }
  EXPECT_EQ(Explorer->ScrollPos(), Room);
  // A thousand steps would be 10000 pixels. The move is cut off at 0 but still returns true,
  // because the position changed.
  EXPECT_TRUE(Explorer->ScrollItemsUp(1000));
  EXPECT_EQ(Explorer->ScrollPos(), 0);
  // The wheel scrolls four steps.
  Explorer->DoMouseWheel({}, -120, TPoint{});
  // One wheel notch of -120 scrolls down by 4 steps of 10 pixels.
  EXPECT_EQ(Explorer->ScrollPos(), 40);
  // While a load is out nothing scrolls.
  Explorer->NavigateToFolderForTest(Folder);
  EXPECT_FALSE(Explorer->ScrollItemsDown(1));
  EXPECT_FALSE(Explorer->ScrollItemsUp(1));
  ASSERT_TRUE(WaitLoaded());
}

TEST_F(ExplorerPanel, TheFirstShowIsTheRootAndTheNextShowsTheLastFolderReloaded) {
  const int Folder = FolderWithRows(2);
  MakeExplorer();
  ShowAndWait();
  EXPECT_EQ(Explorer->ParentBookmarkID(), RootID());
  EXPECT_EQ(Explorer->SelectedBookmarkPath(), QStringLiteral("\\"));
  ShowFolder(Folder);
  EXPECT_EQ(Explorer->ChildCount(), 2);
  Explorer->HideImmediately();
  EXPECT_FALSE(Explorer->Visible());
  // Written while the panel is hidden, so the third row can only show up if the next show reads
  // the folder again instead of keeping the two rows it had.
  AddBookmark(Folder, QStringLiteral("Added meanwhile"), QStringLiteral("https://late.test/"));
  ShowAndWait();
  EXPECT_EQ(Explorer->ParentBookmarkID(), Folder);
  EXPECT_EQ(Explorer->SelectedBookmarkPath(), QStringLiteral("\\Rows\\"));
  Explorer->DrawExplorer(false);
  EXPECT_EQ(Explorer->ChildCount(), 3);
}

TEST_F(ExplorerPanel, AClickBelowTheLastRowHidesAFloatingPanelAndFiresNothing) {
  const int Folder = FolderWithRows(2);
  MakeExplorer();
  int Fired = 0;
  Explorer->OnItemClick = [&](TObject*, TShiftState) { ++Fired; };
  ShowAndWait();
  ShowFolder(Folder);
  const TExplorerLayout L = Explorer->Layout();
  // The folder has two rows, so five row heights down is well past the last one.
  const int Y = L.Items.Top + 5 * Explorer->ItemHeight();
  Explorer->MouseDown(mbLeft, {}, L.Items.Left + 5, Y);
  EXPECT_FALSE(Explorer->Visible());
  EXPECT_EQ(Fired, 0);
  // A bookmark row fires the event.
  ShowAndWait();
  // This relies on the second show returning to the same folder; in the root the first row would
  // be a different one and the address below would not match.
  Explorer->MouseMove({}, L.Items.Left + 5, L.Items.Top + 2);
  Explorer->MouseDown(mbLeft, {}, L.Items.Left + 5, L.Items.Top + 2);
  EXPECT_EQ(Fired, 1);
  EXPECT_EQ(Explorer->SelectedBookmarkURI(), QStringLiteral("https://rows.test/0"));
  EXPECT_GT(Explorer->LastClickedItemID(), 0);
}

TEST_F(ExplorerPanel, ADeferredHideWaitsForTheExitTickAndAMoveCancelsIt) {
  MakeExplorer();
  ShowAndWait();
  // A move over the panel before the tick keeps it.
  Explorer->Hide(false);
  EXPECT_TRUE(Explorer->MouseExitTimerEnabled());
  // The tick still arrives after this move. It must find the hide cancelled, leaving the panel
  // visible and the timer off.
  Explorer->MouseMove({}, 50, 50);
  Tick(Explorer->MouseExitTimerID());
  EXPECT_TRUE(Explorer->Visible());
  EXPECT_FALSE(Explorer->MouseExitTimerEnabled());
  // Without one it goes at the first tick.
  Explorer->Hide(false);
  EXPECT_TRUE(Explorer->Visible());
  Tick(Explorer->MouseExitTimerID());
  EXPECT_FALSE(Explorer->Visible());
  // Docked, it goes at once.
  Bar.Docked = true;
  // Docking is set before the panel is shown. No tick is delivered after the Hide that follows, so
  // the panel can only be gone because the docked hide skips the timer.
  Explorer->ShowDockedPanel();
  ASSERT_TRUE(WaitLoaded());
  EXPECT_TRUE(Explorer->Visible());
  Explorer->Hide(false);
  EXPECT_FALSE(Explorer->Visible());
}

TEST_F(ExplorerPanel, RestingOnAFolderRowOpensItAfterTheInterval) {
  const int Outer = AddFolder(RootID(), QStringLiteral("Outer"));
  // Inner is stored before Page, and the test counts on that order: the folder is the first row,
  // the bookmark the second.
  const int Inner = AddFolder(Outer, QStringLiteral("Inner"));
  AddBookmark(Outer, QStringLiteral("Page"), QStringLiteral("https://page.test/"));
  MakeExplorer();
  ShowAndWait();
  ShowFolder(Outer);
  ASSERT_EQ(Explorer->ChildCount(), 2);
  const std::uint32_t Interval = Explorer->AutoNavIntervalMS();
  const TExplorerLayout L = Explorer->Layout();
  const int X = L.Items.Left + 20;
  const int Y = L.Items.Top + 3;

  Explorer->MouseMove({}, X, Y);
  ASSERT_NE(Explorer->PrevMouseCoordsTick(), 0u);
  // Within 5 pixels the record keeps its time.
  Now += Interval;
  // Both distances are exactly 5, which still counts as resting, so the tick recorded one interval
  // ago must stay.
  Explorer->MouseMove({}, X + 5, Y + 5);
  EXPECT_EQ(Explorer->PrevMouseCoordsTick(), Now - Interval);
  // Not yet longer than the interval.
  Tick(Explorer->MouseActionTimerID());
  // The elapsed time equals the interval here, and the folder opens only when it is exceeded.
  EXPECT_EQ(Explorer->ParentBookmarkID(), Outer);
  // A move of 6 pixels starts the delay anew.
  Explorer->MouseMove({}, X + 6, Y);
  EXPECT_EQ(Explorer->PrevMouseCoordsTick(), Now);
  Now += 1;
  Tick(Explorer->MouseActionTimerID());
  EXPECT_EQ(Explorer->ParentBookmarkID(), Outer);
  // Together with the single unit added before, the rest now lasts Interval + 1, the smallest
  // value that opens the folder.
  Now += Interval;
  Tick(Explorer->MouseActionTimerID());
  ASSERT_TRUE(WaitLoaded());
  EXPECT_EQ(Explorer->ParentBookmarkID(), Inner);

  // Resting on a bookmark row never opens it.
  ShowFolder(Outer);
  Explorer->MouseMove({}, X, L.Items.Top + Explorer->ItemHeight() + 3);
  Now += 10 * Interval;
  Tick(Explorer->MouseActionTimerID());
  EXPECT_EQ(Explorer->ParentBookmarkID(), Outer);
  EXPECT_TRUE(Explorer->Visible());
}

TEST_F(ExplorerPanel, SpeedLevelsSetTheirTimesAndOtherLevelsSwitchOff) {
  MakeExplorer(false);
  // The values hang together: the duration falls by 100 per level, the interval is two and a half
  // times the duration, and the steps are the duration divided by the 50 of the animation
  // interval. Level 2 gives 400, 1000 and 400 / 50 = 8.
  const struct {
    int Level;
    int Duration;
    std::uint32_t Interval;
    int Steps;
  } Levels[] = {{1, 500, 1250, 10}, {2, 400, 1000, 8}, {3, 300, 750, 6}, {4, 200, 500, 4}, {5, 100, 250, 2}};
  for (const auto& Level : Levels) {
    SCOPED_TRACE(Level.Level);
    Explorer->SetAnimationSpeed(Level.Level);
    Explorer->SetAutoNavSpeed(Level.Level);
    EXPECT_TRUE(Explorer->AnimateItems());
    EXPECT_TRUE(Explorer->AutoNavItems());
    EXPECT_EQ(Explorer->AnimationDurationMS(), Level.Duration);
    EXPECT_EQ(Explorer->AutoNavIntervalMS(), Level.Interval);
    EXPECT_EQ(Explorer->AnimationInterval(), 50);
    EXPECT_EQ(Explorer->AnimationSteps(), Level.Steps);
  }
  // 0 and 6 lie just outside the valid levels on either side. Level 3 is set first so that both
  // switches are on and the times are known; an invalid level then clears the switches but leaves
  // 300 and 750 in place.
  for (int Off : {0, 6}) {
    SCOPED_TRACE(Off);
    Explorer->SetAnimationSpeed(3);
    Explorer->SetAutoNavSpeed(3);
    Explorer->SetAnimationSpeed(Off);
    Explorer->SetAutoNavSpeed(Off);
    EXPECT_FALSE(Explorer->AnimateItems());
    EXPECT_FALSE(Explorer->AutoNavItems());
    EXPECT_EQ(Explorer->AnimationDurationMS(), 300);
    EXPECT_EQ(Explorer->AutoNavIntervalMS(), 750u);
    EXPECT_EQ(Explorer->GetAnimationStatus(), besIdle);
  }
}

TEST_F(ExplorerPanel, WhileWaitingNothingMovesAndDuringASlideMouseInputIsDropped) {
  const int Folder = FolderWithRows(30);
  MakeExplorer();
  ShowAndWait();
  ShowFolder(Folder);
  // The load is started without waiting for it, so the panel stays in its waiting state for the
  // input that follows.
  Explorer->NavigateToFolderForTest(Folder);
  ASSERT_TRUE(Explorer->Waiting());
  const TExplorerLayout L = Explorer->Layout();
  int Clicks = 0;
  Explorer->OnItemClick = [&](TObject*, TShiftState) { ++Clicks; };
  Explorer->DoMouseWheel({}, -120, TPoint{});
  Explorer->MouseDown(mbLeft, {}, Middle(L.ScrollDown).X, Middle(L.ScrollDown).Y);
  Explorer->MouseDown(mbLeft, {}, L.Items.Left + 5, L.Items.Top + 2);
  EXPECT_EQ(Explorer->ScrollPos(), 0);
  EXPECT_EQ(Clicks, 0);
  EXPECT_TRUE(Explorer->Visible());
  ASSERT_TRUE(WaitLoaded());

  // A slide runs: input is dropped, the position is not even updated.
  Explorer->SetAnimationSpeed(1);
  Explorer->StartSlide(besGoingForwards);
  const int Before = Explorer->LastPosition();
  // A handled move would set the position to the code of the add row, so the unchanged value shows
  // that the move was dropped before any hit testing took effect.
  Explorer->MouseMove({}, Middle(L.Add).X, Middle(L.Add).Y);
  Explorer->MouseDown(mbLeft, {}, L.Items.Left + 5, L.Items.Top + 2);
  EXPECT_EQ(Explorer->LastPosition(), Before);
  EXPECT_EQ(Clicks, 0);
  EXPECT_TRUE(Explorer->Visible());
}

TEST_F(ExplorerPanel, CanAddItemStaysOffInAReadOnlyPortableCopy) {
  MakeExplorer(false);
  SetStartUpFlags(true, false);
  Explorer->SetCanAddItem(true);
  EXPECT_FALSE(Explorer->CanAddItem());
  SetStartUpFlags(true, true);
  Explorer->SetCanAddItem(true);
  EXPECT_TRUE(Explorer->CanAddItem());
  // The flags are set through a free function and outlive this test, so they are put back for the
  // tests that follow. The checks above are EXPECTs, which let a failing test still reach this
  // line.
  SetStartUpFlags(false, true);
}

TEST_F(ExplorerPanel, CustomScrollTakesWheelTurnsOverThePanelOnly) {
  const int Folder = FolderWithRows(30);
  MakeExplorer();
  ShowAndWait();
  ShowFolder(Folder);
  // Five pixels beyond the right edge the turn is refused. The final position of 40 is one notch,
  // which shows that this call scrolled nothing.
  EXPECT_FALSE(Explorer->CustomScroll(TPoint{Explorer->Left() + Explorer->Width() + 5, 20}, -120));
  EXPECT_TRUE(Explorer->CustomScroll(TPoint{Explorer->Left() + 5, Explorer->Top() + 5}, -120));
  // The position is read only after the event loop has run, since the scroll may arrive there.
  Pump(20);
  EXPECT_EQ(Explorer->ScrollPos(), 40);
}

}  // namespace

namespace {

TEST_F(ExplorerPanel, ClosingThePanelInTheMiddleOfLoadsLeavesNothingBehind) {
  const int Folder = FolderWithRows(20);
  for (int i = 0; i < 20; ++i) {
    SCOPED_TRACE(i);
    MakeExplorer(i % 2 == 0);
    Explorer->ShowPanel(10, 10);
    // Three loads are asked for without waiting in between: the folder, the root, then the folder
    // again. The panel is therefore destroyed with answers outstanding.
    for (int Load = 0; Load < 3; ++Load) Explorer->NavigateToFolderForTest(Load % 2 == 0 ? Folder : RootID());
    Explorer->CheckBookmarkedURI(QStringLiteral("https://rows.test/1"));
    // Every third round lets the event loop run briefly, so that the destruction also meets loads
    // that have partly been answered.
    if (i % 3 == 0) Pump(1);
    Explorer->BeforeDestruction();
    ASSERT_TRUE(Tab->FreeComponent(Explorer));
    // FreeComponent has destroyed the panel, so the fixture's pointer must not be used again.
    Explorer = nullptr;
    // Answers still queued for the gone panel reach nobody.
    Pump(5);
  }
  // A fresh panel must still load the root after twenty interrupted ones.
  MakeExplorer();
  ShowAndWait();
  EXPECT_EQ(Explorer->ParentBookmarkID(), RootID());
}

}  // namespace

/*
 * Checks how the tab header keeps tabs, indexes, selection and pages in step while tabs are
 * closed, reordered, hidden, clicked and scrolled. Most tests build a header and a body on a shown
 * form, act on the header, and then look at both sides, since a page carries its own copy of its
 * index and state. Indexes are places in the strip and shift when tabs come or go, while a page ID
 * stays with its page. Some selections arrive through messages, so those tests run the queue
 * first.
 */
#include "ui/tabs/uTabHeader.h"

#include <gtest/gtest.h>

#include "TabTestSupport.h"

namespace {

class TabHeader : public TTabTest {
 protected:
  // A shown form with a header 900 pixels wide over a body of aPages pages.
  void Make(int aPages) {
    // Each call starts over with a new form, pair and list of IDs, so a table test can call it
    // once per row without tabs left from the row before.
    Form = ShownForm(900, 300);
    Pair = std::make_unique<TPair>(*Form, 900);
    IDs.clear();
    for (int I = 0; I < aPages; ++I) IDs.push_back(Pair->Add());
  }
  TTestHeader& Header() const { return *Pair->Header; }

  std::unique_ptr<TCustomForm> Form;
  // Declared after Form, so at the end of a test the pair is destroyed before the form it was
  // built on.
  std::unique_ptr<TPair> Pair;
  std::vector<int> IDs;
};

TEST_F(TabHeader, ClosingMovesTheSelectionByTheRule) {
  struct TRow {
    const char* Name;
    int Tabs;
    int Selected;
    int Closed;
    // The place after the close. It differs from NewSelectedTab when tabs have shifted: with tab 2
    // selected and tab 1 closed, the same tab is still selected but now stands at 1.
    int NewSelection;
    int NewSelectedTab;  // index into the original tabs, -1 for none
  };
  const TRow Rows[] = {
      {"a tab before the selection", 5, 2, 1, 1, 2},
      {"a tab after the selection", 5, 2, 3, 2, 2},
      {"the selected tab in the middle: the next moves in", 5, 2, 2, 2, 3},
      {"the selected last tab: the one before it", 5, 4, 4, 3, 3},
      {"the selected first tab", 5, 0, 0, 0, 1},
      {"the only tab", 1, 0, 0, -1, -1},
  };
  for (const TRow& Row : Rows) {
    SCOPED_TRACE(Row.Name);
    Make(Row.Tabs);
    Header().SelectTabIdx(Row.Selected);
    Header().ClosePageIndex(Row.Closed, true);
    EXPECT_EQ(Header().TabCount(), Row.Tabs - 1);
    // Index and page ID are both checked, because closing the selected middle tab keeps index 2
    // while the page behind it changes from the third to the fourth.
    EXPECT_EQ(Header().LastSelectIdx(), Row.NewSelection);
    EXPECT_EQ(Header().SelectedPageID(), Row.NewSelectedTab < 0 ? -1 : IDs[Row.NewSelectedTab]);
    // The strip holds the indexes 0 to n - 1 again.
    for (int I = 0; I < Row.Tabs - 1; ++I) EXPECT_GE(Header().GetPageIndexPageID(I), 0) << I;
    // Only the last tab's close tells the owner, before the tab goes.
    EXPECT_EQ(Header().LastTabClosedCalls, Row.Tabs == 1 ? 1 : 0);
    if (Row.Tabs == 1) {
      EXPECT_EQ(Header().VisibleAtLastTabClosed, 1);
    }
  }
}

TEST_F(TabHeader, ReorderMovesOneTabAndShiftsTheOnesBetween) {
  struct TRow {
    int NewIndex;
    int OldIndex;
    std::vector<int> Indexes;  // of the tabs that stood at 0, 1, 2, 3
  };
  // In the first row tab 1 moves to 3, so the tabs at 2 and 3 each step down by one. The second
  // row is the reverse: tab 3 moves to 1 and the tabs at 1 and 2 step up. The third moves a tab
  // onto its own place and must change nothing.
  for (const TRow& Row : {TRow{3, 1, {0, 3, 1, 2}}, TRow{1, 3, {0, 2, 3, 1}}, TRow{2, 2, {0, 1, 2, 3}}}) {
    SCOPED_TRACE(Row.NewIndex);
    Make(4);
    Header().ReorderPageIndex(Row.NewIndex, Row.OldIndex);
    for (int I = 0; I < 4; ++I) {
      int PageIndex = -1;
      int ListIndex = -1;
      ASSERT_TRUE(Header().SearchPageIDInfo(IDs[I], PageIndex, ListIndex));
      EXPECT_EQ(PageIndex, Row.Indexes[I]) << I;
      EXPECT_EQ(Pair->Page(IDs[I])->PageIndex(), Row.Indexes[I]) << I;  // the pages follow
    }
  }
}

TEST_F(TabHeader, PressAndReleaseMustMeetOnOneCloseIcon) {
  Make(3);
  Header().LoadCloseBitmap(12);
  // The mouse is moved before the press and again before the release, as in real use, so the
  // header knows what lies under it at both moments. Different positions make a drag from one item
  // to another.
  const auto Click = [&](int aDownX, int aUpX) {
    Header().MouseMove({}, aDownX, 10);
    Header().MouseDown(mbLeft, ssLeft, aDownX, 10);
    Header().MouseMove(ssLeft, aUpX, 10);
    Header().MouseUp(mbLeft, {}, aUpX, 10);
  };
  Click(170, 350);  // the close icons of the first and second tab
  EXPECT_EQ(Header().TabCount(), 3);
  // Press and release now meet on the second tab's icon, so that tab closes. Looking up its ID
  // gives -1 afterwards.
  Click(350, 350);
  EXPECT_EQ(Header().TabCount(), 2);
  EXPECT_EQ(Header().GetPageIDIndex(IDs[1]), -1);
  // A click on a tab selects it and shows its page.
  Click(400, 400);
  EXPECT_EQ(Header().SelectedPageID(), IDs[2]);
  EXPECT_EQ(Pair->Body->ShownPageID(), IDs[2]);
}

TEST_F(TabHeader, TheAddItemAdds) {
  // Overrides the add hook with a counter. It has no body and creates no page, so the test sees
  // only whether the click reaches the hook.
  class TAdding : public TTestHeader {
   public:
    using TTestHeader::TTestHeader;
    int Adds = 0;

   protected:
    int AddClick() override { return ++Adds; }
  };
  Form = ShownForm(900, 300);
  auto* Adding = TComponent::CreateOwned<TAdding>(*Form);
  Adding->SetParent(Form.get());
  Adding->SetHeight(28);
  Adding->AfterCreation();
  Adding->MouseMove({}, 10, 10);  // no tabs: the add item comes first
  EXPECT_EQ(Adding->LastLocation(), kLocationAddTab);
  Adding->MouseDown(mbLeft, ssLeft, 10, 10);
  Adding->MouseUp(mbLeft, {}, 10, 10);
  // A press and a release together make one add, not one each.
  EXPECT_EQ(Adding->Adds, 1);
}

TEST_F(TabHeader, CaptionColourStandsOutFromTheTab) {
  struct TRow {
    TColor Background;
    TColor MenuText;
    TColor Expected;
  };
  const TRow Rows[] = {
      {gfx::RGB(255, 214, 153), clBlack, clBlack},                  // differs by more than 85: the menu text
      {gfx::RGB(40, 40, 40), gfx::RGB(250, 250, 250), gfx::RGB(250, 250, 250)},
      {gfx::RGB(255, 214, 153), gfx::RGB(200, 200, 200), clBlack},  // too close: black on light
      {gfx::RGB(40, 40, 40), gfx::RGB(60, 60, 60), clWhite},        // too close: white on dark
  };
  // The grey rows show the limit of 85 best: 40 against 250 is 210 apart, so the menu text stays,
  // while 40 against 60 is only 20 apart and gives way to white.
  for (const TRow& Row : Rows) EXPECT_EQ(TTabHeader::ContrastTextColor(Row.Background, Row.MenuText), Row.Expected);
  Make(2);
  Header().SetTabColor(0, gfx::RGB(255, 214, 153));
  Header().SetTabColor(1, gfx::RGB(20, 20, 60));
  EXPECT_EQ(Header().GetTabTextColor(-1, 0), clMenuText);
  EXPECT_EQ(Header().GetTabTextColor(-1, 1), clWhite);
  EXPECT_EQ(Header().GetTabColor(1), gfx::RGB(20, 20, 60));
  // clNone takes the tab's own colour away, and the strip's normal background shows through again.
  Header().SetTabColor(1, clNone);
  EXPECT_EQ(Header().GetTabColor(1), ColorToRGB(Header().NormalBkg()));
}

TEST_F(TabHeader, AHiddenTabKeepsItsInfoButNotItsPlace) {
  Make(2);
  int Hidden = -1;
  int HiddenIndex = -1;
  ASSERT_TRUE(Header().AddPageType(0, false, Hidden, HiddenIndex, QString(), 0, true));
  EXPECT_EQ(HiddenIndex, kHiddenPageIndex);
  EXPECT_EQ(Header().TabCount(), 3);
  EXPECT_EQ(Header().VisibleTabCount(), 2);
  EXPECT_FALSE(Header().GetTabVisible(Hidden));
  Header().ClosePageID(Hidden, true, false);  // not through the strip
  // The close had no effect, because a hidden tab has no place in the strip to be closed at.
  // RemovePageID works on the info itself and does reach it.
  EXPECT_EQ(Header().TabCount(), 3);
  // Removing it leaves the visible tabs where they are.
  ASSERT_TRUE(Header().RemovePageID(Hidden));
  EXPECT_EQ(Pair->Order(), IDs);
  EXPECT_EQ(Pair->Page(IDs[1])->PageIndex(), 1);

  // Shown again, a tab goes to the end of the strip.
  ASSERT_TRUE(Header().AddPageType(0, false, Hidden, HiddenIndex, QString(), 0, true));
  Header().SetTabVisible(Hidden, true);
  EXPECT_EQ(Header().GetPageIndexPageID(2), Hidden);
  EXPECT_FALSE(Pair->Page(Hidden)->Hidden());
  EXPECT_EQ(Pair->Page(Hidden)->PageIndex(), 2);
}

TEST_F(TabHeader, ShowingTheSelectedPageAgainChangesNothingButRefreshAllShowsIt) {
  Make(2);
  Header().ShowPageID(IDs[0]);
  EXPECT_EQ(Pair->Page(IDs[0])->Shows, 1);
  Header().ShowPageID(IDs[0]);
  // The page is already the selected one, so the second call must not show it again. RefreshAll
  // does so regardless and raises the count to 2.
  EXPECT_EQ(Pair->Page(IDs[0])->Shows, 1);
  Header().RefreshAll();
  EXPECT_EQ(Pair->Page(IDs[0])->Shows, 2);
  // Selecting the other page hides the first.
  Header().ShowPageID(IDs[1]);
  EXPECT_EQ(Header().PrevSelectIdx(), 0);
  EXPECT_FALSE(Pair->Page(IDs[0])->Visible());
  EXPECT_TRUE(Pair->Page(IDs[1])->Visible());
}

TEST_F(TabHeader, ANewPageThatAsksForTheSwitchScrollsItselfAndTheAddItemIntoView) {
  Make(0);
  for (int I = 0; I < 30; ++I) IDs.push_back(Pair->Add(0, true));
  // Each page asks to be switched to once it shows.
  ASSERT_TRUE(win::RunUntil([&] { return Header().SelectedPageID() == IDs.back(); }, 5000));
  ASSERT_GT(Header().TotalVisibleTabSize(), Header().Width());
  EXPECT_GT(Header().ScrollPos(), 0);
  // This is the furthest scroll position that makes sense: total size less the visible width puts
  // the end of the last item exactly on the right edge.
  EXPECT_EQ(Header().ScrollPos(), Header().TotalVisibleTabSize() - Header().ClipRectWidth())
      << "the newest tab and the add item end at the strip's edge";
}

TEST_F(TabHeader, AStripFilledBeforeItShowsPaintsItsTabsOnItsFirstPaint) {
  // As a dialog builds its pages before it opens.
  auto Hidden = TComponent::Create<TCustomForm>();
  Hidden->SetBounds(40, 40, 900, 300);
  TPair Built(*Hidden, 900);
  for (int I = 0; I < 4; ++I) Built.Add();
  // Lets whatever adding the tabs has posted run while the form is still hidden, so nothing is
  // left over that could redraw the strip later by chance.
  win::ProcessMessages();
  Hidden->Show();
  // The condition is never true, so the loop runs for its full time and the form gets to paint.
  RunQtUntil([] { return false; }, 50);
  const QImage FirstPaint = Built.Header->Widget()->grab().toImage();
  // A forced redraw gives the picture the strip should have. If the first paint had used an
  // outdated buffer, the two grabs would differ.
  Built.Header->RefreshTabs(true);
  EXPECT_EQ(FirstPaint, Built.Header->Widget()->grab().toImage());
}

TEST_F(TabHeader, NextAndPreviousTabWrapAround) {
  Make(3);
  Header().SelectTabIdx(2);
  Header().SelectNextTab();
  EXPECT_EQ(Header().LastSelectIdx(), 0);
  Header().SelectPrevTab();
  EXPECT_EQ(Header().LastSelectIdx(), 2);
  Header().SelectPrevTab();
  EXPECT_EQ(Header().LastSelectIdx(), 1);
  // The earlier selection is recorded on each step, so after going from 2 to 1 it is 2.
  EXPECT_EQ(Header().PrevSelectIdx(), 2);
}

TEST_F(TabHeader, TabInfoChangesAreReported) {
  Make(0);
  int Reports = 0;
  Header().OnTabInfoListChanged = [&](TObject*) { ++Reports; };
  const int First = Pair->Add();
  Pair->Add();
  EXPECT_EQ(Reports, 2);
  // The index 7 is stored as given although the strip has only two tabs, and moving a known tab
  // raises no report.
  ASSERT_TRUE(Header().AddTabInfo(First, 7, true));  // known: only moved
  EXPECT_EQ(Reports, 2);
  EXPECT_EQ(Header().TabInfo(0)->PageIndex(), 7);
  Header().SetTabHighlighted(First, true);
  EXPECT_TRUE(Pair->Page(First)->Highlighted());
  Header().ForcedPanelsDestruction();
  ASSERT_TRUE(Header().RemovePageID(First));
  // The count grows by one over the highlighting and the removal together.
  EXPECT_EQ(Reports, 3);
}

}  // namespace

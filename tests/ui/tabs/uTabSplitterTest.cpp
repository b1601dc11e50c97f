#include "ui/tabs/uTabSplitter.h"

#include <gtest/gtest.h>

#include "TabTestSupport.h"

namespace {

class TTestSplitter : public TTabSplitter {
 public:
  using TTabSplitter::TTabSplitter;
  using TTabSplitter::MouseDown;
  using TTabSplitter::MouseMove;
  using TTabSplitter::MouseUp;
};

class TabSplitter : public TTabTest {
 protected:
  // A splitter under a strip that shows aShown of its aTotal pixels of tabs,
  // 600 pixels across (or down, for a left strip), its scroll bar shown.
  TTestSplitter* MakeSplitter(TTabPosition aPosition, int aShown, int aTotal) {
    Form = TComponent::Create<TCustomForm>();
    Form->SetBounds(0, 0, 600, 600);
    TTestSplitter* Splitter = TComponent::CreateOwned<TTestSplitter>(*Form);
    Splitter->SetParent(Form.get());
    Splitter->SetTabPosition(aPosition);
    if (aPosition == tpTop)
      Splitter->SetHeight(6);
    else
      Splitter->SetWidth(6);
    Splitter->SetAvlblTabSize(aShown);
    Splitter->SetTotalTabSize(aTotal);
    Splitter->SetShowScrollBar(true);
    Changes = 0;
    Splitter->OnChange = [this](TObject*) { ++Changes; };
    return Splitter;
  }

  std::unique_ptr<TCustomForm> Form;
  int Changes = 0;
};

TEST_F(TabSplitter, ThumbShowsTheHiddenLength) {
  TTestSplitter* Splitter = MakeSplitter(tpTop, 600, 928);
  TTabScrollBar* Bar = Splitter->ScrollBar();
  ASSERT_EQ(Splitter->Width(), 600);
  EXPECT_EQ(Bar->MinThumbSize(), 51);
  // Overflow 328 is below 600 - 51: the thumb travels exactly 328 pixels.
  EXPECT_FLOAT_EQ(Bar->ThumbLength(), 272);
  EXPECT_EQ(Bar->ThumbRect(), (TRect{0, 0, 271, 5}));
  Splitter->SetScrollPosPct(50);
  EXPECT_EQ(Changes, 1);
  EXPECT_EQ(Bar->ThumbRect(), (TRect{164, 0, 435, 5}));
  EXPECT_EQ(Splitter->ScrollPosPct(), 50);
  // An overflow as long as the bar less the minimum gives the minimum.
  Splitter->SetTotalTabSize(600 + 549);
  EXPECT_FLOAT_EQ(Bar->ThumbLength(), 51);
}

TEST_F(TabSplitter, APressOnTheThumbsLastPixelPagesOnRelease) {
  TTestSplitter* Splitter = MakeSplitter(tpTop, 600, 928);
  TTabScrollBar* Bar = Splitter->ScrollBar();
  Splitter->MouseDown(mbLeft, ssLeft, 271, 2);
  EXPECT_EQ(Bar->Status(), sbsIncClicking);
  EXPECT_EQ(Splitter->ScrollPosPct(), 0);
  Splitter->MouseUp(mbLeft, {}, 271, 2);
  EXPECT_EQ(Splitter->ScrollPosPct(), 20);
  EXPECT_EQ(Bar->Status(), sbsIdle);
  // Before the thumb: back a page.
  Splitter->MouseDown(mbLeft, ssLeft, 10, 2);
  Splitter->MouseUp(mbLeft, {}, 10, 2);
  EXPECT_EQ(Splitter->ScrollPosPct(), 0);
  // The pixel before the last starts a drag.
  Splitter->MouseDown(mbLeft, ssLeft, 270, 2);
  EXPECT_EQ(Bar->Status(), sbsDragging);
}

TEST_F(TabSplitter, ADragFollowsThePointerAndStopsAtTheEnd) {
  TTestSplitter* Splitter = MakeSplitter(tpTop, 600, 928);
  Splitter->MouseDown(mbLeft, ssLeft, 100, 2);
  Splitter->MouseMove(ssLeft, 264, 2);
  EXPECT_EQ(Splitter->ScrollPosPct(), 50);  // 164 of 328
  Splitter->MouseMove(ssLeft, 2000, 2);
  EXPECT_EQ(Splitter->ScrollPosPct(), 100);
  EXPECT_EQ(Splitter->ScrollBar()->ThumbRect().Right, 599);
  // Moving without the button ends the drag.
  Splitter->MouseMove({}, 50, 2);
  EXPECT_EQ(Splitter->ScrollBar()->Status(), sbsIdle);
  EXPECT_EQ(Splitter->ScrollPosPct(), 100);
}

TEST_F(TabSplitter, WithoutTheScrollBarItIsAGripSplitter) {
  TTestSplitter* Splitter = MakeSplitter(tpTop, 600, 928);
  Splitter->SetShowScrollBar(false);
  Splitter->MouseDown(mbLeft, ssLeft, 271, 2);
  EXPECT_EQ(Splitter->ScrollBar()->Status(), sbsIdle);
  Splitter->MouseUp(mbLeft, {}, 271, 2);
  EXPECT_EQ(Changes, 0);
  // The switch shows at the next refresh: the thumb's edge appears.
  Splitter->SetScrollPosPct(50);
  Splitter->ForceRefresh(false);
  EXPECT_EQ(Splitter->MemDC()->GetPixel(164, 3), Splitter->MemDC()->GetPixel(100, 3));
  Splitter->SetShowScrollBar(true);
  EXPECT_EQ(Splitter->MemDC()->GetPixel(164, 3), Splitter->MemDC()->GetPixel(100, 3));
  Splitter->ForceRefresh(false);
  EXPECT_NE(Splitter->MemDC()->GetPixel(164, 3), Splitter->MemDC()->GetPixel(100, 3));
}

TEST_F(TabSplitter, AVerticalStripTurnsTheSplitterUpright) {
  TTestSplitter* Splitter = MakeSplitter(tpLeft, 600, 928);
  EXPECT_EQ(Splitter->Direction(), sdVertical);
  EXPECT_EQ(Splitter->Align(), alLeft);
  EXPECT_EQ(Splitter->TabPosition(), tpLeft);
  TTabScrollBar* Bar = Splitter->ScrollBar();
  EXPECT_EQ(Bar->Kind(), sbVertical);
  EXPECT_FLOAT_EQ(Bar->ThumbLength(), 272);
  Splitter->SetScrollPosPct(50);
  EXPECT_EQ(Bar->ThumbRect(), (TRect{0, 164, 5, 435}));
  Splitter->MouseDown(mbLeft, ssLeft, 2, 435);
  EXPECT_EQ(Bar->Status(), sbsIncClicking);
}

}  // namespace

/*
 * Checks the page control's choice of the visible sheet and its layout of tabs and sheets. Sheets
 * join by being given their page control, after which the tests read the tab rectangles and send
 * mouse presses straight to the control's widget. A press inside a tab's rectangle must change the
 * active page, and that in turn shows one sheet and hides the other. The layout test repeats this
 * with the tabs on each of the four sides.
 */
#include "platform/vcl/PageControl.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>

#include "platform/vcl/VclTestSupport.h"

namespace {

class PageControl : public testing::Test {
 protected:
  void SetUp() override { EnsureApplication(); }
};

TEST_F(PageControl, OnlyTheActiveSheetShowsAndATabClickChangesIt) {
  auto Pages = TComponent::Create<TPageControl>();
  Pages->SetBounds(0, 0, 300, 200);
  auto* First = TComponent::CreateOwned<TTabSheet>(*Pages);
  First->SetCaption(QStringLiteral("First"));
  // Joining the page control is a separate step from being owned by it. The first sheet to join
  // becomes the active page without being asked to.
  First->SetPageControl(Pages.get());
  auto* Second = TComponent::CreateOwned<TTabSheet>(*Pages);
  Second->SetCaption(QStringLiteral("Second"));
  Second->SetPageControl(Pages.get());
  ASSERT_EQ(Pages->PageCount(), 2);
  EXPECT_EQ(Pages->ActivePage(), First);
  EXPECT_TRUE(First->Visible());
  EXPECT_FALSE(Second->Visible());
  EXPECT_EQ(Second->PageIndex(), 1);
  // The sheets fill the area under the tabs.
  EXPECT_GT(First->Top(), 0);
  // The control is 200 high, so the sheet ends two pixels above its lower edge.
  EXPECT_EQ(First->Top() + First->Height(), 198);

  int Changes = 0;
  // Attached after the sheets have joined, so that the count holds the click's change and none
  // from the setup.
  Pages->OnChange = [&](TObject*) { ++Changes; };
  const TRect Tab = Pages->TabRect(1);
  EXPECT_EQ(Pages->IndexOfTabAt(Tab.Left + 2, Tab.Top + 2), 1);
  const QPoint At(Tab.Left + 2, Tab.Top + 2);
  // The press alone must change the page, as no release follows. It is sent directly, so the
  // change is done when sendEvent returns.
  QMouseEvent Press(QEvent::MouseButtonPress, At, Pages->Widget()->mapToGlobal(At), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QCoreApplication::sendEvent(Pages->Widget(), &Press);
  EXPECT_EQ(Pages->ActivePageIndex(), 1);
  EXPECT_TRUE(Second->Visible());
  EXPECT_FALSE(First->Visible());
  EXPECT_EQ(Changes, 1);
  Pages->SetActivePageIndex(5);
  EXPECT_EQ(Pages->ActivePageIndex(), 1) << "an index past the pages changes nothing";

  // Leaving takes the active page away, and the remaining sheet must take over and become visible
  // again.
  Second->SetPageControl(nullptr);
  EXPECT_EQ(Pages->PageCount(), 1);
  EXPECT_EQ(Pages->ActivePage(), First);
  EXPECT_TRUE(First->Visible());
}

// Each position puts the tabs on its side, the sheets beside them and clear of
// them, and a click on a side tab still changes the page.
TEST_F(PageControl, TheTabsStandOnTheSideTheirPositionNames) {
  struct Case {
    TTabPosition Position;
    const char* Side;
  };
  // Each position gets a new control, so no layout or active page carries over from the position
  // before.
  for (const Case& C : {Case{tpTop, "top"}, Case{tpBottom, "bottom"}, Case{tpLeft, "left"}, Case{tpRight, "right"}}) {
    SCOPED_TRACE(C.Side);
    auto Pages = TComponent::Create<TPageControl>();
    Pages->SetBounds(0, 0, 400, 300);
    auto* First = TComponent::CreateOwned<TTabSheet>(*Pages);
    First->SetCaption(QStringLiteral("Node"));
    First->SetPageControl(Pages.get());
    auto* Second = TComponent::CreateOwned<TTabSheet>(*Pages);
    Second->SetCaption(QStringLiteral("Selected declarations"));
    Second->SetPageControl(Pages.get());
    (void)Pages->Handle();
    // Set after the sheets have joined and the handle was asked for, so the control has to lay out
    // again what it already holds.
    Pages->SetTabPosition(C.Position);
    EXPECT_EQ(Pages->TabPosition(), C.Position);

    const TRect Tab0 = Pages->TabRect(0);
    const TRect Tab1 = Pages->TabRect(1);
    // Built from origin and size, so right and bottom are the first coordinates past the sheet,
    // like those of the tab rectangles it is compared with.
    const TRect Sheet{First->Left(), First->Top(), First->Left() + First->Width(), First->Top() + First->Height()};
    const bool Side = C.Position == tpLeft || C.Position == tpRight;
    if (Side) {
      EXPECT_EQ(Tab0.Left, Tab1.Left) << "one column";
      EXPECT_EQ(Tab0.Bottom, Tab1.Top);
      // The captions differ greatly in length, so equal widths show that the tabs of a column
      // share one width.
      EXPECT_EQ(Tab0.Right - Tab0.Left, Tab1.Right - Tab1.Left) << "as wide as the widest caption";
    } else {
      EXPECT_EQ(Tab0.Top, Tab1.Top) << "one row";
      EXPECT_EQ(Tab0.Right, Tab1.Left);
    }
    // Two checks per side: tabs and sheet do not overlap, and the tabs reach within five pixels of
    // the control's edge. In a control of 400 by 300 that means past 395 on the right and past 295
    // at the bottom.
    switch (C.Position) {
      case tpTop: EXPECT_LE(Tab0.Bottom, Sheet.Top); EXPECT_LT(Tab0.Top, 5); break;
      case tpBottom: EXPECT_GE(Tab0.Top, Sheet.Bottom); EXPECT_GT(Tab0.Bottom, 295); break;
      case tpLeft: EXPECT_LE(Tab0.Right, Sheet.Left); EXPECT_LT(Tab0.Left, 5); break;
      case tpRight: EXPECT_GE(Tab0.Left, Sheet.Right); EXPECT_GT(Tab0.Right, 395); break;
    }
    // Tabs may take their strip but must leave the sheet more than 200 pixels each way.
    EXPECT_GT(Sheet.Right - Sheet.Left, 200);
    EXPECT_GT(Sheet.Bottom - Sheet.Top, 200);

    const QPoint At(Tab1.Left + 3, Tab1.Top + 3);
    QMouseEvent Press(QEvent::MouseButtonPress, At, Pages->Widget()->mapToGlobal(At), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(Pages->Widget(), &Press);
    EXPECT_EQ(Pages->ActivePageIndex(), 1);
    // A point within the sheet belongs to no tab, which is reported as -1.
    EXPECT_EQ(Pages->IndexOfTabAt(Sheet.Left + 5, Sheet.Top + 5), -1);
  }
}

}  // namespace

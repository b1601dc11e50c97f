// The group of rows: adding, removing through the posted request, stretching to
// the rows, resetting, the separator line and the modified flag on its way up
// and down.
#include <gtest/gtest.h>

#include "ContactsUiTestSupport.h"
#include "contacts/ui/uPanelManager.h"
#include "ui/controls/uScrollBoxEx.h"

namespace {

// Drives a group of rows inside a scroll box and checks row count, IDs, layout, colours and flags
// against the live controls. The fixture starts each group empty; its add handler numbers rows 1,
// 2, 3 from NextID, and its remove handler logs each ID in Removed. A click on Remove only asks
// for the removal, so PumpMessages has to run before its result can be checked. The grid test at
// the end needs the application for scaling but no group.
class PanelManager : public testing::Test {
 protected:
  void SetUp() override {
    Box = TComponent::CreateOwned<TScrollBoxEx>(*Owner.Form);
    Box->SetParent(Owner.Form.get());
    Box->SetBounds(0, 0, 600, 800);
    // The form owns the box and the box owns the group, so the raw pointers stay valid as long as
    // Owner lives and nothing here deletes them.
    Manager = TComponent::CreateOwned<TPanelManager>(*Box);
    Manager->SetParent(Box);
    Manager->SetBounds(0, 0, 580, 200);
    Manager->AfterCreation();
    Manager->SetAutoStretch(true);
    Manager->OnAddChildPanel = [this](TWinControl*, int, int& aID) { aID = NextID++; };
    Manager->OnRemoveChildPanel = [this](TWinControl*, int aID) { Removed.push_back(aID); };
  }

  int ExpectedHeight() const {
    // Summing the live heights keeps the expectation right at every screen scaling. With no rows
    // it is the title height alone.
    int Height = Manager->TitlePanel()->Height();
    for (int I = 0; I < Manager->ChildPanelCount(); ++I) Height += Manager->GetChildPanel(I)->Height();
    return Height;
  }

  TTestForm Owner;
  TScrollBoxEx* Box = nullptr;
  TPanelManager* Manager = nullptr;
  int NextID = 1;
  std::vector<int> Removed;
};

TEST_F(PanelManager, RowsStackUnderTheTitleAndTheGroupStretchesToThem) {
  ASSERT_TRUE(Manager->AddChildPanel());
  ASSERT_TRUE(Manager->AddChildPanel());
  ASSERT_TRUE(Manager->AddChildPanel());
  ASSERT_EQ(Manager->ChildPanelCount(), 3);
  for (int I = 0; I < 3; ++I) {
    TChildPanel* Row = Manager->GetChildPanel(I);
    EXPECT_EQ(Row->ID(), I + 1);
    EXPECT_FALSE(Row->Initializing());
    EXPECT_EQ(Row->ParentMgr(), Manager);
    EXPECT_GT(Row->Height(), 0);
    // Tops count from the panel box, not from the group, so row 0 sits at 0 although the title is
    // above it.
    EXPECT_EQ(Row->Top(), I * Row->Height());
  }
  EXPECT_EQ(Manager->Height(), ExpectedHeight());
  EXPECT_FALSE(Manager->PanelBox()->VertScrollBarVisible());

  Manager->SetWidth(400);
  EXPECT_EQ(Manager->Height(), ExpectedHeight());
  EXPECT_EQ(Manager->GetChildPanel(0)->Width(), 400);
  // The Remove button stays at the right margin.
  TSpeedButton* Remove = Manager->GetChildPanel(0)->RemoveButton();
  // With a width of 400 and no scaling, the right edge of the button is at 390.
  EXPECT_EQ(Remove->Left() + Remove->Width(), 400 - ScaleToScreen(10));
}

TEST_F(PanelManager, OutOfRangeIndexesGiveNoRow) {
  ASSERT_TRUE(Manager->AddChildPanel());
  EXPECT_EQ(Manager->GetChildPanel(-1), nullptr);
  EXPECT_EQ(Manager->GetChildPanel(Manager->ChildPanelCount()), nullptr);
  EXPECT_EQ(Manager->ChildPanelIndex(nullptr), -1);
}

TEST_F(PanelManager, RemoveOnTheOnlyRowDoesNothing) {
  ASSERT_TRUE(Manager->AddChildPanel());
  Manager->GetChildPanel(0)->RemoveBtnClick();
  // Without pumping, the count would still be 1 even if a removal had been posted.
  PumpMessages();
  EXPECT_EQ(Manager->ChildPanelCount(), 1);
  EXPECT_TRUE(Removed.empty());
}

TEST_F(PanelManager, ARemovalRequestRemovesTheFirstRowWithItsIDLater) {
  for (int I = 0; I < 3; ++I) ASSERT_TRUE(Manager->AddChildPanel());
  // Two rows share an ID: only the first of them goes.
  Manager->GetChildPanel(2)->SetID(2);
  // The IDs are now 1, 2, 2, so only the pointer can tell the surviving row from the removed one.
  TChildPanel* Third = Manager->GetChildPanel(2);
  Manager->GetChildPanel(1)->RemoveBtnClick();
  // The row is never freed inside its own click.
  EXPECT_EQ(Manager->ChildPanelCount(), 3);
  PumpMessages();
  ASSERT_EQ(Manager->ChildPanelCount(), 2);
  EXPECT_EQ(Manager->GetChildPanel(1), Third);
  EXPECT_EQ(Removed, std::vector<int>{2});
  EXPECT_EQ(Third->Top(), Manager->GetChildPanel(0)->Height());
  EXPECT_EQ(Manager->Height(), ExpectedHeight());

  // An ID that no row has is ignored.
  Manager->Perform(PANELMGR_REMOVE_CHILD_MSG, 0, 99);
  // Perform runs the message handler before it returns, so the count needs no pumping here.
  EXPECT_EQ(Manager->ChildPanelCount(), 2);
}

TEST_F(PanelManager, ResetLeavesOneEmptyRowUnmodified) {
  for (int I = 0; I < 3; ++I) ASSERT_TRUE(Manager->AddChildPanel());
  Manager->GetChildPanel(2)->SetModified(true);
  ASSERT_TRUE(Manager->Modified());
  Manager->Reset();
  ASSERT_EQ(Manager->ChildPanelCount(), 1);
  // The row left by Reset has no ID from the add handler, which would have given 4.
  EXPECT_EQ(Manager->GetChildPanel(0)->ID(), -1);
  EXPECT_FALSE(Manager->Modified());
  EXPECT_FALSE(Manager->GetChildPanel(0)->Modified());
  // The old rows must also be gone from their owner, not just from the group's list.
  EXPECT_EQ(Manager->PanelBox()->ComponentCount(), 1);
  EXPECT_EQ(Manager->Height(), ExpectedHeight());
}

TEST_F(PanelManager, ModifiedTravelsUpToTheBoxAndClearingDownToEveryRow) {
  for (int I = 0; I < 2; ++I) ASSERT_TRUE(Manager->AddChildPanel());
  Manager->GetChildPanel(1)->SetModified(true);
  EXPECT_TRUE(Manager->Modified());
  EXPECT_TRUE(Box->Modified());
  // Both rows are flagged now, so clearing has to reach each of them.
  Manager->GetChildPanel(0)->SetModified(true);
  Manager->SetModified(false);
  EXPECT_FALSE(Manager->GetChildPanel(0)->Modified());
  EXPECT_FALSE(Manager->GetChildPanel(1)->Modified());
}

TEST_F(PanelManager, AddHandlerThatFailsOrLeavesMinusOneGivesNoID) {
  Manager->OnAddChildPanel = [](TWinControl*, int, int&) { throw std::runtime_error("no ID"); };
  // The exception stays inside AddChildPanel: the row is still added, with -1 as its ID.
  ASSERT_TRUE(Manager->AddChildPanel());
  EXPECT_EQ(Manager->GetChildPanel(0)->ID(), -1);
  Manager->OnAddChildPanel = [](TWinControl*, int aCode, int& aID) { EXPECT_EQ(aCode, -1), aID = -1; };
  ASSERT_TRUE(Manager->AddChildPanel());
  EXPECT_EQ(Manager->GetChildPanel(1)->ID(), -1);
}

TEST_F(PanelManager, TheSeparatorTakesTheTitleColourUnlessItIsNoneOrTheRowsOwn) {
  ASSERT_TRUE(Manager->AddChildPanel());
  TChildPanel* Row = Manager->GetChildPanel(0);
  Row->SetColor(clWhite);
  struct TCase {
    TColor Title;
    TColor Expected;
  };
  // In the last case title and row are both white, so a line in that colour could not be seen and
  // clNone is expected.
  for (const TCase& Case : {TCase{clNavy, clNavy}, TCase{clNone, clNone}, TCase{clWhite, clNone}}) {
    Manager->SetTitleBkg(Case.Title);
    EXPECT_EQ(Row->SeparatorColor(), Case.Expected) << Case.Title;
  }
  Row->SetParentMgr(nullptr);
  EXPECT_EQ(Row->SeparatorColor(), clNone);
}

TEST(ChildPanelGrid, LinesStartEveryThirtyFourPixels) {
  EnsureApplication();
  // Both terms are scaled on their own.
  EXPECT_EQ(TChildPanel::GetLineTop(1), ScaleToScreen(10));
  EXPECT_EQ(TChildPanel::GetLineTop(2), ScaleToScreen(10) + ScaleToScreen(34));
  EXPECT_EQ(TChildPanel::GetLineTop(19), ScaleToScreen(10) + 18 * ScaleToScreen(34));
}

}  // namespace

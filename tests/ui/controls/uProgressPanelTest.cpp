/*
 * Checks a progress panel made of an inner panel, a title label, a progress bar and a cancel
 * button: its layout, how values reach the children, and how it is cancelled, hidden and shown.
 * The children exist only after AfterCreation, so the tests call it before they reach for a child.
 * The dots per inch belong to the shared application object, so the fixture sets them to 96 around
 * each test.
 */
#include "ui/controls/uProgressPanel.h"

#include <gtest/gtest.h>

#include "i18n/uTranslations.h"
#include "platform/vcl/VclTestSupport.h"

namespace {

class ProgressPanel : public testing::Test {
 protected:
  // Set before and after a test because the value outlives the test that changes it: the last
  // layout row leaves 144 behind.
  void SetUp() override { EnsureApplication().DialogService().SetPixelsPerInch(96); }
  void TearDown() override { EnsureApplication().DialogService().SetPixelsPerInch(96); }
};

}  // namespace

TEST_F(ProgressPanel, ChildrenShareTheWidthInFifthsWithAMarginOfThreeDots) {
  struct TRow {
    int Ppi;
    int Width, Height;
    TRect Label, Bar, Button;  // Left, Top, Right, Bottom (exclusive)
  };
  // The heights fit two equal lines between three margins, rounded down: (60 - 9) / 2 = 25, (40 -
  // 9) / 2 = 15 and, with margins of 5, (60 - 15) / 2 = 22. Across, the button takes about a
  // fifth, 82 of 403, and ends one margin short of the right edge.
  const TRow Rows[] = {
      {96, 403, 60, {3, 3, 400, 28}, {3, 31, 315, 56}, {318, 31, 400, 56}},
      {96, 250, 40, {3, 3, 247, 18}, {3, 21, 195, 36}, {198, 21, 247, 36}},
      // 4.5 pixels round to 5 at 144 dots per inch.
      {144, 403, 60, {5, 5, 398, 27}, {5, 32, 313, 54}, {318, 32, 398, 54}},
  };
  for (const TRow& Row : Rows) {
    SCOPED_TRACE(Row.Ppi);
    EnsureApplication().DialogService().SetPixelsPerInch(Row.Ppi);
    auto Panel = TComponent::Create<TProgressPanel>();
    Panel->SetBounds(0, 0, Row.Width, Row.Height);
    Panel->AfterCreation();
    EXPECT_EQ(Panel->InnerPanel()->BoundsRect(), (TRect{0, 0, Row.Width, Row.Height}));
    EXPECT_EQ(Panel->TitleLabel()->BoundsRect(), Row.Label);
    EXPECT_EQ(Panel->ProgressBar()->BoundsRect(), Row.Bar);
    EXPECT_EQ(Panel->CancelButton()->BoundsRect(), Row.Button);
  }
}

TEST_F(ProgressPanel, PropertiesAreInertBeforeTheChildrenExist) {
  auto Panel = TComponent::Create<TProgressPanel>();
  Panel->SetPosition(40);
  Panel->SetMaxPosition(80);
  Panel->SetTitle(QStringLiteral("early"));
  // Values set this early are dropped, not kept for later: the title is still empty and the
  // maximum is 100, not 80, once the children exist.
  EXPECT_EQ(Panel->Position(), 0);
  EXPECT_EQ(Panel->MaxPosition(), 0);
  EXPECT_EQ(Panel->Title(), QString());

  Panel->AfterCreation();
  EXPECT_EQ(Panel->MaxPosition(), 100);
  EXPECT_EQ(Panel->Title(), QString());
  EXPECT_TRUE(Panel->ProgressBar()->ShowPercent());
  EXPECT_FALSE(Panel->ProgressBar()->TabStop());
  EXPECT_FALSE(Panel->CancelButton()->TabStop());
  EXPECT_FALSE(Panel->TitleLabel()->AutoSize());
  // The maximum goes first because 125 lies above the starting maximum of 100. The bar's caption
  // then follows from both values: 125 of 250 is 50%.
  Panel->SetMaxPosition(250);
  Panel->SetPosition(125);
  Panel->SetTitle(QStringLiteral("Sending message 2 of 4"));
  EXPECT_EQ(Panel->MaxPosition(), 250);
  EXPECT_EQ(Panel->Position(), 125);
  EXPECT_EQ(Panel->ProgressBar()->Caption(), QStringLiteral("50%"));
  EXPECT_EQ(Panel->Title(), QStringLiteral("Sending message 2 of 4"));
}

TEST_F(ProgressPanel, PositionCarriesThePanelFontToTheBar) {
  auto Panel = TComponent::Create<TProgressPanel>();
  Panel->AfterCreation();
  Panel->Font().SetName(QStringLiteral("Verdana"));
  Panel->Font().SetSize(10);
  Panel->SetPosition(5);
  EXPECT_EQ(Panel->ProgressBar()->Font().Name(), QStringLiteral("Verdana"));
  EXPECT_EQ(Panel->ProgressBar()->Font().Size(), 10);
}

TEST_F(ProgressPanel, CancelDisablesTheButtonAndTellsTheOwnerOnce) {
  auto Panel = TComponent::Create<TProgressPanel>();
  Panel->SetBounds(0, 0, 403, 60);
  Panel->AfterCreation();
  TButton* Cancel = Panel->CancelButton();
  EXPECT_EQ(Cancel->Caption(), GlobalTranslations().GetItem(186));
  std::vector<TObject*> Senders;
  Panel->OnCancelClick = [&](TObject* Sender) { Senders.push_back(Sender); };
  // Calls the handler directly, with the button as sender; the owner must still receive the panel
  // as sender, which the last check compares.
  Cancel->OnClick(Cancel);
  EXPECT_EQ(Cancel->Caption(), GlobalTranslations().GetItem(1851));
  EXPECT_FALSE(Cancel->Enabled());
  ASSERT_EQ(Senders.size(), 1u);
  EXPECT_EQ(Senders[0], Panel.get());
}

TEST_F(ProgressPanel, ShowCentresInTheParentAndMayOverhang) {
  struct TRow {
    const char* Name;
    int ParentWidth, ParentHeight;
    bool Centred;
    int Left, Top;
  };
  // Centring halves the difference of the sizes: (603 - 403) / 2 = 100. For the small parent, -303
  // / 2 gives -151 and -15 / 2 gives -7, since integer division drops the fraction; rounding down
  // would give -152 and -8.
  const TRow Rows[] = {
      {"larger parent", 603, 260, true, 100, 100},
      {"smaller parent: negative, toward zero", 100, 45, true, -151, -7},
      {"not centred", 603, 260, false, 7, 8},
  };
  for (const TRow& Row : Rows) {
    SCOPED_TRACE(Row.Name);
    auto Parent = TComponent::Create<TWinControl>();
    Parent->SetBounds(0, 0, Row.ParentWidth, Row.ParentHeight);
    auto* Panel = TComponent::CreateOwned<TProgressPanel>(*Parent);
    Panel->SetParent(Parent.get());
    Panel->SetBounds(7, 8, 403, 60);
    Panel->AfterCreation();
    // Hide also disables the panel, so Show has to restore both states. Without centring it leaves
    // the 7, 8 from SetBounds alone.
    Panel->Hide();
    EXPECT_FALSE(Panel->Visible());
    EXPECT_FALSE(Panel->Enabled());
    Panel->Show(Row.Centred);
    EXPECT_EQ(Panel->Left(), Row.Left);
    EXPECT_EQ(Panel->Top(), Row.Top);
    EXPECT_TRUE(Panel->Visible());
    EXPECT_TRUE(Panel->Enabled());
  }
}

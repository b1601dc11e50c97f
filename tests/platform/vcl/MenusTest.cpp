/*
 * Checks the menu classes without a real user: how items form a tree, how shortcuts are spelled,
 * how radio groups share a check, and how a popup reaches the screen. Items of a fixed size and
 * flat colours stand in for themed ones, so heights and pixels can be compared exactly. Popup
 * calls are caught by a replaceable tracker, which is shared state and is reset after each fixture
 * test. The Qt side is checked by building a popup from the same item tree and reading its
 * actions, geometry and painted image.
 */
#include "platform/vcl/Menus.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>

#include "platform/vcl/ImgList.h"
#include "platform/vcl/VclTestSupport.h"

namespace {

// An item of fixed size that notes how it was asked to measure and draw.
class TFixedItem final : public TMenuItem {
 public:
  using TMenuItem::TMenuItem;
  // The size MeasureItem reports. A test that wants another height sets it before the Qt popup is
  // built.
  int Width = 120;
  int Height = 22;
  int Measured = 0;
  std::vector<TOwnerDrawState> Drawn;

  void MeasureItem(TCanvas&, int& aWidth, int& aHeight) override {
    ++Measured;
    aWidth = Width;
    aHeight = Height;
  }
  void AdvancedDrawItem(TCanvas& ACanvas, const TRect& ARect, TOwnerDrawState State, bool) override {
    Drawn.push_back(State);
    // The state shows up as a plain colour, red for selected and lime otherwise, so one pixel
    // tells how an item was drawn.
    ACanvas.Brush().Color = (State & odSelected) ? clRed : clLime;
    ACanvas.FillRect(ARect);
  }
};

// The parent's Add takes over ownership, and the returned pointer is for looking only. The
// downcast holds because the object was created as a TFixedItem just above.
TFixedItem* AddFixed(TMenuItem& aParent, const QString& aCaption) {
  auto Item = TComponent::Create<TFixedItem>();
  Item->SetCaption(aCaption);
  return static_cast<TFixedItem*>(aParent.Add(std::move(Item)));
}

class Menus : public testing::Test {
 protected:
  void SetUp() override { EnsureApplication(); }
  // A tracker may capture a test's local variables by reference, so it must not stay installed
  // once that test has ended.
  void TearDown() override { SetPopupMenuTracker(nullptr); }
};

}  // namespace

TEST(ShortCutToText, NamesModifiersAndKeys) {
  struct TRow {
    TShortCut Keys;
    const char* Expected;
  };
  // VK_F1 + 4 is F5, and Shift is named before Ctrl whatever order the flags are given in. Neither
  // an empty shortcut nor a key without a name gives any text, so Ctrl with 0xE7 yields an empty
  // string and not "Ctrl+".
  const TRow Rows[] = {
      {ShortCut('S', ssCtrl), "Ctrl+S"},
      {ShortCut('S', ssCtrl | ssShift), "Shift+Ctrl+S"},
      {ShortCut(win::VK_F1 + 4, {}), "F5"},
      {ShortCut(win::VK_DELETE, ssAlt), "Alt+Del"},
      {ShortCut('7', {}), "7"},
      {0, ""},
      {ShortCut(0xE7, ssCtrl), ""},
  };
  for (const TRow& Row : Rows) EXPECT_EQ(ShortCutToText(Row.Keys), QString::fromLatin1(Row.Expected)) << Row.Keys;
}

TEST_F(Menus, ItemsFormATreeUnderTheirMenu) {
  auto Menu = TComponent::Create<TPopupMenu>();
  TFixedItem* File = AddFixed(Menu->Items(), QStringLiteral("File"));
  TFixedItem* Open = AddFixed(*File, QStringLiteral("Open"));
  TFixedItem* Close = AddFixed(*File, QStringLiteral("Close"));
  EXPECT_EQ(Open->GetParentMenu(), Menu.get());
  EXPECT_EQ(Close->MenuIndex(), 1);
  EXPECT_EQ(File->Parent(), &Menu->Items());
  // Adding an item elsewhere moves it.
  TFixedItem* Edit = AddFixed(Menu->Items(), QStringLiteral("Edit"));
  // Remove hands ownership back to the caller. Until the item is added again it belongs to no
  // menu, though the object and the Open pointer stay the same.
  auto Moved = File->Remove(Open);
  ASSERT_TRUE(Moved);
  EXPECT_EQ(Moved->GetParentMenu(), nullptr);
  Edit->Add(std::move(Moved));
  EXPECT_EQ(File->Count(), 1);
  EXPECT_EQ(Edit->Items(0), Open);
  EXPECT_EQ(Open->GetParentMenu(), Menu.get());
  // Asking the wrong parent gives back null, so ownership cannot be taken from Edit through File.
  EXPECT_EQ(File->Remove(Open), nullptr) << "not a sub-item of File any more";
}

TEST_F(Menus, ARadioGroupKeepsOneItemCheckedAndGroupZeroIsNoGroup) {
  auto Menu = TComponent::Create<TPopupMenu>();
  std::vector<TFixedItem*> Items;
  // Two of group 1, one of group 2, two radio items of group 0 and a plain item of group 1.
  const std::pair<quint8, bool> Kinds[] = {{1, true}, {1, true}, {2, true}, {0, true}, {0, true}, {1, false}};
  // Every item is checked as soon as it is set up, so the order matters: the second item of group
  // 1 unchecks the first. The two items of group 0 leave each other alone, and the last item is no
  // radio item and so keeps out of its group's exchange.
  for (const auto& [Group, Radio] : Kinds) {
    TFixedItem* Item = AddFixed(Menu->Items(), QStringLiteral("item"));
    Item->SetGroupIndex(Group);
    Item->SetRadioItem(Radio);
    Item->SetChecked(true);
    Items.push_back(Item);
  }
  // Writes one mark per item in menu order, x for checked, so a whole group state compares as one
  // string.
  const auto Checks = [&] {
    QString Marks;
    for (const TFixedItem* Item : Items) Marks += Item->Checked() ? u'x' : u'-';
    return Marks;
  };
  EXPECT_EQ(Checks(), QStringLiteral("-xxxxx")) << "the second of group 1 took the first's check";
  Items[0]->SetChecked(true);
  EXPECT_EQ(Checks(), QStringLiteral("x-xxxx"));
  Items[0]->SetChecked(false);
  EXPECT_EQ(Checks(), QStringLiteral("--xxxx")) << "unchecking checks no other";
  // Under another parent the same group is another group.
  TFixedItem* Sub = AddFixed(*Items[5], QStringLiteral("sub"));
  Sub->SetGroupIndex(1);
  Sub->SetRadioItem(true);
  Items[1]->SetChecked(true);
  Sub->SetChecked(true);
  EXPECT_TRUE(Items[1]->Checked());
  EXPECT_TRUE(Sub->Checked());
}

TEST_F(Menus, PopupRaisesOnPopupThenTracksWithItsFlags) {
  std::vector<std::string> Order;
  win::UINT Flags = 0;
  // Takes the place of showing the menu: it notes the call and its flags and answers true, as for
  // a menu that was shown.
  SetPopupMenuTracker([&](TMenu&, win::UINT aFlags, int, int) {
    Order.push_back("track");
    Flags = aFlags;
    return true;
  });
  auto Menu = TComponent::Create<TPopupMenu>();
  Menu->OnPopup = [&](TObject*) { Order.push_back("popup"); };
  // Right alignment under right-to-left reading is mirrored, so the tracker is expected to get
  // left alignment.
  Menu->SetAlignment(paRight);
  Menu->SetBiDiMode(bdRightToLeft);
  Menu->SetTrackButton(tbLeftButton);
  Menu->Popup(10, 20);
  EXPECT_EQ(Order, (std::vector<std::string>{"popup", "track"}));
  // Both constants are zero in the Windows API, so this says that no other alignment or button bit
  // was set. The order check above proves that the tracker ran and the zero is not just the
  // starting value.
  EXPECT_EQ(Flags, win::TPM_LEFTALIGN | win::TPM_LEFTBUTTON);
  EXPECT_EQ(Menu->PopupPoint(), (TPoint{10, 20}));
}

// A menu whose items are all hidden counts as empty, and tracking answers false in both cases.
TEST_F(Menus, NothingVisibleShowsNoMenu) {
  auto Menu = TComponent::Create<TPopupMenu>();
  EXPECT_FALSE(TrackPopupMenu(*Menu, 0, 0, 0));
  AddFixed(Menu->Items(), QStringLiteral("Hidden"))->SetVisible(false);
  EXPECT_FALSE(TrackPopupMenu(*Menu, 0, 0, 0));
}

TEST_F(Menus, TheQtMenuAsksTheItemsForSizeAndFace) {
  auto Menu = TComponent::Create<TPopupMenu>();
  TFixedItem* Small = AddFixed(Menu->Items(), QStringLiteral("Small"));
  TFixedItem* Tall = AddFixed(Menu->Items(), QStringLiteral("Tall"));
  // Set before the popup is created, so that the height is in place whenever Qt asks for the
  // item's size.
  Tall->Height = 40;
  AddFixed(Menu->Items(), QStringLiteral("Hidden"))->SetVisible(false);
  TFixedItem* Parent = AddFixed(Menu->Items(), QStringLiteral("More"));
  AddFixed(*Parent, QStringLiteral("Inner"));
  std::unique_ptr<TQtPopup> Popup = CreateQtPopup(*Menu);
  const QList<QAction*> Actions = Popup->Menu->actions();
  // Four items stand at the top level and one is hidden, which leaves three. Inner belongs to the
  // sub-menu and is not counted here.
  ASSERT_EQ(Actions.size(), 3) << "hidden items are left out";
  EXPECT_NE(Actions[2]->menu(), nullptr) << "an item with sub-items opens a sub-menu";
  EXPECT_EQ(Popup->Menu->actionGeometry(Actions[0]).height(), 22);
  EXPECT_EQ(Popup->Menu->actionGeometry(Actions[1]).height(), 40);
  // Qt decides how often it asks for a size, so only a lower bound is checked.
  EXPECT_GE(Small->Measured, 1);
  Popup->Menu->popup(QPoint(0, 0));
  // The active action has to be set before the grab, as the grabbed image shows the state at that
  // moment.
  Popup->Menu->setActiveAction(Actions[1]);
  const QImage Shot = Popup->Menu->grab().toImage();
  const QRect TallRect = Popup->Menu->actionGeometry(Actions[1]);
  const QRect SmallRect = Popup->Menu->actionGeometry(Actions[0]);
  EXPECT_EQ(Shot.pixelColor(TallRect.center()), QColor(Qt::red)) << "the active item is drawn selected";
  EXPECT_EQ(Shot.pixelColor(SmallRect.center()), QColor(Qt::green));
  Popup->Menu->hide();
}

TEST(PopupMenuOriginTest, CentresAndEdges) {
  // Centring halves the width in whole numbers: 100 - 41 / 2 = 80. Bottom alignment takes off the
  // full height: 100 - 20 = 80.
  EXPECT_EQ(PopupMenuOrigin(win::TPM_CENTERALIGN | win::TPM_BOTTOMALIGN, 100, 100, 41, 20), (TPoint{80, 80}));
  // Without flags the point is already the top left corner, and a negative coordinate is passed
  // through.
  EXPECT_EQ(PopupMenuOrigin(0, -5, 7, 41, 20), (TPoint{-5, 7}));
}

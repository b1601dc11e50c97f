/*
 * Drives the list box and the tree view and checks the state or the pixels that result. Scroll,
 * item-height and paint messages go in through Perform, while clicks and keys arrive as Qt events.
 * The paint tests pass a device context over an image with WM_PAINT and then read the image.
 * Expected rows follow from item height and control height, so changing either number changes the
 * expected values.
 */
#include "platform/vcl/ListControls.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

#include "platform/vcl/EditControls.h"
#include "platform/vcl/VclTestSupport.h"

namespace {

// A list box that notes every draw-item request it gets.
class TRecordingListBox final : public TListBox {
 public:
  using TListBox::TListBox;
  std::vector<DRAWITEMSTRUCT> Requests;

 protected:
  // Copies the request before handing the message on, so the rows can be checked after painting
  // while the list box still handles them as usual.
  void WndProc(TMessage& aMessage) override {
    if (aMessage.Msg == win::CN_DRAWITEM) Requests.push_back(*reinterpret_cast<DRAWITEMSTRUCT*>(aMessage.LParam));
    TListBox::WndProc(aMessage);
  }
};

void Press(QWidget* aWidget, const QPoint& aAt) {
  QMouseEvent Event(QEvent::MouseButtonPress, aAt, aWidget->mapToGlobal(aAt), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QCoreApplication::sendEvent(aWidget, &Event);
}

void Key(QWidget* aWidget, int aKey) {
  QKeyEvent Event(QEvent::KeyPress, aKey, Qt::NoModifier);
  QCoreApplication::sendEvent(aWidget, &Event);
}

class ListControls : public testing::Test {
 protected:
  void SetUp() override { EnsureApplication(); }
};

}  // namespace

TEST_F(ListControls, ListBoxPaintsEachShownRowThroughADrawItemRequest) {
  auto List = TComponent::Create<TRecordingListBox>();
  List->SetBounds(0, 0, 100, 50);
  List->SetItemHeight(20);
  List->SetItems(QStringList{"a", "b", "c", "d", "e"});
  // Row 1 is on top and row 2 selected, so the selected row is the second request, at y 20 to 39.
  // At 20 a row, 50 pixels hold two and a half rows; the third keeps its full height and its
  // rectangle ends at 60, past the window.
  List->SetTopIndex(1);
  List->SetItemIndex(2);
  QImage Target(100, 50, QImage::Format_RGB32);
  gfx::TDeviceContext DC(Target);
  List->Perform(win::WM_PAINT, reinterpret_cast<win::WPARAM>(&DC), 0);
  // Two rows fit and a third shows in part.
  ASSERT_EQ(List->Requests.size(), 3u);
  EXPECT_EQ(List->Requests[0].itemID, 1);
  EXPECT_EQ(List->Requests[0].rcItem, (TRect{0, 0, 100, 20}));
  EXPECT_EQ(List->Requests[1].itemState, odSelected);
  EXPECT_EQ(List->Requests[2].rcItem, (TRect{0, 40, 100, 60}));
  EXPECT_EQ(List->Requests[1].hDC, &DC);
  EXPECT_EQ(gfx::ColorOfPixel(Target.pixel(50, 30)) & 0xFFFFFF, ColorToRGB(clHighlight));
}

TEST_F(ListControls, ListBoxScrollsByMessagesWithinItsRows) {
  auto List = TComponent::Create<TListBox>();
  List->SetBounds(0, 0, 100, 40);
  List->SetItemHeight(10);
  QStringList Items;
  for (int I = 0; I < 20; ++I) Items << QString::number(I);
  // Four rows of 10 fit in 40 pixels, so a page is 4 rows and the highest top index for 20 items
  // is 20 - 4 = 16. The bottom row and the thumb at 99 both stop there.
  List->SetItems(Items);
  struct TRow {
    const char* Name;
    win::UINT Msg;
    win::WPARAM WParam;
    int Start;
    int Expected;
  };
  // The wheel delta sits signed in the high word. Going through 16 unsigned bits keeps the sign
  // from spreading above it: -120 becomes 0xFF88 and the parameter 0xFF880000. A notch moves three
  // rows, from 5 to 8 or to 2.
  const auto Wheel = [](int aDelta) {
    return static_cast<win::WPARAM>(static_cast<std::uint16_t>(static_cast<std::int16_t>(aDelta))) << 16;
  };
  const TRow Rows[] = {
      {"line down", win::WM_VSCROLL, win::SB_LINEDOWN, 0, 1},
      {"line up stops at the top", win::WM_VSCROLL, win::SB_LINEUP, 0, 0},
      {"page down", win::WM_VSCROLL, win::SB_PAGEDOWN, 0, 4},
      {"thumb", win::WM_VSCROLL, static_cast<win::WPARAM>(9 << 16 | win::SB_THUMBTRACK), 0, 9},
      {"bottom: the last rows fill the window", win::WM_VSCROLL, win::SB_BOTTOM, 0, 16},
      {"thumb past the end", win::WM_VSCROLL, static_cast<win::WPARAM>(99 << 16 | win::SB_THUMBPOSITION), 0, 16},
      {"wheel notch down", win::WM_MOUSEWHEEL, Wheel(-120), 5, 8},
      {"wheel notch up", win::WM_MOUSEWHEEL, Wheel(120), 5, 2},
  };
  for (const TRow& Row : Rows) {
    SCOPED_TRACE(Row.Name);
    List->SetTopIndex(Row.Start);
    List->Perform(Row.Msg, Row.WParam, 0);
    EXPECT_EQ(List->TopIndex(), Row.Expected);
  }
}

TEST_F(ListControls, ListBoxSelectsByKeysAndMouseAndKeepsTheSelectionShown) {
  auto List = TComponent::Create<TListBox>();
  List->SetBounds(0, 0, 100, 40);
  List->SetItemHeight(10);
  List->SetItems(QStringList{"0", "1", "2", "3", "4", "5", "6", "7"});
  int Changes = 0;
  List->OnChange = [&](TObject*) { ++Changes; };
  Press(List->Widget(), QPoint(5, 25));
  EXPECT_EQ(List->ItemIndex(), 2);
  // End selects row 7, and with four rows in view the top becomes 7 - 3 = 4. Up then moves to row
  // 6, which is already shown.
  Key(List->Widget(), Qt::Key_End);
  EXPECT_EQ(List->ItemIndex(), 7);
  EXPECT_EQ(List->TopIndex(), 4) << "the selected row is scrolled into view";
  Key(List->Widget(), Qt::Key_Up);
  EXPECT_EQ(List->ItemIndex(), 6);
  EXPECT_EQ(Changes, 3);
  // An index past the last item clears the selection and is not clamped to row 7.
  List->SetItemIndex(42);
  EXPECT_EQ(List->ItemIndex(), -1);
}

TEST_F(ListControls, TreeItemHeightLivesInTheWindow) {
  auto Tree = TComponent::Create<TTreeView>();
  const int Own = static_cast<int>(Tree->Perform(win::TVM_GETITEMHEIGHT, 0, 0));
  EXPECT_GT(Own, 0);
  EXPECT_EQ(Tree->Perform(win::TVM_SETITEMHEIGHT, 25, 0), Own) << "answers the previous height";
  EXPECT_EQ(Tree->Perform(win::TVM_GETITEMHEIGHT, 0, 0), 25);
  Tree->RecreateWnd();
  EXPECT_EQ(Tree->Perform(win::TVM_GETITEMHEIGHT, 0, 0), Own) << "a new window starts over";
  Tree->Perform(win::TVM_SETITEMHEIGHT, 25, 0);
  Tree->Perform(win::TVM_SETITEMHEIGHT, static_cast<win::WPARAM>(0xFFFF), 0);
  EXPECT_EQ(Tree->Perform(win::TVM_GETITEMHEIGHT, 0, 0), Own) << "-1 goes back to the own height";
}

TEST_F(ListControls, TreeShowsChildrenOfExpandedNodesOnly) {
  auto Tree = TComponent::Create<TTreeView>();
  TTreeNode* Mail = Tree->Items().AddChild(nullptr, QStringLiteral("Mail"));
  TTreeNode* Inbox = Tree->Items().AddChild(Mail, QStringLiteral("Inbox"));
  Tree->Items().AddChild(Inbox, QStringLiteral("Lists"));
  TTreeNode* News = Tree->Items().AddChild(nullptr, QStringLiteral("News"));
  EXPECT_EQ(Tree->Items().Count(), 4);
  EXPECT_EQ(Tree->VisibleNodes(), (std::vector<TTreeNode*>{Mail, News}));
  Mail->SetExpanded(true);
  // Lists stays out, since its parent Inbox is still collapsed.
  EXPECT_EQ(Tree->VisibleNodes(), (std::vector<TTreeNode*>{Mail, Inbox, News}));
  EXPECT_EQ(Inbox->Level(), 1);
  EXPECT_EQ(Tree->Items().NodeFromHandle(Inbox->ItemId()), Inbox);
  Tree->SetSelected(Inbox);
  // Deleting Mail takes its subtree along: Inbox and Lists go too, leaving 1 of 4 nodes. The
  // selection was on Inbox, so it has to become null and not point at a deleted node.
  Tree->Items().Delete(Mail);
  EXPECT_EQ(Tree->Selected(), nullptr);
  EXPECT_EQ(Tree->Items().Count(), 1);
}

TEST_F(ListControls, TreeRowsLeftToTheCustomDrawHandlerStayUndrawn) {
  auto Tree = TComponent::Create<TTreeView>();
  Tree->SetBounds(0, 0, 120, 60);
  Tree->SetColor(clWhite);
  Tree->Perform(win::TVM_SETITEMHEIGHT, 20, 0);
  TTreeNode* First = Tree->Items().AddChild(nullptr, QStringLiteral("First"));
  Tree->Items().AddChild(nullptr, QStringLiteral("Second"));
  Tree->SetSelected(First);
  // Setting aDefaultDraw to false tells the tree to leave the row alone. First is also the
  // selected row, so a highlight drawn in spite of that would show up as well.
  Tree->OnCustomDrawItem = [&](TTreeView*, TTreeNode* aNode, TOwnerDrawState aState, bool& aDefaultDraw) {
    aDefaultDraw = aNode != First;
    EXPECT_EQ((aState & odSelected) != 0, aNode == First);
  };
  QImage Target(120, 60, QImage::Format_RGB32);
  gfx::TDeviceContext DC(Target);
  Tree->Perform(win::WM_PAINT, reinterpret_cast<win::WPARAM>(&DC), 0);
  // True as soon as one pixel in the 20-pixel band starting at aTop is not white. The mask drops
  // the high byte, so the comparison is by colour alone.
  const auto Painted = [&](int aTop) {
    for (int Y = aTop; Y < aTop + 20; ++Y)
      for (int X = 0; X < 120; ++X)
        if ((gfx::ColorOfPixel(Target.pixel(X, Y)) & 0xFFFFFF) != clWhite) return true;
    return false;
  };
  EXPECT_FALSE(Painted(0)) << "the handler took the first row";
  EXPECT_TRUE(Painted(20));
}

TEST_F(ListControls, TreeNodeAtAPointIsTheNodeOfThatRow) {
  auto Tree = TComponent::Create<TTreeView>();
  Tree->SetBounds(0, 0, 120, 80);
  Tree->Perform(win::TVM_SETITEMHEIGHT, 20, 0);
  TTreeNode* Mail = Tree->Items().AddChild(nullptr, QStringLiteral("Mail"));
  TTreeNode* Inbox = Tree->Items().AddChild(Mail, QStringLiteral("Inbox"));
  TTreeNode* News = Tree->Items().AddChild(nullptr, QStringLiteral("News"));
  EXPECT_EQ(Tree->GetNodeAt(5, 5), Mail);
  // A point is matched by its row: y 25 lies in the second one, 20 to 39. With three rows shown
  // the last ends at 59, so 60 finds nothing.
  EXPECT_EQ(Tree->GetNodeAt(100, 25), News) << "Inbox is hidden while Mail is collapsed";
  Mail->SetExpanded(true);
  EXPECT_EQ(Tree->GetNodeAt(100, 25), Inbox);
  EXPECT_EQ(Tree->GetNodeAt(5, 59), News);
  EXPECT_EQ(Tree->GetNodeAt(5, 60), nullptr) << "below the last row";
  EXPECT_EQ(Tree->GetNodeAt(-1, 5), nullptr);
}

TEST_F(ListControls, TreeLabelsEditInPlaceThroughTheEditedEvent) {
  auto Tree = TComponent::Create<TTreeView>();
  Tree->SetBounds(0, 0, 120, 80);
  TTreeNode* Mail = Tree->Items().AddChild(nullptr, QStringLiteral("Mail"));
  EXPECT_FALSE(Tree->EditNode(Mail)) << "read-only by default";
  Tree->SetReadOnly(false);
  QString Seen;
  // aText is a reference, so the handler can replace the name before the node takes it. Seen stays
  // empty as long as no edit is accepted.
  Tree->OnEdited = [&](TTreeView*, TTreeNode*, QString& aText) {
    Seen = aText;
    if (aText.isEmpty()) aText = QStringLiteral("Kept");
  };
  ASSERT_TRUE(Tree->EditNode(Mail));
  ASSERT_NE(Tree->Editor(), nullptr);
  EXPECT_EQ(Tree->Editor()->Text(), QStringLiteral("Mail"));
  Tree->Editor()->SetText(QStringLiteral("Post"));
  // Passing true cancels: the node keeps its text and the handler's record stays empty.
  Tree->EndEdit(true);
  EXPECT_FALSE(Tree->IsEditing());
  EXPECT_EQ(Mail->Text(), QStringLiteral("Mail")) << "cancelled";
  EXPECT_TRUE(Seen.isEmpty());

  ASSERT_TRUE(Tree->EditNode(Mail));
  Tree->Editor()->SetText(QStringLiteral("Post"));
  Tree->EndEdit(false);
  EXPECT_EQ(Seen, QStringLiteral("Post"));
  EXPECT_EQ(Mail->Text(), QStringLiteral("Post"));

  ASSERT_TRUE(Tree->EditNode(Mail));
  Tree->Editor()->SetText(QString());
  Tree->EndEdit(false);
  EXPECT_EQ(Mail->Text(), QStringLiteral("Kept")) << "the handler's answer is the name";

  // The edit is still open when its node is deleted, so the tree must not go on editing a node
  // that no longer exists.
  ASSERT_TRUE(Tree->EditNode(Mail));
  Tree->Items().Delete(Mail);
  EXPECT_FALSE(Tree->IsEditing()) << "a deleted node ends its edit";
}

/*
 * Checks a tree view's row height, item rectangles, custom drawing, background erasing and
 * destruction. The tests start from a new form that owns a 200 by 150 tree and drive it through
 * its methods or through messages sent with Perform. Row height is the state behind the
 * rectangles, which are counted in whole rows from the top. Event handlers capture local variables
 * by reference, and the checks after the call read what the handlers left there.
 */
#include "ui/controls/uTreeViewEx.h"

#include <gtest/gtest.h>

#include <QWidget>

#include "platform/vcl/Forms.h"
#include "platform/vcl/VclTestSupport.h"

namespace {

class TreeViewEx : public testing::Test {
 protected:
  void SetUp() override {
    EnsureApplication();
    Form = TComponent::Create<TCustomForm>();
    Form->SetBounds(0, 0, 300, 200);
    // The form owns the tree, so Tree is a plain pointer that is valid only while Form lives.
    Tree = TComponent::CreateOwned<TTreeViewEx>(*Form);
    Tree->SetParent(Form.get());
    Tree->SetBounds(0, 0, 200, 150);
  }

  std::unique_ptr<TCustomForm> Form;
  TTreeViewEx* Tree = nullptr;
};

}  // namespace

TEST_F(TreeViewEx, ItemHeightSurvivesANewWindowAndScales) {
  const int OwnHeight = Tree->ItemHeight();
  EXPECT_GT(OwnHeight, 0);
  Tree->SetItemHeight(20);
  EXPECT_EQ(Tree->ItemHeight(), 20);
  Tree->RecreateWnd();
  EXPECT_EQ(Tree->ItemHeight(), 20);
  // The stored height scales with the control: 20 * 144 / 96 = 30. The next new window must get
  // the scaled value, not the 20 set earlier.
  Tree->ChangeScale(144, 96, true);
  EXPECT_EQ(Tree->ItemHeight(), 30);
  Tree->RecreateWnd();
  EXPECT_EQ(Tree->ItemHeight(), 30);
  // The rows are drawn that high: the second node's row starts at 30.
  Tree->Items().AddChild(nullptr, QStringLiteral("Inbox"));
  TTreeNode* Second = Tree->Items().AddChild(nullptr, QStringLiteral("Sent"));
  TRect Rect;
  ASSERT_TRUE(Tree->CustomGetItemRect(Second, false, Rect));
  EXPECT_EQ(Rect.Top, 30);
  EXPECT_EQ(Rect.Bottom, 60);
}

TEST_F(TreeViewEx, ZeroLeavesTheControlsOwnHeightAcrossANewWindow) {
  const int OwnHeight = Tree->ItemHeight();
  Tree->SetItemHeight(0);
  Tree->RecreateWnd();
  EXPECT_EQ(Tree->ItemHeight(), OwnHeight);
  // Scaling an unset height stores the scaled own height, which then stays.
  Tree->ChangeScale(2, 1, false);
  EXPECT_EQ(Tree->ItemHeight(), OwnHeight * 2);
  Tree->RecreateWnd();
  EXPECT_EQ(Tree->ItemHeight(), OwnHeight * 2);
}

TEST_F(TreeViewEx, ItemRectangleOnlyForShownLiveNodes) {
  Tree->SetItemHeight(18);
  TTreeNode* Folder = Tree->Items().AddChild(nullptr, QStringLiteral("Folders"));
  TTreeNode* Child = Tree->Items().AddChild(Folder, QStringLiteral("Archive"));
  const TRect Untouched{1, 2, 3, 4};
  TRect Rect = Untouched;
  EXPECT_FALSE(Tree->CustomGetItemRect(Child, false, Rect)) << "a collapsed parent hides the child";
  EXPECT_EQ(Rect, Untouched);
  Folder->SetExpanded(true);
  ASSERT_TRUE(Tree->CustomGetItemRect(Child, false, Rect));
  // The child is the second shown row, so with rows of 18 it spans 18 to 36. Without the text flag
  // the rectangle is as wide as the client area.
  EXPECT_EQ(Rect, (TRect{0, 18, Tree->ClientWidth(), 36}));
  TRect TextRect;
  ASSERT_TRUE(Tree->CustomGetItemRect(Child, true, TextRect));
  EXPECT_GT(TextRect.Left, 0);
  EXPECT_LT(TextRect.Right, Tree->ClientWidth());
  EXPECT_EQ(TextRect.Top, 18);
}

TEST_F(TreeViewEx, NodesBeingDeletedGiveNoRectangle) {
  TTreeNode* Folder = Tree->Items().AddChild(nullptr, QStringLiteral("Folders"));
  Tree->Items().AddChild(Folder, QStringLiteral("Archive"));
  Folder->SetExpanded(true);
  // Deleting the folder takes its child along, so the handler runs twice. Two false answers show
  // that neither node gives a rectangle on its way out, although the expanded folder had both on
  // show.
  std::vector<bool> Answers;
  Tree->OnDeletion = [&](TTreeView*, TTreeNode* aNode) {
    TRect Rect;
    Answers.push_back(Tree->CustomGetItemRect(aNode, false, Rect));
  };
  Tree->Items().Delete(Folder);
  EXPECT_EQ(Answers, (std::vector<bool>{false, false}));
  TRect Rect;
  EXPECT_FALSE(Tree->CustomGetItemRect(nullptr, false, Rect));
}

TEST_F(TreeViewEx, CustomDrawSeesThePaintsContextThroughHDCCopy) {
  Tree->Items().AddChild(nullptr, QStringLiteral("Inbox"));
  Tree->Items().AddChild(nullptr, QStringLiteral("Sent"));
  EXPECT_EQ(Tree->HDCCopy(), nullptr);
  QImage Target(200, 150, QImage::Format_RGB32);
  gfx::TDeviceContext DC(Target);
  std::vector<gfx::HDC> Seen;
  Tree->OnCustomDrawItem = [&](TTreeView*, TTreeNode*, TOwnerDrawState, bool& aDefaultDraw) {
    Seen.push_back(Tree->HDCCopy());
    aDefaultDraw = true;
  };
  Tree->Perform(win::WM_PAINT, reinterpret_cast<win::WPARAM>(&DC), 0);
  EXPECT_EQ(Seen, (std::vector<gfx::HDC>{&DC, &DC}));
  EXPECT_EQ(Tree->HDCCopy(), &DC) << "the copy keeps the last value";
}

TEST_F(TreeViewEx, EraseSwitchDecidesWhetherTheBackgroundIsFilled) {
  Tree->SetColor(gfx::RGB(10, 20, 30));
  for (const bool Erase : {true, false}) {
    SCOPED_TRACE(Erase ? "erasing" : "not erasing");
    Tree->SetEraseBkg(Erase);
    QImage Target(200, 150, QImage::Format_RGB32);
    Target.fill(Qt::white);
    gfx::TDeviceContext DC(Target);
    const auto Handle = reinterpret_cast<win::WPARAM>(&DC);
    EXPECT_EQ(Tree->Perform(win::WM_ERASEBKGND, Handle, 0), 1);
    // The message returns 1 in both runs, so only a pixel tells them apart. The mask drops the top
    // byte and leaves the three colour bytes to compare.
    EXPECT_EQ(gfx::ColorOfPixel(Target.pixel(5, 5)) & 0xFFFFFF,
              Erase ? gfx::RGB(10, 20, 30) : gfx::RGB(255, 255, 255));
  }
}

TEST_F(TreeViewEx, OnDestroyRunsWhileTheNodesStillExist) {
  auto Loose = TComponent::Create<TTreeViewEx>();
  Loose->Items().AddChild(nullptr, QStringLiteral("Contacts"));
  int NodesSeen = -1;
  TObject* Sender = nullptr;
  // reset() clears the smart pointer before it deletes the tree, so the handler has to reach the
  // nodes through Raw; Loose is already null by then.
  TTreeViewEx* Raw = Loose.get();
  Loose->OnDestroy = [&](TObject* aSender) {
    Sender = aSender;
    NodesSeen = Raw->Items().Count();
  };
  Loose.reset();
  EXPECT_EQ(Sender, Raw);
  EXPECT_EQ(NodesSeen, 1);
}

// The list view's icon view with owner data: items asked for when shown,
// cells in rows, the selection by click and keys, and the typed search.
#include "platform/vcl/ListView.h"

#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>

#include "platform/vcl/Forms.h"
#include "platform/vcl/ImgList.h"
#include "platform/vcl/VclTestSupport.h"

namespace {

// The three event handlers capture the fixture and write into Asked, Hints and Searches, so a test
// reads back what the view requested. Form owns Images and View, which is why both are held as
// plain pointers.
class OwnerDataListView : public testing::Test {
 protected:
  void SetUp() override {
    EnsureApplication();
    Form = TComponent::Create<TCustomForm>();
    Form->SetBounds(0, 0, 400, 300);
    Images = TComponent::CreateOwned<TImageList>(*Form);
    Images->SetSize(32, 32);
    View = TComponent::CreateOwned<TListView>(*Form);
    View->SetParent(Form.get());
    View->SetAlign(alClient);
    View->SetViewStyle(vsIcon);
    View->SetOwnerData(true);
    View->SetLargeImages(Images);
    // Fills the item for its index alone, with image numbers cycling through 0, 1 and 2: item 5
    // becomes "item 5" with image 2.
    View->OnData = [this](TObject*, TListItem* aItem) {
      Asked.push_back(aItem->Index());
      aItem->SetCaption(QStringLiteral("item %1").arg(aItem->Index()));
      aItem->SetImageIndex(aItem->Index() % 3);
    };
    View->OnDataHint = [this](TObject*, int aFirst, int aLast) { Hints.emplace_back(aFirst, aLast); };
    // Treats the typed text as an item number. With 100 items "12" finds 12, while "abc" and "100"
    // give -1.
    View->OnDataFind = [this](TObject*, const QString& aText, int, bool, int& aIndex) {
      Searches << aText;
      bool Ok = false;
      const int Number = aText.toInt(&Ok);
      aIndex = Ok && Number < View->ItemCount() ? Number : -1;
    };
    View->SetItemsCount(100);
    Form->Show();
  }

  std::unique_ptr<TCustomForm> Form;
  TImageList* Images = nullptr;
  TListView* View = nullptr;
  std::vector<int> Asked;
  std::vector<std::pair<int, int>> Hints;
  QStringList Searches;
};

}  // namespace

TEST_F(OwnerDataListView, ItemsComeFromOnDataAndOnlyTheShownOnesArePainted) {
  EXPECT_EQ(View->ItemCount(), 100);
  EXPECT_EQ(View->Item(42)->Caption(), QStringLiteral("item 42"));
  EXPECT_EQ(View->Item(42)->Index(), 42);
  EXPECT_EQ(View->Item(100), nullptr);
  // Reading item 42 may already have asked for data, so the list is emptied to count the
  // painting's requests alone.
  Asked.clear();
  View->Widget()->grab();
  ASSERT_FALSE(Hints.empty());
  EXPECT_EQ(Hints.back().first, 0);
  EXPECT_LT(Hints.back().second, 40) << "a screenful, not the hundred";
  EXPECT_FALSE(Asked.empty());
  // The hint starts at 0, so a last index of 19 would allow at most 20 requests, one for each
  // hinted item.
  EXPECT_LE(static_cast<int>(Asked.size()), Hints.back().second + 1);
  // A row further down shows after scrolling.
  View->SetTopRow(5);
  // Another grab forces a new paint and with it a new hint, whose first index now lies past the
  // rows scrolled away.
  View->Widget()->grab();
  EXPECT_GT(Hints.back().first, 0);
}

TEST_F(OwnerDataListView, ClicksKeysAndTypedTextSelect) {
  const TRect Cell = View->ItemRect(0);
  EXPECT_EQ(View->ItemIndex(), -1);
  View->SetItemIndex(7);
  EXPECT_EQ(View->ItemIndex(), 7);
  EXPECT_TRUE(View->Item(7)->Selected());
  EXPECT_EQ(View->Selected()->Index(), 7);
  View->SetFocus();
  QTest::keyClick(View->Widget(), Qt::Key_Right);
  EXPECT_EQ(View->ItemIndex(), 8);
  QTest::keyClick(View->Widget(), Qt::Key_Home);
  EXPECT_EQ(View->ItemIndex(), 0);
  // The handler is given the text gathered so far, "1" and then "12", not the single key.
  QTest::keyClick(View->Widget(), Qt::Key_1);
  QTest::keyClick(View->Widget(), Qt::Key_2);
  EXPECT_EQ(Searches, (QStringList{QStringLiteral("1"), QStringLiteral("12")}));
  EXPECT_EQ(View->ItemIndex(), 12) << "what was typed together is searched together";
  // A click on an empty place selects nothing.
  QTest::mouseClick(View->Widget(), Qt::LeftButton, Qt::NoModifier, QPoint(Cell.Left + 3, View->Height() - 2));
  // The point (1, 1) belongs to item 0, so the selection ends there.
  QTest::mouseClick(View->Widget(), Qt::LeftButton, Qt::NoModifier, QPoint(1, 1));
  EXPECT_EQ(View->ItemIndex(), 0);
  // Emptying the list must also drop the selection, as index 0 no longer names an item.
  View->SetItemsCount(0);
  EXPECT_EQ(View->ItemIndex(), -1);
}

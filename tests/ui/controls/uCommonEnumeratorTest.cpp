// The virtual list base: a header over a 10,000-row owner-data list.
#include "ui/controls/uCommonEnumerator.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>

#include "foundation/TestDialogService.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/VclTestSupport.h"

namespace {

// Supplies the overrides that the base calls for columns, row text, row painting and header
// painting, and makes GetItemHeight public so that a test can call it.
class TTestEnumerator final : public TCommonEnumerator {
 public:
  using TCommonEnumerator::TCommonEnumerator;
  using TCommonEnumerator::GetItemHeight;

  // Read by HeaderDrawSection at each paint, so a change shows only once the header has been
  // repainted.
  int SortOrder = 0;
  int SortColumn = 1;
  // Grows by one entry for each painted row, in paint order, and is emptied only by the test that
  // reads it.
  QStringList Drawn;

 protected:
  void CreateColumns() override {
    for (const char* Caption : {"From", "Subject"}) {
      // Two sections of 100 pixels put the second one at 100 to 199; the edge test and the arrow
      // test both build on these numbers.
      THeaderSection* Section = Header()->AddSection(QString::fromLatin1(Caption), 100);
      Section->SetStyle(hsOwnerDraw);
    }
  }
  void ListData(TWinControl*, int Index, QString& Data) override { Data = QStringLiteral("row %1").arg(Index); }
  // The text is recorded instead of drawn; the two colours are passed in as clNone and whatever
  // DrawItemBkg leaves in them is ignored.
  void DrawListItem(int Index, const TRect& Rect, TOwnerDrawState State, unsigned) override {
    TColor Text = clNone;
    TColor Secondary = clNone;
    DrawItemBkg(Rect, (State & odSelected) != 0, Text, Secondary);
    Drawn << QStringLiteral("row %1").arg(Index);
  }
  void HeaderDrawSection(THeaderControl*, THeaderSection* Section, const TRect& Rect, bool Pressed) override {
    const bool Sorted = Section->Index() == SortColumn;
    // Only the sorted section receives the order. The other one passes 0, which draws no arrow.
    DrawHeaderSection(Rect, Sorted ? SortOrder : 0, Pressed);
    DrawHeaderSectionText(Section, Rect, Sorted, false);
  }
};

class CommonEnumerator : public testing::Test {
 protected:
  void SetUp() override {
    EnsureApplication();
    Form->SetBounds(0, 0, 420, 340);
    List = TComponent::CreateOwned<TTestEnumerator>(*Form);
    List->SetParent(Form.get());
    List->SetBounds(0, 0, 400, 320);
    List->AfterCreation();
    List->SetListCount(10000);
    Form->Show();
  }

  // Member initialisers run before SetUp, so the comma expression starts the application first; a
  // widget cannot be created without one.
  std::unique_ptr<TCustomForm> Form = (EnsureApplication(), TComponent::Create<TCustomForm>());
  // Owned by Form, so the tests must not delete it.
  TTestEnumerator* List = nullptr;
};

// Sends a left press with no release. sendEvent delivers it synchronously, so the handlers have
// run by the time this returns.
void Press(QWidget* aWidget, QPoint aAt) {
  QMouseEvent Event(QEvent::MouseButtonPress, QPointF(aAt), aWidget->mapToGlobal(QPointF(aAt)), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(aWidget, &Event);
}

}  // namespace

TEST_F(CommonEnumerator, MousePressesReachTheOwnerBelowThe28PixelHeader) {
  ASSERT_EQ(List->Header()->Height(), 28);
  EXPECT_EQ(List->List()->Top(), 28);
  TPoint Seen{-1, -1};
  List->OnListMouseDown = [&](TObject* Sender, TMouseButton, TShiftState, int X, int Y) {
    EXPECT_EQ(Sender, List);
    Seen = TPoint{X, Y};
  };
  Press(List->List()->Widget(), QPoint(10, 72));
  // The owner gets its own coordinates, not those of the inner list: 72 in the list plus the 28
  // pixel header makes 100.
  EXPECT_EQ(Seen, (TPoint{10, 100}));
  const int Row = List->List()->ItemHeight();
  // One pixel past the first row's height, measured from the header's lower edge, lies in the
  // second row, index 1.
  EXPECT_EQ(List->ItemAtPos(TPoint{10, 28 + Row + 1}), 1);
  EXPECT_EQ(List->ItemAtPos(TPoint{10, 10}), -1) << "inside the header";
  List->BeginUpdate();
  List->BeginUpdate();
  EXPECT_EQ(List->ItemAtPos(TPoint{10, 28 + Row + 1}), -1);
  // The earlier press left {10, 100} here, which would hide a press that is wrongly reported or
  // missed.
  Seen = TPoint{-1, -1};
  Press(List->List()->Widget(), QPoint(10, 72));
  EXPECT_EQ(Seen, (TPoint{-1, -1})) << "silent while updating";
  // A single EndUpdate ends both BeginUpdate calls: the calls are not counted as nested.
  List->EndUpdate();
  EXPECT_TRUE(List->List()->RedrawEnabled());
  Press(List->List()->Widget(), QPoint(10, 72));
  EXPECT_EQ(Seen, (TPoint{10, 100}));
}

TEST_F(CommonEnumerator, SavedRowsComeBackOnlyWhenBothStillExist) {
  struct TRow {
    int Selected, Top, Count;
    int ExpectSelected, ExpectTop;
  };
  // With 50 rows left, 60 and 55 are both out of range and fall back to 0, while 10 and 5 still
  // exist and return unchanged.
  for (const TRow& Row : {TRow{60, 55, 50, 0, 0}, TRow{10, 5, 50, 10, 5}}) {
    // The previous pass left only 50 rows, so the full count has to return before row 60 can be
    // selected.
    List->SetListCount(10000);
    List->SetListItemIndex(Row.Selected);
    List->List()->SetTopIndex(Row.Top);
    List->SaveItemListIndexes();
    List->SetListCount(Row.Count);
    List->RestoreItemListIndexes(Row.Count);
    EXPECT_EQ(List->ListItemIndex(), Row.ExpectSelected) << Row.Selected;
    EXPECT_EQ(List->List()->TopIndex(), Row.ExpectTop) << Row.Selected;
    EXPECT_EQ(List->SavedItemIndex(), Row.ExpectSelected);
    EXPECT_EQ(List->SavedTopIndex(), Row.ExpectTop);
  }
  List->SetListCount(0);
  EXPECT_EQ(List->ListCount(), 0);
  EXPECT_EQ(List->ListSelCount(), 0);
}

TEST_F(CommonEnumerator, RowHeightFollowsTheHeightOfWq) {
  TInstalledDialogService Service;  // 96 dots per inch
  // Selects the font anew on each call, because the list's font is changed between measurements.
  const auto TextHeight = [&] {
    gfx::SIZE Size{};
    List->List()->Canvas().Handle()->SelectObject(List->List()->Font().Handle());
    List->List()->Canvas().Handle()->GetTextExtentPoint32W(QStringLiteral("Wq"), Size);
    return Size.cy;
  };
  int Tall = 0;
  // Font metrics differ between machines, so the size whose text is 16 pixels high is searched
  // for. A negative height asks for character height without internal leading.
  for (int Height = 8; Height < 40 && Tall == 0; ++Height) {
    List->List()->Font().SetHeight(-Height);
    if (TextHeight() == 16) Tall = Height;
  }
  ASSERT_NE(Tall, 0) << "no font size measures 16 pixels";
  EXPECT_EQ(List->GetItemHeight(), 39);
  List->List()->Font().SetHeight(-4);
  // Any measure up to 6 is accepted here, so the 20 expected next does not depend on the exact
  // font.
  ASSERT_LE(TextHeight(), 6);
  EXPECT_EQ(List->GetItemHeight(), 20);
}

TEST_F(CommonEnumerator, AClickOnASectionMustStayThreePixelsOffItsEdges) {
  const THeaderSection* Second = List->Header()->Section(1);
  ASSERT_EQ(Second->Left(), 100);
  // The section runs from 100 to 200, and both limits are exclusive: a position must be above 100
  // + 3 and below 200 - 3, which accepts 104 to 196.
  EXPECT_TRUE(TCommonEnumerator::InsideHeaderSection(Second, 104));
  EXPECT_FALSE(TCommonEnumerator::InsideHeaderSection(Second, 103));
  EXPECT_FALSE(TCommonEnumerator::InsideHeaderSection(Second, 197));
  EXPECT_TRUE(TCommonEnumerator::InsideHeaderSection(Second, 196));
  // Pairs of input and result: 1 and 2 pass through, and the other values tried become 0 rather
  // than the nearest valid order.
  const int Orders[][2] = {{1, 1}, {2, 2}, {0, 0}, {3, 0}, {-1, 0}};
  for (const auto& Order : Orders) EXPECT_EQ(TCommonEnumerator::ClampSortOrder(Order[0]), Order[1]);
}

TEST_F(CommonEnumerator, OnlySortOrdersOneAndTwoDrawAnArrow) {
  // Renders the header with the given order and cuts out the second section, the one SortColumn
  // names.
  const auto Shot = [&](int aOrder) {
    List->SortOrder = aOrder;
    List->Header()->Invalidate();
    return List->Header()->Widget()->grab().toImage().copy(100, 0, 100, 28);
  };
  const QImage None = Shot(0);
  EXPECT_EQ(Shot(3), None) << "order 3 gets background and caption only";
  const QImage Up = Shot(1);
  const QImage Down = Shot(2);
  EXPECT_NE(Up, None);
  EXPECT_NE(Down, None);
  EXPECT_NE(Up, Down);
  // The arrow sits in the last scroll-bar width of the section.
  const int Bar = List->ScrollBarSize().cx;
  // Everything left of the arrow, less 4 pixels of slack, must match the unsorted picture, so the
  // arrow may not shift the caption.
  EXPECT_EQ(Up.copy(0, 0, 100 - Bar - 4, 28), None.copy(0, 0, 100 - Bar - 4, 28));
}

TEST_F(CommonEnumerator, RowsAreAskedForOnlyAsTheyArePainted) {
  // Showing the form may already have painted rows; only those of the grab below should count.
  List->Drawn.clear();
  List->List()->Widget()->grab();
  ASSERT_FALSE(List->Drawn.isEmpty());
  EXPECT_EQ(List->Drawn.first(), QStringLiteral("row 0"));
  EXPECT_LT(List->Drawn.size(), 20);
  // The last row's text comes straight from ListData, although that row was never painted.
  EXPECT_EQ(List->List()->ItemText(9999), QStringLiteral("row 9999"));
}

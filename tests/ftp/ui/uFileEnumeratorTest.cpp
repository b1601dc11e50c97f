// The file list: column orders toggled by header clicks, the resize arithmetic
// of the three columns, the order word, the rows and the per-row hint.
#include "ftp/ui/uFileEnumerator.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>
#include <vector>

#include "foundation/uByteSizes.h"
#include "ftp/ui/FtpUiTestSupport.h"
#include "platform/vcl/HeaderControl.h"

namespace {

struct TRow {
  QString Name;
  qint64 Size;
  TDateTime Date;
};

class TTestFileEnumerator final : public TFileEnumerator {
 public:
  using TFileEnumerator::GetItemHint;
  using TFileEnumerator::TFileEnumerator;
};

void Mouse(QWidget* aWidget, QEvent::Type aType, QPoint aAt) {
  const Qt::MouseButtons Buttons = aType == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
  QMouseEvent Event(aType, QPointF(aAt), aWidget->mapToGlobal(QPointF(aAt)), Qt::LeftButton, Buttons,
                    Qt::NoModifier);
  QCoreApplication::sendEvent(aWidget, &Event);
}

void Click(QWidget* aWidget, QPoint aAt) {
  Mouse(aWidget, QEvent::MouseButtonPress, aAt);
  Mouse(aWidget, QEvent::MouseButtonRelease, aAt);
}

class FileEnumerator : public FtpUiFixture {
 protected:
  void SetUp() override {
    FtpUiFixture::SetUp();
    List = TComponent::CreateOwned<TTestFileEnumerator>(*Form);
    List->SetParent(Form.get());
    List->SetBounds(0, 0, 420, 200);
    List->AfterCreation();
    UseFixedFont(List->List()->Font());
    UseFixedFont(List->Header()->Font());
    List->OnListDataGet = [this](int aIndex, QString& aName, qint64& aSize, TDateTime& aDate) {
      ++Asked;
      if (aIndex < 0 || aIndex >= static_cast<int>(Rows.size())) return;
      aName = Rows[static_cast<size_t>(aIndex)].Name;
      aSize = Rows[static_cast<size_t>(aIndex)].Size;
      aDate = Rows[static_cast<size_t>(aIndex)].Date;
    };
    List->OnHeaderClick = [this](TObject* Sender) {
      EXPECT_EQ(Sender, List);
      ++HeaderClicks;
    };
    Form->Show();
  }
  void SetRows(std::vector<TRow> aRows) {
    Rows = std::move(aRows);
    List->SetListCount(static_cast<int>(Rows.size()));
  }
  QWidget* HeaderWidget() const { return List->Header()->Widget(); }
  THeaderSection* Section(int aIndex) const { return List->Header()->Section(aIndex); }
  QImage Render() const { return List->Widget()->grab().toImage().convertToFormat(QImage::Format_RGB32); }

  TTestFileEnumerator* List = nullptr;
  std::vector<TRow> Rows;
  int Asked = 0;
  int HeaderClicks = 0;
};

// 2026-03-14 09:26:53 as a day count.
constexpr TDateTime kDate = 46095.393669;

}  // namespace

TEST_F(FileEnumerator, ColumnsStartAt150And75AndClicksToggleOneColumnsOrder) {
  ASSERT_EQ(List->Header()->SectionCount(), 3);
  EXPECT_EQ(Section(0)->Text(), QStringLiteral("File name"));
  EXPECT_EQ(Section(1)->Text(), QStringLiteral("Size"));
  EXPECT_EQ(Section(2)->Text(), QStringLiteral("Date"));
  EXPECT_EQ(Section(1)->Width(), 75);
  EXPECT_EQ(Section(2)->Width(), 150);
  EXPECT_EQ(Section(0)->Width(), 420 - 75 - 150);
  EXPECT_EQ(List->HeaderOrderParam(), 0) << "a new list has no order";

  List->SetHeaderOrder1(THeaderOrder::hoUp);
  const int SizeMiddle = (Section(1)->Left() + Section(1)->Right()) / 2;
  Click(HeaderWidget(), QPoint(SizeMiddle, 10));
  EXPECT_EQ(List->HeaderOrder2(), THeaderOrder::hoUp);
  EXPECT_EQ(List->HeaderOrder1(), THeaderOrder::hoNone) << "the name order is cleared";
  Click(HeaderWidget(), QPoint(SizeMiddle, 10));
  EXPECT_EQ(List->HeaderOrder2(), THeaderOrder::hoDown);
  EXPECT_EQ(HeaderClicks, 2);

  // On or within 3 pixels of a border no section is hit.
  for (const int X : {Section(1)->Left() + 2, Section(1)->Left() + 3, Section(2)->Left() - 3}) {
    Click(HeaderWidget(), QPoint(X, 10));
    EXPECT_EQ(List->HeaderOrderParam(), 2 * 4) << X;
  }
  EXPECT_EQ(HeaderClicks, 2);
  Click(HeaderWidget(), QPoint(Section(2)->Left() + 4, 10));
  EXPECT_EQ(List->HeaderOrderParam(), 1) << "another column starts ascending";
}

TEST_F(FileEnumerator, TheOrderWordPacksTheThreeColumns) {
  struct TCase {
    THeaderOrder Name, Size, Date;
    int Param;
  };
  const THeaderOrder N = THeaderOrder::hoNone, U = THeaderOrder::hoUp, D = THeaderOrder::hoDown;
  for (const TCase& Case : {TCase{D, N, N, 32}, TCase{U, N, N, 16}, TCase{N, U, N, 4}, TCase{N, N, D, 2},
                            TCase{N, N, N, 0}, TCase{D, D, D, 42}}) {
    List->SetHeaderOrder1(Case.Name);
    List->SetHeaderOrder2(Case.Size);
    List->SetHeaderOrder3(Case.Date);
    EXPECT_EQ(List->HeaderOrderParam(), Case.Param);
  }
}

TEST_F(FileEnumerator, DraggingTheNameBorderMovesItIntoTheSizeColumnOnly) {
  int SizeResized = 0, DateResized = 0;
  List->OnSizeResize = [&](TObject*) { ++SizeResized; };
  List->OnDateResize = [&](TObject*) { ++DateResized; };
  const int Border = Section(0)->Right() - 1;
  Mouse(HeaderWidget(), QEvent::MouseButtonPress, QPoint(Border, 10));
  Mouse(HeaderWidget(), QEvent::MouseMove, QPoint(Border + 30, 10));
  Mouse(HeaderWidget(), QEvent::MouseButtonRelease, QPoint(Border + 30, 10));
  EXPECT_EQ(Section(0)->Width(), 195 + 30);
  EXPECT_EQ(List->SizeWidth(), 45);
  EXPECT_EQ(Section(1)->Width(), 45);
  EXPECT_EQ(List->DateWidth(), 150);
  EXPECT_EQ(Section(2)->Width(), 150);
  EXPECT_GE(SizeResized, 1);
  EXPECT_EQ(DateResized, 0);
  EXPECT_EQ(HeaderClicks, 0) << "a drag is no click";

  // The date column takes the rest: a drag of its own right border is undone.
  const int Last = Section(2)->Right() - 1;
  Mouse(HeaderWidget(), QEvent::MouseButtonPress, QPoint(Last, 10));
  Mouse(HeaderWidget(), QEvent::MouseMove, QPoint(Last - 40, 10));
  Mouse(HeaderWidget(), QEvent::MouseButtonRelease, QPoint(Last - 40, 10));
  EXPECT_EQ(Section(2)->Width(), 150);
  EXPECT_GE(DateResized, 1);
}

TEST_F(FileEnumerator, RowsShowTheTypesIconOnlyForANamedFile) {
  SetRows({{QStringLiteral("readme.txt"), 1536, kDate},
           {QString(), 0, kDate},
           {QStringLiteral("photo.png"), 3 * 1024 * 1024, kDate},
           {QStringLiteral("Makefile"), 20, kDate}});
  EXPECT_EQ(BytesToStr(0, true), QStringLiteral("0 B"));
  const QImage Image = Render();
  const int Row = List->List()->ItemHeight();
  const int Top = List->Header()->Height();
  const auto Inked = [&](int aRow, int aLeft, int aRight) {
    int Count = 0;
    for (int Y = Top + aRow * Row + 2; Y < Top + (aRow + 1) * Row - 2; ++Y)
      for (int X = aLeft; X < aRight; ++X)
        if ((Image.pixel(X, Y) & 0xFFFFFF) != 0xFFFFFF) ++Count;
    return Count;
  };
  EXPECT_GT(Inked(0, 2, 18), 20) << "the text file's icon";
  EXPECT_EQ(Inked(1, 0, Section(1)->Left()), 0) << "an empty name: no icon, no text";
  EXPECT_GT(Inked(1, Section(1)->Left(), Section(1)->Right()), 0) << "0 B";
  ExpectLikePicture(Image, "file-list-rows.png");
}

TEST_F(FileEnumerator, TheHintIsBuiltOncePerRow) {
  SetRows({{QStringLiteral("readme.txt"), 1536, kDate}, {QStringLiteral("b.bin"), 7, kDate}});
  List->SetShowHint(true);
  QWidget* Rows = List->List()->Widget();
  const int Row = List->List()->ItemHeight();
  Asked = 0;
  Mouse(Rows, QEvent::MouseMove, QPoint(30, 3));
  const QStringList Lines = List->List()->Hint().split(QStringLiteral("\r\n"));
  ASSERT_EQ(Lines.size(), 3);
  EXPECT_EQ(Lines[0], QStringLiteral("File name : readme.txt"));
  EXPECT_EQ(Lines[1], QStringLiteral("Size : 1.50 KiB"));
  EXPECT_TRUE(Lines[2].startsWith(QStringLiteral("Date : ")));
  const int AfterFirst = Asked;
  EXPECT_EQ(AfterFirst, 1);
  Mouse(Rows, QEvent::MouseMove, QPoint(60, Row - 3));
  EXPECT_EQ(Asked, AfterFirst) << "the same row: no new hint";
  Mouse(Rows, QEvent::MouseMove, QPoint(60, Row + 3));
  EXPECT_EQ(Asked, AfterFirst + 1);
  EXPECT_TRUE(List->List()->Hint().startsWith(QStringLiteral("File name : b.bin")));
  Mouse(Rows, QEvent::MouseMove, QPoint(60, 5 * Row));
  EXPECT_TRUE(List->List()->Hint().isEmpty()) << "below the last row";
}

TEST_F(FileEnumerator, WithTheScrollBarShownTheDateEndsLeftOfIt) {
  std::vector<TRow> Many;
  for (int I = 0; I < 40; ++I) Many.push_back({QStringLiteral("file%1.txt").arg(I), I * 1000, kDate});
  SetRows(Many);
  ASSERT_GT(List->List()->Count(), List->List()->VisibleRows());
  const QImage Image = Render();
  const int Bar = List->ScrollBarSize().cx;
  ASSERT_GT(Bar, 0);
  const int Limit = List->Width() - Bar;
  const auto RightmostInk = [&](int aTop, int aBottom) {
    int Right = -1;
    for (int Y = aTop; Y < aBottom; ++Y)
      for (int X = Section(2)->Left() + 2; X < List->Width() - 1; ++X)
        if (qGray(Image.pixel(X, Y)) < 100) Right = std::max(Right, X);
    return Right;
  };
  const int Top = List->Header()->Height();
  const int Row = List->List()->ItemHeight();
  const int Text = RightmostInk(Top + 2, Top + Row - 2);
  ASSERT_GT(Text, Section(2)->Left());
  EXPECT_LT(Text, Limit) << "the date of the first row";
  const int Caption = RightmostInk(4, Top - 4);
  ASSERT_GT(Caption, Section(2)->Left());
  EXPECT_LT(Caption, Limit) << "the caption lines up with the cells";
}

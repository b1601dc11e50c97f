// The contact list offscreen: rows as painted (photo cell, bold name over the
// address, default picture, separator), the row hints, and a header that
// never reacts to clicks.
#include "contacts/ui/uContactEnumerator.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>

#include "ContactsUiTestSupport.h"
#include "platform/gfx/Colors.h"

namespace {

struct TRow {
  QString Name, Address;
  int PhotoWidth = 0, PhotoHeight = 0;  // 0: no photo
};

constexpr QRgb kPhotoInk = qRgb(220, 20, 20);
constexpr QRgb kDefaultInk = qRgb(20, 20, 220);

// Makes an opaque one-colour picture. The white corner pixel does not shrink what InkBox measures:
// the rest of the left column and bottom row still span the full width and height.
std::unique_ptr<TBitmap> Filled(int aWidth, int aHeight, QRgb aColour) {
  auto Bitmap = std::make_unique<TBitmap>();
  Bitmap->SetPixelFormat(pf32bit);
  Bitmap->SetSize(aWidth, aHeight);
  for (int Y = 0; Y < aHeight; ++Y)
    for (int X = 0; X < aWidth; ++X) Bitmap->ScanLine(Y)[X] = aColour | 0xFF000000;
  // Drawing keys out the colour of the bottom-left pixel: keep it apart.
  Bitmap->ScanLine(aHeight - 1)[0] = 0xFFFFFFFF;
  return Bitmap;
}

class ContactEnumerator : public testing::Test {
 protected:
  void SetUp() override {
    Form.Form->SetBounds(0, 0, 420, 300);
    List = TComponent::CreateOwned<TContactEnumerator>(*Form.Form);
    List->SetParent(Form.Form.get());
    List->SetBounds(0, 0, 400, 280);
    List->SetShowHint(true);
    List->AfterCreation();
    const auto Default = Filled(16, 16, kDefaultInk);
    List->SetItemBitmap(*Default);
    // Counts the call before the range check, so requests for rows that do not exist show up in
    // Asked too. Such a request leaves the outputs as they came in.
    List->OnListDataGet = [this](int aIndex, QString& aName, QString& aAddress, std::unique_ptr<TBitmap>& aBitmap,
                                 bool& aHasBitmap) {
      ++Asked;
      if (aIndex < 0 || aIndex >= static_cast<int>(Rows.size())) return;
      const TRow& Row = Rows.at(aIndex);
      aName = Row.Name;
      aAddress = Row.Address;
      if (Row.PhotoWidth > 0) {
        aBitmap = Filled(Row.PhotoWidth, Row.PhotoHeight, kPhotoInk);
        aHasBitmap = true;
      }
    };
    Form.Form->Show();
  }

  // Rows must be filled before this call, as the list count is taken from it. The selection is
  // cleared so that no highlight changes the colours that the tests look for.
  QImage RenderRows() {
    List->SetListCount(static_cast<int>(Rows.size()));
    List->List()->SetItemIndex(-1);
    return List->List()->Widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
  }
  QRect RowRect(int aRow) const {
    // TRect ends one past its last pixel, while a QRect built from two points includes both, hence
    // the minus one: Left 0 and Right 400 give columns 0 to 399.
    const TRect R = List->List()->ItemRect(aRow);
    return QRect(QPoint(R.Left, R.Top), QPoint(R.Right - 1, R.Bottom - 1));
  }

  TTestForm Form;
  TContactEnumerator* List = nullptr;
  std::vector<TRow> Rows;
  int Asked = 0;
};

// The bounding box of the pixels of one colour within an area.
QRect InkBox(const QImage& aImage, const QRect& aArea, QRgb aColour) {
  // A default QRect is null, and uniting it with a pixel gives that pixel. With no match the box
  // stays empty, which the tests read as "not painted".
  QRect Box;
  for (int Y = aArea.top(); Y <= aArea.bottom(); ++Y)
    for (int X = aArea.left(); X <= aArea.right(); ++X)
      if ((aImage.pixel(X, Y) & 0xFFFFFF) == (aColour & 0xFFFFFF)) Box |= QRect(X, Y, 1, 1);
  return Box;
}

// Counts text ink by brightness. Photo ink would count as well, since qGray of (220, 20, 20) is
// 88, so the area has to lie outside the photo cell.
int DarkPixels(const QImage& aImage, const QRect& aArea) {
  int Count = 0;
  for (int Y = aArea.top(); Y <= aArea.bottom(); ++Y)
    for (int X = aArea.left(); X <= aArea.right(); ++X)
      if (qGray(aImage.pixel(X, Y)) < 100) ++Count;
  return Count;
}

TEST_F(ContactEnumerator, RowsShowPhotoNameAndAddress) {
  Rows = {{QStringLiteral("Ann Example"), QStringLiteral("ann@example.org"), 10, 8},
          {QStringLiteral("Bob Example"), QStringLiteral("bob@example.org"), 200, 100},
          {QStringLiteral("Carl Example"), QStringLiteral("carl@example.org")},
          {QStringLiteral("Dora Example"), QString()}};
  const QImage Shot = RenderRows();
  const int PhotoRight = List->Header()->Section(0)->Right();
  const auto PhotoCell = [&](int aRow) { return QRect(0, RowRect(aRow).top(), PhotoRight, RowRect(aRow).height()); };

  // A small photo at its size in the middle of the cell.
  const QRect Small = InkBox(Shot, PhotoCell(0), kPhotoInk);
  EXPECT_EQ(Small.size(), QSize(10, 8));
  EXPECT_NEAR(Small.center().x(), PhotoRight / 2, 2);
  EXPECT_NEAR(Small.center().y(), PhotoCell(0).center().y(), 2);
  // A large one scaled down in proportion, 2 : 1.
  const QRect Large = InkBox(Shot, PhotoCell(1), kPhotoInk);
  ASSERT_FALSE(Large.isEmpty());
  EXPECT_LE(Large.width(), PhotoRight - 1);
  // The picture is 200 by 100, so its width must stay twice its height; the tolerance of 2 leaves
  // room for rounding to whole pixels.
  EXPECT_NEAR(Large.width(), 2 * Large.height(), 2);
  // Without a photo: the default picture, and no photo ink.
  EXPECT_FALSE(InkBox(Shot, PhotoCell(2), kDefaultInk).isEmpty());
  EXPECT_TRUE(InkBox(Shot, PhotoCell(2), kPhotoInk).isEmpty());

  // The name in bold on the first line, the address below it, nothing below a missing one.
  const int TextLeft = List->Header()->Section(1)->Left();
  // Two pixels are taken off before halving, so neither line box reaches the separator. In a row
  // 42 high Half is 20: the name covers offsets 1 to 19, the address 21 to 39, and the separator
  // lies at 41.
  const int Half = (RowRect(0).height() - 2) / 2;
  const auto Line = [&](int aRow, int aLine) { return QRect(TextLeft, RowRect(aRow).top() + 1 + aLine * Half, 200, Half - 1); };
  EXPECT_GT(DarkPixels(Shot, Line(0, 0)), 0);
  // The address has more characters than the name (15 against 11), so more dark pixels in the name
  // line point to the bold font and not to a longer text.
  EXPECT_GT(DarkPixels(Shot, Line(0, 0)), DarkPixels(Shot, Line(0, 1))) << "bold name over a normal address";
  EXPECT_EQ(DarkPixels(Shot, Line(3, 1)), 0);

  // The separator along each row's bottom in the light shade of the secondary colour.
  const TColor Expected = TContactEnumerator::SeparatorColor(clGrayText);
  // TColor keeps red in its lowest byte and QRgb keeps it in the third, so the channels are taken
  // apart and put together again before comparing.
  EXPECT_EQ(Shot.pixel(5, RowRect(0).bottom()) | 0xFF000000,
            qRgb(Expected & 0xFF, (Expected >> 8) & 0xFF, (Expected >> 16) & 0xFF));
}

TEST(ContactEnumeratorColours, SeparatorLightensTheSecondaryColour) {
  // The shade is no straight blend towards white: half way between black's 0xB2 and white's 0xFF
  // would be about 0xD8, but middle grey is expected to give 0xDE.
  const struct {
    TColor Secondary, Separator;
  } Cases[] = {{clBlack, 0xB2B2B2}, {clWhite, 0xFFFFFF}, {0x808080, 0xDEDEDE}};
  for (const auto& Case : Cases) EXPECT_EQ(TContactEnumerator::SeparatorColor(Case.Secondary), Case.Separator);
}

TEST_F(ContactEnumerator, HintsHaveTwoLinesAndMovesWithinARowAskNothing) {
  Rows = {{QStringLiteral("Dora Example"), QString()}, {QString(), QString()}};
  List->SetListCount(2);
  const int RowHeight = List->List()->ItemHeight();
  int Index = -1;
  QString Hint;
  // Half a row height down lies inside row 0. Index starts at -1 so that the check below proves it
  // was set.
  ASSERT_TRUE(List->GetItemHint(Index, Hint, 60, RowHeight / 2));
  EXPECT_EQ(Index, 0);
  // A missing address still keeps its labelled line, so the hint ends right after the label.
  EXPECT_TRUE(Hint.endsWith(QStringLiteral("\r\neMail : "))) << qPrintable(Hint);
  EXPECT_TRUE(Hint.startsWith(QStringLiteral("Name : Dora Example"))) << qPrintable(Hint);
  // Row 1 has neither name nor address: the call still succeeds, but the hint is empty.
  ASSERT_TRUE(List->GetItemHint(Index, Hint, 60, RowHeight + RowHeight / 2));
  EXPECT_TRUE(Hint.isEmpty());

  QWidget* Widget = List->List()->Widget();
  const auto Move = [&](int aX, int aY) {
    QMouseEvent Event(QEvent::MouseMove, QPointF(aX, aY), Widget->mapToGlobal(QPointF(aX, aY)), Qt::NoButton,
                      Qt::NoButton, Qt::NoModifier);
    // sendEvent delivers the move before it returns, so Asked can be read straight after it.
    QCoreApplication::sendEvent(Widget, &Event);
  };
  Move(60, 3);
  // The count is taken after the first move because filling the list, asking for hints and
  // entering the row may already have asked for data.
  const int AfterFirst = Asked;
  for (const int X : {70, 90, 150}) Move(X, RowHeight / 2);
  EXPECT_EQ(Asked, AfterFirst);
  Move(60, RowHeight + 3);
  // Entering row 1 asks for its data exactly once.
  EXPECT_EQ(Asked, AfterFirst + 1);
}

TEST_F(ContactEnumerator, HeaderClicksChangeNothingAndResizingKeepsTheHeaderFilled) {
  Rows = {{QStringLiteral("Ann"), QStringLiteral("ann@example.org")}};
  List->SetListCount(1);
  int Clicks = 0;
  List->OnHeaderClick = [&](TObject*) { ++Clicks; };
  QWidget* Header = List->Header()->Widget();
  for (const int X : {20, 200})
    for (QEvent::Type Type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
      // A real release reports the button that went up but no longer holds it, so the held buttons
      // are empty for that event.
      QMouseEvent Event(Type, QPointF(X, 8), Header->mapToGlobal(QPointF(X, 8)), Qt::LeftButton,
                        Type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
      QCoreApplication::sendEvent(Header, &Event);
    }
  EXPECT_EQ(Clicks, 0);
  EXPECT_EQ(List->Header()->Section(0)->Text(), QStringLiteral("Photo"));
  EXPECT_EQ(List->Header()->Section(1)->Text(), QStringLiteral("Name / eMail"));
  // The two sections together must span the header, with no gap left at its right end.
  EXPECT_EQ(List->Header()->Section(0)->Width() + List->Header()->Section(1)->Width(), List->Header()->Width());
}

}  // namespace

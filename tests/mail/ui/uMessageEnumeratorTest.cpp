// The message list offscreen: the sort keys that header clicks choose, the rows
// as they are painted (marks, bold unread subjects, label pictures, the
// separator) and the row hints.
#include "mail/ui/uMessageEnumerator.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>

#include "MailUiFixture.h"
#include "platform/gfx/Colors.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/VclTestSupport.h"
#include "platform/win/ImageData.h"
#include "service/manager/uFlagBitmaps.h"
#include "support/manager/ManagerFixture.h"

namespace {

// Feeds a message list from an in-memory vector and checks its sorting, painting and hints from
// outside. The list pulls each row by index through OnListDataGet, so Rows must be filled before
// the count is set. Sort tests send mouse events to the header and read the combined order value;
// paint tests grab the widget and search areas of the image for dark pixels or exact colours. The
// pixel helpers work on plain images and know nothing of the list.
struct TRow {
  QString Subject, From, To;
  TDateTime Date;
  int Flags;
};

class MessageEnumerator : public MailUiFixture {
 protected:
  void SetUp() override {
    MailUiFixture::SetUp();
    Form->SetBounds(0, 0, 440, 300);
    List = TComponent::CreateOwned<TMessageEnumerator>(*Form);
    List->SetParent(Form.get());
    List->SetBounds(0, 0, 420, 280);
    List->SetDownloadManager(FManager->Get());
    List->AfterCreation();
    List->OnListDataGet = [this](int aIndex, QString& aSubject, QString& aFrom, QString& aTo, TDateTime& aDate,
                                 int& aFlags, std::unique_ptr<TBitmap>&, bool&) {
      // The bounds-checked access throws on a row number beyond Rows, so a wrong index cannot read
      // stray memory.
      const TRow& Row = Rows.at(aIndex);
      aSubject = Row.Subject;
      aFrom = Row.From;
      aTo = Row.To;
      aDate = Row.Date;
      aFlags = Row.Flags;
    };
    // Rule i shows label picture 3 + 4 i: neighbouring rules differ in colour.
    List->OnGetBitmapIndex = [](int aRule, int& aImage) { aImage = 3 + 4 * aRule; };
    List->OnHeaderClick = [this](TObject*) { ++Clicks; };
    Form->Show();
  }

  // Sends a full click, press and then release, at height 10 in the header. The x position alone
  // decides which section or divider is hit.
  void ReleaseOnHeader(int aX) {
    QWidget* Header = List->Header()->Widget();
    for (QEvent::Type Type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
      QMouseEvent Event(Type, QPointF(aX, 10), Header->mapToGlobal(QPointF(aX, 10)), Qt::LeftButton,
                        Type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
      QCoreApplication::sendEvent(Header, &Event);
    }
  }
  // Half the width is the middle only because the first section starts at 0; the date section has
  // to add its left edge.
  int SubjectMiddle() const { return List->Header()->Section(0)->Width() / 2; }
  int DateMiddle() const { return List->Header()->Section(1)->Left() + List->Header()->Section(1)->Width() / 2; }

  // Takes the count from Rows and clears the selection, so no highlight changes the colours being
  // measured. The fixed RGB32 format makes pixels comparable.
  QImage RenderRows() {
    List->SetListCount(static_cast<int>(Rows.size()));
    List->List()->SetItemIndex(-1);
    return List->List()->Widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
  }

  std::unique_ptr<TCustomForm> Form = (EnsureApplication(), TComponent::Create<TCustomForm>());
  // Owned by the form and freed with it.
  TMessageEnumerator* List = nullptr;
  std::vector<TRow> Rows;
  int Clicks = 0;
};

int PixelsDarkerThan(int aGray, const QImage& aImage, const QRect& aArea) {
  int Count = 0;
  // QRect's bottom and right are the last pixels inside the area, hence the inclusive loops.
  for (int Y = aArea.top(); Y <= aArea.bottom(); ++Y)
    for (int X = aArea.left(); X <= aArea.right(); ++X)
      if (qGray(aImage.pixel(X, Y)) < aGray) ++Count;
  return Count;
}
// The low limit counts only strong strokes, which suits comparing text weight. The limit of 230
// below counts nearly everything that is not close to white, so pale marks are found too.
int DarkPixels(const QImage& aImage, const QRect& aArea) { return PixelsDarkerThan(100, aImage, aArea); }
int InkedPixels(const QImage& aImage, const QRect& aArea) { return PixelsDarkerThan(230, aImage, aArea); }

// Asks for an exact match, ignoring the top byte, so it finds a label only where its pixels were
// painted unscaled and unblended.
bool HasColour(const QImage& aImage, const QRect& aArea, QRgb aColour) {
  for (int Y = aArea.top(); Y <= aArea.bottom(); ++Y)
    for (int X = aArea.left(); X <= aArea.right(); ++X)
      if ((aImage.pixel(X, Y) & 0xFFFFFF) == (aColour & 0xFFFFFF)) return true;
  return false;
}

// The most saturated pixel of a label picture, as RGB.
QRgb SignatureColour(const IFlagBitmaps& aFlags, int aImage) {
  const gfx::TImageData* Picture = aFlags.FlagBitmap(aImage);
  QRgb Best = 0;
  // Starting at -1 lets even a grey pixel, whose spread is 0, become the first candidate. A
  // picture with no opaque pixel returns 0.
  int BestSpread = -1;
  for (int Y = 0; Y < Picture->Height; ++Y)
    for (int X = 0; X < Picture->Width; ++X) {
      const QRgb P = Picture->Pixel(X, Y);
      // Partly transparent pixels mix with the row's background, so their colour could not be
      // found again in the painted list.
      if (qAlpha(P) != 255) continue;
      // The gap between the strongest and weakest channel: pure red gives 255, any grey gives 0.
      const int Spread = std::max({qRed(P), qGreen(P), qBlue(P)}) - std::min({qRed(P), qGreen(P), qBlue(P)});
      if (Spread > BestSpread) BestSpread = Spread, Best = P;
    }
  return Best;
}

TEST_F(MessageEnumerator, HeaderClicksStepThroughOneSortKeyAtATime) {
  for (const bool ShowFrom : {true, false}) {
    List->SetShowFrom(ShowFrom);
    // The previous round ended sorted by subject, so each round returns to date descending, 0x02,
    // before clicking.
    List->SetHeaderOrder1(THeaderOrder::hoNone);
    List->SetHeaderOrder2(THeaderOrder::hoNone);
    List->SetHeaderOrder3(THeaderOrder::hoDown);
    ASSERT_EQ(List->HeaderOrderParam(), 0x02);
    // The first click drops the date key. The subject's two directions follow, then the two of the
    // shown address, From or To, and the fifth click starts the cycle again.
    const int Expected[] = {0x40, 0x80, ShowFrom ? 0x10 : 0x04, ShowFrom ? 0x20 : 0x08, 0x40};
    for (const int Param : Expected) {
      ReleaseOnHeader(SubjectMiddle());
      EXPECT_EQ(List->HeaderOrderParam(), Param) << "ShowFrom " << ShowFrom;
    }
  }
  // Two rounds of five clicks: setting the orders from code raised no header event.
  EXPECT_EQ(Clicks, 10);

  List->SetHeaderOrder1(THeaderOrder::hoNone);
  // The date section only flips between its two directions and never passes through an unsorted
  // state.
  for (const int Param : {0x01, 0x02, 0x01}) {
    ReleaseOnHeader(DateMiddle());
    EXPECT_EQ(List->HeaderOrderParam(), Param);
  }

  // Within 3 pixels of an edge the click belongs to the divider.
  Clicks = 0;
  const int Edge = List->Header()->Section(0)->Right();
  // Both sides of the divider are tried, and 2 tests the header's left edge. Neither the order nor
  // the click count may change.
  for (const int X : {Edge - 3, Edge - 1, Edge + 1, Edge + 3, 2}) ReleaseOnHeader(X);
  EXPECT_EQ(List->HeaderOrderParam(), 0x01);
  EXPECT_EQ(Clicks, 0);
}

TEST_F(MessageEnumerator, RowsShowMarksBoldUnreadSubjectsLabelsAndSeparators) {
  // The whole part counts days and the fraction is the time, so .5 is noon.
  const TDateTime Noon = 46000.5;
  // The first two rows share a subject, so the weight of the text can be compared between them.
  // The last adds the bits of label rules 0 and 2 to the second row's flags.
  Rows = {{QStringLiteral("Quarterly report"), QStringLiteral("Ann <ann@example.org>"), {}, Noon, 0},
          {QStringLiteral("Quarterly report"), QStringLiteral("Bob <bob@example.org>"), {}, Noon, 0xA0},
          {QStringLiteral("Pictures of the trip"), QStringLiteral("Carl <carl@example.org>"), {}, Noon, 0xC0},
          {QStringLiteral("Labelled with rules 0 and 2 and a long subject"), QStringLiteral("Dora <d@example.org>"),
           {}, Noon, 0xA0 | 0x1000 | 0x4000}};
  const QImage Shot = RenderRows();
  ExpectLikeDocsPicture(Shot, "message-list.png");

  const int Right0 = List->Header()->Section(0)->Right();
  const auto RowRect = [&](int aRow) {
    const TRect R = List->List()->ItemRect(aRow);
    // TRect excludes its right and bottom edges while a QRect made from two points includes them,
    // hence the - 1.
    return QRect(QPoint(R.Left, R.Top), QPoint(R.Right - 1, R.Bottom - 1));
  };
  // A row is two text lines plus 2 pixels; a height of 34 would give lines of 16.
  const int Line = (RowRect(0).height() - 2) / 2;
  // Covers x from 7 to 30, ending before the subject at 32, and stops above the separator on the
  // row's last pixel line.
  const auto MarkArea = [&](int aRow) { return QRect(RowRect(aRow).left() + 7, RowRect(aRow).top() + 7, 24, Line * 2 - 8); };
  const auto SubjectArea = [&](int aRow) { return QRect(32, RowRect(aRow).top() + 1, 120, Line); };
  EXPECT_GT(InkedPixels(Shot, MarkArea(0)), 0) << "no body: question mark";
  EXPECT_EQ(InkedPixels(Shot, MarkArea(1)), 0) << "read, with body: no mark";
  EXPECT_GT(InkedPixels(Shot, MarkArea(2)), 0) << "attachment mark";
  // Demands over a quarter more dark pixels: if the read subject has 200, the unread one needs
  // more than 250.
  EXPECT_GT(DarkPixels(Shot, SubjectArea(0)), DarkPixels(Shot, SubjectArea(1)) * 5 / 4) << "unread is bold";

  // Rule 0 rightmost, rule 2 left of it: 32 pixels of the subject line.
  const QRect FirstLine(0, RowRect(3).top() + 1, Right0, Line);
  // One pixel stays free before the section's edge, then each label takes 16: this one spans
  // Right0 - 17 to Right0 - 2, the next ends at Right0 - 18.
  const QRect Rightmost(Right0 - 1 - 16, FirstLine.top(), 16, Line);
  const QRect NextLeft(Right0 - 1 - 32, FirstLine.top(), 16, Line);
  const IFlagBitmaps& Flags = *FlagBitmaps(FManager->Get());
  // By the fixture's 3 + 4 i, rule 0 shows picture 3 and rule 2 shows picture 11.
  EXPECT_TRUE(HasColour(Shot, Rightmost, SignatureColour(Flags, 3)));
  EXPECT_TRUE(HasColour(Shot, NextLeft, SignatureColour(Flags, 11)));
  // Fails if the two labels were painted in the opposite order.
  EXPECT_FALSE(HasColour(Shot, Rightmost, SignatureColour(Flags, 11)));
  EXPECT_FALSE(HasColour(Shot, QRect(0, RowRect(1).top(), Right0, Line), SignatureColour(Flags, 3)));

  const QRgb Separator = Shot.pixel(5, RowRect(0).bottom());
  const TColor Expected = TMessageEnumerator::SeparatorColor(clGrayText);
  // TColor keeps red in the lowest byte and QRgb keeps it in the third, so the expected colour is
  // rebuilt channel by channel. The grabbed pixel gets a full alpha byte, as qRgb sets one.
  EXPECT_EQ(qRgb(Expected & 0xFF, (Expected >> 8) & 0xFF, (Expected >> 16) & 0xFF), (Separator & 0xFFFFFF) | 0xFF000000);
}

TEST(MessageEnumeratorColours, SeparatorLightensTheSecondaryColour) {
  const struct {
    TColor Secondary, Separator;
  } Cases[] = {{clBlack, 0xB2B2B2}, {clWhite, 0xFFFFFF}, {0x808080, 0xDEDEDE}, {0x0A1400, 0xB5B8B2}};
  for (const auto& Case : Cases) EXPECT_EQ(TMessageEnumerator::SeparatorColor(Case.Secondary), Case.Separator) << Case.Secondary;
}

TEST_F(MessageEnumerator, AHintHasALinePerNonEmptyValue) {
  List->SetHeaderCaption1(QStringLiteral("Title"));
  List->SetHeaderCaption2(QStringLiteral("Description"));
  List->SetHeaderCaption4(QStringLiteral("Date"));
  Rows = {{QStringLiteral("Feed item"), {}, {}, 46000.5, 0x80},
          {QStringLiteral("Mail"), QStringLiteral("Ann"), QStringLiteral("Bob"), 46000.5, 0x80}};
  List->SetListCount(2);
  const int RowHeight = List->List()->ItemHeight();
  // Starts at an impossible row, so the 0 checked below must have been written by the call.
  int Index = -1;
  QString Hint;
  ASSERT_TRUE(List->GetItemHint(Index, Hint, 10, RowHeight / 2));
  EXPECT_EQ(Index, 0);
  // Empty From and To leave only the title and the date. Two parts also mean that no line break
  // follows the last line.
  EXPECT_EQ(Hint.split(QStringLiteral("\r\n")).size(), 2) << qPrintable(Hint);
  EXPECT_TRUE(Hint.startsWith(QStringLiteral("Title : Feed item\r\nDate : "))) << qPrintable(Hint);
  // One and a half row heights down lies in the middle of the second row, whose four values are
  // all filled.
  ASSERT_TRUE(List->GetItemHint(Index, Hint, 10, RowHeight + RowHeight / 2));
  EXPECT_EQ(Hint.split(QStringLiteral("\r\n")).size(), 4) << qPrintable(Hint);
}

}  // namespace

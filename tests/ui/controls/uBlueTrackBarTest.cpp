/*
 * Checks a track bar that draws its own channel and thumb from three pictures: minus, plus and
 * thumb. Most tests send it a custom-draw notification with a rectangle of their choice and read
 * the pixels from an image behind the device context; the last one grabs a painted bar instead.
 * The channel and thumb pictures are centred on the same groove row. Without the pictures a part
 * needs, the bar leaves that part to the standard drawing.
 */
#include "ui/controls/uBlueTrackBar.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>

#include "platform/vcl/VclTestSupport.h"
#include "ui/controls/TrackBarNotify.h"

namespace {

constexpr gfx::COLORREF kKey = gfx::RGB(255, 0, 255);
constexpr gfx::COLORREF kMinus = gfx::RGB(0, 160, 0);
constexpr gfx::COLORREF kPlus = gfx::RGB(0, 0, 200);
constexpr gfx::COLORREF kThumb = gfx::RGB(220, 0, 0);
constexpr gfx::COLORREF kBackground = gfx::RGB(250, 250, 250);

// A solid picture with a one-pixel frame in the transparent colour.
void Paint(TBitmap& aBitmap, int aWidth, int aHeight, gfx::COLORREF aColor) {
  aBitmap.SetPixelFormat(pf32bit);
  aBitmap.SetSize(aWidth, aHeight);
  aBitmap.Canvas().Brush().Color = kKey;
  aBitmap.Canvas().FillRect(TRect{0, 0, aWidth, aHeight});
  aBitmap.Canvas().Brush().Color = aColor;
  // The right and bottom of a filled rectangle are exclusive, so a 16 by 16 picture is solid in
  // columns and rows 1 to 14, and 0 and 15 keep the key colour.
  aBitmap.Canvas().FillRect(TRect{1, 1, aWidth - 1, aHeight - 1});
  aBitmap.SetTransparentColor(kKey);
}

class BlueTrackBar : public testing::Test {
 protected:
  void SetUp() override {
    EnsureApplication();
    Bar = TComponent::Create<TBlueTrackBar>();
    Bar->SetBounds(0, 0, 200, 40);
    // The same shade as kBackground, so a pixel nobody drew on compares equal to it.
    Image.fill(QColor(250, 250, 250));
    Paint(Minus, 16, 16, kMinus);
    Paint(Plus, 12, 10, kPlus);
    Paint(Thumb, 9, 14, kThumb);
  }

  gfx::COLORREF At(int aX, int aY) const { return gfx::ColorOfPixel(Image.pixel(aX, aY)); }

  std::unique_ptr<TBlueTrackBar> Bar;
  TBitmap Minus, Plus, Thumb;
  // Must stay declared before DC: members are initialised in order, and DC is built on this image.
  QImage Image{QImage(200, 40, QImage::Format_RGB32)};
  gfx::TDeviceContext DC{Image};
};

}  // namespace

TEST_F(BlueTrackBar, ChannelDrawsThreeBlueLinesBetweenMinusAndPlus) {
  Bar->SetMinusBitmap(&Minus);
  Bar->SetPlusBitmap(&Plus);
  struct TRow {
    const char* Name;
    TRect Channel;
    int MinusX;  // left column of the minus picture's frame
    int PlusX;
  };
  // A minus picture of 16 columns ends on the channel's left coordinate: 30 - 16 + 1 = 15. For 2
  // that would be negative, so it stops at 0. The plus picture starts at the right coordinate,
  // 150, but at 190 its 12 columns would pass the bar's width of 200, so it moves back to 188.
  const TRow Rows[] = {
      {"channel at x 2: the minus picture stops at the edge", TRect{2, 18, 190, 22}, 0, 188},
      {"channel at x 30", TRect{30, 18, 150, 22}, 15, 150},
  };
  for (const TRow& Row : Rows) {
    SCOPED_TRACE(Row.Name);
    Image.fill(QColor(250, 250, 250));
    EXPECT_EQ(SendCustomDraw(*Bar, &DC, win::CDDS_ITEMPREPAINT, win::TBCD_CHANNEL, Row.Channel), win::CDRF_SKIPDEFAULT);
    // The middle of the channel's rows, (18 + 22) / 2; the three lines lie on it and one row to
    // either side.
    EXPECT_EQ(Bar->GrooveY(), 20);
    const int Middle = (Row.Channel.Left + Row.Channel.Right) / 2;
    // A COLORREF holds blue in its high byte: the outer lines are red 0xCF, green 0xD9, blue 0xF6,
    // and the middle one is red 0x24, green 0x46, blue 0xAB.
    EXPECT_EQ(At(Middle, 19), gfx::COLORREF(0xF6D9CF));
    EXPECT_EQ(At(Middle, 20), gfx::COLORREF(0xAB4624));
    EXPECT_EQ(At(Middle, 21), gfx::COLORREF(0xF6D9CF));
    EXPECT_EQ(At(Middle, 18), kBackground);
    // The minus picture, 16 x 16, centred on the groove: rows 12 to 27.
    EXPECT_EQ(At(Row.MinusX + 1, 13), kMinus);
    EXPECT_EQ(At(Row.MinusX, 12), kBackground) << "its frame is transparent";
    EXPECT_EQ(At(Row.MinusX + 14, 26), kMinus);
    // The plus picture, 12 x 10: rows 15 to 24.
    EXPECT_EQ(At(Row.PlusX + 1, 16), kPlus);
    EXPECT_EQ(At(Row.PlusX + 10, 23), kPlus);
  }
}

TEST_F(BlueTrackBar, LinesRunToTheChannelsRightCoordinateInclusive) {
  Bar->SetMinusBitmap(&Minus);
  Bar->SetPlusBitmap(&Plus);
  SendCustomDraw(*Bar, &DC, win::CDDS_ITEMPREPAINT, win::TBCD_CHANNEL, TRect{40, 18, 100, 22});
  // The minus picture ends at the left coordinate, its transparent frame on
  // the line's first pixel.
  EXPECT_EQ(At(40, 20), gfx::COLORREF(0xAB4624));
  // Column 39 is the picture's last solid one, drawn over whatever the line left there.
  EXPECT_EQ(At(39, 20), kMinus);
  // The plus picture starts at the right coordinate; its transparent frame
  // lets the line's last pixel show.
  EXPECT_EQ(At(100, 20), gfx::COLORREF(0xAB4624));
  EXPECT_EQ(At(100, 19), gfx::COLORREF(0xF6D9CF));
  EXPECT_EQ(At(101, 20), kPlus);
}

TEST_F(BlueTrackBar, ThumbIsCentredOnItsRectangleAndTheGroove) {
  Bar->SetMinusBitmap(&Minus);
  Bar->SetPlusBitmap(&Plus);
  Bar->SetThumbBitmap(&Thumb);
  // This channel puts the groove at row 20, (18 + 22) / 2, from which the thumb's rows below are
  // counted.
  SendCustomDraw(*Bar, &DC, win::CDDS_ITEMPREPAINT, win::TBCD_CHANNEL, TRect{8, 18, 192, 22});
  struct TRow {
    TRect Rect;
    int Left;  // L + (R - L - 9 + 1) div 2
  };
  // Traced for a thumb 9 wide: 50 + (11 - 9 + 1) div 2 = 51, 50 + (8 - 9 + 1) div 2 = 50, and 100
  // + (20 - 9 + 1) div 2 = 106. The second rectangle is narrower than the picture, which then
  // starts at its left edge.
  const TRow Rows[] = {{TRect{50, 10, 61, 30}, 51}, {TRect{50, 10, 58, 30}, 50}, {TRect{100, 10, 120, 30}, 106}};
  for (const TRow& Row : Rows) {
    SCOPED_TRACE(Row.Left);
    // Wiped for each row, since a thumb left from the row before could hide a wrong position.
    Image.fill(QColor(250, 250, 250));
    EXPECT_EQ(SendCustomDraw(*Bar, &DC, win::CDDS_ITEMPREPAINT, win::TBCD_THUMB, Row.Rect), win::CDRF_SKIPDEFAULT);
    // 9 x 14 centred on the groove at 20: rows 13 to 26, the frame transparent.
    EXPECT_EQ(At(Row.Left + 1, 14), kThumb);
    EXPECT_EQ(At(Row.Left + 7, 25), kThumb);
    EXPECT_EQ(At(Row.Left, 14), kBackground);
    EXPECT_EQ(At(Row.Left + 8, 25), kBackground);
  }
}

TEST_F(BlueTrackBar, PartsWithoutTheirPicturesAreDrawnTheStandardWay) {
  struct TRow {
    const char* Name;
    bool WithMinus, WithPlus, WithThumb;
    std::uintptr_t Item;
    win::LRESULT Answer;
  };
  // The channel needs both the minus and the plus picture, the thumb only its own. CDRF_DODEFAULT
  // hands the part back to the control's standard drawing; CDRF_SKIPDEFAULT says it is already
  // done.
  const TRow Rows[] = {
      {"tics always", true, true, true, win::TBCD_TICS, win::CDRF_DODEFAULT},
      {"channel without minus", false, true, true, win::TBCD_CHANNEL, win::CDRF_DODEFAULT},
      {"channel without plus", true, false, true, win::TBCD_CHANNEL, win::CDRF_DODEFAULT},
      {"thumb without its picture", true, true, false, win::TBCD_THUMB, win::CDRF_DODEFAULT},
      {"thumb with its picture", false, false, true, win::TBCD_THUMB, win::CDRF_SKIPDEFAULT},
  };
  for (const TRow& Row : Rows) {
    SCOPED_TRACE(Row.Name);
    // A new bar for each row, so no picture set for an earlier row is still there.
    auto Fresh = TComponent::Create<TBlueTrackBar>();
    Fresh->SetBounds(0, 0, 200, 40);
    bool Raised = false;
    Fresh->OnCustomDraw = [&](TTrackBarEx*, TTrackBarExItem, const TRect&, win::UINT, bool&) { Raised = true; };
    if (Row.WithMinus) Fresh->SetMinusBitmap(&Minus);
    if (Row.WithPlus) Fresh->SetPlusBitmap(&Plus);
    if (Row.WithThumb) Fresh->SetThumbBitmap(&Thumb);
    Image.fill(QColor(250, 250, 250));
    EXPECT_EQ(SendCustomDraw(*Fresh, &DC, win::CDDS_ITEMPREPAINT, Row.Item, TRect{8, 18, 192, 22}), Row.Answer);
    EXPECT_FALSE(Raised) << "the blue bar draws by itself, never through OnCustomDraw";
    if (Row.Answer == win::CDRF_DODEFAULT) {
      // This pixel would show either part: it is on the groove line, and a thumb centred in the
      // rectangle would start at 8 + (184 - 9 + 1) / 2 = 96 and cover columns 96 to 104.
      EXPECT_EQ(At(100, 20), kBackground) << "nothing drawn";
    }
  }
}

TEST_F(BlueTrackBar, BitmapPropertiesHoldCopies) {
  // The property has a bitmap, already 32 bits deep, before one is set.
  ASSERT_NE(Bar->ThumbBitmap(), nullptr);
  EXPECT_EQ(Bar->ThumbBitmap()->PixelFormat(), pf32bit);
  Bar->SetThumbBitmap(&Thumb);
  EXPECT_NE(Bar->ThumbBitmap(), &Thumb);
  EXPECT_EQ(Bar->ThumbBitmap()->Width(), 9);
  EXPECT_EQ(Bar->ThumbBitmap()->TransparentColor(), static_cast<TColor>(kKey));
  // Repaints the source after it was set; the bar's picture must keep the old colour.
  Thumb.Canvas().Brush().Color = gfx::RGB(1, 1, 1);
  Thumb.Canvas().FillRect(TRect{0, 0, 9, 14});
  EXPECT_EQ(gfx::ColorOfPixel(Bar->ThumbBitmap()->ScanLine(5)[4]), kThumb) << "a copy, not a share";
  // Setting null empties the bar's own bitmap, and the property still returns an object.
  Bar->SetThumbBitmap(nullptr);
  EXPECT_TRUE(Bar->ThumbBitmap()->Empty());
}

TEST_F(BlueTrackBar, APaintedBarShowsTheBlueChannelAndThePictures) {
  Bar->SetMinusBitmap(&Minus);
  Bar->SetPlusBitmap(&Plus);
  Bar->SetThumbBitmap(&Thumb);
  Bar->SetMax(10);
  // The last position moves the thumb to the far end, away from the channel pixel checked near the
  // left.
  Bar->SetPosition(10);
  const QImage Shot = Bar->Widget()->grab().toImage();
  // From here on this rectangle hides the fixture's Thumb picture, which was handed to the bar
  // above.
  const TRect Thumb = Bar->ThumbRect();
  const int ThumbLeft = Thumb.Left + (Thumb.Right - Thumb.Left - 9 + 1) / 2;
  // The left edge follows the same rounding as in the thumb test; 4 columns further is the middle
  // of the 9.
  EXPECT_EQ(gfx::ColorOfPixel(Shot.pixel(ThumbLeft + 4, 20)), kThumb);
  // Twenty columns in is clear of the minus picture, which ends at the channel's left coordinate,
  // or at column 15 if it stops at the bar's edge.
  EXPECT_EQ(gfx::ColorOfPixel(Shot.pixel(Bar->ChannelRect().Left + 20, 20)), gfx::COLORREF(0xAB4624));
}

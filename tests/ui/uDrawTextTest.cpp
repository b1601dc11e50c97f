/*
 * Checks font selection and text drawing by reading settings and pixels back from the device. The
 * test of inverted letters needs no stored letter shapes: Letters renders the same text into a
 * one-bit mask, and each pixel of the result must be inverted where the mask has ink and unchanged
 * elsewhere. The base fixture makes sure an application object exists before fonts are used.
 */
#include "ui/uDrawText.h"

#include <gtest/gtest.h>

#include <QFontInfo>

#include "UiTestSupport.h"
#include "platform/gfx/Bitmap.h"

namespace {

using namespace gfx;

constexpr TColor kBack = RGB(255, 255, 255);

class DrawTextTest : public ::testing::Test {
 protected:
  void SetUp() override { EnsureGuiApplication(); }
};

TEST_F(DrawTextTest, SelectFontIntoDCReplacesTheFontAndSetsColourAndSpacing) {
  TSurface s(10, 10, kBack);
  // 6 + 34 = 40 characters, longer than the 31 that a LOGFONT face name holds besides its
  // terminator, so the name must come back cut.
  const QString longFace = QStringLiteral("Tahoma") + QString(34, u'z');
  ASSERT_TRUE(SelectFontIntoDC(s.DC.get(), RGB(1, 2, 3), 2, 17, longFace, true, true));
  EXPECT_EQ(s.DC->GetTextFaceW(), longFace.left(31));
  EXPECT_EQ(s.DC->GetTextColor(), RGB(1, 2, 3));
  EXPECT_EQ(s.DC->GetTextCharacterExtra(), 2);
  const LOGFONTW& lf = s.DC->CurrentFont()->LogFont();
  // A negative height asks for the character height in pixels, without internal leading.
  EXPECT_EQ(lf.lfHeight, -17);
  EXPECT_EQ(lf.lfWeight, FW_BOLD);
  EXPECT_EQ(lf.lfItalic, 1);
  EXPECT_EQ(lf.lfCharSet, DEFAULT_CHARSET);
  EXPECT_EQ(QFontInfo(s.DC->CurrentFont()->Font()).family(), QStringLiteral("DejaVu Sans"));
  EXPECT_EQ(s.DC->CurrentFont()->Font().pixelSize(), 17);

  // Kept to prove that a second call puts in a new font rather than leaving the bold one selected.
  const HFONT first = s.DC->CurrentFont();
  ASSERT_TRUE(SelectFontIntoDC(s.DC.get(), 0, 0, 12, QStringLiteral("Courier New"), false, false));
  EXPECT_NE(s.DC->CurrentFont(), first);
  EXPECT_EQ(s.DC->CurrentFont()->LogFont().lfWeight, FW_NORMAL);
  EXPECT_FALSE(SelectFontIntoDC(nullptr, 0, 0, 12, QStringLiteral("Tahoma"), false, false));
}

TEST_F(DrawTextTest, SelectFaceFontAnswersTheReplacedFont) {
  TSurface s(10, 10, kBack);
  const HFONT before = s.DC->CurrentFont();
  const HFONT replaced = SelectFaceFont(QStringLiteral("Segoe UI"), s.DC.get());
  EXPECT_EQ(replaced, before);
  EXPECT_EQ(s.DC->GetTextFaceW(), QStringLiteral("Segoe UI"));
  EXPECT_EQ(s.DC->CurrentFont()->LogFont().lfHeight, -104);
  EXPECT_EQ(SelectFaceFont(QStringLiteral("Tahoma"), nullptr), nullptr);
}

class InvertedTextTest : public DrawTextTest {
 protected:
  // Left half dark, right half light.
  static void PaintHalves(TSurface& s) {
    s.DC->SelectObject(CreateSolidBrush(RGB(40, 40, 120)));
    s.DC->PatBlt(0, 0, 60, 24, PATCOPY);
  }
  // Where the letters are: the text white on black, as the routine lays it out.
  QImage Letters(const TFont& font, const QString& text, UINT format) {
    TBitmap mask;
    // With one bit a pixel there is no smoothing, so each pixel is either letter or background and
    // the test can expect exact colours.
    mask.SetPixelFormat(pf1bit);
    mask.SetSize(100, 20);
    mask.Canvas().Font().Assign(font);
    mask.Canvas().Brush().Color = clBlack;
    mask.Canvas().FillRect(TRect{0, 0, 100, 20});
    mask.Canvas().Font().SetColor(clWhite);
    TRect r{0, 0, 99, 19};
    mask.Canvas().Handle()->DrawTextW(text, r, format);
    // A deep copy, as the mask bitmap is destroyed on return.
    return mask.Handle()->Image().copy();
  }
};

TEST_F(InvertedTextTest, LettersAreInvertedOverDarkAndLightAlike) {
  TFont font;
  font.SetHeight(-16);
  font.SetStyle(fsBold);
  const QString text = QStringLiteral("50% done");
  const UINT format = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
  TSurface s(120, 24, RGB(230, 230, 230));
  PaintHalves(s);
  const QImage before = s.Image.copy();
  DrawInvertedText(s.DC.get(), TRect{10, 2, 109, 21}, font, text, format);
  const QImage letters = Letters(font, text, format);
  int left = 0;
  int right = 0;
  for (int y = 0; y < 24; ++y)
    for (int x = 0; x < 120; ++x) {
      const bool inside = x >= 10 && x < 110 && y >= 2 && y < 22;
      const bool letter = inside && PixelAt(letters, x - 10, y - 2) != 0;
      // XOR with 0xFFFFFF turns a channel v into 255 - v: 230 becomes 25 on the light half, 40
      // becomes 215 on the dark one.
      const COLORREF expected = letter ? (PixelAt(before, x, y) ^ 0xFFFFFF) : PixelAt(before, x, y);
      ASSERT_EQ(s.At(x, y), expected) << x << "," << y;
      if (letter) (x < 60 ? left : right)++;
    }
  // With an empty mask and no drawing the loop above would pass as well; the counts make sure that
  // letters were compared on both halves.
  EXPECT_GT(left, 10) << "letters over the dark half";
  EXPECT_GT(right, 10) << "letters over the light half";
}

TEST_F(InvertedTextTest, EmptyTextOrRectangleLeavesThePixels) {
  TFont font;
  TSurface s(120, 24, RGB(230, 230, 230));
  PaintHalves(s);
  const QImage before = s.Image.copy();
  DrawInvertedText(s.DC.get(), TRect{10, 2, 109, 21}, font, QString(), DT_SINGLELINE);
  DrawInvertedText(s.DC.get(), TRect{10, 2, 9, 21}, font, QStringLiteral("x"), DT_SINGLELINE);
  DrawInvertedText(nullptr, TRect{10, 2, 109, 21}, font, QStringLiteral("x"), DT_SINGLELINE);
  EXPECT_EQ(s.Image, before);
}

TEST_F(DrawTextTest, TransparentTextKeepsTheBackgroundAroundTheLetters) {
  TSurface s(100, 30, RGB(0, 80, 0));
  // An opaque red background is set up first, so a routine that kept these settings would leave
  // red around the letters. It switches the mode to transparent and does not restore it.
  s.DC->SetBkMode(OPAQUE);
  s.DC->SetBkColor(RGB(255, 0, 0));
  s.DC->SetTextColor(RGB(255, 255, 255));
  DrawTextTransparent(s.DC.get(), QStringLiteral("Text"), TRect{5, 5, 95, 25}, DT_SINGLELINE);
  EXPECT_EQ(s.DC->GetBkMode(), TRANSPARENT);
  EXPECT_EQ(s.At(5, 5), RGB(0, 80, 0));
  EXPECT_NE(ChangedBounds(s.Image, RGB(0, 80, 0)), (TRect{0, 0, 0, 0}));
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 100; ++x) ASSERT_NE(s.At(x, y), RGB(255, 0, 0));
}

}  // namespace

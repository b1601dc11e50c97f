// Fonts, metrics, text out and DrawTextW. Expected positions come from the
// font's own metrics, never from numbers measured elsewhere.
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>

#include "platform/gfx/DeviceContext.h"
#include "platform/gfx/FontMapping.h"
#include "platform/gfx/GfxTestSupport.h"

namespace {

using namespace gfx;

constexpr COLORREF kInk = RGB(0, 0, 0);
constexpr COLORREF kBack = RGB(255, 255, 255);

// Sets the height, weight and face; the other fields stay as LOGFONTW itself starts them. A
// negative height is the character size in pixels, a positive one the height of the whole cell.
LOGFONTW Describe(const QString& face, int height) {
  LOGFONTW lf;
  lf.lfHeight = height;
  lf.lfWeight = FW_NORMAL;
  SetFaceName(lf, face);
  return lf;
}

// Each test gets a fresh white surface and a context with the same font selected. The handle is
// kept in font so that expected sizes come from the very font the context draws with.
class DcTextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    EnsureGuiApplication();
    image = MakeSurface(200, 120, kBack);
    dc = std::make_unique<TDeviceContext>(image);
    font = CreateFontIndirectW(Describe(QStringLiteral("Tahoma"), -14));
    dc->SelectObject(font);
    // Opaque text would also paint the cell behind the letters; tests that want this switch it on
    // themselves.
    dc->SetBkMode(TRANSPARENT);
  }
  QFontMetrics Metrics() const { return QFontMetrics(font->Font()); }
  // Leading is left out: a line is ascent plus descent, and DrawTextW is expected to stack its
  // lines at that distance.
  int LineHeight() const { return Metrics().ascent() + Metrics().descent(); }
  int Advance(const QString& text) const { return Metrics().horizontalAdvance(text); }

  QImage image;
  std::unique_ptr<TDeviceContext> dc;
  HFONT font;
};

TEST_F(DcTextTest, WindowsFacesMapToInstalledFamilies) {
  struct Row {
    const char* face;
    const char* family;
  };
  // The rows also cover lookup without regard to case ("consolas"), an installed family that keeps
  // its own name, and the sans fallback for an unknown or empty face.
  const Row rows[] = {
      {"Tahoma", "DejaVu Sans"},          {"Segoe UI", "DejaVu Sans"},
      {"MS Sans Serif", "DejaVu Sans"},   {"Times New Roman", "DejaVu Serif"},
      {"Courier New", "DejaVu Sans Mono"}, {"consolas", "DejaVu Sans Mono"},
      {"No Such Face At All", "DejaVu Sans"}, {"DejaVu Serif", "DejaVu Serif"},
      {"", "DejaVu Sans"},
  };
  for (const Row& row : rows) {
    const HFONT f = CreateFontIndirectW(Describe(QString::fromLatin1(row.face), -12));
    EXPECT_EQ(QFontInfo(f->Font()).family(), QString::fromLatin1(row.family)) << row.face;
  }
}

TEST_F(DcTextTest, FontDescriptionSetsSizeStyleAndKeepsAtMost31FaceCharacters) {
  // The Windows face field has 32 characters, the last one for the terminator, so 40 are cut to
  // 31.
  LOGFONTW lf = Describe(QString(40, u'x'), -20);
  lf.lfWeight = FW_BOLD;
  lf.lfItalic = 1;
  EXPECT_EQ(FaceName(lf), QString(31, u'x'));
  const QFont q = QFontFromLogFont(lf);
  EXPECT_EQ(q.pixelSize(), 20);
  EXPECT_TRUE(q.bold());
  EXPECT_TRUE(q.italic());
  // A positive height is the cell: ascent and descent fit into it.
  const QFontMetrics cell(QFontFromLogFont(Describe(QStringLiteral("Tahoma"), 20)));
  EXPECT_LE(cell.ascent() + cell.descent(), 20);
  // The lower limit catches a font shrunk much further than the cell requires.
  EXPECT_GE(cell.ascent() + cell.descent(), 17);
}

TEST_F(DcTextTest, MetricsAndExtentsComeFromTheSelectedFont) {
  TEXTMETRICW tm;
  ASSERT_TRUE(dc->GetTextMetricsW(tm));
  EXPECT_EQ(tm.tmAscent, Metrics().ascent());
  EXPECT_EQ(tm.tmHeight, LineHeight());
  EXPECT_EQ(tm.tmAveCharWidth, Metrics().averageCharWidth());
  SIZE size;
  ASSERT_TRUE(dc->GetTextExtentPoint32W(QStringLiteral("Quillmere"), size));
  EXPECT_EQ(size, (SIZE{Advance(QStringLiteral("Quillmere")), LineHeight()}));
  // Extra spacing widens every character by the same amount.
  dc->SetTextCharacterExtra(3);
  SIZE spaced;
  dc->GetTextExtentPoint32W(QStringLiteral("Quillmere"), spaced);
  // "Quillmere" has nine characters and the last one is widened too, so the text grows by 27
  // pixels.
  EXPECT_EQ(spaced.cx, size.cx + 9 * 3);
  // The context answers the face that was asked for, not the installed family it was mapped to.
  EXPECT_EQ(dc->GetTextFaceW(), QStringLiteral("Tahoma"));
}

TEST_F(DcTextTest, TextOutFillsTheCellWhenOpaque) {
  dc->SetBkMode(OPAQUE);
  dc->SetBkColor(RGB(255, 0, 0));
  dc->SetTextColor(RGB(255, 0, 0));
  ASSERT_TRUE(dc->TextOutW(10, 20, QStringLiteral("Hello")));
  // An opaque cell reaches from the given point over the full advance and line height, so its
  // bounds are exact.
  EXPECT_EQ(ChangedBounds(image, kBack), (TRect{10, 20, 10 + Advance(QStringLiteral("Hello")), 20 + LineHeight()}));

  image.fill(PixelOf(kBack));
  dc->SetBkMode(TRANSPARENT);
  dc->SetTextColor(kInk);
  dc->TextOutW(10, 20, QStringLiteral("Hello"));
  // Without a background only the letters change pixels. They need not touch the edges of the
  // cell, so the checks are limits and not equalities.
  const TRect ink = ChangedBounds(image, kBack);
  EXPECT_GE(ink.Left, 10);
  EXPECT_GE(ink.Top, 20);
  EXPECT_LE(ink.Bottom, 20 + LineHeight());
  EXPECT_GT(ink.Right, ink.Left);
}

TEST_F(DcTextTest, CalcRectMeasuresLinesWrapsAndPrefixes) {
  // A row passes when the measured height is lines times the line height and the width is the
  // advance of widest.
  struct Row {
    const char* name;
    QString text;
    UINT format;
    int boxWidth;
    int lines;
    QString widest;
  };
  const QString twoWords = QStringLiteral("alpha beta");
  // "\r\n" counts as one break, and a lone "\n" or "\r" as one each, which makes four lines and
  // not five. The word break box is exactly as wide as "alpha beta", so only "gamma" moves down
  // and the space before it adds no width. A word wider than its box widens the result instead of
  // being split.
  const Row rows[] = {
      {"single line", QStringLiteral("Hello world"), DT_SINGLELINE, 500, 1, QStringLiteral("Hello world")},
      {"line breaks", QStringLiteral("one\r\ntwo\nthree\rfour"), 0, 500, 4, QStringLiteral("three")},
      {"single line ignores breaks", QStringLiteral("a\r\nb"), DT_SINGLELINE, 500, 1, QStringLiteral("ab")},
      {"word break", QStringLiteral("alpha beta gamma"), DT_WORDBREAK, Advance(twoWords), 2, twoWords},
      {"long word stays whole", QStringLiteral("unbreakable"), DT_WORDBREAK, 5, 1, QStringLiteral("unbreakable")},
      {"prefix removed", QStringLiteral("&File"), DT_SINGLELINE, 500, 1, QStringLiteral("File")},
      {"double ampersand", QStringLiteral("a&&b"), DT_SINGLELINE, 500, 1, QStringLiteral("a&b")},
      {"no prefix", QStringLiteral("&File"), DT_SINGLELINE | DT_NOPREFIX, 500, 1, QStringLiteral("&File")},
  };
  for (const Row& row : rows) {
    // DT_CALCRECT writes the measured size back into the rectangle, so each row starts with a new
    // one. It starts at 10 so that a size mistaken for a coordinate shows up.
    TRect r{10, 10, 10 + row.boxWidth, 100};
    const int height = dc->DrawTextW(row.text, r, row.format | DT_CALCRECT);
    EXPECT_EQ(height, row.lines * LineHeight()) << row.name;
    EXPECT_EQ(r.Bottom - r.Top, row.lines * LineHeight()) << row.name;
    EXPECT_EQ(r.Right - r.Left, Advance(row.widest)) << row.name;
  }
  EXPECT_EQ(ChangedBounds(image, kBack), (TRect{0, 0, 0, 0})) << "measuring draws nothing";
}

TEST_F(DcTextTest, TabsAdvanceToStopsOfEightAverageCharacters) {
  TRect r{0, 0, 500, 100};
  dc->DrawTextW(QStringLiteral("a\tb"), r, DT_SINGLELINE | DT_EXPANDTABS | DT_CALCRECT);
  // The "a" is narrower than the first tab stop, so "b" starts at eight average widths whatever
  // the advance of "a" is.
  EXPECT_EQ(r.Right, 8 * Metrics().averageCharWidth() + Advance(QStringLiteral("b")));
}

TEST_F(DcTextTest, AlignmentShiftsTheTextByTheRoomLeft) {
  const QString text = QStringLiteral("Wg");
  const TRect box{20, 10, 180, 70};
  // Draws on a cleared surface and returns where the ink lies. The gap between the ink and its
  // cell is the same for every alignment, so differences between two results show the shift of the
  // cell alone.
  auto inkOf = [&](UINT format) {
    image.fill(PixelOf(kBack));
    TRect r = box;
    dc->DrawTextW(text, r, format | DT_SINGLELINE);
    return ChangedBounds(image, kBack);
  };
  const TRect left = inkOf(DT_LEFT);
  // The box is 160 by 60; what the text does not use is the room that centring halves and that
  // right or bottom alignment uses in full.
  const int roomX = (box.Right - box.Left) - Advance(text);
  const int roomY = (box.Bottom - box.Top) - LineHeight();
  const TRect centred = inkOf(DT_CENTER | DT_VCENTER);
  EXPECT_EQ(centred.Left - left.Left, roomX / 2);
  EXPECT_EQ(centred.Top - left.Top, roomY / 2);
  const TRect farCorner = inkOf(DT_RIGHT | DT_BOTTOM);
  EXPECT_EQ(farCorner.Left - left.Left, roomX);
  EXPECT_EQ(farCorner.Top - left.Top, roomY);
  TRect r = box;
  // With DT_BOTTOM the answer runs from the top of the box to the bottom of the text, here the
  // full 60 pixels, and not just one line height.
  EXPECT_EQ(dc->DrawTextW(text, r, DT_SINGLELINE | DT_BOTTOM), roomY + LineHeight());
}

TEST_F(DcTextTest, TextIsClippedToItsRectangleUnlessToldNotTo) {
  const QString text = QStringLiteral("A rather long line of text");
  // The box is only 30 pixels wide, far less than the text, so unclipped ink must pass x = 40.
  TRect r{10, 10, 40, 40};
  dc->DrawTextW(text, r, DT_SINGLELINE);
  TRect ink = ChangedBounds(image, kBack);
  EXPECT_GE(ink.Left, 10);
  EXPECT_LE(ink.Right, 40);
  image.fill(PixelOf(kBack));
  dc->DrawTextW(text, r, DT_SINGLELINE | DT_NOCLIP);
  EXPECT_GT(ChangedBounds(image, kBack).Right, 40);
}

TEST_F(DcTextTest, EllipsisCutsTheLineToFit) {
  TRect r{0, 0, 60, 30};
  dc->DrawTextW(QStringLiteral("Some text much wider than sixty pixels"), r,
                DT_SINGLELINE | DT_END_ELLIPSIS | DT_CALCRECT);
  EXPECT_LE(r.Right, 60);
  // The cut may leave a gap, but no more than the advance of "W..."; without this limit a line cut
  // to almost nothing would pass too.
  EXPECT_GE(r.Right, 60 - Advance(QStringLiteral("W...")));
}

TEST_F(DcTextTest, PrefixedCharacterIsUnderlinedUnlessHidden) {
  // "_" of the underline sits one row below the baseline, under the F.
  const int underlineRow = 10 + Metrics().ascent() + 1;
  auto underlined = [&](UINT format) {
    image.fill(PixelOf(kBack));
    TRect r{10, 10, 150, 60};
    dc->DrawTextW(QStringLiteral("&File"), r, format | DT_SINGLELINE);
    int inked = 0;
    // The comparison adds 1 for each black pixel. An F has no part below the baseline, so ink in
    // this row can only be the underline.
    for (int x = 10; x < 10 + Advance(QStringLiteral("F")); ++x) inked += PixelAt(image, x, underlineRow) == kInk;
    return inked;
  };
  // The underline spans the whole advance of the F without gaps. DT_HIDEPREFIX leaves it out.
  EXPECT_EQ(underlined(0), Advance(QStringLiteral("F")));
  EXPECT_EQ(underlined(DT_HIDEPREFIX), 0);
}

TEST_F(DcTextTest, OpaqueLinesGetTheBackgroundColourAndEmptyTextDrawsNothing) {
  dc->SetBkMode(OPAQUE);
  dc->SetBkColor(RGB(0, 255, 0));
  TRect r{5, 5, 150, 60};
  // Empty text has no height and gets no background either, even in opaque mode.
  EXPECT_EQ(dc->DrawTextW(QString(), r, DT_SINGLELINE), 0);
  EXPECT_EQ(ChangedBounds(image, kBack), (TRect{0, 0, 0, 0}));
  dc->DrawTextW(QStringLiteral("Hi"), r, DT_SINGLELINE);
  EXPECT_EQ(PixelAt(image, 5, 5), RGB(0, 255, 0));
  // The background ends with the text, not with the rectangle, which goes on to x = 150.
  EXPECT_EQ(PixelAt(image, 5 + Advance(QStringLiteral("Hi")), 5), kBack);
}

}  // namespace

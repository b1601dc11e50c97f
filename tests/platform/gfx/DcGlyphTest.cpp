// The ink box of a glyph, asked of the box font: every glyph of it is a full em
// square from 1/4 em below the baseline to 3/4 em above, so each box is known.
#include <gtest/gtest.h>

#include <QFontDatabase>

#include "platform/gfx/DeviceContext.h"
#include "platform/gfx/FontMapping.h"
#include "platform/gfx/GfxTestSupport.h"

namespace {

using namespace gfx;

HFONT BoxFont(int pixels) {
  EnsureGuiApplication();
  static const bool registered =
      QFontDatabase::addApplicationFont(QStringLiteral(QUILL_TEST_DATA_DIR "/../assets/fonts/QuillBox.ttf")) >= 0;
  EXPECT_TRUE(registered);
  LOGFONTW lf;
  lf.lfHeight = -pixels;
  lf.lfWeight = FW_NORMAL;
  SetFaceName(lf, QStringLiteral("Quill Box"));
  return CreateFontIndirectW(lf);
}

TEST(DcGlyph, BoxFontGlyphsFillTheirEmSquare) {
  struct Row {
    int pixels;
    char32_t character;
    UINT size;
    int originY;
  };
  // Sizes that are multiples of 4 put the baseline on a pixel edge; 13 px
  // leaves the box's top and bottom inside a pixel each, which the box takes.
  const Row rows[] = {{20, U'W', 20, 15}, {16, U'a', 16, 12}, {48, U'\u00e9', 48, 36},
                      {20, U'\u3042', 20, 15}, {13, U'W', 14, 10}};
  for (const Row& row : rows) {
    auto dc = CreateCompatibleDC(nullptr);
    dc->SelectObject(BoxFont(row.pixels));
    GLYPHMETRICS gm;
    ASSERT_TRUE(dc->GetGlyphMetrics(row.character, gm)) << row.pixels;
    EXPECT_EQ(gm.gmBlackBoxX, UINT(row.pixels)) << row.pixels;
    EXPECT_EQ(gm.gmBlackBoxY, row.size) << row.pixels;
    EXPECT_EQ(gm.gmptGlyphOrigin, (TPoint{0, row.originY})) << row.pixels;
    EXPECT_EQ(gm.gmCellIncX, row.pixels) << row.pixels;
  }
}

TEST(DcGlyph, BlankGlyphHasNoInkAndSpacingDoesNotWidenTheBox) {
  auto dc = CreateCompatibleDC(nullptr);
  dc->SelectObject(BoxFont(20));
  GLYPHMETRICS gm;
  ASSERT_TRUE(dc->GetGlyphMetrics(U' ', gm));
  EXPECT_EQ(gm.gmBlackBoxX, 0u);
  EXPECT_EQ(gm.gmBlackBoxY, 0u);
  EXPECT_EQ(gm.gmCellIncX, 20);
  dc->SetTextCharacterExtra(7);
  ASSERT_TRUE(dc->GetGlyphMetrics(U'W', gm));
  EXPECT_EQ(gm.gmBlackBoxX, 20u);
}

}  // namespace

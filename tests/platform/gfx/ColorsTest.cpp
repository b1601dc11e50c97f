/*
 * Checks that ColorToRGB resolves flagged system colours through a palette and hands other values
 * back as they are. SetSysColor changes that palette for later lookups, so the fixture resets it
 * after each test to keep one test's colours out of the next. Reads outside the palette give 0,
 * and writes there are dropped.
 */
#include "platform/gfx/Colors.h"

#include <gtest/gtest.h>

namespace {

class ColorsTest : public ::testing::Test {
 protected:
  void TearDown() override { gfx::ResetSysColors(); }
};

TEST_F(ColorsTest, ColorToRGBLooksUpSystemColoursAndKeepsTheRest) {
  struct Row {
    const char* name;
    TColor color;
    TColor expected;
  };
  const Row rows[] = {
      {"plain RGB unchanged", 0x00336699, 0x00336699},
      {"clNone unchanged", clNone, clNone},
      {"button face", clBtnFace, gfx::RGB(212, 208, 200)},
      {"3D dark shadow", cl3DDkShadow, gfx::RGB(64, 64, 64)},
      {"highlight", clHighlight, gfx::RGB(10, 36, 106)},
      {"index outside the palette", kSystemColorFlag | 0x7F, 0},
      // Only the low byte names the index, as the class library reads it.
      {"high bits ignored", 0x80000000u | 0x0F, gfx::RGB(212, 208, 200)},
  };
  for (const Row& row : rows) EXPECT_EQ(ColorToRGB(row.color), row.expected) << row.name;
}

TEST_F(ColorsTest, PaletteCanBeChangedAndReset) {
  gfx::SetSysColor(gfx::COLOR_BTNFACE, 0x00ABCDEF);
  EXPECT_EQ(ColorToRGB(clBtnFace), 0x00ABCDEFu);
  // kSysColorCount is one past the last index and -1 lies before the first; neither write may
  // disturb the stored button face.
  gfx::SetSysColor(gfx::kSysColorCount, 0x123456);
  gfx::SetSysColor(-1, 0x123456);
  EXPECT_EQ(gfx::GetSysColor(gfx::kSysColorCount), 0u);
  EXPECT_EQ(ColorToRGB(clBtnFace), 0x00ABCDEFu);
  gfx::ResetSysColors();
  EXPECT_EQ(ColorToRGB(clBtnFace), gfx::RGB(212, 208, 200));
}

}  // namespace

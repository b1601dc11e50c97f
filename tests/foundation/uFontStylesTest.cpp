/*
 * Checks the conversion between stored font style bits and style sets in both directions,
 * including bits without a meaning.
 */
#include <gtest/gtest.h>

#include "foundation/uFontStyles.h"

TEST(FontStyles, StoredBitsAndStyleSets) {
  const struct {
    int Stored;
    TFontStyles Styles;
    int StoredBack;
  } Rows[] = {
      {0, 0, 0},
      {1, fsBold, 1},
      {2, fsItalic, 2},
      {4, fsUnderline, 4},
      {8, 0, 0},  // bit 8 means nothing in the stored form
      {16, fsStrikeOut, 16},
      {19, fsBold | fsItalic | fsStrikeOut, 19},
      {0x7FFFFFE0 | 23, fsBold | fsItalic | fsUnderline | fsStrikeOut, 23},
  };
  // In the last row the high bits fall away and 16 + 4 + 2 + 1 = 23 remains.
  for (const auto& Row : Rows) {
    EXPECT_EQ(IntToFontStyles(Row.Stored), Row.Styles) << Row.Stored;
    EXPECT_EQ(FontStylesToInt(IntToFontStyles(Row.Stored)), Row.StoredBack) << Row.Stored;
  }
  EXPECT_EQ(FontStylesToInt(0xF0 | fsUnderline), 4) << "bits outside the set are dropped";
}

#include <gtest/gtest.h>

#include <vector>

#include "storage/messages/uMessageDBMessages.h"

// The settings word of a newsgroup, packed by whoever asks and unpacked by the
// newsgroup database thread and the newsgroup editor.
TEST(NewsgroupSettingsWord, PacksColourIntervalAndTypeIntoTheirBits) {
  struct TRow {
    quint32 Color;
    int Interval;
    int Type;
    quint32 Word;
    quint32 ColorBack;
    int IntervalBack;
    int TypeBack;
  };
  const std::vector<TRow> Rows = {
      {0, 0, 0, 0x00000000, 0, 0, 0},
      {0x00FF8000, 15, 1, 0x4FFF8000, 0x00FF8000, 15, 1},
      {0x00123456, 63, 3, 0xFF123456, 0x00123456, 63, 3},
      {0x00123456, 64, 2, 0x80123456, 0x00123456, 0, 2},  // only the low 6 bits of the interval travel
      {0x1FFFFFFF, 30, 0, 0x1EFFFFFF, 0x00FFFFFF, 30, 0},  // "no colour" loses its upper byte
      {0x00000001, 65, 4, 0x01000001, 0x00000001, 1, 0},   // type 4 has no bits left
  };
  for (const TRow& Row : Rows) {
    const quint32 Word = NewsgroupSettingsWord(Row.Color, Row.Interval, Row.Type);
    EXPECT_EQ(Word, Row.Word) << std::hex << Row.Color << " " << Row.Interval << " " << Row.Type;
    EXPECT_EQ(NewsgroupSettingsColor(Word), Row.ColorBack);
    EXPECT_EQ(NewsgroupSettingsInterval(Word), Row.IntervalBack);
    EXPECT_EQ(NewsgroupSettingsAnnType(Word), Row.TypeBack);
  }
}

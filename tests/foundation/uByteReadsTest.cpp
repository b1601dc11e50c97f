#include <gtest/gtest.h>

#include "foundation/uByteReads.h"

TEST(ByteReads, LittleEndianValuesInsideTheArrayOnly) {
  const QByteArray Bytes("\x01\x02\x03\x04\xFF\xFF\x7F\x00\x00\x80", 10);
  const struct {
    const char* Name;
    qint64 Result;
    qint64 Expected;
  } Rows[] = {
      {"byte at 0", ReadByteAt(Bytes, 0), 0x01},
      {"byte at the end", ReadByteAt(Bytes, 9), 0x80},
      {"byte past the end", ReadByteAt(Bytes, 10), 0},
      {"byte at -1", ReadByteAt(Bytes, -1), 0},
      {"word", ReadWordLE(Bytes, 0), 0x0201},
      {"word at the last byte", ReadWordLE(Bytes, 9), 0},
      {"uint24", ReadUInt24LE(Bytes, 1), 0x040302},
      {"int24 FF FF 7F", ReadInt24LE(Bytes, 4), 8388607},
      {"int24 00 00 80", ReadInt24LE(Bytes, 7), -8388608},
      {"uint24 00 00 80", ReadUInt24LE(Bytes, 7), 0x800000},
      {"int24 past the end", ReadInt24LE(Bytes, 8), 0},
      {"uint32", ReadUInt32LE(Bytes, 0), 0x04030201},
      {"uint32 high bit", ReadUInt32LE(Bytes, 6), 0x8000007F},
      {"uint32 one byte short", ReadUInt32LE(Bytes, 7), 0},
      {"uint32 at -1", ReadUInt32LE(Bytes, -1), 0},
      {"empty array", ReadWordLE(QByteArray(), 0), 0},
  };
  for (const auto& R : Rows) EXPECT_EQ(R.Result, R.Expected) << R.Name;
}

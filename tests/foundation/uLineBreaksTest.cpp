/*
 * Checks which characters allow a line break and how the next and the last break in a text are
 * found. The first test walks the edges of the CJK blocks, where the two character predicates must
 * agree, and then the blanks and control characters. The second runs both searches over the same
 * texts.
 */
#include <gtest/gtest.h>

#include <QString>

#include "foundation/uLineBreaks.h"

TEST(LineBreaks, CJKBlocksAndBreakCharacters) {
  struct Row {
    char16_t Code;
    bool CJK;
  };
  // The values sit on both sides of block borders, such as 0x9FCF inside and 0x9FD0 outside, so a
  // limit that is off by one shows up.
  const Row Rows[] = {
      {0x0041, false}, {0x0DFF, false}, {0x0E00, true},  {0x0E01, true},  {0x0E7F, true},
      {0x0E80, false}, {0x1100, true},  {0x11FF, true},  {0x1200, false}, {0x1EA0, false},
      {0x2014, false}, {0x2E80, true},  {0x2FDF, true},  {0x2FE0, false}, {0x3000, false},
      {0x3042, true},  {0x30FF, true},  {0x3100, false}, {0x3130, true},  {0x319F, true},
      {0x31A0, false}, {0x31C0, true},  {0x31FF, true},  {0x3400, true},  {0x4DBF, true},
      {0x4DC0, false}, {0x4E00, true},  {0x9FCF, true},  {0x9FD0, false}, {0xA960, true},
      {0xA97F, true},  {0xA980, false}, {0xAC00, true},  {0xD7FF, true},  {0xD800, false},
      {0xDFFF, false}, {0xF900, true},  {0xFA30, true},  {0xFAFF, true},  {0xFB00, false},
      {0xFFFF, false},
  };
  for (const Row& R : Rows) {
    EXPECT_EQ(IsCJKChar(QChar(R.Code)), R.CJK) << std::hex << static_cast<int>(R.Code);
    EXPECT_EQ(IsLineBreakChar(QChar(R.Code)), R.CJK) << std::hex << static_cast<int>(R.Code);
  }
  EXPECT_TRUE(IsLineBreakChar(QChar(u' ')));
  EXPECT_TRUE(IsLineBreakChar(QChar(u'\r')));
  EXPECT_FALSE(IsLineBreakChar(QChar(u'\t')));
  EXPECT_FALSE(IsLineBreakChar(QChar(u'\n')));
  EXPECT_FALSE(IsLineBreakChar(QChar(0x00A0))) << "no-break space";
  EXPECT_FALSE(IsLineBreakChar(QChar(0x3000))) << "ideographic space is outside the blocks";
}

TEST(LineBreaks, FindNextAndLastBreak) {
  struct Row {
    const char* Name;
    const char16_t* Text;
    int Start;
    int Next;
    bool NextCJK;
    int Last;
    bool LastCJK;
  };
  const Row Rows[] = {
      {"space in the middle", u"ab cd", 1, 3, false, 3, false},
      {"after the space", u"ab cd", 4, 0, false, 3, false},
      {"at the space", u"ab cd", 3, 3, false, 3, false},
      {"no break", u"abcd", 1, 0, false, 0, false},
      {"CJK before a space", u"ab\u4e2dc d", 1, 3, true, 5, false},
      {"two spaces", u"a b c", 1, 2, false, 4, false},
      {"CR", u"a\rb", 1, 2, false, 2, false},
      {"tab and LF are no breaks", u"a\tb\nc", 1, 0, false, 0, false},
      {"CJK last", u"a \u3042", 1, 2, false, 3, true},
      {"start past the end", u"a b", 4, 0, false, 2, false},
      {"start far past the end", u"a b", 100, 0, false, 2, false},
      {"empty", u"", 1, 0, false, 0, false},
      {"surrogate pair is no CJK", u"a\U00020000b", 1, 0, false, 0, false},
  };
  for (const Row& R : Rows) {
    SCOPED_TRACE(R.Name);
    const QString Text = QString::fromUtf16(R.Text);
    // Starts as the opposite of the expected value, so the test fails if the function leaves the
    // flag unwritten, even when it finds no break.
    bool CJK = !R.NextCJK;
    EXPECT_EQ(FindNextLineBreak(Text, R.Start, CJK), R.Next);
    EXPECT_EQ(CJK, R.NextCJK);
    CJK = !R.LastCJK;
    EXPECT_EQ(FindLastLineBreak(Text, CJK), R.Last);
    EXPECT_EQ(CJK, R.LastCJK);
  }
}

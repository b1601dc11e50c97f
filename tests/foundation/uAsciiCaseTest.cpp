// ASCII-only letter case: only A to Z change, and a text without them is handed back
// shared rather than copied.
#include <gtest/gtest.h>

#include <QString>

#include "foundation/uAsciiCase.h"

TEST(AsciiCase, OnlyAsciiCapitalsBecomeSmallAndLowerCaseTextsStayShared) {
  const struct {
    const char16_t* Input;
    const char16_t* Lower;
  } rows[] = {{u"", u""},
              {u"top", u"top"},
              {u"TOP", u"top"},
              {u"MiDdLe-100%", u"middle-100%"},
              {u"\u00C4B\u212A", u"\u00C4b\u212A"},  // A-umlaut and the Kelvin sign stay
              {u"@[`{", u"@[`{"}};
  for (const auto& row : rows) {
    const QString input = QString::fromUtf16(row.Input);
    const QString lower = AsciiLowerCase(input);
    EXPECT_EQ(lower, QString::fromUtf16(row.Lower)) << input.toStdString();
    if (!input.isEmpty()) EXPECT_EQ(lower.isSharedWith(input), lower == input) << input.toStdString();
  }
}

// Colours written in documents: "#" digits, rgb(), names, system colours, and bare
// digits in loose mode.
#include <gtest/gtest.h>

#include "ParsedDocument.h"
#include "html/css/uColorList.h"
#include "html/css/uColorTexts.h"

using namespace Qt::StringLiterals;

// A colour keeps red in its lowest byte, so "rgb(1, 2, 3" gives 0x030201. Short "#" forms double
// each digit: "#f80" is ff, 88, 00 and gives 0x0088FF. A percentage is cut, not rounded: 50% of
// 255 is 127.5 and gives 0x7F.
TEST(ColorTexts, ReadInBothModes) {
  // Result for text that is no colour. It lies above 0xFFFFFF, so it cannot be mistaken for a real
  // one.
  constexpr TColor None = 0x1FFFFFFF;
  const struct {
    QString Text;
    TColor Strict;
    TColor Loose;
  } Rows[] = {
      {u"#FF0000"_s, 0x0000FF, 0x0000FF},
      {u"#ff0000"_s, 0x0000FF, 0x0000FF},
      {u"#f00"_s, 0x0000FF, 0x0000FF},
      {u"#f80"_s, 0x0088FF, 0x0088FF},
      {u"red"_s, 0x0000FF, 0x0000FF},
      {u"Red"_s, 0x0000FF, 0x0000FF},
      {u"rgb(255,0,0)"_s, 0x0000FF, 0x0000FF},
      {u"rgb(255, 0, 0)"_s, 0x0000FF, 0x0000FF},
      {u"RGB( 255 ,0 , 0 )"_s, 0x0000FF, 0x0000FF},
      {u"rgb(100%, 0%, 0%)"_s, 0x0000FF, 0x0000FF},
      {u"rgb(50%, 50%, 50%)"_s, 0x7F7F7F, 0x7F7F7F},
      {u"rgb(1, 2, 3"_s, 0x030201, 0x030201},  // the closing parenthesis may be missing
      // Components above 255 count as 255.
      {u"rgb(256, 0, 0)"_s, 0x0000FF, 0x0000FF},
      {u"rgb(0, 300, 0)"_s, 0x00FF00, 0x00FF00},
      {u"rgb(0, 0, 200%)"_s, 0xFF0000, 0xFF0000},
      {u"rgb(-1, 0, 0)"_s, None, None},
      {u"rgb(1.5, 0, 0)"_s, None, None},
      {u"rgb(255, 0)"_s, None, None},
      {u"rgb(255, , 0)"_s, None, None},
      {u"rgb(1, 2, 3, 4)"_s, None, None},
      {u"rgb(9999999999, 0, 0)"_s, None, None},
      // Bare digits are a colour in loose mode only; "#" takes three or six digits.
      {u"ff0000"_s, None, 0x0000FF},
      {u"abc"_s, None, 0xCCBBAA},
      {u"#ff00"_s, None, None},
      {u"#ggg"_s, None, None},
      {u"notacolor"_s, None, None},
      // Nothing is trimmed.
      {u" red"_s, None, None},
      {u"red "_s, None, None},
      {u""_s, None, None},
      {u"transparent"_s, 0x20000000, 0x20000000},
      {u"invert"_s, 0x21000000, 0x21000000},
      // System colours come from the classic desktop scheme.
      {u"window"_s, 0xFFFFFF, 0xFFFFFF},
      {u"WindowText"_s, 0x000000, 0x000000},
      {u"buttonface"_s, 0xC8D0D4, 0xC8D0D4},
      {u"threedface"_s, 0xC8D0D4, 0xC8D0D4},
      {u"infobackground"_s, 0xE1FFFF, 0xE1FFFF},
      {u"highlight"_s, 0x6A240A, 0x6A240A},
  };
  for (const auto& row : Rows) {
    // The row's text is streamed into the message, since a failure inside the loop would otherwise
    // not tell which row it came from.
    EXPECT_EQ(StrToColor(row.Text, false), row.Strict) << row.Text.toStdString();
    EXPECT_EQ(StrToColor(row.Text, true), row.Loose) << row.Text.toStdString();
  }
}

TEST(ColorTexts, EverySystemColourNameGivesARealColour) {
  int systemNames = 0;
  for (const TColorSearchItem& item : TColorList::ItemList()) {
    // The list also holds entries that are not system colours; they are passed over here.
    if (item.number < kColorFirstSystem || item.number > kColorLastSystem) continue;
    ++systemNames;
    const TColor color = StrToColor(item.name.toString(), false);
    // The bound rules out both the no-colour result and the special codes, which are all larger
    // than 0xFFFFFF.
    EXPECT_LE(color, 0xFFFFFFu) << item.name.toString().toStdString();
    // The lookup by code has to agree with the lookup by name.
    EXPECT_EQ(SystemColorOfCode(item.number), color);
  }
  // Without this count the loop would also pass if the range matched no entry.
  EXPECT_EQ(systemNames, 28);
  // A code outside the system range comes back unchanged.
  EXPECT_EQ(SystemColorOfCode(0x12345678), 0x12345678u);
  EXPECT_EQ(SystemColorOfCode(0x40000001), 0x40000001u);
}

TEST(ColorTexts, TheDocumentGivesItsMode) {
  // Without a doctype the page is loose, so the document itself, not the caller, decides how bare
  // digits are read.
  const TParsedDocument loose = ParseDocument(u"<p>a"_s);
  const TParsedDocument strict = ParseDocument(u"<!DOCTYPE html><p>a"_s);
  ASSERT_TRUE(loose.Document->IsDocModeLoose());
  ASSERT_TRUE(strict.Document->IsDocModeStrict());
  EXPECT_EQ(loose.Document->StrToColor(u"ff0000"_s), 0x0000FFu);
  EXPECT_EQ(strict.Document->StrToColor(u"ff0000"_s), 0x1FFFFFFFu);
  EXPECT_EQ(strict.Document->StrToColor(u"#ff0000"_s), 0x0000FFu);
}

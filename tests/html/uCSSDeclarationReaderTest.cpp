// The declaration reader: scores and marks, replacement across calls, insertion in
// property order, refused values, addresses. The cutting of blocks and the reading
// of every value kind are shown by the decl-*.cssdecl dumps.
#include <gtest/gtest.h>

#include <climits>

#include "CSSDeclarations.h"
#include "foundation/uURI.h"
#include "html/css/uCSSPorpertiesList.h"
#include "html/css/uCSSStyleProperty.h"

using namespace Qt::StringLiterals;

namespace {
// Looks a declaration up by its property number and hands it back as the class the test expects,
// so the checks can read the fields of that class directly.
template <class T>
const T& Declaration(const TCSSStylePropertiesManager& aList, quint8 aNumber) {
  const int index = aList.SearchProperty(aNumber);
  EXPECT_GE(index, 0) << "no declaration of " << int(aNumber);
  // The cast is to a reference, so a declaration of another class throws std::bad_cast and fails
  // the test instead of being read as the wrong type.
  return dynamic_cast<const T&>(*aList.PropList[index]);
}
}  // namespace

TEST(CSSDeclarationReader, ScoresOfNormalAndImportantDeclarations) {
  const TCSSDeclarationsTest reading;
  const auto list = reading.Read(u"color: red !important; width: 5px; margin: 1px 2px !important"_s, 0x1FFFFFFF);
  // The mark adds 0x3FFFFFFF to the score given to the call: 0x1FFFFFFF + 0x3FFFFFFF = 0x5FFFFFFE.
  // Width carries no mark and keeps 0x1FFFFFFF.
  EXPECT_EQ(Declaration<TCSSStyleColorProperty>(*list, kPropColor).FScore, 0x5FFFFFFE);
  EXPECT_TRUE(Declaration<TCSSStyleColorProperty>(*list, kPropColor).FImportant);
  EXPECT_EQ(Declaration<TCSSStyleDoubleTypeProperty>(*list, kPropWidth).FScore, 0x1FFFFFFF);
  // The shorthand leaves four longhands in the list, and its single mark must reach each of them.
  for (const quint8 side : {kPropMarginBottom, kPropMarginLeft, kPropMarginRight, kPropMarginTop}) {
    const auto& margin = Declaration<TCSSStyleDoubleTypeProperty>(*list, side);
    EXPECT_TRUE(margin.FImportant);
    EXPECT_EQ(margin.FScore, 0x5FFFFFFE);
  }
  // Raised beyond the highest score, an important declaration stays at the highest
  // instead of turning negative.
  EXPECT_EQ(ImportantScore(INT_MAX - 0x3FFFFFFF), INT_MAX);
  // 0x40000000 is the last score that can be raised in full, since adding 0x3FFFFFFF gives exactly
  // 0x7FFFFFFF. From 0x40000001 on the sum would overflow a signed 32-bit value, so the result is
  // held at INT_MAX.
  EXPECT_EQ(ImportantScore(0x40000001), INT_MAX);
  EXPECT_EQ(ImportantScore(-5), 0x3FFFFFFF - 5);
  // The same limit has to hold on the way through the reader: 0x50000000 + 0x3FFFFFFF would be
  // 0x8FFFFFFF.
  EXPECT_EQ(
      Declaration<TCSSStyleColorProperty>(*reading.Read(u"color: red !important"_s, 0x50000000), kPropColor).FScore,
      INT_MAX);
}

TEST(CSSDeclarationReader, ReplacementAcrossCallsAndRefusedValues) {
  const TCSSDeclarationsTest reading;
  TCSSStylePropertiesManager list;
  // All calls below go to this one list, so each starts from what the earlier ones left. The 5 is
  // the score of this call's normal declarations.
  list.ReadProperties(u"display: block; color: red !important; border-top-width: 2px !important"_s, nullptr, 5,
                      reading.Document.get());
  // A refused value leaves the declaration as it was, score included.
  list.ReadProperties(u"display: flex"_s, nullptr, 9, reading.Document.get());
  EXPECT_EQ(Declaration<TCSSStyleByteProperty>(list, kPropDisplay).FValue, 1);
  EXPECT_EQ(Declaration<TCSSStyleByteProperty>(list, kPropDisplay).FScore, 5);
  // Important declarations of an earlier call stand against normal ones, longhand or
  // shorthand alike.
  list.ReadProperties(u"color: blue; border: 1px solid blue; display: inherit"_s, nullptr, 9, reading.Document.get());
  // A colour keeps red in its low byte, so 0x0000FF is the red of the first call. Blue would have
  // been 0xFF0000.
  EXPECT_EQ(Declaration<TCSSStyleColorProperty>(list, kPropColor).FValue, 0x0000FFu);
  // The shorthand is weighed longhand by longhand: the important top width stays at 2 while the
  // left width beside it takes the new 1.
  EXPECT_EQ(Declaration<TCSSStyleDoubleTypeProperty>(list, kPropBorderTopWidth).FValue, 2);
  EXPECT_EQ(Declaration<TCSSStyleDoubleTypeProperty>(list, kPropBorderLeftWidth).FValue, 1);
  const auto& display = Declaration<TCSSStyleByteProperty>(list, kPropDisplay);
  EXPECT_TRUE(display.FInherit);
  // Taking the inherit keyword clears the value that block had left, and the score moves from 5 to
  // 9 because display was not important.
  EXPECT_EQ(display.FValue, 0);
  EXPECT_EQ(display.FScore, 9);
  // The top width was there before the shorthand came, so border adds eleven declarations and
  // replaces none twice: 2 + 12 = 14.
  EXPECT_EQ(list.PropList.Count(), 14);  // display, color and the twelve border longhands

  // Insertion keeps ascending property numbers.
  TCSSStylePropertiesManager ordered;
  // The block names z-index (117) before color (33), so the order of the text cannot be what puts
  // color first.
  ordered.ReadProperties(u"z-index: 1; color: red"_s, nullptr, 0, reading.Document.get());
  ordered.ReadProperties(u"width: 10px"_s, nullptr, 0, reading.Document.get());
  ASSERT_EQ(ordered.PropList.Count(), 3);
  EXPECT_EQ(ordered.PropList[1]->FPropertyNumber, kPropWidth);
  int insertIdx = -1;
  // A hit returns the index of the declaration. A miss returns -1 and sets insertIdx to where the
  // number would have to be inserted.
  EXPECT_EQ(ordered.SearchPropertyEx(kPropColor, insertIdx), 0);
  EXPECT_EQ(ordered.SearchPropertyEx(kPropAzimuth, insertIdx), -1);
  EXPECT_EQ(insertIdx, 0);
  // The list holds color, width and z-index. Height falls between the first two, so its place is
  // 1; word-spacing falls between width and z-index, so its place is 2.
  EXPECT_EQ(ordered.SearchPropertyEx(kPropHeight, insertIdx), -1);
  EXPECT_EQ(insertIdx, 1);
  EXPECT_EQ(ordered.SearchPropertyEx(kPropWordSpacing, insertIdx), -1);
  EXPECT_EQ(insertIdx, 2);
  // insertIdx still holds 2 from the search above, so the 0 shows that a search in an empty list
  // sets it as well.
  EXPECT_EQ(TCSSStylePropertiesManager().SearchPropertyEx(kPropColor, insertIdx), -1);
  EXPECT_EQ(insertIdx, 0);
}

TEST(CSSDeclarationReader, ImportantMarkStandsOutsideStringsAndAddresses) {
  const TCSSDeclarationsTest reading;
  const struct {
    QString Block;
    // The text written back from the list: strings and addresses in single quotes, one space
    // before the mark, the mark in lower case. It is empty where the declaration is refused.
    QString Expected;
  } Rows[] = {
      {u"content: 'a!b'"_s, u"content: 'a!b'"_s},
      {u"content: \"a!b\" !important"_s, u"content: 'a!b' !important"_s},
      {u"background-image: url(a!b.png)"_s, u"background-image: 'a!b.png'"_s},
      {u"color: red!important"_s, u"color: red !important"_s},
      {u"color: red !IMPORTANT "_s, u"color: red !important"_s},
      {u"color: red !important blue"_s, QString()},
      {u"color: red ! important !important"_s, QString()},
      {u"color: red !"_s, QString()},
      // An escaped "!" is text, not the mark.
      {u"color: red \\21 important"_s, QString()},
  };
  // Each block is read and its list written out again, so one comparison covers both the value and
  // the mark.
  for (const auto& row : Rows) EXPECT_EQ(reading.ReadText(row.Block), row.Expected) << row.Block.toStdString();
}

TEST(CSSDeclarationReader, AddressesResolveAgainstTheBase) {
  const TCSSDeclarationsTest reading;
  TURI base;
  base.SetURI(u"http://quill.test/a/b/page.html"_s);
  // The base page lies in /a/b/, so '../i.png' climbs to /a/i.png, '/l.png' starts again at the
  // host and 'c.png' lands beside the page.
  const auto list =
      reading.Read(u"background: url('../i.png'); list-style-image: url(/l.png); content: url(c.png)"_s, 0, &base);
  const auto& image = Declaration<TCSSStyleStringTypeProperty>(*list, kPropBackgroundImage);
  EXPECT_EQ(image.FValue, u"http://quill.test/a/i.png"_s);
  EXPECT_EQ(image.FValueType, 2);
  // The declaration keeps the very pointer it was given, not a copy of the address, so the base
  // has to live as long as the list. Here it is declared first and therefore destroyed last.
  EXPECT_EQ(image.FReferer, &base);
  EXPECT_EQ(Declaration<TCSSStyleStringTypeProperty>(*list, kPropListStyleImage).FValue, u"http://quill.test/l.png"_s);
  const auto& content = Declaration<TCSSStyleStringTypeProperty>(*list, kPropContent);
  EXPECT_EQ(content.FValue, u"http://quill.test/a/b/c.png"_s);
  // An address in content has a type number of its own, 4, where background-image uses 2.
  EXPECT_EQ(content.FValueType, 4);
  EXPECT_EQ(content.FReferer, &base);
}

TEST(CSSDeclarationReader, WithoutADocumentTheBlockReadsAsStrictWithoutFonts) {
  TCSSStylePropertiesManager list;
  // The null document is the last argument. Strict reading refuses the width without a unit and
  // the colour without "#", and both font declarations go as there is no document to hold font
  // names. The font shorthand is refused whole, so its 12px leaves no font-size behind.
  list.ReadProperties(
      u"width: 10; height: 10px; color: ff0000; font-family: Arial; font: 12px Arial; "
      u"background-color: #00f"_s,
      nullptr, 0, nullptr);
  ASSERT_EQ(list.PropList.Count(), 2);
  EXPECT_EQ(list.PropList[0]->FPropertyNumber, kPropBackgroundColor);
  EXPECT_EQ(list.PropList[1]->FPropertyNumber, kPropHeight);
}

// The properties manager: presentational adders, score stamping, typed getters.
#include <gtest/gtest.h>

#include <climits>
#include <functional>

#include "CSSDeclarations.h"
#include "html/css/uCSSPorpertiesList.h"
#include "html/css/uCSSStylePropertiesManager.h"
#include "html/css/uCSSStyleProperty.h"

using namespace Qt::StringLiterals;

// Checks a list of style declarations from the writing side and from the reading side. The first
// test calls each adder of its table on an empty list and compares the number, score, flags and
// class of what was appended with what the text reader makes of the same property. The second
// stamps scores on an existing list and shows that important and normal declarations move
// differently. The third reads declarations from text and asks for them through typed getters,
// which return whether the property is present and hand the rest back through reference
// parameters. The tests share no state, since each builds its own lists.
TEST(CSSStylePropertiesManager, PresentationalAddersWriteTheirPropertiesInCallOrder) {
  using M = TCSSStylePropertiesManager;
  // Each row pairs one adder call with the property numbers it must leave behind. AddMargin leaves
  // four: 61, 62, 63 and 64 are the numbers that the single-side adders below give to bottom,
  // left, right and top, so the sides are stored in that order and not in the CSS order of top,
  // right, bottom, left.
  const struct {
    std::function<void(M&, bool)> Add;
    // The order counts, because entry i is compared with the declaration at index i of the list.
    std::vector<quint8> Numbers;
  } Rows[] = {
      {[](M& m, bool i) { m.AddMargin(5, 9, i); }, {61, 62, 63, 64}},
      {[](M& m, bool i) { m.AddOverflow(2, i); }, {76, 77}},
      {[](M& m, bool i) { m.AddPaddingLeft(1, 9, i); }, {80}},
      {[](M& m, bool i) { m.AddPaddingTop(1, 9, i); }, {82}},
      {[](M& m, bool i) { m.AddPaddingRight(1, 9, i); }, {81}},
      {[](M& m, bool i) { m.AddPaddingBottom(1, 9, i); }, {79}},
      {[](M& m, bool i) { m.AddBorderLeftWidth(1, 9, i); }, {17}},
      {[](M& m, bool i) { m.AddBorderTopWidth(1, 9, i); }, {27}},
      {[](M& m, bool i) { m.AddBorderRightWidth(1, 9, i); }, {21}},
      {[](M& m, bool i) { m.AddBorderBottomWidth(1, 9, i); }, {11}},
      {[](M& m, bool i) { m.AddMarginLeft(1, 9, i); }, {62}},
      {[](M& m, bool i) { m.AddMarginTop(1, 9, i); }, {64}},
      {[](M& m, bool i) { m.AddMarginRight(1, 9, i); }, {63}},
      {[](M& m, bool i) { m.AddMarginBottom(1, 9, i); }, {61}},
      {[](M& m, bool i) { m.AddFontSize(1, 9, i); }, {48}},
      {[](M& m, bool i) { m.AddLineHeight(1, 9, i); }, {55}},
      {[](M& m, bool i) { m.AddWidth(1, 9, i); }, {115}},
      {[](M& m, bool i) { m.AddHeight(1, 9, i); }, {52}},
      {[](M& m, bool i) { m.AddVerticalAlign(1, 9, i); }, {109}},
      {[](M& m, bool i) { m.AddMinHeight(1, 9, i); }, {67}},
      {[](M& m, bool i) { m.AddMaxHeight(1, 9, i); }, {65}},
      {[](M& m, bool i) { m.AddMinWidth(1, 9, i); }, {68}},
      {[](M& m, bool i) { m.AddMaxWidth(1, 9, i); }, {66}},
      {[](M& m, bool i) { m.AddTextIndent(1, 9, i); }, {105}},
      {[](M& m, bool i) { m.AddWordSpacing(1, 9, i); }, {116}},
      {[](M& m, bool i) { m.AddLetterSpacing(1, 9, i); }, {54}},
      {[](M& m, bool i) { m.AddBorderStyleLeft(4, i); }, {16}},
      {[](M& m, bool i) { m.AddBorderStyleTop(4, i); }, {26}},
      {[](M& m, bool i) { m.AddBorderStyleRight(4, i); }, {20}},
      {[](M& m, bool i) { m.AddBorderStyleBottom(4, i); }, {10}},
      {[](M& m, bool i) { m.AddBorderCollpase(1, i); }, {12}},
      {[](M& m, bool i) { m.AddFontWeight(2, i); }, {51}},
      {[](M& m, bool i) { m.AddFontStyle(2, i); }, {49}},
      {[](M& m, bool i) { m.AddFontVariant(2, i); }, {50}},
      {[](M& m, bool i) { m.AddPosition(2, i); }, {92}},
      {[](M& m, bool i) { m.AddFloat(51, i); }, {45}},
      {[](M& m, bool i) { m.AddDisplay(1, i); }, {42}},
      {[](M& m, bool i) { m.AddClear(1, i); }, {31}},
      {[](M& m, bool i) { m.AddDirection(2, i); }, {41}},
      {[](M& m, bool i) { m.AddVisibility(2, i); }, {110}},
      {[](M& m, bool i) { m.AddWhiteSpace(2, i); }, {113}},
      {[](M& m, bool i) { m.AddListStylePosition(1, i); }, {58}},
      {[](M& m, bool i) { m.AddListStyleType(1, i); }, {59}},
      {[](M& m, bool i) { m.AddTextAlign(52, i); }, {103}},
      {[](M& m, bool i) { m.AddTextDecoration(1, i); }, {104}},
      {[](M& m, bool i) { m.AddTextTransform(1, i); }, {106}},
      {[](M& m, bool i) { m.AddCaptionSide(1, i); }, {30}},
      {[](M& m, bool i) { m.AddEmptyCells(1, i); }, {44}},
      {[](M& m, bool i) { m.AddBorderColorLeft(0xFF, i); }, {15}},
      {[](M& m, bool i) { m.AddBorderColorTop(0xFF, i); }, {25}},
      {[](M& m, bool i) { m.AddBorderColorRight(0xFF, i); }, {19}},
      {[](M& m, bool i) { m.AddBorderColorBottom(0xFF, i); }, {9}},
      {[](M& m, bool i) { m.AddColor(0xFF, i); }, {33}},
      {[](M& m, bool i) { m.AddBackgroundColor(0xFF, i); }, {3}},
      {[](M& m, bool i) { m.AddFontFamily(3, i); }, {47}},
      {[](M& m, bool i) { m.AddContent(u"x"_s, 3, i); }, {34}},
      {[](M& m, bool i) { m.AddBackgroundImage(u"x"_s, 2, i); }, {4}},
      {[](M& m, bool i) { m.AddBorderSpacing(1, 2, 9, 9, i); }, {22}},
  };
  for (const auto& row : Rows) {
    for (const bool important : {false, true}) {
      // A fresh list for each importance keeps the count equal to what this one call added.
      M list;
      row.Add(list, important);
      // Asserted, because the loop below uses the list's index on Numbers; with a longer list it
      // would read past the end of the vector.
      ASSERT_EQ(list.PropList.Count(), static_cast<int>(row.Numbers.size()));
      for (int i = 0; i < list.PropList.Count(); ++i) {
        const TCSSStyleProperty* property = list.PropList[i];
        EXPECT_EQ(property->FPropertyNumber, row.Numbers[i]);
        // An important declaration gets the highest qint32, which no other score can exceed. A
        // normal one gets a fixed negative score, so it ranks below a score of 0 or more.
        EXPECT_EQ(property->FScore, important ? INT_MAX : -2097152);
        EXPECT_EQ(property->FImportant, important);
        EXPECT_FALSE(property->FInherit);
        // Each declaration is of its property's class, as the reader would make it.
        TCSSStylePropertiesManager read;
        // The value inherit is accepted for each property of the table, whatever its own grammar,
        // so one form of text yields a declaration to compare with.
        read.ReadProperties(TCSSPorpertiesList::PropertyName(row.Numbers[i]) + u": inherit"_s, nullptr, 0, nullptr);
        ASSERT_EQ(read.PropList.Count(), 1);
        // typeid on the dereferenced pointers compares the actual classes, so a base class in
        // place of a derived one fails too. The number is cast to int because a quint8 would be
        // streamed as a character.
        EXPECT_EQ(typeid(*read.PropList[0]), typeid(*property)) << int(row.Numbers[i]);
      }
    }
  }
  TCSSStylePropertiesManager colour;
  colour.AddColor(0xFF, true);
  TColor value = 0;
  quint8 valueType = 0;
  bool inherit = true;
  qint32 score = 0;
  EXPECT_TRUE(colour.GetColorProperty(kPropColor, value, valueType, inherit, score));
  // Value type 1 is also what the last test gets for the text "color: red", so added and read
  // colours look alike to a caller.
  EXPECT_EQ(valueType, 1);
  EXPECT_EQ(score, INT_MAX);
  TCSSStylePropertiesManager margin;
  margin.AddMargin(5, 9, false);
  for (int i = 0; i < 4; ++i) {
    // Casting a reference throws std::bad_cast if a side has another class, so the test fails here
    // instead of reading a wrong field.
    const auto& side = dynamic_cast<const TCSSStyleDoubleTypeProperty&>(*margin.PropList[i]);
    EXPECT_EQ(side.FValue, 5);
    EXPECT_EQ(side.FValueType, 9);
  }
}

TEST(CSSStylePropertiesManager, ScoreStamping) {
  TCSSStylePropertiesManager list;
  list.AddByteProperty(kPropDisplay, 1, 7, false, false);
  list.AddByteProperty(kPropFloat, 4, 7, true, false);
  // The normal declaration takes the score as given. The important one gets 1073741823 on top,
  // which is INT_MAX / 2: 100 + 1073741823 = 1073741923. The 7 passed at creation plays no part in
  // either result.
  list.SetScore(100);
  EXPECT_EQ(list.PropList[0]->FScore, 100);
  EXPECT_EQ(list.PropList[1]->FScore, 1073741923);
  // Only the normal declaration changes here; the important one keeps the score from the SetScore
  // call before.
  list.SetUAScore(-50);
  EXPECT_EQ(list.PropList[0]->FScore, -50);
  EXPECT_EQ(list.PropList[1]->FScore, 1073741923);
  // An important declaration never wraps into the negative.
  list.SetScore(INT_MAX - 10);
  EXPECT_EQ(list.PropList[0]->FScore, INT_MAX - 10);
  // The plain sum would be 2147483637 + 1073741823 = 3221225460, beyond a qint32, so the result
  // stops at INT_MAX.
  EXPECT_EQ(list.PropList[1]->FScore, INT_MAX);
}

TEST(CSSStylePropertiesManager, GettersOfAReadList) {
  const TCSSDeclarationsTest reading;
  // The 5 passed here comes back as a declaration's score, as the width getter shows below.
  const auto list = reading.Read(u"color: red; font-size: 12px; width: inherit; border-spacing: 1px 2px"_s, 5);
  EXPECT_TRUE(list->HasProperty(kPropFontSize));
  EXPECT_FALSE(list->HasProperty(kPropFontFamily));
  float value = -1;
  quint8 valueType = 0;
  bool inherit = false;
  qint32 score = 0;
  // A declaration of inherit counts as present: the getter returns true and sets the flag, so a
  // caller has to look at inherit before it uses the number.
  EXPECT_TRUE(list->GetDoubleProperty(kPropWidth, value, valueType, inherit, score));
  EXPECT_TRUE(inherit);
  EXPECT_EQ(score, 5);
  float valueV = -1;
  quint8 valueVType = 0;
  // The variables are reused from the call above, so inherit going back to false shows that this
  // getter also clears the flag.
  EXPECT_TRUE(list->GetDoubleDoubleProperty(kPropBorderSpacing, value, valueV, valueType, valueVType, inherit, score));
  EXPECT_EQ(value, 1);
  EXPECT_EQ(valueV, 2);
  EXPECT_FALSE(inherit);

  // Absent properties give the defaults.
  TColor color = 0;
  EXPECT_FALSE(list->GetColorProperty(kPropBackgroundColor, color, valueType, inherit, score));
  EXPECT_EQ(color, 0x1FFFFFFFu);
  EXPECT_EQ(valueType, 0);
  EXPECT_FALSE(inherit);
  // INT_MIN is the lowest qint32, so an absent property cannot beat a present one when scores are
  // compared.
  EXPECT_EQ(score, INT_MIN);
  EXPECT_FALSE(list->GetColorPropertyValue(kPropBackgroundColor, color));
  EXPECT_EQ(color, 0x1FFFFFFFu);
  // The outputs start at values other than the defaults, such as 9 here and x for the text below,
  // so a getter that left them alone would be noticed.
  quint8 code = 9;
  EXPECT_FALSE(list->GetByteProperty(kPropDisplay, code, inherit, score));
  EXPECT_EQ(code, 0);
  EXPECT_EQ(score, INT_MIN);
  EXPECT_FALSE(list->GetBytePropertyValue(kPropDisplay, code));
  qint32 integer = 9;
  EXPECT_FALSE(list->GetIntegerProperty(kPropFontFamily, integer, inherit, score));
  EXPECT_EQ(integer, 0);
  EXPECT_FALSE(list->GetIntegerPropertyValue(kPropFontFamily, integer));
  QString text = u"x"_s;
  EXPECT_FALSE(list->GetStringTypeProperty(kPropContent, text, valueType, inherit, score));
  EXPECT_TRUE(text.isEmpty());
  EXPECT_FALSE(list->GetStringPropertyValueType(kPropContent, valueType));
  EXPECT_FALSE(list->GetStringProperty(kPropContent, text, inherit, score));
  EXPECT_FALSE(list->GetDoublePropertyValue(kPropHeight, value));
  EXPECT_EQ(value, 0);
  EXPECT_FALSE(list->GetDoublePropertyValueType(kPropHeight, valueType));
  EXPECT_FALSE(
      list->GetDoubleDoubleProperty(kPropBackgroundPosition, value, valueV, valueType, valueVType, inherit, score));
  EXPECT_EQ(score, INT_MIN);
  bool important = true;
  // The return value says whether the property exists and the reference whether it is important,
  // so a caller needs both to tell a missing property from a normal one.
  EXPECT_FALSE(list->GetPropertyImportant(kPropHeight, important));
  EXPECT_FALSE(important);
  EXPECT_TRUE(list->GetPropertyImportant(kPropColor, important));
  EXPECT_TRUE(list->GetColorPropertyValueType(kPropColor, valueType));
  EXPECT_EQ(valueType, 1);
}

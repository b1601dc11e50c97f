// The specified style: merging declaration lists by score, copying, the marks and
// scores by property, and the inspector text.
#include <gtest/gtest.h>

#include <climits>

#include "CSSDeclarations.h"
#include "html/css/uCSSPorpertiesList.h"
#include "html/css/uSpecifiedStyleData.h"

using namespace Qt::StringLiterals;

namespace {
// Looks the name up in the list of names and returns the value at the same index. For a name that
// is not listed, indexOf gives -1 and value() falls back to "(missing)", so the comparison fails
// with readable text instead of reading outside the list.
QString InspectorLine(const TSpecifiedStyleData& aData, const TDocument* aDocument, const QString& aName) {
  QStringList names;
  QStringList values;
  aData.GetAllPropertiesAsText(names, values, aDocument);
  return values.value(names.indexOf(aName), u"(missing)"_s);
}
}  // namespace

TEST(SpecifiedStyleData, ANewInstanceHoldsNothing) {
  const TSpecifiedStyleData data;
  int stored = 0;
  for (int number = 0; number < kCSSPropertyCount; ++number) {
    EXPECT_EQ(data.GetScore(number), INT_MIN);
    // The outputs start with values a fresh instance must not report, so a GetImpInhSco that left
    // one unwritten would fail the checks below.
    bool important = true;
    bool inherit = true;
    qint32 score = 0;
    data.GetImpInhSco(static_cast<quint8>(number), important, inherit, score);
    EXPECT_FALSE(important || inherit);
    EXPECT_EQ(score, INT_MIN);
    if (TSpecifiedStyleData::IsStoredProperty(number)) ++stored;
  }
  EXPECT_EQ(stored, 78);
  // Numbers outside the score slots, above or below, read as INT_MIN, the same answer as a
  // property nobody has set.
  EXPECT_EQ(data.GetScore(118), INT_MIN);
  EXPECT_EQ(data.GetScore(-1), INT_MIN);
  EXPECT_EQ(data.color, (TColorStyle{0x1FFFFFFF, 0}));
  EXPECT_EQ(data.outline_color, (TColorStyle{0x1FFFFFFF, 0}));
  EXPECT_EQ(data.zindex, (TDoubleTypeStyle{0, 0}));
  EXPECT_EQ(data.background_position_v, (TDoubleTypeStyle{0, 0}));
  EXPECT_EQ(data.content, TStringTypeStyle());
  EXPECT_EQ(data.display, 0);
  EXPECT_EQ(data.font_family, 0);

  // The inspector of a fresh instance.
  const TCSSDeclarationsTest reading;
  // Both lists start with one entry because the call must append and not clear: 1 + 78 stored
  // properties gives 79, and the first property stands at index 1.
  QStringList names{u"before"_s};
  QStringList values{u"before"_s};
  data.GetAllPropertiesAsText(names, values, reading.Document.get());
  ASSERT_EQ(names.size(), 79);
  ASSERT_EQ(values.size(), 79);
  EXPECT_EQ(names[1], u"background-attachment"_s);
  EXPECT_EQ(names[78], u"z-index"_s);
  for (qsizetype i = 1; i < names.size(); ++i) {
    const QString& name = names[i];
    QString expected;
    if (name.endsWith(u"-color"_s) || name == u"color"_s) {
      expected = u"none"_s;
    } else if (name == u"background-position"_s || name == u"border-spacing"_s) {
      // A property with two values keeps the space between them even when both texts are empty.
      expected = u" "_s;
    } else if (name.endsWith(u"-image"_s)) {
      expected = u"''"_s;
    } else if (name == u"font-family"_s) {
      expected = u"'Times New Roman'"_s;
    }
    EXPECT_EQ(values[i], expected) << name.toStdString();
  }
}

// One instance runs through the first steps of this test, so each merge depends on the score the
// previous one left; reordering them changes the expected results.
TEST(SpecifiedStyleData, MergeByScore) {
  const TCSSDeclarationsTest reading;
  TSpecifiedStyleData data;
  data.MergeProperties(*reading.Read(u"color: red"_s, 10));
  // Colours keep red in the lowest byte: red is 0x0000FF and blue 0xFF0000.
  EXPECT_EQ(data.color, (TColorStyle{0x0000FF, 1}));
  EXPECT_EQ(data.GetScore(kPropColor), 10);
  data.MergeProperties(*reading.Read(u"color: blue"_s, 10));  // a tie: the later wins
  EXPECT_EQ(data.color.Value, 0xFF0000u);
  data.MergeProperties(*reading.Read(u"color: lime"_s, 9));  // lower: nothing changes
  EXPECT_EQ(data.color.Value, 0xFF0000u);
  EXPECT_EQ(data.GetScore(kPropColor), 10);
  data.MergeProperties(*reading.Read(u"color: lime !important"_s, 9));
  EXPECT_EQ(data.color.Value, 0x00FF00u);
  EXPECT_TRUE(data.color_imp());
  // The important mark adds 0x3FFFFFFF to the score, so 9 becomes 0x40000008 and beats the stored
  // 10.
  EXPECT_EQ(data.color_sco(), 9 + 0x3FFFFFFF);
  // A greater normal declaration replaces an important one, marks and all.
  data.MergeProperties(*reading.Read(u"color: black"_s, 0x50000000));
  // 0x50000000 is above 0x40000008, and the comparison looks at the score alone, so a normal
  // declaration can win here.
  EXPECT_EQ(data.color.Value, 0u);
  EXPECT_FALSE(data.color_imp());
  EXPECT_EQ(data.GetScore(kPropColor), 0x50000000);
  // Lowers the score by hand so that the inherit declaration below, also scored 1, wins as a tie.
  // Against 0x50000000 it would be dropped.
  data.set_color_sco(1);
  EXPECT_EQ(data.GetScore(kPropColor), 1);

  // Inherit copies the initial values of its class.
  data.MergeProperties(*reading.Read(u"color: inherit"_s, 1));
  EXPECT_TRUE(data.color_inh());
  EXPECT_TRUE(data.GetInherit(kPropColor));
  EXPECT_EQ(data.color, (TColorStyle{0x1FFFFFFF, 0}));

  // A pair has one score slot and one pair of marks.
  data.MergeProperties(*reading.Read(u"background-position: 10px 20% !important"_s, 3));
  // The second number is the unit: 9 for px and 8 for percent.
  EXPECT_EQ(data.background_position_h, (TDoubleTypeStyle{10, 9}));
  EXPECT_EQ(data.background_position_v, (TDoubleTypeStyle{20, 8}));
  EXPECT_TRUE(data.background_position_imp());
  EXPECT_FALSE(data.background_position_inh());
  EXPECT_EQ(data.background_position_sco(), 3 + 0x3FFFFFFF);

  // Declarations of properties that are not stored change nothing; neither do
  // out-of-range numbers.
  TCSSStylePropertiesManager others;
  // A score of 100 would beat the INT_MIN of a fresh instance, so only the check for stored
  // properties can keep these three out.
  others.AddByteProperty(kPropOverflow, 2, 100, true, false);
  others.AddByteProperty(kPropBackground, 2, 100, true, false);
  others.AddByteProperty(kPropCursor, 2, 100, true, false);
  TSpecifiedStyleData untouched;
  untouched.MergeProperties(others);
  for (const quint8 number : {kPropOverflow, kPropBackground, kPropCursor}) {
    EXPECT_EQ(untouched.GetScore(number), INT_MIN);
  }
  // SetScore accepts a property that is not stored, as long as its number is in range, while
  // SetImpInhSco below skips it: the score stays 5 and does not become 9.
  untouched.SetScore(kPropOverflow, 5);
  EXPECT_EQ(untouched.GetScore(kPropOverflow), 5);
  untouched.SetScore(118, 5);
  untouched.SetScore(-1, 5);
  EXPECT_EQ(untouched.GetScore(118), INT_MIN);
  untouched.SetImpInhSco(kPropOverflow, true, true, 9);
  EXPECT_FALSE(untouched.GetInherit(kPropOverflow));
  EXPECT_EQ(untouched.GetScore(kPropOverflow), 5);

  // On a fresh instance even a declaration without score wins.
  TSpecifiedStyleData fresh;
  TCSSStylePropertiesManager unscored;
  // INT_MIN against INT_MIN is a tie, which goes to the later declaration. A strict greater-than
  // comparison would lose it.
  unscored.AddByteProperty(kPropDisplay, 1, INT_MIN, false, false);
  fresh.MergeProperties(unscored);
  EXPECT_EQ(fresh.display, 1);
}

TEST(SpecifiedStyleData, CopyScoreArrayAndInitialize) {
  const TCSSDeclarationsTest reading;
  TSpecifiedStyleData source;
  source.MergeProperties(*reading.Read(u"content: 'a'; z-index: 2 !important"_s, 4));
  TSpecifiedStyleData copy;
  copy.CopyFrom(source);
  EXPECT_EQ(copy.content.Value, u"a"_s);
  EXPECT_TRUE(copy.zindex_imp());
  EXPECT_EQ(copy.zindex_sco(), 4 + 0x3FFFFFFF);
  // Both declarations beat the copied scores, 5 against 4 and the same with the important bonus on
  // each side. The source must keep its own values and scores afterwards.
  copy.MergeProperties(*reading.Read(u"content: 'b'; z-index: 3 !important"_s, 5));
  copy.content.Value += u"!"_s;
  EXPECT_EQ(source.content.Value, u"a"_s);
  EXPECT_EQ(source.zindex.Value, 2);
  EXPECT_EQ(source.GetScore(kPropZIndex), 4 + 0x3FFFFFFF);
  EXPECT_EQ(copy.content.Value, u"b!"_s);

  // Only the scores go away with the array; values and marks are kept apart from it and survive.
  copy.DestroyScoreArray();
  EXPECT_EQ(copy.GetScore(kPropZIndex), INT_MIN);
  copy.SetScore(kPropZIndex, 7);  // ignored without a score array
  EXPECT_TRUE(copy.zindex_imp());
  EXPECT_EQ(copy.zindex.Value, 3);
  copy.CreateScoreArray();
  // The new array starts empty: neither the score from before nor the ignored 7 comes back.
  EXPECT_EQ(copy.GetScore(kPropZIndex), INT_MIN);
  copy.Initialize();
  EXPECT_EQ(copy.zindex.Value, 0);
  EXPECT_TRUE(copy.content.Value.isEmpty());
  EXPECT_TRUE(copy.zindex_imp());  // marks stay
}

TEST(SpecifiedStyleData, InspectorText) {
  const TCSSDeclarationsTest reading;
  TSpecifiedStyleData data;
  data.MergeProperties(*reading.Read(u"display: block !important; color: inherit !important; font-family: serif"_s));
  const TDocument* document = reading.Document.get();
  EXPECT_EQ(InspectorLine(data, document, u"display"_s), u"block important!"_s);
  // The word inherit takes the place of the value, and the important suffix still follows it.
  EXPECT_EQ(InspectorLine(data, document, u"color"_s), u"inherit important!"_s);
  EXPECT_EQ(InspectorLine(data, document, u"font-family"_s), u"'Times New Roman'"_s);
  data.font_family = 0;
  EXPECT_EQ(InspectorLine(data, document, u"font-family"_s), u"'Times New Roman'"_s);  // the default font
  data.font_family = 3;
  EXPECT_EQ(InspectorLine(data, document, u"font-family"_s), u"'DejaVu Sans'"_s);  // the third name
  data.font_family = 5;
  // The number counts from 1 in the document's font names, with 0 for the default. An apostrophe
  // inside the quoted name is doubled.
  EXPECT_EQ(InspectorLine(data, document, u"font-family"_s), u"'O''Neil Script'"_s);
  data.set_display_imp(false);
  data.set_display_inh(true);
  // The inherit mark hides the stored value: display still holds block, but the text no longer
  // shows it.
  EXPECT_EQ(InspectorLine(data, document, u"display"_s), u"inherit"_s);
  data.background_image.Value = u"it's.png"_s;
  EXPECT_EQ(InspectorLine(data, document, u"background-image"_s), u"'it''s.png'"_s);
}

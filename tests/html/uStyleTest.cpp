// The style object: the classification of the specified display, position and float
// into its bits, the quick readers of specified values against the style attribute
// and the parent, its reset, and who frees its specified values.
#include <gtest/gtest.h>

#include "CSSFixtures.h"
#include "html/css/uInlineStyle.h"
#include "html/css/uSpecifiedStyleData.h"
#include "html/css/uStyle.h"

using namespace Qt::StringLiterals;

namespace {

using S = TStyle;

// A P element inside a DIV of a fresh page.
struct TStyledElement {
  // The document is parsed first because both lookups search it. Element and Parent only point
  // into that document, so they are good only as long as Page lives. Tests that use a new page per
  // case build a whole new object.
  TStyledElement() {
    Page = ParseFixturePage(u"<div><p>x</p></div>"_s, false);
    Element = FindElement(*Page.Document, u"p"_s);
    Parent = FindElement(*Page.Document, u"div"_s);
  }
  // Holds the document that the two plain pointers below refer to. Neither pointer is freed here.
  TParsedDocument Page;
  TElement* Element = nullptr;
  TElement* Parent = nullptr;
};

// Keeps only the display part of Status. The absolute and floated marks lie outside this mask, so
// a floated row still compares equal to its display bits alone, and the test asks for those two
// marks separately.
quint64 SpecifiedBits(const TStyle& aStyle) { return aStyle.Status & TStyle::kSpecifiedDisplayBits; }

// Each row writes up to three specified values, lets the style classify them and compares the
// outcome. The numbers in the Display column are the raw values stored in the specified data.
TEST(Style, ClassificationOfDisplayPositionAndFloat) {
  struct TRow {
    const char* Name;
    quint8 Display;
    quint8 Position;
    quint8 Float;
    quint64 Bits;
    bool Absolute;
    bool Floated;
    bool Ignore;
  };
  // A float turns the display into a block: 2 becomes block level, and a cell (10) loses its cell
  // and table-internal bits. Table (17) and list-item (3) keep their own bit beside block level.
  // An absolute position wins over a float: with display 2 and float left the style is marked
  // absolute, not floated, and stays inline level.
  const TRow rows[] = {
      {"no data", 0, 0, 0, S::SpInlineLevel | S::SpInlineElement, false, false, false},
      {"block", 1, 0, 0, S::SpBlockLevel, false, false, false},
      {"inline", 2, 0, 0, S::SpInlineLevel | S::SpInlineElement, false, false, false},
      {"list-item", 3, 0, 0, S::SpBlockLevel | S::SpListItem, false, false, false},
      {"row group", 4, 0, 0, S::SpTableRowGroup | S::SpTableInternal, false, false, false},
      {"header group", 5, 0, 0, S::SpTableRowGroup | S::SpTableInternal, false, false, false},
      {"footer group", 6, 0, 0, S::SpTableRowGroup | S::SpTableInternal, false, false, false},
      {"row", 7, 0, 0, S::SpTableRow | S::SpTableInternal, false, false, false},
      {"column group", 8, 0, 0, S::SpTableColumnGroup | S::SpTableInternal, false, false, false},
      {"column", 9, 0, 0, S::SpTableColumn | S::SpTableInternal, false, false, false},
      {"cell", 10, 0, 0, S::SpTableCell | S::SpTableInternal, false, false, false},
      {"caption", 11, 0, 0, S::SpTableCaption | S::SpTableInternal, false, false, false},
      {"inline-block", 12, 0, 0, S::SpAtomicInline, false, false, false},
      {"run-in", 13, 0, 0, S::SpInlineLevel | S::SpInlineElement, false, false, false},
      {"compact", 14, 0, 0, S::SpInlineLevel | S::SpInlineElement, false, false, false},
      {"marker", 15, 0, 0, S::SpInlineLevel | S::SpInlineElement, false, false, false},
      {"table", 16, 0, 0, S::SpBlockLevel | S::SpTable, false, false, false},
      {"inline-table", 17, 0, 0, S::SpTable | S::SpInlineTable | S::SpAtomicInline, false, false, false},
      {"none", 18, 0, 0, 0, false, false, true},
      {"float left blockifies", 2, 0, kFloatLeft, S::SpBlockLevel, false, true, false},
      {"float right inline-table", 17, 0, kFloatRight, S::SpBlockLevel | S::SpTable, false, true, false},
      {"float right cell", 10, 0, kFloatRight, S::SpBlockLevel, false, true, false},
      {"float none", 2, 0, kFloatNone, S::SpInlineLevel | S::SpInlineElement, false, false, false},
      {"absolute with float left", 2, kPositionAbsolute, kFloatLeft, S::SpInlineLevel | S::SpInlineElement, true,
       false, false},
      {"fixed", 1, kPositionFixed, 0, S::SpBlockLevel, true, false, false},
      {"relative floated", 2, kPositionRelative, kFloatLeft, S::SpBlockLevel, false, true, false},
      {"float list-item stays", 3, 0, kFloatLeft, S::SpBlockLevel | S::SpListItem, false, true, false},
  };
  for (const TRow& row : rows) {
    // A new page per row, so that no bit or ignore mark from the row before can satisfy a check.
    TStyledElement styled;
    TStyle& style = *styled.Element->Style;
    // The row of three zeros creates no data of its own for the style, so it checks what
    // classification falls back to: the same bits as an inline display.
    if (row.Display != 0 || row.Position != 0 || row.Float != 0) {
      style.Sp_CreateSelfManagedStyle();
      style.Specified()->display = row.Display;
      style.Specified()->position = row.Position;
      style.Specified()->css_float = row.Float;
    }
    // Turns the specified values into Status bits and the ignore mark. It has to run after the
    // three fields are written, since it reads them.
    style.Sp_SetAllProperties(*styled.Element);
    // Equality instead of Has, so a superfluous display bit fails the row as well as a missing
    // one.
    EXPECT_EQ(SpecifiedBits(style), row.Bits) << row.Name;
    EXPECT_EQ(style.Has(S::SpAbsolute), row.Absolute) << row.Name;
    EXPECT_EQ(style.Has(S::SpFloated), row.Floated) << row.Name;
    EXPECT_EQ(style.FSp_Ignore, row.Ignore) << row.Name;
  }
}

// Calls the classification directly with a display, without any specified data, first on a text
// node and then on an element.
TEST(Style, NodeBaseClassifiesTheSpecifiedDisplay) {
  TStyledElement styled;
  TNode* text = styled.Element->firstChild();
  // The method under test belongs to TNodeExt, while firstChild gives a TNode. The assertion ends
  // the test before a failed cast could be used.
  auto* node = dynamic_cast<TNodeExt*>(text);
  ASSERT_NE(node, nullptr);
  // The layout node's own table (the element's adds the inline-element mark).
  node->SetSpecifiedDisplayProperties(kDisplayBlock);
  EXPECT_EQ(SpecifiedBits(*node->Style), S::SpBlockLevel);
  // The same node is classified again and again: only the inline bit may be left, which shows that
  // a call replaces the display bits of the one before.
  node->SetSpecifiedDisplayProperties(kDisplayInline);
  EXPECT_EQ(SpecifiedBits(*node->Style), S::SpInlineLevel);
  node->SetSpecifiedDisplayProperties(kDisplayNone);
  EXPECT_TRUE(node->Style->FSp_Ignore);
  EXPECT_EQ(SpecifiedBits(*node->Style), 0u);
  // Any other display takes the ignore mark away again.
  styled.Element->SetSpecifiedDisplayProperties(kDisplayNone);
  // The order matters: none has to come first, or there would be no ignore mark for block to
  // remove.
  styled.Element->SetSpecifiedDisplayProperties(kDisplayBlock);
  EXPECT_FALSE(styled.Element->Style->FSp_Ignore);
}

TEST(Style, ReadersWithoutDataGiveUnsetOrTheParentsValue) {
  TStyledElement styled;
  // The parent's computed values are written by hand, because the readers take an inherited value
  // from this record.
  TComputedStyleRecord& parent = styled.Parent->Style->Computed;
  parent.display = kDisplayTable;
  parent.text_transform = kTextTransformUppercase;
  parent.font_variant = kFontVariantSmallCaps;
  parent.white_space = kWhiteSpacePre;
  parent.table_layout = kTableLayoutFixed;
  // The value only has to differ from 0, so that a reader wrongly passing on the parent's width
  // would be noticed.
  parent.width.ValueType = 9;
  const TStyle& style = *styled.Element->Style;
  // Display, position, float, table layout and width do not inherit by themselves: without data
  // they read 0, even where the parent has a value. Text transform, font variant and white space
  // do inherit and give the parent's value.
  EXPECT_EQ(style.Sp_GetDisplay(*styled.Element), 0);
  EXPECT_EQ(style.Sp_GetPosition(*styled.Element), 0);
  EXPECT_EQ(style.Sp_GetFloat(*styled.Element), 0);
  EXPECT_EQ(style.Sp_GetTableLayout(*styled.Element), 0);
  EXPECT_EQ(style.Sp_GetWidthValueType(*styled.Element), 0);
  EXPECT_EQ(style.Sp_GetTextTransform(*styled.Element), kTextTransformUppercase);
  EXPECT_EQ(style.Sp_GetFontVariant(*styled.Element), kFontVariantSmallCaps);
  EXPECT_EQ(style.Sp_GetWhiteSpace(*styled.Element), kWhiteSpacePre);
  EXPECT_FALSE(style.Sp_HasBackgroundInfo(*styled.Element));
  EXPECT_FALSE(style.Sp_HasVerticalAlignInfo(*styled.Element));
}

TEST(Style, InheritMarksAndTheStyleAttribute) {
  TStyledElement styled;
  styled.Parent->Style->Computed.display = kDisplayTable;
  styled.Parent->Style->Computed.white_space = kWhiteSpacePre;
  TStyle& style = *styled.Element->Style;
  style.Sp_CreateSelfManagedStyle();
  TSpecifiedStyleData& specified = *style.Specified();
  // Display does not inherit by itself, so only this mark makes the reader fetch the parent's
  // table display. White space is the opposite case: its specified nowrap has to beat the parent's
  // pre.
  specified.set_display_inh(true);
  specified.white_space = kWhiteSpaceNowrap;
  EXPECT_EQ(style.Sp_GetDisplay(*styled.Element), kDisplayTable);
  EXPECT_EQ(style.Sp_GetWhiteSpace(*styled.Element), kWhiteSpaceNowrap);

  // A style attribute declaration replaces the specified one only with a higher
  // score; on a tie the specified value stays.
  specified.set_display_inh(false);
  specified.display = kDisplayInline;
  // The same score that the style attribute is read with below, which makes the tie.
  specified.set_display_sco(536870911);
  styled.Element->InlineStyle = std::make_unique<TInlineStyle>();
  styled.Element->InlineStyle->Properties->ReadProperties(u"display: block; background-image: none"_s, nullptr,
                                                          536870911, styled.Page.Document.get());
  EXPECT_EQ(style.Sp_GetDisplay(*styled.Element), kDisplayInline);
  // One less than the attribute's 536870911, so the attribute's block now replaces the specified
  // inline.
  specified.set_display_sco(536870910);
  EXPECT_EQ(style.Sp_GetDisplay(*styled.Element), kDisplayBlock);
  // Any background image counts, even none; scores are not weighed here.
  EXPECT_TRUE(style.Sp_HasBackgroundInfo(*styled.Element));
}

TEST(Style, VerticalAlignInfoCountsOnlyFourKeywords) {
  struct TRow {
    quint8 ValueType;
    bool Expected;
  };
  // Bottom, middle, top and baseline count. The other keywords, the value 9 and the unset 0 do
  // not, although all but the last are set.
  for (const TRow& row : {TRow{kVerticalAlignBottom, true}, TRow{kVerticalAlignMiddle, true},
                          TRow{kVerticalAlignTop, true}, TRow{kVerticalAlignBaseline, true},
                          TRow{kVerticalAlignAbsMiddle, false}, TRow{kVerticalAlignTextTop, false},
                          TRow{kVerticalAlignSub, false}, TRow{9, false}, TRow{0, false}}) {
    TStyledElement styled;
    TStyle& style = *styled.Element->Style;
    style.Sp_CreateSelfManagedStyle();
    style.Specified()->vertical_align.ValueType = row.ValueType;
    EXPECT_EQ(style.Sp_HasVerticalAlignInfo(*styled.Element), row.Expected) << int(row.ValueType);
  }
  // This element gets no specified data of its own, so both answers must come from the style
  // attribute. A background colour is enough for background information; no image is needed.
  TStyledElement styled;
  styled.Element->InlineStyle = std::make_unique<TInlineStyle>();
  styled.Element->InlineStyle->Properties->ReadProperties(u"vertical-align: top; background-color: red"_s, nullptr,
                                                          536870911, styled.Page.Document.get());
  EXPECT_TRUE(styled.Element->Style->Sp_HasVerticalAlignInfo(*styled.Element));
  EXPECT_TRUE(styled.Element->Style->Sp_HasBackgroundInfo(*styled.Element));
}

// Sets fields in each record and the marks to values unlike their defaults, resets the style, and
// checks what is cleared and what stays.
TEST(Style, InitializeKeepsOnlyTheDrawnBitAndTheSpecifiedData) {
  TStyle style;
  EXPECT_EQ(style.Status, S::Drawn);
  style.Sp_CreateSelfManagedStyle();
  // Remembered to prove that the reset neither replaces nor drops the data.
  TSpecifiedStyleData* own = style.Specified();
  // Sets every bit, so whichever one the reset forgets shows in the comparison with Drawn.
  style.Status = ~0ull;
  style.FSp_Ignore = true;
  style.FCo_IsTable = true;
  style.FCo_IsCoordSystemOrigin = true;
  style.Computed.display = kDisplayBlock;
  style.Computed.color.Value = 0xFF;
  style.Computed.color.ValueType = 1;
  style.Computed.width = {10.0f, 9};
  style.Computed.content.Value = u"x"_s;
  // Serves only as a recognisable non-null address. It is compared and must not be read through,
  // as no TURI lives there.
  const auto* referer = reinterpret_cast<const TURI*>(&style);
  style.Used.background_image.Referer = referer;
  style.Used.list_style_image.Referer = referer;
  style.Used.background_image.Value = u"a.png"_s;
  style.Used.background_color.Value = 0xFF;
  style.Used.margin_left = {3.0f, 9};
  style.Actual.width = 12;
  style.Initialize();
  EXPECT_EQ(style.Status, S::Drawn);
  EXPECT_FALSE(style.FSp_Ignore || style.FCo_IsTable || style.FCo_IsCoordSystemOrigin);
  EXPECT_EQ(style.Computed.display, 0);
  // An unset colour is 0x1FFFFFFF and not 0, because 0 would be black. Zeroing the whole record
  // would therefore be a wrong reset.
  EXPECT_EQ(style.Computed.color.Value, 0x1FFFFFFFu);
  EXPECT_EQ(style.Computed.color.ValueType, 0);
  EXPECT_EQ(style.Computed.width.ValueType, 0);
  EXPECT_TRUE(style.Computed.content.Value.isEmpty());
  // Both referers survive while the image value beside them is emptied, so replacing Used with a
  // new record would break this.
  EXPECT_EQ(style.Used.background_image.Referer, referer);
  EXPECT_EQ(style.Used.list_style_image.Referer, referer);
  EXPECT_TRUE(style.Used.background_image.Value.isEmpty());
  EXPECT_EQ(style.Used.background_color.Value, 0x1FFFFFFFu);
  EXPECT_EQ(style.Used.margin_left.ValueType, 0);
  EXPECT_EQ(style.Actual.width, 0);
  // Mark and pointer have to survive together: the mark tells the style that the data is its own
  // to free.
  EXPECT_TRUE(style.FSelfManagedStyle);
  EXPECT_EQ(style.Specified(), own);
}

TEST(Style, SharedSpecifiedDataOutlivesTheStyle) {
  // The test owns this data and the styles only borrow it. A style that freed it would cause a
  // second free at the end of the test.
  auto shared = std::make_unique<TSpecifiedStyleData>();
  shared->display = kDisplayBlock;
  {
    TStyle style;
    style.SetSharedSpecified(shared.get());
    EXPECT_FALSE(style.FSelfManagedStyle);
  }
  // Read after the style went: still there (the sanitizer run would see otherwise).
  EXPECT_EQ(shared->display, kDisplayBlock);
  {
    // A style's own data goes with the style, or when shared data replaces it.
    TStyle style;
    style.Sp_CreateSelfManagedStyle();
    EXPECT_TRUE(style.FSelfManagedStyle);
    // Takes the place of data the style owns. The old data goes here and the mark falls, so that
    // the style's end leaves the shared data alone.
    style.SetSharedSpecified(shared.get());
    EXPECT_FALSE(style.FSelfManagedStyle);
    EXPECT_EQ(style.Specified(), shared.get());
  }
  EXPECT_EQ(shared->display, kDisplayBlock);
}

TEST(Style, RecordsHaveTheirFieldCounts) {
  int computed = 0;
  int used = 0;
  int actual = 0;
// The list macro applies COUNT_FIELD once per field, so each field becomes one increment and the
// sum is the length of the list. The macro is defined anew for each list, the last time with one
// parameter, as that list has no types.
#define COUNT_FIELD(Stem, Type) ++computed;
  QUILL_COMPUTED_STYLE_FIELDS(COUNT_FIELD)
#undef COUNT_FIELD
#define COUNT_FIELD(Stem, Type) ++used;
  QUILL_USED_STYLE_FIELDS(COUNT_FIELD)
#undef COUNT_FIELD
#define COUNT_FIELD(Stem) ++actual;
  QUILL_ACTUAL_STYLE_FIELDS(COUNT_FIELD)
#undef COUNT_FIELD
  EXPECT_EQ(computed, 81);
  // The totals are fixed numbers, so adding or removing a field in a list means changing its total
  // here.
  EXPECT_EQ(used, 41);
  EXPECT_EQ(actual, 19);
}

}  // namespace

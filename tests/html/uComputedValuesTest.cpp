// Computed values: stacking contexts, the display fix-ups of floats and positioned
// boxes, display none, table-cell defaults outside a table, tables inside CENTER,
// clipping, border-collapse of nested tables, visibility and opacity, the document's
// own initial values and the list image requested once.
#include <gtest/gtest.h>

#include <functional>

#include "CSSFixtures.h"
#include "PendingImages.h"
#include "StyledPage.h"
#include "html/css/uCSSRule.h"
#include "html/css/uCSSValueTypes.h"
#include "html/elements/uCENTER_Element.h"
#include "html/elements/uElementFactory.h"
#include "html/layout/uListInfo.h"
#include "uStyleStages.h"

using namespace Qt::StringLiterals;

namespace {

// CENTER as its class will be: rule type 30, text-align -internal-center.
class TTestCENTER_Element : public TCENTER_Element {
 public:
  using TCENTER_Element::TCENTER_Element;
  // Calls TElement directly and so passes over TCENTER_Element's own ReadAttributes; the fixed
  // rule is then added to the same list. The cases about tables inside CENTER rely on the internal
  // alignment set here.
  void ReadAttributes(TFastList<TSelectedRule>& SelectedRulesList) override {
    TElement::ReadAttributes(SelectedRulesList);
    SelectFixedUARule(SelectedRulesList, 30, [](TCSSRule& aRule) {
      aRule.Properties.AddDisplay(kDisplayBlock, false);
      aRule.Properties.AddTextAlign(kTextAlignInternalCenter, false);
    });
  }
};

// One page and the checks on it. Body is put between the body tags, Loose selects the page mode,
// and Check looks up its elements by the ids in Body, so the two must be changed together.
struct TComputedCase {
  const char* Name;
  const char16_t* Body;
  bool Loose;
  std::function<void(const TStyledPage&)> Check;
};

// Shorthand for reading one status bit of the element with that id.
bool Flag(const TStyledPage& aPage, const char16_t* aId, quint64 aBit) {
  return aPage.Style(QString::fromUtf16(aId)).Has(aBit);
}

const TComputedCase kCases[] = {
    {"ZIndexStartsStackingContextsUnlessZeroOrAuto",
     u"<span id=z0 style='position:relative;z-index:0'>a</span><span id=zm style='position:relative;z-index:-1'>b"
     u"</span><span id=z2 style='position:relative;z-index:2'>c</span><span id=za style='position:relative'>d</span>"
     u"<span id=st style='z-index:5'>e</span>",
     false,
     [](const TStyledPage& p) {
       // Here a z-index of 0 counts like auto; both -1 and 2 start a stacking context.
       EXPECT_FALSE(Flag(p, u"z0", TStyle::IsStackingContext));
       EXPECT_TRUE(Flag(p, u"zm", TStyle::IsStackingContext));
       EXPECT_TRUE(Flag(p, u"z2", TStyle::IsStackingContext));
       EXPECT_FALSE(Flag(p, u"za", TStyle::IsStackingContext));
       // The box is static, so even a z-index of 5 has no effect.
       EXPECT_FALSE(Flag(p, u"st", TStyle::IsStackingContext));
       // The root element starts a context without any z-index.
       EXPECT_TRUE(p.Document->HTMLNode()->Style->Has(TStyle::IsStackingContext));
     }},
    {"AbsoluteFloatIsNotFloatedNorBlockified",
     u"<span id=a style='position:absolute;float:right'>a</span>", false,
     [](const TStyledPage& p) {
       const TComputedStyleRecord& c = p.Computed(u"a"_s);
       // Absolute positioning overrides the float: css_float goes back to none, so the fix-up that
       // turns floats into blocks does not apply and the display stays inline.
       EXPECT_EQ(c.css_float, kFloatNone);
       EXPECT_EQ(c.display, kDisplayInline);
       EXPECT_EQ(c.display_copy, c.display);
       EXPECT_TRUE(Flag(p, u"a", TStyle::SpAbsolute));
       EXPECT_FALSE(Flag(p, u"a", TStyle::SpFloated));
       // A positioned box becomes the origin of its own coordinate system.
       EXPECT_TRUE(p.Style(u"a"_s).FCo_IsCoordSystemOrigin);
     }},
    {"FloatBlockifiesInlineAndInlineTable",
     u"<span id=i style='float:left'>a</span><span id=t style='float:left;display:inline-table'>b</span>", false,
     [](const TStyledPage& p) {
       EXPECT_EQ(p.Computed(u"i"_s).display, kDisplayBlock);
       // display_copy keeps the value from before the fix-up, while display holds the one that the
       // float forced. Code that needs the display as written has to read the copy.
       EXPECT_EQ(p.Computed(u"i"_s).display_copy, kDisplayInline);
       EXPECT_TRUE(p.Style(u"i"_s).FCo_IsBlockNode);
       // An inline table becomes a table and not a plain block, so its inside is still laid out as
       // a table.
       EXPECT_EQ(p.Computed(u"t"_s).display, kDisplayTable);
       EXPECT_EQ(p.Computed(u"t"_s).display_copy, kDisplayInlineTable);
       EXPECT_TRUE(Flag(p, u"t", TStyle::SpTable) && Flag(p, u"t", TStyle::SpBlockLevel));
     }},
    {"DisplayNoneClearsTheComputedClassification",
     u"<div id=n style='display:none'>a</div>", false,
     [](const TStyledPage& p) {
       TElement& element = *p.ById(u"n"_s);
       EXPECT_TRUE(element.Style->FSp_Ignore);
       // The style walk skips it; computed for it directly, it stays unclassified.
       element.Style->Set(TStyle::IsTableRow | TStyle::IsListItem | TStyle::IsInlineNode, true);
       // The bits set just before are deliberately wrong for this element; they prove that the
       // calculation clears old marks and does not merely leave clean ones alone.
       element.Style->Co_CalculateStyle(element);
       // The difference of the two powers is a mask of bits 16 to 27; bits outside it may stay
       // set.
       EXPECT_EQ(element.Style->Status & ((1ull << 28) - (1ull << 16)), 0u);
       const TStyle& s = *element.Style;
       EXPECT_FALSE(s.FCo_IsBlockNode || s.FCo_IsTable || s.FCo_IsTableCell || s.FCo_IsInLineBlock ||
                    s.FCo_IsInLineModifier);
     }},
    {"TableCellOutsideATableHasTheBoxDefaults",
     u"<span id=c style='display:table-cell'>a</span><span id=s style='display:table-cell;border-style:solid'>b"
     u"</span>",
     false,
     [](const TStyledPage& p) {
       const TComputedStyleRecord& c = p.Computed(u"c"_s);
       // The cell has no table around it and is still classified as a cell, with no border, no
       // padding and the internal start alignment.
       EXPECT_TRUE(p.Style(u"c"_s).FCo_IsTableCell);
       EXPECT_EQ(c.border_style_top, kBorderStyleNone);
       EXPECT_EQ(c.border_top_width.Value, 0.0f);
       EXPECT_EQ(c.padding_left, (TDoubleTypeStyle{0.0f, 9}));
       EXPECT_EQ(c.text_align, kTextAlignInternalStart);
       // The medium width shows once a style is given.
       EXPECT_EQ(p.Computed(u"s"_s).border_left_width, (TDoubleTypeStyle{3.0f, 9}));
       EXPECT_EQ(p.Computed(u"s"_s).border_color_left.Value, 0u);
     }},
    {"TableInsideCenterStrict", u"<center><table id=t style='display:table'></table></center>", false,
     [](const TStyledPage& p) { EXPECT_EQ(p.Computed(u"t"_s).text_align, kTextAlignInternalStart); }},
    // A TABLE element of a loose page starts its text afresh by its own rule; a box
    // of display table keeps the inherited alignment.
    {"TableInsideCenterLoose", u"<center><div id=t style='display:table'></div></center>", true,
     [](const TStyledPage& p) { EXPECT_EQ(p.Computed(u"t"_s).text_align, kTextAlignInternalCenter); }},
    {"OverflowClipsBlocksOnly",
     u"<span id=i style='overflow:hidden'>a</span><div id=b style='display:block;overflow:hidden'>b</div>"
     u"<div id=v style='display:block;overflow:visible'>c</div>",
     false,
     [](const TStyledPage& p) {
       // Overflow has no effect on an inline box: it neither clips nor starts a coordinate system.
       EXPECT_FALSE(Flag(p, u"i", TStyle::IsClippingNode));
       EXPECT_FALSE(p.Style(u"i"_s).FCo_IsCoordSystemOrigin);
       // On a block, hidden does both. With overflow visible the block v stays an ordinary one, so
       // being a block is not enough.
       EXPECT_TRUE(Flag(p, u"b", TStyle::IsClippingNode));
       EXPECT_TRUE(p.Style(u"b"_s).FCo_IsCoordSystemOrigin);
       EXPECT_FALSE(p.Style(u"v"_s).FCo_IsCoordSystemOrigin);
       EXPECT_FALSE(p.Document->HTMLNode()->Style->Has(TStyle::IsClippingNode));
     }},
    {"NestedTableDoesNotInheritBorderCollapse",
     u"<div id=o style='border-collapse:collapse'><table id=t style='display:table'></table><span id=s>x</span>"
     u"</div>",
     false,
     [](const TStyledPage& p) {
       // The table starts again at separate although its parent says collapse. The span beside it
       // shows that the property is otherwise inherited.
       EXPECT_EQ(p.Computed(u"t"_s).border_collapse, kBorderCollapseSeparate);
       EXPECT_EQ(p.Computed(u"s"_s).border_collapse, kBorderCollapseCollapse);
     }},
    {"VisibilityCollapseIsDrawnButTinyOpacityIsNot",
     u"<span id=c style='visibility:collapse'>a</span><span id=h style='visibility:hidden'>b</span>"
     u"<span id=o style='opacity:0.01'>c</span><span id=v style='opacity:0.02'>d</span>",
     false,
     [](const TStyledPage& p) {
       // Collapse does not hide an element the way hidden does.
       EXPECT_TRUE(Flag(p, u"c", TStyle::Drawn));
       EXPECT_FALSE(Flag(p, u"h", TStyle::Drawn));
       // An opacity of 0.01 counts as invisible and 0.02 as visible, so the threshold lies between
       // these two.
       EXPECT_FALSE(Flag(p, u"o", TStyle::Drawn));
       EXPECT_TRUE(Flag(p, u"v", TStyle::Drawn));
     }},
    {"DocumentHasOnlyInitialValues", u"<p>x</p>", false,
     [](const TStyledPage& p) {
       // These are the values of the document node itself, which no style in the page addresses,
       // so they show what the elements start from.
       const TComputedStyleRecord& c = p.Document->Style->Computed;
       EXPECT_EQ(c.color, (TColorStyle{p.Document->FDefaultColor, 1}));
       EXPECT_EQ(c.display, kDisplayInline);
       EXPECT_EQ(c.font_size, (TDoubleTypeStyle{16.0f, 9}));
       qint32 index = 0;
       // The lookup gives an index one lower than the number kept in font_family, hence the added
       // 1 in the comparison.
       ASSERT_TRUE(p.Document->StrToFontName(p.Document->DefaultFont, index));
       EXPECT_EQ(c.font_family, index + 1);
       EXPECT_EQ(c.position, kPositionStatic);
       EXPECT_EQ(c.width.ValueType, kValueTypeAuto);
       EXPECT_TRUE(p.Document->Style->FCo_IsCoordSystemOrigin);
     }},
};

// The page is built anew for each case, so no case sees changes made by another, as in the one
// that sets status bits by hand.
class ComputedValues : public testing::TestWithParam<TComputedCase> {};

TEST_P(ComputedValues, Case) {
  // The test class must be registered before the page is built, because the elements are created
  // while it is parsed.
  RegisterElementClass(17, [](TNode* aDocument) -> std::unique_ptr<TElement> {
    return std::make_unique<TTestCENTER_Element>(aDocument);
  });
  const TStyledPage page = StylePage(u"<body>"_s + QString::fromUtf16(GetParam().Body) + u"</body>"_s, GetParam().Loose);
  // The registration is global. It is taken back before the checks run, so a failing check cannot
  // leave the test class in place for later tests.
  RegisterElementClass(17, nullptr);
  GetParam().Check(page);
}

// The Name of a case becomes part of the test's name, so it has to be unique and may hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, ComputedValues, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<TComputedCase>& aInfo) { return std::string(aInfo.param.Name); });

// The central service's image requests for the list image: one per request, each
// answered with a pending image of its own.
class TImageCountingServer : public TSheetServer {
 public:
  using TSheetServer::TSheetServer;
  // Answers each request at once with success and notes it as address, priority and background
  // flag; the flag prints as 0 or 1. The entry "bg.png 1 1" is therefore a background image of
  // priority 1.
  bool LoadImage(const QString& aURI, const TURI*, const TURI*, IResourceDocument*, quint8 aPriority, bool aBackground,
                 bool, TResourceElement*& aImageElement, bool) override {
    Requests << u"%1 %2 %3"_s.arg(aURI).arg(aPriority).arg(aBackground);
    // The caller gets a real element, so it can see on its next pass that the image has already
    // been asked for.
    aImageElement = Images.New();
    return true;
  }
  QStringList Requests;
  TPendingImages Images;
};

TEST(ComputedValues, ListImageIsRequestedOnce) {
  TStyledPage page = StylePage(u"<body><ul><li id=li style='display:list-item;list-style-image:url(dot.png)'>x"
                               u"</li></ul><p id=p style='background-image:url(bg.png)'>p</p></body>"_s);
  TImageCountingServer server(StyleDumpFolder());
  // The server is put in after the page was first styled, so the list holds only what the two
  // passes below ask for.
  page.Document->DownloadManager = &server;
  // Two passes in a row: the second one must find the images of the first and send no further
  // requests.
  page.Document->HTMLNode()->CalculateAllStyles();
  page.Document->HTMLNode()->CalculateAllStyles();
  // The server was declared after the page and is destroyed before it, so the document must not
  // keep the pointer.
  page.Document->DownloadManager = nullptr;
  // Comparing the whole list checks the order and the number of requests together; a repeated one
  // would add an entry.
  EXPECT_EQ(server.Requests,
            (QStringList{u"dot.png 2 0"_s, u"bg.png 1 1"_s}));
  // The list image is kept in the list information of the item, while a background image is kept
  // on the element itself.
  const auto* list = dynamic_cast<const TListInfo*>(page.ById(u"li"_s)->NodeInfo.get());
  ASSERT_NE(list, nullptr);
  EXPECT_NE(list->ImageElement, nullptr);
  EXPECT_NE(page.ById(u"p"_s)->BG_ImageElement, nullptr);
}

}  // namespace

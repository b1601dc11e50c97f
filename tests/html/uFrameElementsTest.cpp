// FRAME, IFRAME and OBJECT as the page's own elements: what their attributes
// declare, how they are displayed, and what they answer while they hold no
// document (a page of the painting tests loads nothing).
#include <gtest/gtest.h>

#include <functional>

#include "RenderedPage.h"
#include "html/css/uCSSValueTypes.h"
#include "html/css/uSpecifiedStyleData.h"
#include "html/css/uStyleKeywords.h"
#include "html/document/uSubDocumentHost.h"
#include "html/dom/uOBJECT_Element.h"
#include "html/elements/uFRAME_Element.h"
#include "html/elements/uIFRAME_Element.h"

namespace {

struct TRuleCase {
  const char* Attributes;
  std::function<void(const TStyle&)> Check;
};

// Renders a page of its own for each case, with the attributes pasted as they stand into the start
// tag, and gives the element's style to Check. The ASSERT leaves only this function, so a missing
// element skips the remaining cases but not the rest of the calling test.
void CheckRules(const char* aTag, const std::vector<TRuleCase>& aCases) {
  for (const TRuleCase& c : aCases) {
    SCOPED_TRACE(testing::Message() << aTag << ' ' << c.Attributes);
    // Both arguments go in during a single pass, so a percent sign inside the attributes, as in
    // height=50%, is not taken for a place marker.
    const TRenderedPage page(QStringLiteral("<%1 id=e %2></%1>").arg(QLatin1String(aTag), QLatin1String(c.Attributes)));
    const TElement* const element = page.ById(QStringLiteral("e"));
    ASSERT_NE(element, nullptr);
    // The element belongs to the page, so the check has to run before the page is destroyed at the
    // end of this turn.
    c.Check(*element->Style);
  }
}

// Makes a check for one width. The inner lambda copies aWidth because it runs after this call has
// returned. Only the top and left sides are looked at.
const auto kBorder = [](float aWidth) {
  return [aWidth](const TStyle& s) {
    EXPECT_EQ(s.Computed.border_top_width.Value, aWidth);
    EXPECT_EQ(s.Computed.border_left_width.Value, aWidth);
  };
};

TEST(FrameElements, InlineFrameAttributesDeclareWhatTheyMay) {
  // The border is 2 by default and goes away for the word no in either case or for a number equal
  // to zero, so 00 counts as 0. An empty value leaves the default. A width that is negative or
  // carries a unit leaves the computed width at auto.
  CheckRules("iframe",
             {
                 {"", kBorder(2.0f)},
                 {"frameborder=no", kBorder(0.0f)},
                 {"frameborder=NO", kBorder(0.0f)},
                 {"frameborder=0", kBorder(0.0f)},
                 {"frameborder=00", kBorder(0.0f)},
                 {"frameborder=1", kBorder(2.0f)},
                 {"frameborder=yes", kBorder(2.0f)},
                 {"frameborder=''", kBorder(2.0f)},
                 // The declarations as made, before values are computed.
                 {"width=300 height=50%",
                  [](const TStyle& s) {
                    // Specified returns a pointer, so it is checked before use. The percentage is
                    // stored as 50 with a percent type, not yet as a share of any length.
                    ASSERT_NE(s.Specified(), nullptr);
                    EXPECT_EQ(s.Specified()->width.ValueType, kValueTypeNumber);
                    EXPECT_EQ(s.Specified()->width.Value, 300.0f);
                    EXPECT_EQ(s.Specified()->height.ValueType, kValueTypePercent);
                    EXPECT_EQ(s.Specified()->height.Value, 50.0f);
                  }},
                 {"width=-5", [](const TStyle& s) { EXPECT_EQ(s.Computed.width.ValueType, kValueTypeAuto); }},
                 {"width=2em", [](const TStyle& s) { EXPECT_EQ(s.Computed.width.ValueType, kValueTypeAuto); }},
                 {"align=left", [](const TStyle& s) { EXPECT_EQ(s.Computed.css_float, kFloatLeft); }},
                 {"align=absmiddle", [](const TStyle& s) { EXPECT_EQ(s.Computed.vertical_align.ValueType, 55); }},
                 {"align=middle", [](const TStyle& s) { EXPECT_EQ(s.Computed.vertical_align.ValueType, 60); }},
                 {"hspace=0",
                  [](const TStyle& s) {
                    ASSERT_NE(s.Specified(), nullptr);
                    // The type matters as much as the value: 0 in pixels shows that hspace=0 was
                    // declared, whereas -1 and 4.5 below leave another type.
                    EXPECT_EQ(s.Specified()->margin_left.ValueType, kValueTypePx);
                    EXPECT_EQ(s.Specified()->margin_left.Value, 0.0f);
                  }},
                 {"hspace=-1", [](const TStyle& s) { EXPECT_NE(s.Specified()->margin_left.ValueType, kValueTypePx); }},
                 {"hspace=4.5", [](const TStyle& s) { EXPECT_NE(s.Specified()->margin_left.ValueType, kValueTypePx); }},
                 {"marginwidth=8", [](const TStyle& s) { EXPECT_EQ(s.Used.margin_left.Value, 8.0f); }},
             });
}

TEST(FrameElements, FrameMarginsTakeOnlyPlainNumbers) {
  // The value of marginwidth goes to left and right alike. With a unit, as in 8px, it is refused
  // whole rather than read as 8, and the margin stays 0.
  CheckRules("frame", {
                          {"marginwidth=0", [](const TStyle& s) { EXPECT_EQ(s.Used.margin_left.Value, 0.0f); }},
                          {"marginwidth=8",
                           [](const TStyle& s) {
                             EXPECT_EQ(s.Used.margin_left.Value, 8.0f);
                             EXPECT_EQ(s.Used.margin_right.Value, 8.0f);
                           }},
                          {"marginwidth=8px", [](const TStyle& s) { EXPECT_EQ(s.Used.margin_left.Value, 0.0f); }},
                          {"marginheight=4", [](const TStyle& s) { EXPECT_EQ(s.Used.margin_top.Value, 4.0f); }},
                          // A frame never shows borders of its own, nor takes a table role.
                          {"style='border:3px solid'", kBorder(0.0f)},
                          {"style='display:table-cell'",
                           [](const TStyle& s) {
                             EXPECT_TRUE(s.FCo_IsBlockNode);
                             EXPECT_FALSE(s.FCo_IsTableCell || s.FCo_IsTable);
                           }},
                      });
}

TEST(FrameElements, ObjectAttributesDeclareWhatTheyMay) {
  CheckRules("object",
             {
                 {"border=0",
                  [](const TStyle& s) {
                    // The value 0 is accepted and still sets the solid style, only with no width.
                    // That style is what tells it from -1 and 2em, which are refused.
                    EXPECT_EQ(s.Computed.border_style_top, kBorderStyleSolid);
                    EXPECT_EQ(s.Computed.border_top_width.Value, 0.0f);
                  }},
                 {"border=-1", [](const TStyle& s) { EXPECT_NE(s.Computed.border_style_top, kBorderStyleSolid); }},
                 {"border=2em", [](const TStyle& s) { EXPECT_NE(s.Computed.border_style_top, kBorderStyleSolid); }},
                 {"hspace=5",
                  [](const TStyle& s) {
                    EXPECT_EQ(s.Used.margin_left.Value, 5.0f);
                    EXPECT_EQ(s.Used.margin_right.Value, 5.0f);
                  }},
                 {"hspace=-5", [](const TStyle& s) { EXPECT_EQ(s.Used.margin_left.Value, 0.0f); }},
                 {"hspace=5px", [](const TStyle& s) { EXPECT_EQ(s.Used.margin_left.Value, 0.0f); }},
                 {"align=left", [](const TStyle& s) { EXPECT_EQ(s.Computed.css_float, kFloatLeft); }},
                 {"align=middle", [](const TStyle& s) { EXPECT_EQ(s.Computed.vertical_align.ValueType, 60); }},
                 {"align=sideways", [](const TStyle& s) { EXPECT_EQ(s.Computed.css_float, kFloatNone); }},
             });
}

// Without a document the elements answer as empty hosts, and the content of an
// inline frame or an object is laid out as fallback.
TEST(FrameElements, HostsWithoutADocumentShowTheirContent) {
  const TRenderedPage page(QStringLiteral(
      "<iframe id=i src=''><p>inner</p></iframe><object id=o type='application/x-shockwave-flash' data=x.swf "
      "classid='clsid:D27CDB6E' codebase=x.cab><p>fallback</p></object><iframe id=plain></iframe>"));
  // dynamic_cast gives null when the element is missing or the tag made another class, so the
  // asserts below cover both.
  const auto* const inlineFrame = dynamic_cast<TIFRAME_Element*>(page.ById(QStringLiteral("i")));
  const auto* const object = dynamic_cast<TOBJECT_Element*>(page.ById(QStringLiteral("o")));
  const auto* const plain = dynamic_cast<TIFRAME_Element*>(page.ById(QStringLiteral("plain")));
  ASSERT_NE(inlineFrame, nullptr);
  ASSERT_NE(object, nullptr);
  ASSERT_NE(plain, nullptr);
  // The casts give the two elements the common type that the list needs. The third frame is left
  // out, as it has no child for these checks to look at.
  for (const TNodeExt* host : {static_cast<const TNodeExt*>(inlineFrame), static_cast<const TNodeExt*>(object)}) {
    EXPECT_FALSE(host->HasSubDocument());
    EXPECT_EQ(host->GetSubDocID(), -1);
    EXPECT_EQ(host->GetSubDocMouseStatus(), 0);
    // Having no document, the host lets its children be laid out; the width above 0 further down
    // shows that the first one really was.
    EXPECT_TRUE(host->HandledChildren());
    const auto* const child = dynamic_cast<const TNodeExt*>(host->firstChild());
    ASSERT_NE(child, nullptr);
    EXPECT_GT(child->Style->Actual.width, 0);
  }
  // With no document the object is not a replaced box, unlike the empty inline frame checked
  // below.
  EXPECT_FALSE(object->IsReplacedNode());
  EXPECT_FALSE(object->IsSuccessful());
  EXPECT_EQ(object->GetAttrib_CLASSID(), QStringLiteral("clsid:D27CDB6E"));
  // An inline frame is an inline replaced box with a 2 px inset border.
  EXPECT_TRUE(plain->IsReplacedNode());
  EXPECT_TRUE(plain->Style->FCo_IsInLineBlock);
  EXPECT_EQ(plain->Style->Computed.border_style_top, kBorderStyleInset);
  EXPECT_EQ(plain->Style->Actual.border_top_width, 2);
}

// The inspector's last rows: how the frame scrolls (never for an object) and the
// document it holds, empty while it holds none.
TEST(FrameElements, TheInspectorShowsScrollingAndTheSubDocument) {
  // An absent scrolling attribute shows as auto, and NO shows in lower case. An object has no
  // Scrolling row there, so ImageElement stands before SubDocument.
  struct Row {
    const char* Markup;
    QStringList Names;
    QStringList Values;
  } rows[] = {{"<iframe id=e></iframe>", {"Scrolling", "SubDocument"}, {"auto", ""}},
              {"<iframe id=e scrolling=NO></iframe>", {"Scrolling", "SubDocument"}, {"no", ""}},
              {"<iframe id=e scrolling=yes></iframe>", {"Scrolling", "SubDocument"}, {"yes", ""}},
              {"<object id=e type=application/x-shockwave-flash data=x.swf></object>",
               {"ImageElement", "SubDocument"},
               {"", ""}}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.Markup);
    const TRenderedPage page(QString::fromLatin1(row.Markup));
    const TElement* const element = page.ById(QStringLiteral("e"));
    ASSERT_NE(element, nullptr);
    QStringList names;
    QStringList values;
    element->GetAllPropertiesAsText(names, values);
    ASSERT_EQ(names.size(), values.size());
    ASSERT_GE(names.size(), row.Names.size());
    // Only the tail is compared, counted back from the end by the number of expected rows, so rows
    // added in front do not disturb it. The size check above keeps that start from going negative.
    EXPECT_EQ(names.mid(names.size() - row.Names.size()), row.Names);
    EXPECT_EQ(values.mid(values.size() - row.Values.size()), row.Values);
  }
}

}  // namespace

// The user-agent rules of the phrase, font, preformatted, block, list and definition
// list elements: the data they are built from, what each element registers and
// selects, and the computed and used values that follow on styled pages.
#include <gtest/gtest.h>

#include <QSet>
#include <cstring>
#include <span>

#include "CSSFixtures.h"
#include "StyledPage.h"
#include "html/css/uCSSPorpertiesList.h"
#include "html/css/uRuleSearchManager.h"
#include "html/css/uRuleSearchNodes.h"
#include "html/css/uSelectedRule.h"
#include "html/css/uSelectionInfo.h"
#include "html/elements/uElementMembers.h"
#include "html/elements/uElementUADeclarations.h"
#include "html/elements/uOL_Element.h"
#include "html/elements/uPRE_Element.h"
#include "html/elements/uSPAN_Element.h"
#include "html/layout/uListInfo.h"
#include "uCSSDeclDump.h"
#include "uStyleStages.h"

using namespace Qt::StringLiterals;

namespace {

// A copy of one child of the user-agent node. Index is the number a selection record carries at
// position 1 of its RulePath. Type is a rule type number and can repeat: ListMarkersByDepth counts
// ten leaves of type 0. Text is what AsString gives, such as "abbr[title] (initial)".
struct TUARule {
  qint32 Index;
  qint32 Type;
  QString Text;
};

// The rules come in the sibling order of the search tree, one entry per leaf, so a rule registered
// twice would appear twice. The counting tests rely on that.
std::vector<TUARule> UARules(const TDocument& aDocument) {
  std::vector<TUARule> rules;
  for (const TRuleSearchNode* child = aDocument.RuleSearchManager()->UANode()->firstChild(); child != nullptr;
       child = child->nextSibling()) {
    // The cast is unchecked: it relies on the children of the user-agent node being leaf nodes.
    const auto* leaf = static_cast<const TUALeafRuleSearchNode*>(child);
    rules.push_back({leaf->RuleIndex(), leaf->RuleType(), leaf->Rule()->AsString()});
  }
  return rules;
}

// The whole list is built again for each call, so the answer reflects the document as it is at
// that moment.
int CountOfType(const TDocument& aDocument, qint32 aType) {
  int count = 0;
  for (const TUARule& rule : UARules(aDocument)) count += rule.Type == aType ? 1 : 0;
  return count;
}

// The comparison is exact and case-sensitive, so the caller has to give the suffix " (initial)"
// and the attribute value with its case and spaces as the rule holds them.
bool HasRule(const TDocument& aDocument, const QString& aText) {
  for (const TUARule& rule : UARules(aDocument)) {
    if (rule.Text == aText) return true;
  }
  return false;
}

// The rules an element's presentational hints stand for, in selection order.
QStringList HintTexts(const TStyledPage& aPage, const QString& aId) {
  // The id must exist on the page, since the result is dereferenced without a check. The same
  // holds for the other helpers that take an id.
  const TElement& element = *aPage.ById(aId);
  QStringList texts;
  const TFastList<TSelectedRule>& list = element.SelectionInfo->SelectedNodeRules;
  for (int i = 0; i < list.Count(); ++i) {
    // A hint record holds no rule of its own. The element builds one from the hint on request, and
    // its text is taken before that temporary rule goes away.
    if (list[i]->IsHint()) texts << element.HintRule(list[i]->Hint())->AsString();
  }
  return texts;
}

// The rule types of the user-agent records an element's selection holds.
QList<qint32> SelectedTypes(const TStyledPage& aPage, const QString& aId) {
  const TRuleSearchManager& manager = *aPage.Document->RuleSearchManager();
  QList<qint32> types;
  const TFastList<TSelectedRule>& list = aPage.ById(aId)->SelectionInfo->SelectedNodeRules;
  for (int i = 0; i < list.Count(); ++i) {
    if (!list[i]->IsUARule()) continue;
    // Position 1 of the path is the index of the leaf under the user-agent node. A path too short
    // for that gives -1 instead of failing.
    const qint32 index = list[i]->RulePath.value(1, -1);
    for (const TRuleSearchNode* child = manager.UANode()->firstChild(); child != nullptr; child = child->nextSibling()) {
      const auto* leaf = static_cast<const TUALeafRuleSearchNode*>(child);
      // The index identifies the leaf and the type is then read from it. A record whose index
      // matches no leaf adds nothing, so the result can be shorter than the number of user-agent
      // records.
      if (leaf->RuleIndex() == index) types << leaf->RuleType();
    }
  }
  return types;
}

// A strict page like StylePage's, with a monospace setting of its own.
std::unique_ptr<TDocument> StyleWithMonospace(const QString& aText, const QString& aMonospace) {
  (void)StylePage(QString());  // the global lists and readers
  auto document = std::make_unique<TDocument>();
  SetSampleFonts(*document);
  // The name is set before ParseString, so that parsing and the style stages both work with it. An
  // unknown name such as "Nowhere Mono" is how a test gets a document without a monospace font.
  document->MonospaceFamilyFont = aMonospace;
  (void)document->ParseString(u"<!DOCTYPE html>"_s + aText);
  RunStyleStages(*document);
  return document;
}

float UsedMarginTop(const TStyledPage& aPage, const QString& aId) { return aPage.Used(aId).margin_top.Value; }
float UsedMarginBottom(const TStyledPage& aPage, const QString& aId) { return aPage.Used(aId).margin_bottom.Value; }

}  // namespace

TEST(ElementUARules, DeclarationTableCountsAndSamples) {
  QSet<quint8> fixedSets;
  int rows = 0;
  for (const TUADeclaration& row : UADeclarations()) {
    ++rows;
    // Sets below udsNoVerticalMargins are numbered like rule types and are counted as fixed rules.
    // The sets from that value upwards still count as rows, but not towards the 64.
    if (row.Set < udsNoVerticalMargins) fixedSets.insert(row.Set);
    // Every row is a keyword, a length or the monospace font of a stored property.
    const TCSSPropertyKind kind = TCSSPorpertiesList::PropertyKind(row.Property);
    // An Integer property passes just in combination with the monospace font value. A new row with
    // another kind of property fails here and prints its set and property numbers.
    EXPECT_TRUE(kind == TCSSPropertyKind::Byte || kind == TCSSPropertyKind::DoubleType ||
                (kind == TCSSPropertyKind::Integer && row.ValueType == kUAMonospaceFont))
        << int(row.Set) << ' ' << int(row.Property);
  }
  // 64 fixed rules (Q builds its two content rules itself, TABLE its two of several
  // kinds) in 148 declarations.
  EXPECT_EQ(fixedSets.size(), 64);
  // Both totals pin the table: adding or removing a declaration changes this number, and a new
  // fixed set changes the 64 above as well.
  EXPECT_EQ(rows, 148);
  // Each fixed set number must also be a rule type that maps back to a tag, with 0 meaning that
  // there is none.
  for (const quint8 type : fixedSets) EXPECT_NE(TagOfRuleType(type), 0) << int(type);
  EXPECT_EQ(UAContextRules().size(), 14u);

  // The heading table keeps its single-precision values exactly.
  const struct {
    quint8 Type;
    float FontSize;
    // Counted in the heading's own font size, not its parent's. For type 48 in a 12 pixel body the
    // font is 12 * 2.0 = 24 pixels and each margin 24 * 0.6666667 = 16 pixels.
    float Margin;
  } headings[] = {{48, 2.0f, 0.6666667f},       {49, 1.5f, 0.8333333f},       {50, 1.1666666f, 1.0f},
                  {51, 1.0f, 1.3333334f},       {52, 0.8333333f, 1.6666666f}, {53, 0.6666667f, 2.3333333f}};
  for (const auto& heading : headings) {
    int found = 0;
    for (const TUADeclaration& row : UADeclarations()) {
      if (row.Set != heading.Type) continue;
      if (row.Property == kPropFontSize) {
        // The bytes are compared, not the numbers within a tolerance, so a value rounded
        // differently in its last bit fails.
        EXPECT_EQ(std::memcmp(&row.Value, &heading.FontSize, sizeof(float)), 0) << int(heading.Type);
        ++found;
      }
      if (row.Property == kPropMarginTop || row.Property == kPropMarginBottom) {
        EXPECT_EQ(std::memcmp(&row.Value, &heading.Margin, sizeof(float)), 0) << int(heading.Type);
        ++found;
      }
    }
    // One font size and two margins make three. Without this count a heading with a missing row
    // would pass, because the loop checks just the rows it finds.
    EXPECT_EQ(found, 3) << int(heading.Type);
  }
}

TEST(ElementUARules, NestedBoldSelectsItsRuleTwice) {
  const TStyledPage page = StylePage(u"<body><b id=o>x<b id=i>y</b></b><strong id=s>z</strong></body>"_s);
  // Two B elements share one registered rule. Each of them then selects that leaf once for itself,
  // which the next two checks show.
  EXPECT_EQ(CountOfType(*page.Document, 28), 1);
  EXPECT_EQ(SelectedTypes(page, u"o"_s), QList<qint32>{28});
  EXPECT_EQ(SelectedTypes(page, u"i"_s), QList<qint32>{28});
  // Bolder stays bolder in the computed values: each level is resolved against the
  // weight it inherits when the text is measured.
  EXPECT_EQ(page.Computed(u"o"_s).font_weight, kFontWeightBolder);
  EXPECT_EQ(page.Computed(u"i"_s).font_weight, kFontWeightBolder);
  EXPECT_EQ(page.Computed(u"s"_s).font_weight, kFontWeightBolder);
}

TEST(ElementUARules, AbbrTitleAndPhraseDeclarations) {
  const TStyledPage page = StylePage(
      u"<body><abbr id=none>a</abbr><abbr id=empty title>b</abbr><abbr id=full title=\"Full\">c</abbr>"
      u"<i id=i>i</i><em id=em>e</em><u id=u>u</u><ins id=ins>n</ins><s id=s>s</s><del id=del>d</del>"
      u"<small id=small>s</small><big id=big>b</big><sub id=sub>1</sub><sup id=sup>2</sup>"
      u"<bdo id=bdo dir=rtl>r</bdo></body>"_s);
  EXPECT_TRUE(SelectedTypes(page, u"none"_s).isEmpty());
  // The presence of the attribute decides: a title without a value selects the rule just as "Full"
  // does, and an ABBR without the attribute selects no user-agent rule at all.
  EXPECT_EQ(SelectedTypes(page, u"empty"_s), QList<qint32>{17});
  EXPECT_EQ(SelectedTypes(page, u"full"_s), QList<qint32>{17});
  EXPECT_TRUE(HasRule(*page.Document, u"abbr[title] (initial)"_s));
  EXPECT_EQ(page.Computed(u"empty"_s).border_style_bottom, kBorderStyleDotted);
  EXPECT_EQ(page.Computed(u"none"_s).border_style_bottom, page.Computed(u"i"_s).border_style_bottom);

  EXPECT_EQ(page.Computed(u"i"_s).font_style, kFontStyleItalic);
  EXPECT_EQ(page.Computed(u"em"_s).font_style, kFontStyleItalic);
  EXPECT_EQ(page.Computed(u"u"_s).text_decoration, kTextDecorationUnderline);
  EXPECT_EQ(page.Computed(u"ins"_s).text_decoration, kTextDecorationUnderline);
  EXPECT_EQ(page.Computed(u"s"_s).text_decoration, kTextDecorationLineThrough);
  EXPECT_EQ(page.Computed(u"del"_s).text_decoration, kTextDecorationLineThrough);
  // 16 pixels is the size these elements would inherit. The checks fix the direction of the
  // change, not its amount.
  EXPECT_LT(page.Computed(u"small"_s).font_size.Value, 16.0f);
  EXPECT_GT(page.Computed(u"big"_s).font_size.Value, 16.0f);
  for (const QString& id : {u"sub"_s, u"sup"_s}) {
    EXPECT_LT(page.Computed(id).font_size.Value, 16.0f) << id.toStdString();
    EXPECT_EQ(page.Computed(id).line_height.ValueType, kSpacingNormal);
  }
  EXPECT_EQ(page.Computed(u"sub"_s).vertical_align.ValueType, kVerticalAlignSub);
  EXPECT_EQ(page.Computed(u"sup"_s).vertical_align.ValueType, kVerticalAlignSuper);
  // BDO carries the direction rule alone (no bidi override).
  EXPECT_EQ(SelectedTypes(page, u"bdo"_s), QList<qint32>{0});
  EXPECT_EQ(page.Computed(u"bdo"_s).direction, kDirectionRtl);
}

TEST(ElementUARules, QuotationMarksAreFoundByTheWalk) {
  const TStyledPage page = StylePage(u"<body><q id=q dir=ltr>quoted</q><q id=r>again</q></body>"_s);
  // Two Q elements on the page still leave one rule of each of the two content types.
  EXPECT_EQ(CountOfType(*page.Document, 93), 1);
  EXPECT_EQ(CountOfType(*page.Document, 94), 1);
  const TElement& quote = *page.ById(u"q"_s);
  // The records ReadAttributes left: the direction rule at most.
  const TFastList<TSelectedRule>& list = quote.SelectionInfo->SelectedNodeRules;
  int before = 0;
  int after = 0;
  for (int i = 0; i < list.Count(); ++i) {
    // The flags on the records tell which generated part a rule belongs to. Each must occur
    // exactly once, or a quotation mark would be missing or doubled.
    before += list[i]->FIsBefore ? 1 : 0;
    after += list[i]->FIsAfter ? 1 : 0;
  }
  EXPECT_EQ(before, 1);
  EXPECT_EQ(after, 1);
  // Generated marks are real children in the tree: an automatic element at each end of Q, with a
  // text node inside that holds the mark. Code that walks the children of a Q therefore meets the
  // mark before the quoted text.
  ASSERT_TRUE(quote.firstChild()->Is_AUTO_TAG());
  EXPECT_EQ(quote.firstChild()->firstChild()->nodeValue(), u"\""_s);
  ASSERT_TRUE(quote.lastChild()->Is_AUTO_TAG());
  EXPECT_EQ(quote.lastChild()->firstChild()->nodeValue(), u"\""_s);
}

TEST(ElementUARules, MonospaceRulesNeedTheDocumentsFont) {
  const std::unique_ptr<TDocument> missing = StyleWithMonospace(
      u"<body><code id=c>x</code><kbd>k</kbd><tt>t</tt><pre id=p>p</pre></body>"_s, u"Nowhere Mono"_s);
  // With a font name that cannot be resolved, the rules of CODE, KBD and TT are not registered at
  // all, because the font is what they would set.
  for (const qint32 type : {32, 71, 118}) EXPECT_EQ(CountOfType(*missing, type), 0) << type;
  // PRE keeps its rule, without the font.
  ASSERT_EQ(CountOfType(*missing, 91), 1);
  const TElement& code = *FindElementById(*missing, u"c"_s);
  const TElement& pre = *FindElementById(*missing, u"p"_s);
  // Compared with BODY because an element without a font rule keeps the inherited family. PRE must
  // inherit it too, although its rule exists, and the white-space check shows that the rest of
  // that rule still applies.
  EXPECT_EQ(code.Style->Computed.font_family, missing->BODYNode()->Style->Computed.font_family);
  EXPECT_EQ(pre.Style->Computed.font_family, missing->BODYNode()->Style->Computed.font_family);
  EXPECT_EQ(pre.Style->Computed.white_space, kWhiteSpacePre);

  const TStyledPage page = StylePage(u"<body><code id=c>x</code><samp id=s>s</samp><pre id=p>p</pre></body>"_s);
  qint32 courier = -1;
  ASSERT_TRUE(page.Document->StrToFontName(u"monospace"_s, courier));
  EXPECT_EQ(CountOfType(*page.Document, 32), 1);
  // The computed family is the number StrToFontName gives plus one. The comparisons with Arial in
  // FontSizesColoursAndFaces count the same way.
  EXPECT_EQ(page.Computed(u"c"_s).font_family, courier + 1);
  EXPECT_EQ(page.Computed(u"s"_s).font_family, courier + 1);
  EXPECT_EQ(page.Computed(u"p"_s).font_family, courier + 1);
}

TEST(ElementUARules, SpanAndPreAccessors) {
  const TStyledPage page = StylePage(
      u"<body><span id=a dataformatas=HTML>a</span><span id=b>b</span><span id=c dataformatas=text>c</span>"
      u"<pre id=w width=\" 80 \">w</pre><pre id=x width=abc>x</pre></body>"_s);
  const struct {
    const char16_t* Id;
    // The code GetAttrib_DATAFORMATAS returns: 0 for text, 1 when the attribute is absent and 2
    // for HTML. Absent and text are thus different answers.
    quint8 Code;
  } spans[] = {{u"a", 2}, {u"b", 1}, {u"c", 0}};
  for (const auto& span : spans)
    EXPECT_EQ(static_cast<TSPAN_Element*>(page.ById(QString::fromUtf16(span.Id)))->GetAttrib_DATAFORMATAS(), span.Code);
  // Spaces around the number are accepted, and text that is no number reads as 0.
  EXPECT_EQ(static_cast<TPRE_Element*>(page.ById(u"w"_s))->GetAttrib_WIDTH(), 80);
  EXPECT_EQ(static_cast<TPRE_Element*>(page.ById(u"x"_s))->GetAttrib_WIDTH(), 0);
  // The attribute can be read but does not reach the layout: a width of 80 and an invalid one give
  // the same used width.
  EXPECT_EQ(page.Used(u"w"_s).width.Value, page.Used(u"x"_s).width.Value);
}

TEST(ElementUARules, FontSizesColoursAndFaces) {
  const TStyledPage page = StylePage(
      u"<body><basefont id=base size=6><font id=three size=3>a</font><font id=zero size=+0>b</font>"
      u"<font id=plus2 size=+2>c</font><div style=\"font-size: 32px\"><font id=big size=+2>d</font></div>"
      u"<font id=minus3 size=-3>e</font><font id=px size=5px>f</font><font id=pc size=5%>g</font>"
      u"<font id=neg size=-2px>h</font><font id=clear color=transparent>i</font><font id=red color=red>j</font>"
      u"<font id=face face=\"  Arial, sans-serif\">k</font><font id=none face=\"Nowhere\">l</font>"
      u"<font id=again face=\"  Arial, sans-serif\">m</font><font id=noneagain face=\"Nowhere\">n</font></body>"_s);
  const struct {
    const char16_t* Id;
    // Signed sizes count from 3: +2 gives 5 and 24 pixels, the same as "5px", whose unit is
    // ignored like the percent sign. Sizes -3 and "-2px" give 0 and 1, and both end at 10 pixels.
    // Neither BASEFONT size 6 nor a parent of 32 pixels moves that base, so "zero" stays at 16 and
    // "big" at 24.
    float Pixels;
  } sizes[] = {{u"three", 16}, {u"zero", 16}, {u"plus2", 24}, {u"big", 24}, {u"minus3", 10},
               {u"px", 24},    {u"pc", 24},   {u"neg", 10}};
  for (const auto& size : sizes)
    EXPECT_EQ(page.Computed(QString::fromUtf16(size.Id)).font_size.Value, size.Pixels) << QString::fromUtf16(size.Id).toStdString();
  // 3 and +0 reach 16 pixels through two codes and so two hints.
  EXPECT_EQ(HintTexts(page, u"three"_s), QStringList{u"font[size='3'] (initial)"_s});
  EXPECT_EQ(HintTexts(page, u"zero"_s), QStringList{u"font[size='+0'] (initial)"_s});
  EXPECT_EQ(HintTexts(page, u"base"_s), QStringList{u"basefont[size='6'] (initial)"_s});
  // A transparent colour leaves no hint behind, so the element shows the default colour of the
  // document.
  EXPECT_EQ(HintTexts(page, u"clear"_s), QStringList{});
  EXPECT_EQ(page.Computed(u"clear"_s).color.Value, page.Document->FDefaultColor);
  // Red sits in the lowest byte of the stored colour, so the number reads in reverse of the
  // #FF0000 written in CSS.
  EXPECT_EQ(page.Computed(u"red"_s).color.Value, 0x0000FFu);
  // The condition keeps the leading spaces; the font comes from the trimmed list.
  EXPECT_EQ(HintTexts(page, u"face"_s), QStringList{u"font[face='  Arial, sans-serif'] (initial)"_s});
  qint32 arial = -1;
  ASSERT_TRUE(page.Document->StrToFontName(u"Arial"_s, arial));
  EXPECT_EQ(page.Computed(u"face"_s).font_family, arial + 1);
  EXPECT_EQ(SelectedTypes(page, u"none"_s), QList<qint32>{});
  // A face written again is answered as the first time, found or not.
  EXPECT_EQ(page.Computed(u"again"_s).font_family, arial + 1);
  EXPECT_EQ(HintTexts(page, u"noneagain"_s), QStringList{});
}

TEST(ElementUARules, FontDecorationColourOnlyInLooseDocuments) {
  for (const bool loose : {false, true}) {
    const TStyledPage page = StylePage(u"<body><font id=f color=red>x</font></body>"_s, loose);
    // The markup is the same in both rounds, so the mode of the document alone decides what the
    // call returns.
    EXPECT_EQ(page.ById(u"f"_s)->UpdateTextDecorationColor(), loose);
  }
}

TEST(ElementUARules, PreformattedMarginsAndSizes) {
  const QString text =
      u"<body style=\"font-size: 20px\"><pre id=pre>a  b</pre><listing>l</listing><xmp>x</xmp>"
      u"<table><tr><td><pre id=first>1</pre><pre id=second>2</pre></td></tr></table></body>"_s;
  for (const bool loose : {false, true}) {
    SCOPED_TRACE(loose);
    const TStyledPage page = StylePage(text, loose);
    // The first child of BODY loses its top margin in a loose document.
    EXPECT_EQ(UsedMarginTop(page, u"pre"_s), loose ? 0.0f : 20.0f);
    EXPECT_EQ(UsedMarginBottom(page, u"pre"_s), 20.0f);
    EXPECT_EQ(page.Computed(u"pre"_s).white_space, kWhiteSpacePre);
    // LISTING and XMP take no id: found by their tags.
    EXPECT_EQ(FindElement(*page.Document, u"listing"_s)->Style->Computed.font_size.Value, 16.0f);
    EXPECT_EQ(FindElement(*page.Document, u"xmp"_s)->Style->Computed.font_size.Value, 20.0f);
    // Cells may take another font size in loose documents: margins count in their em.
    const float cellEm = page.Computed(u"second"_s).font_size.Value;
    EXPECT_EQ(UsedMarginTop(page, u"first"_s), loose ? 0.0f : cellEm);
    // Not the first child of its cell, so the loose rule passes it by and it keeps its top margin
    // in both modes.
    EXPECT_EQ(UsedMarginTop(page, u"second"_s), cellEm);
    // One rule covers cells and BODY together, and it is registered in loose documents but not in
    // strict ones.
    EXPECT_EQ(HasRule(*page.Document, u"td > pre:first-child, th > pre:first-child, body > pre:first-child (initial)"_s),
              loose);
  }
}

TEST(ElementUARules, PlaintextShowsTheRestAsText) {
  const TStyledPage page = StylePage(u"<body><plaintext id=p><b>bold</b></plaintext><i>x</i></body>"_s);
  const TElement& plaintext = *page.ById(u"p"_s);
  ASSERT_NE(plaintext.firstChild(), nullptr);
  // After PLAINTEXT no tag is recognised any more, not even its own end tag. The text runs to the
  // end of the input, closing BODY tag included, in a single node.
  EXPECT_EQ(plaintext.firstChild()->nodeValue(), u"<b>bold</b></plaintext><i>x</i></body>"_s);
  EXPECT_EQ(plaintext.firstChild()->nextSibling(), nullptr);
  EXPECT_EQ(page.Computed(u"p"_s).white_space, kWhiteSpacePre);
}

TEST(ElementUARules, ListMarkersByDepth) {
  const TStyledPage page = StylePage(
      u"<body><ul id=u1><li>a<ul id=u2><li>b<ul id=u3><li>c<ul id=u4><li>d</ul></ul></ul></ul>"
      u"<ol id=o1><li>a<ol id=o2><li>b<ol id=o3><li>c</ol></ol><ul id=uo><li>d</ul></ol>"
      u"<menu id=m1><li>m<dir id=d2><li>d</dir></menu></body>"_s);
  const struct {
    const char16_t* Id;
    // The marker follows the nesting depth: disc, circle, then square from the third level on.
    // "uo" is the first UL on its branch but lies in an OL, which counts as a level, so it gets a
    // circle. MENU and DIR count alike, and OL stays decimal at any depth tested here.
    quint8 Type;
  } lists[] = {{u"u1", kListStyleDisc},    {u"u2", kListStyleCircle},   {u"u3", kListStyleSquare},
               {u"u4", kListStyleSquare},  {u"o1", kListStyleDecimal},  {u"o2", kListStyleDecimal},
               {u"o3", kListStyleDecimal}, {u"uo", kListStyleCircle},   {u"m1", kListStyleDisc},
               {u"d2", kListStyleCircle}};
  for (const auto& list : lists)
    EXPECT_EQ(page.Computed(QString::fromUtf16(list.Id)).list_style_type, list.Type) << QString::fromUtf16(list.Id).toStdString();
  // The context rules exist once each, however many lists registered them.
  EXPECT_EQ(CountOfType(*page.Document, 119), 1);
  // No margins in lists for UL, OL, DIR and MENU; circles and squares for all but OL.
  EXPECT_EQ(CountOfType(*page.Document, 0), 4 + 3 + 3);
}

TEST(ElementUARules, ListMarginsAndTypes) {
  const TStyledPage page = StylePage(
      u"<body style=\"font-size: 10px\"><ul id=top><li>a<ol id=nested><li>b</ol></ul>"
      u"<dl><dd><ul id=indl><li>c</ul></dl>"
      u"<ol id=A type=A><li>a</ol><ol id=a type=a><li>a</ol><ul id=DISC type=DISC><li>a</ul>"
      u"<ul id=sq type=\" square \"><li id=li type=i>x</ul></body>"_s);
  EXPECT_EQ(UsedMarginTop(page, u"top"_s), 10.0f);
  EXPECT_EQ(page.Used(u"top"_s).padding_left.Value, 40.0f);
  // An OL inside a UL and a UL inside a DL both lose their vertical margins, so a definition list
  // counts as an outer list here.
  for (const QString& id : {u"nested"_s, u"indl"_s}) {
    EXPECT_EQ(UsedMarginTop(page, id), 0.0f) << id.toStdString();
    EXPECT_EQ(UsedMarginBottom(page, id), 0.0f) << id.toStdString();
  }
  // The case of the letter matters for these two: A and a select different markers. The ids differ
  // by case alone as well.
  EXPECT_EQ(page.Computed(u"A"_s).list_style_type, kListStyleUpperAlpha);
  EXPECT_EQ(page.Computed(u"a"_s).list_style_type, kListStyleLowerAlpha);
  EXPECT_EQ(page.Computed(u"DISC"_s).list_style_type, kListStyleDisc);
  // An outermost UL shows a disc anyway, so the computed value above proves little. This check
  // shows that no rule is registered under the upper-case spelling.
  EXPECT_FALSE(HasRule(*page.Document, u"ul[type='DISC'] (initial)"_s));
  // The condition holds the trimmed text.
  EXPECT_TRUE(HasRule(*page.Document, u"ul[type='square'] (initial)"_s));
  // The type on the item wins over the square of the list around it.
  EXPECT_EQ(page.Computed(u"li"_s).list_style_type, kListStyleLowerRoman);
}

TEST(ElementUARules, ListStartAndItemValues) {
  const TStyledPage page = StylePage(
      u"<body><ol id=m2 start=-2></ol><ol id=p3 start=+3></ol><ol id=abc start=abc></ol><ol id=empty start=\"\">"
      u"</ol><ol id=eleven start=12345678901></ol><ol id=none></ol><ol id=huge start=2000000000></ol>"
      u"<ol><li id=v5 value=5>a<li id=v0 value=0>b<li id=vm1 value=-1>c<li id=v25 value=2.5>d"
      u"<li id=v099 value=0.99>e<li id=px value=3px>f<li id=big value=3000000000>g</ol></body>"_s);
  const struct {
    const char16_t* Id;
    // A sign is accepted, and text that is no number, an empty value or a missing attribute gives
    // 1. 2000000000 still fits in 32 bits and is cut to 1000000000, while the eleven digits of
    // 12345678901 do not fit and fall back to 1 instead.
    qint32 Start;
  } starts[] = {{u"m2", -2},  {u"p3", 3},   {u"abc", 1},        {u"empty", 1},
                {u"eleven", 1}, {u"none", 1}, {u"huge", 1000000000}};
  for (const auto& start : starts) {
    const auto* const list = static_cast<TOL_Element*>(page.ById(QString::fromUtf16(start.Id)));
    EXPECT_EQ(list->GetAttrib_START(), start.Start) << QString::fromUtf16(start.Id).toStdString();
    EXPECT_EQ(list->StartValue, start.Start);
    // The lists have no items, so the running counter still stands at the start value.
    EXPECT_EQ(list->ItemValue, start.Start);
  }
  const struct {
    const char16_t* Id;
    // Zero, negative numbers and numbers with a unit leave the item unset. Fractions go up in both
    // cases here, 2.5 to 3 and 0.99 to 1, and a number that is too large stops at
    // kMaxListItemValue.
    qint32 Value;
  } items[] = {{u"v5", 5},  {u"v0", kUnsetItemValue},   {u"vm1", kUnsetItemValue}, {u"v25", 3},
               {u"v099", 1}, {u"px", kUnsetItemValue}, {u"big", kMaxListItemValue}};
  for (const auto& item : items) {
    const auto* const info = dynamic_cast<const TListInfo*>(page.ById(QString::fromUtf16(item.Id))->NodeInfo.get());
    // The cast gives null when the element carries another kind of node information, so the test
    // stops before reading through it.
    ASSERT_NE(info, nullptr) << QString::fromUtf16(item.Id).toStdString();
    EXPECT_EQ(info->ItemValue, item.Value) << QString::fromUtf16(item.Id).toStdString();
  }
}

TEST(ElementUARules, ItemNumberingAndTheInspector) {
  TDocument document;
  TOL_Element list(&document);
  EXPECT_EQ(list.ItemValue, kUnsetItemValue);
  TListInfo first;
  TListInfo second;
  TListInfo third;
  // ItemValue is the number the next unset item receives. The three items take 1, 2 and 3, which
  // leaves the counter at 4.
  list.ItemValue = 1;
  for (TListInfo* item : {&first, &second, &third}) list.NumberItem(*item);
  EXPECT_EQ(first.ItemValue, 1);
  EXPECT_EQ(second.ItemValue, 2);
  EXPECT_EQ(third.ItemValue, 3);
  TListInfo ten;
  ten.ItemValue = 10;
  TListInfo next;
  // An item with a value of its own keeps it and moves the counter: 10 replaces the pending 4, and
  // the next unset item gets 11.
  list.NumberItem(ten);
  list.NumberItem(next);
  EXPECT_EQ(next.ItemValue, 11);
  // At the bound the counter stays.
  list.ItemValue = kMaxListItemValue;
  TListInfo last;
  TListInfo beyond;
  // The first item takes the highest value and the counter does not step past it, so the second
  // one gets the same number and nothing overflows.
  list.NumberItem(last);
  list.NumberItem(beyond);
  EXPECT_EQ(beyond.ItemValue, kMaxListItemValue);
  // A new pass starts OL at its start value, the other lists at 1.
  list.StartValue = -2;
  list.RestartNumbering();
  EXPECT_EQ(list.ItemValue, -2);

  const TStyledPage page = StylePage(u"<body><ul id=u><li id=li compact>a</ul><dl id=dl compact></dl></body>"_s);
  QStringList names;
  QStringList values;
  page.ById(u"u"_s)->GetAllPropertiesAsText(names, values);
  // Stops the test before the offsets below could become negative. For a list, the item counter
  // and the compact flag are the last two entries.
  ASSERT_GE(names.size(), 2);
  EXPECT_EQ(names.mid(names.size() - 2), (QStringList{u"ItemValue"_s, u"compact"_s}));
  EXPECT_EQ(values.mid(values.size() - 2), (QStringList{u"1"_s, u"False"_s}));
  auto* const ul = static_cast<TListElement*>(page.ById(u"u"_s));
  // A value left over from an earlier pass must not survive the restart. For UL the result is 1,
  // whatever the counter held before.
  ul->ItemValue = 7;
  ul->RestartNumbering();
  EXPECT_EQ(ul->ItemValue, 1);
  for (const QString& id : {u"li"_s, u"dl"_s}) {
    // Emptied for each element, so that last() cannot report an entry of the element before.
    names.clear();
    values.clear();
    page.ById(id)->GetAllPropertiesAsText(names, values);
    EXPECT_EQ(names.last(), u"compact"_s);
    EXPECT_EQ(values.last(), u"True"_s);
  }
}

TEST(ElementUARules, LooseListRules) {
  const QString text =
      u"<body><li id=stray>x</li><ul id=first><li id=inner>y</ul>"
      u"<table><tr><td><ol id=cell><li>z</ol></td><th><dl id=dlcell><dt>t</dl></th></tr></table></body>"_s;
  for (const bool loose : {false, true}) {
    SCOPED_TRACE(loose);
    const TStyledPage page = StylePage(text, loose);
    // An item outside a list moves its marker inside in loose documents, while an item within a UL
    // keeps it outside in both modes.
    EXPECT_EQ(page.Computed(u"stray"_s).list_style_position, loose ? kListStyleInside : kListStyleOutside);
    EXPECT_EQ(page.Computed(u"inner"_s).list_style_position, kListStyleOutside);
    EXPECT_EQ(CountOfType(*page.Document, 75), loose ? 1 : 0);
    // UL is not BODY's first child here (the stray item is), the cell lists are.
    EXPECT_GT(UsedMarginTop(page, u"first"_s), 0.0f);
    // The inner comparison gives a truth value that must equal the mode: the top margin is zero in
    // a loose document and not zero in a strict one.
    EXPECT_EQ(UsedMarginTop(page, u"cell"_s) == 0.0f, loose);
    EXPECT_EQ(UsedMarginTop(page, u"dlcell"_s) == 0.0f, loose);
  }
}

TEST(ElementUARules, DefinitionLists) {
  const TStyledPage page = StylePage(
      u"<body style=\"font-size: 10px\"><dl id=top><dt id=dt>t<dd id=dd>d<dl id=nested><dt>n</dl></dl>"
      u"<ul><li><dl id=inlist><dt>x</dl></ul><dt id=lonedt>a</dt><dd id=lonedd dir=rtl>b</dd></body>"_s);
  EXPECT_EQ(UsedMarginTop(page, u"top"_s), 10.0f);
  EXPECT_EQ(UsedMarginBottom(page, u"top"_s), 10.0f);
  // Direct nesting in a DL and nesting through an item of a UL both remove the margin.
  for (const QString& id : {u"nested"_s, u"inlist"_s}) EXPECT_EQ(UsedMarginTop(page, id), 0.0f) << id.toStdString();
  EXPECT_EQ(page.Used(u"dd"_s).margin_left.Value, 40.0f);
  // The indent stays on the left even with right-to-left direction, and it does not need a DL
  // around the element.
  EXPECT_EQ(page.Used(u"lonedd"_s).margin_left.Value, 40.0f);
  EXPECT_EQ(UsedMarginTop(page, u"dt"_s), 0.0f);
  EXPECT_EQ(page.Computed(u"lonedt"_s).display, kDisplayBlock);
  EXPECT_EQ(page.Computed(u"lonedd"_s).display, kDisplayBlock);
}

TEST(ElementUARules, HeadingsAndBlockText) {
  const TStyledPage page = StylePage(
      u"<body style=\"font-size: 12px\"><h1 id=h1>1</h1><h2 id=h2>2</h2><h3 id=h3>3</h3><h4 id=h4>4</h4>"
      u"<h5 id=h5>5</h5><h6 id=h6>6</h6><address id=ad>a</address><blockquote id=bq dir=rtl>q</blockquote>"
      u"<center><p id=pl align=left>l</p><h3 id=h3x align=sideways>x</h3></center><p id=pm align=MIDDLE>m</p>"
      u"<p id=pj align=\"justify \">j</p></body>"_s);
  const struct {
    const char16_t* Id;
    float Em;
    float Margin;
  } headings[] = {{u"h1", 2.0f, 0.6666667f},       {u"h2", 1.5f, 0.8333333f},       {u"h3", 1.1666666f, 1.0f},
                  {u"h4", 1.0f, 1.3333334f},       {u"h5", 0.8333333f, 1.6666666f}, {u"h6", 0.6666667f, 2.3333333f}};
  for (const auto& heading : headings) {
    const QString id = QString::fromUtf16(heading.Id);
    SCOPED_TRACE(id.toStdString());
    EXPECT_FLOAT_EQ(page.Computed(id).font_size.Value, 12.0f * heading.Em);
    EXPECT_EQ(page.Computed(id).font_weight, kFontWeightBold);
    // Both factors apply in turn. For h2 that is 12 * 1.5 = 18 pixels of font and 18 * 0.8333333 =
    // 15 pixels of margin. The product is rounded, hence the comparison with a tolerance.
    EXPECT_FLOAT_EQ(UsedMarginTop(page, id), 12.0f * heading.Em * heading.Margin);
    EXPECT_FLOAT_EQ(UsedMarginBottom(page, id), 12.0f * heading.Em * heading.Margin);
  }
  EXPECT_EQ(page.Computed(u"ad"_s).font_style, kFontStyleItalic);
  EXPECT_EQ(UsedMarginTop(page, u"ad"_s), 0.0f);
  EXPECT_EQ(page.Used(u"bq"_s).margin_left.Value, 40.0f);
  EXPECT_EQ(page.Used(u"bq"_s).margin_right.Value, 40.0f);
  // The align attribute gives the internal kind of left and centre, not the plain CSS values.
  // Justify, checked below, has no such separate kind.
  EXPECT_EQ(page.Computed(u"pl"_s).text_align, kTextAlignInternalLeft);
  // An unknown word on a heading makes no rule, as the last check of this test confirms, so the
  // heading keeps the alignment it inherits from CENTER.
  EXPECT_EQ(page.Computed(u"h3x"_s).text_align, kTextAlignInternalCenter);
  EXPECT_EQ(page.Computed(u"pm"_s).text_align, kTextAlignInternalCenter);
  EXPECT_EQ(page.Computed(u"pj"_s).text_align, kTextAlignJustify);
  // MIDDLE acts as centre, but the condition keeps the word as it was written, in upper case.
  EXPECT_TRUE(HasRule(*page.Document, u"p[align='MIDDLE'] (initial)"_s));
  EXPECT_FALSE(HasRule(*page.Document, u"h3[align='sideways'] (initial)"_s));
}

TEST(ElementUARules, LooseFirstAndLastChildrenOfCells) {
  const QString text =
      u"<body style=\"font-size: 10px\"><table><tr><td><h1 id=h1>h</h1><p id=plast>p</p></td>"
      u"<th><p id=thlast>q</p></th></tr></table><p id=bodylast>r</p></body>"_s;
  for (const bool loose : {false, true}) {
    SCOPED_TRACE(loose);
    const TStyledPage page = StylePage(text, loose);
    // Cells may take another font size in loose documents: margins count in their em.
    const float h1Margin = page.Computed(u"h1"_s).font_size.Value * 0.6666667f;
    const float cellEm = page.Computed(u"plast"_s).font_size.Value;
    if (loose) {
      EXPECT_EQ(UsedMarginTop(page, u"h1"_s), 0.0f);
    } else {
      EXPECT_FLOAT_EQ(UsedMarginTop(page, u"h1"_s), h1Margin);
    }
    // H1 is the first child of the cell but not the last, so it loses its top margin alone.
    EXPECT_FLOAT_EQ(UsedMarginBottom(page, u"h1"_s), h1Margin);
    EXPECT_EQ(UsedMarginBottom(page, u"plast"_s), loose ? 0.0f : cellEm);
    EXPECT_EQ(UsedMarginBottom(page, u"thlast"_s), loose ? 0.0f : cellEm);
    // Dropping the bottom margin of the last child is limited to cells: the last paragraph of BODY
    // keeps its 10 pixels in both modes.
    EXPECT_EQ(UsedMarginBottom(page, u"bodylast"_s), 10.0f);
  }
}

TEST(ElementUARules, DivAlignRules) {
  const TStyledPage page = StylePage(
      u"<body><div id=c align=Center>c</div><div id=j align=justify>j</div><div id=u align=sideways>u</div>"
      u"<div id=n>n</div></body>"_s);
  EXPECT_TRUE(HasRule(*page.Document, u"div[align='Center'] (initial)"_s));
  EXPECT_EQ(page.Computed(u"c"_s).text_align, kTextAlignInternalCenter);
  EXPECT_EQ(page.Computed(u"j"_s).text_align, kTextAlignJustify);
  // An unknown word still makes a rule, whose text-align has no value.
  EXPECT_TRUE(HasRule(*page.Document, u"div[align='sideways'] (initial)"_s));
  // Compared with a DIV without the attribute, since the rule selected for the unknown word must
  // leave the alignment as it was.
  EXPECT_EQ(page.Computed(u"u"_s).text_align, page.Computed(u"n"_s).text_align);
  EXPECT_EQ(page.Computed(u"n"_s).display, kDisplayBlock);
  // Four DIV elements share this one rule. The align rules registered for single words are not of
  // this type.
  EXPECT_EQ(CountOfType(*page.Document, 39), 1);
}

namespace {
// The element's selected rules as texts with their scores, in selection order.
QStringList SelectedRuleTexts(const TStyledPage& aPage, const QString& aId) {
  const TRuleSearchManager& manager = *aPage.Document->RuleSearchManager();
  QStringList texts;
  const TFastList<TSelectedRule>& list = aPage.ById(aId)->SelectionInfo->SelectedNodeRules;
  for (int i = 0; i < list.Count(); ++i) {
    const TSelectedRule& record = *list[i];
    // Owns the rule built from a hint until the end of the round. The pointer below merely borrows
    // it, so this variable has to outlive that use.
    const std::unique_ptr<TCSSRule> hint = record.IsHint() ? aPage.ById(aId)->HintRule(record.Hint()) : nullptr;
    const TCSSRule* const rule =
        hint ? hint.get() : manager.GetRule(std::span(record.RulePath.constData(), record.RulePath.size()));
    // A path that leads to no rule shows as a question mark and not as a crash, so it turns up as
    // a difference between the lists. The score is part of the text because two pages may select
    // the same rules with different weight.
    texts << (rule != nullptr ? rule->AsString() : u"?"_s) + u' ' + QString::number(record.Score);
  }
  return texts;
}

// Distinct numbers give distinct colours over the range used: number 1 gives 811, which is
// #00032b, and 19999 gives 16219189, still below the modulus of 16777216. The padding keeps six
// digits for small numbers.
QString Colour(int aNumber) { return u"#%1"_s.arg(aNumber * 811 % 0x1000000, 6, 16, QChar(u'0')); }

QString FontWithColour(int aNumber) { return u"<font id=f%1 color=%2>x</font>"_s.arg(aNumber).arg(Colour(aNumber)); }
}  // namespace

// A mail page with thousands of distinct attribute values registers no rule for
// them; each element still selects what it selects on a page of its own.
TEST(ElementUARules, ThousandsOfDistinctValuesSelectAsOnTheirOwn) {
  constexpr int kFonts = 20000;
  QString text = u"<body>"_s;
  for (int i = 0; i < kFonts; ++i) text += FontWithColour(i);
  const TStyledPage page = StylePage(text + u"</body>"_s);
  EXPECT_FALSE(HasRule(*page.Document, u"font[color='%1'] (initial)"_s.arg(Colour(0))));
  EXPECT_EQ(HintTexts(page, u"f%1"_s.arg(kFonts - 1)), QStringList{u"font[color='%1'] (initial)"_s.arg(Colour(kFonts - 1))});
  // Both ends and two numbers between are enough as samples, since each one needs a page of its
  // own to be styled for comparison.
  for (const int sample : {0, 1, 4711, kFonts - 1}) {
    const QString id = u"f%1"_s.arg(sample);
    const TStyledPage alone = StylePage(u"<body>"_s + FontWithColour(sample) + u"</body>"_s);
    EXPECT_EQ(page.Computed(id).color.Value, alone.Computed(id).color.Value) << sample;
    EXPECT_EQ(page.Computed(id).direction, alone.Computed(id).direction) << sample;
    // Texts and scores are compared, not rule indexes, because an index depends on what else its
    // page has registered.
    EXPECT_EQ(SelectedRuleTexts(page, id), SelectedRuleTexts(alone, id)) << sample;
  }
}

// Cells, tables and fonts keep their presentational attributes as hints and register
// no rule for them; every element still selects what it selects on a page of its
// own, and a value written otherwise (a leading space) or on another tag stands for
// a rule of its own.
TEST(ElementUARules, PresentationalAttributesAreHintsOfTheirElements) {
  const QString cell = u"<td id=%1 bgcolor=%2 valign=top width=10 height=5><font id=f%1 size=3 color=red face=Arial>x</font>"_s;
  const QString table = u"<table id=t%1 border=%2 cellspacing=2 bgcolor=red><tr>"_s;
  // The third cell has a space before the colour name. Its condition must keep that space, so it
  // stands for a different rule than the first two cells.
  const QStringList cells = {cell.arg(u"a"_s, u"red"_s), cell.arg(u"b"_s, u"red"_s), cell.arg(u"c"_s, u"\" red\""_s)};
  for (const bool loose : {false, true}) {
    const QString text = u"<body>"_s + table.arg(u"1"_s, u"1"_s) + cells.join(QString()) + u"</table>"_s +
                         table.arg(u"2"_s, u"\"\""_s) + cells[0] + u"</table></body>"_s;
    const TStyledPage page = StylePage(text, loose);
    QStringList texts;
    for (const TUARule& rule : UARules(*page.Document)) texts << rule.Text;
    for (const QString& once : {u"td[bgcolor='red'] (initial)"_s, u"td[bgcolor=' red'] (initial)"_s,
                                u"table[bgcolor='red'] (initial)"_s, u"td[valign='top'] (initial)"_s,
                                u"td[width='10'] (initial)"_s, u"td[height='5'] (initial)"_s,
                                u"font[size='3'] (initial)"_s, u"font[color='red'] (initial)"_s,
                                u"font[face='Arial'] (initial)"_s, u"table[border='1'] (initial)"_s,
                                u"table[border=''] (initial)"_s, u"table[cellspacing='2'] (initial)"_s})
      EXPECT_EQ(texts.count(once), 0) << once.toStdString() << (loose ? " loose" : " strict");
    for (const char16_t* id : {u"a", u"b", u"c", u"fa", u"fb", u"fc", u"t1", u"t2"}) {
      const QString name = QString::fromUtf16(id);
      // Builds the smallest page with the same element. For a table id the digit is cut out and
      // the border value chosen to match; for a cell or font the last letter picks the cell, so
      // "fb" gives 'b' - 'a' = 1. The mode must match too, which is why it is passed on below.
      const QString alone = name.startsWith(u't') ? table.arg(name.mid(1), name == u"t1"_s ? u"1"_s : u"\"\""_s) +
                                                        cells[0] + u"</table>"_s
                                                  : table.arg(u"1"_s, u"1"_s) + cells[name.back().unicode() - u'a'] +
                                                        u"</table>"_s;
      const TStyledPage own = StylePage(u"<body>"_s + alone + u"</body>"_s, loose);
      EXPECT_EQ(SelectedRuleTexts(page, name), SelectedRuleTexts(own, name)) << name.toStdString();
      EXPECT_EQ(page.Computed(name).background_color.Value, own.Computed(name).background_color.Value)
          << name.toStdString();
    }
  }
}

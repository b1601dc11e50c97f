// The element base: attributes, inline style, references and the context it hands down.
#include <gtest/gtest.h>

#include <functional>

#include "RecordingCSSReaders.h"
#include "foundation/uGlobalVarInitialization.h"
#include "html/css/uInlineStyle.h"
#include "html/document/uDocument.h"
#include "html/dom/uAttr.h"
#include "html/layout/uCoordOrigInfo.h"

namespace {
// Tests elements built by hand, without styling a page. SetAttribute identifies an attribute by
// its number, with an empty name, and hands ownership of the node to the element. The first tests
// check how attribute text is decoded and read back, the next ones how a style attribute reaches
// the registered reader, which is global state. The later ones set up a parent and check which
// block, root, flags and line minimums its child receives.
void SetAttribute(TElement& aElement, qint32 aNumber, const char* aValue) {
  std::unique_ptr<TAttr> node = CreateAttributeNode(aElement.ownerDocument(), aNumber, QString());
  node->setValue(QString::fromUtf8(aValue));
  aElement.setAttributeNode(std::move(node));
}
}  // namespace

TEST(Element, DecodeCharacterReferences) {
  CreateGlobalLookupLists(QStringLiteral("/nonexistent-quill-test-data/"));
  struct Row {
    const char16_t* text;
    const char16_t* decoded;
  };
  // Numeric references that name no character, such as 0, the surrogate D800 or 110000 just above
  // the last code point 10FFFF, become U+FFFD. One without digits vanishes: "&#;x" leaves "x", and
  // "&#xyz" loses "&#x". An unknown name is kept as written, ampersand included, whereas a lone
  // ampersand is dropped. Runs of white space shrink to one space, but the two spaces left around
  // a dropped ampersand both stay.
  const Row rows[] = {
      {u"a &amp; b", u"a & b"},
      {u"&#65;", u"A"},
      {u"&#x41;&#X42;", u"AB"},
      {u"&#x1F600;", u"\U0001F600"},  // a surrogate pair, not U+F600
      {u"&#128512;", u"\U0001F600"},
      {u"&#0;|&#xD800;|&#x110000;", u"\uFFFD|\uFFFD|\uFFFD"},
      {u"&#99999999999;x", u"\uFFFDx"},  // beyond 32 bits: one replacement, decoding goes on
      {u"&#x0000000041;", u"A"},
      {u"&unknown; &unknown more", u"&unknown; &unknown more"},
      {u"a & b", u"a  b"},  // the lone ampersand goes, the space stays
      {u"&#;x", u"x"},
      {u"&#xyz", u"yz"},
      {u"&copy2000", u"&copy2000"},  // the name runs over letters and digits
      {u"&copy", u"\u00A9"},
      {u"&Amp;", u"&Amp;"},  // names are case-sensitive
      {u"&lt;&gt", u"<>"},
      {u" \t line\r\n\fbreaks  and   runs ", u"line breaks and runs"},
      {u"end&", u"end"},
      {u"\u00A0x", u"\u00A0x"},  // only ASCII controls and space are trimmed
  };
  for (const Row& row : rows) {
    const QString text = QString::fromUtf16(row.text);
    EXPECT_EQ(TElement::DecodeCharacterReferences(text), QString::fromUtf16(row.decoded)) << text.toStdString();
  }
}

TEST(Element, AttributeAccessors) {
  CreateGlobalLookupLists(QStringLiteral("/nonexistent-quill-test-data/"));
  TElement element(nullptr, QStringLiteral("p"));
  // A missing attribute reads as an empty string.
  EXPECT_EQ(element.GetAttrib_TITLE(), "");
  EXPECT_EQ(element.GetAttrib_CLASS(), "");
  EXPECT_EQ(element.CSS_ID(), "");
  SetAttribute(element, kAttrTitle, "  a title\t");
  SetAttribute(element, kAttrClass, " one\r\n  two&amp;three ");
  SetAttribute(element, kAttrId, "x");
  // The id is read through a node that is registered separately. lastNode is the right one because
  // the id attribute was added last; another SetAttribute in between would register the wrong
  // node.
  element.SetIDAttribNode(element.attributes()->lastNode());
  EXPECT_EQ(element.GetAttrib_TITLE(), "a title");
  // The line break and the spaces after it become one space, and the reference is decoded within
  // the class list.
  EXPECT_EQ(element.CSS_Class(), "one two&three");
  EXPECT_EQ(element.CSS_ID(), "x");
  // The punycode host is turned back into its Unicode form.
  EXPECT_EQ(TElement::DecodeURIAttribute(QStringLiteral("http://xn--bcher-kva.test/a")),
            QString::fromUtf8("http://bücher.test/a"));
}

TEST(Element, ReadInlineStyleHandsTheDeclarationsToTheReader) {
  TDocument document;
  TRecordingInlineStyleReader reader;
  TElement blank(&document, QStringLiteral("span"));
  // A style of nothing but white space is treated like a missing one: the reader is not called and
  // no InlineStyle is created.
  SetAttribute(blank, kAttrStyle, " \t\r\n ");
  blank.ReadInlineStyle();
  TElement none(&document, QStringLiteral("span"));
  none.ReadInlineStyle();
  EXPECT_TRUE(reader.Calls.empty());
  EXPECT_EQ(blank.InlineStyle, nullptr);
  EXPECT_EQ(none.InlineStyle, nullptr);

  TElement styled(&document, QStringLiteral("span"));
  SetAttribute(styled, kAttrStyle, "  color: red ");
  styled.ReadInlineStyle();
  // Calls[0] is read below, so the test must stop here if the count is wrong.
  ASSERT_EQ(reader.Calls.size(), 1u);
  // The text arrives trimmed, and the prefix shows that it went through the normalizing step
  // before being read.
  EXPECT_EQ(reader.Calls[0].Text, "normalized:color: red");
  EXPECT_EQ(reader.Calls[0].Score, 536870911);
  EXPECT_EQ(reader.Calls[0].OwnerDocument, &document);
  // The reader fills the very object the element owns, so InlineStyle must exist before the reader
  // is called.
  EXPECT_EQ(reader.Calls[0].Style, styled.InlineStyle.get());
  EXPECT_NE(styled.InlineStyle, nullptr);
}

TEST(Element, WithoutAReaderTheStyleStaysUnread) {
  TInlineStyleReader* const registered = RegisteredInlineStyleReader();
  RegisterInlineStyleReader(nullptr);
  TElement element(nullptr, QStringLiteral("span"));
  SetAttribute(element, kAttrStyle, "color: red");
  element.ReadInlineStyle();
  // The previous reader is put back before the check, so that later tests in the same process find
  // the registration as it was.
  RegisterInlineStyleReader(registered);
  EXPECT_EQ(element.InlineStyle, nullptr);
}

TEST(Element, SetParentsHandsDownBlockRootAndFlags) {
  struct Row {
    const char* what;
    // Changes a fresh parent. The first two booleans then tell whether the child points at the
    // parent itself or at what the parent points at; the last three are the flags expected on the
    // child.
    std::function<void(TElement&)> setUp;
    bool parentIsBlock;
    bool parentIsRoot;
    bool subSup;
    bool listItem;
    bool marquee;
  };
  // A parent serves as the block for its child if it is a block, a table part or an inline-block,
  // or if it is positioned absolute or fixed; position relative is not enough.
  const Row rows[] = {
      {"inline parent", [](TElement&) {}, false, false, false, false, false},
      {"block parent", [](TElement& e) { e.Style->FCo_IsBlockNode = true; }, true, false, false, false, false},
      {"table part", [](TElement& e) { e.Style->Set(TStyle::IsTableElement, true); }, true, false, false, false, false},
      {"inline-block", [](TElement& e) { e.Style->FCo_IsInLineBlock = true; }, true, false, false, false, false},
      {"absolute", [](TElement& e) { e.Style->Computed.position = kPositionAbsolute; }, true, false, false, false,
       false},
      {"fixed", [](TElement& e) { e.Style->Computed.position = kPositionFixed; }, true, false, false, false, false},
      {"relative", [](TElement& e) { e.Style->Computed.position = kPositionRelative; }, false, false, false, false,
       false},
      {"sub box", [](TElement& e) { e.Style->Used.vertical_align.ValueType = kVerticalAlignSub; }, false, false, true,
       false, false},
      {"super block",
       [](TElement& e) {
         // Sub and super count on an inline box only. On a block, the same alignment does not mark
         // the child.
         e.Style->Used.vertical_align.ValueType = kVerticalAlignSuper;
         e.Style->FCo_IsBlockNode = true;
       },
       true, false, false, false, false},
      {"inside a sub box", [](TElement& e) { e.Status |= TNodeExt::HASSUBSUPPARENT; }, false, false, true, false,
       false},
      {"sub origin",
       [](TElement& e) {
         // An origin cuts off the context: its own sub alignment and all three inherited marks are
         // set here, yet the child gets none of them. What it does get is the parent as its root.
         e.Style->Used.vertical_align.ValueType = kVerticalAlignSub;
         e.Style->FCo_IsCoordSystemOrigin = true;
         e.Status |= TNodeExt::HASSUBSUPPARENT | TNodeExt::HASLISTITEMPARENT;
         e.Style->Set(TStyle::HASMARQUEEPARENT, true);
       },
       false, true, false, false, false},
      {"list item", [](TElement& e) { e.Style->Set(TStyle::IsListItem, true); }, false, false, false, true, false},
      {"inside a list item", [](TElement& e) { e.Status |= TNodeExt::HASLISTITEMPARENT; }, false, false, false, true,
       false},
      {"list item origin",
       [](TElement& e) {
         // Being a list item survives the cut, since that comes from the origin itself; in the row
         // "sub origin" the mark was merely inherited and stops.
         e.Style->Set(TStyle::IsListItem, true);
         e.Style->FCo_IsCoordSystemOrigin = true;
       },
       false, true, false, true, false},
      {"inside a marquee", [](TElement& e) { e.Style->Set(TStyle::HASMARQUEEPARENT, true); }, false, false, false,
       false, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    TElement grandParent(nullptr);
    TElement root(nullptr);
    TElement parent(nullptr);
    // Separate objects for block and root show whether a pointer was passed on or replaced by the
    // parent.
    parent.FParentBlockNode = &grandParent;
    parent.FRootNode = &root;
    row.setUp(parent);
    TElement child(nullptr);
    // The child's own flags are overwritten either way.
    child.Status |= TNodeExt::HASSUBSUPPARENT | TNodeExt::HASLISTITEMPARENT;
    child.Style->Set(TStyle::HASMARQUEEPARENT, true);
    parent.SetParents(&child);
    EXPECT_EQ(child.FParentBlockNode, row.parentIsBlock ? &parent : &grandParent);
    EXPECT_EQ(child.FRootNode, row.parentIsRoot ? &parent : &root);
    EXPECT_EQ(child.HasStatus(TNodeExt::HASSUBSUPPARENT), row.subSup);
    EXPECT_EQ(child.HasStatus(TNodeExt::HASLISTITEMPARENT), row.listItem);
    EXPECT_EQ(child.Style->Has(TStyle::HASMARQUEEPARENT), row.marquee);
  }
}

TEST(NodeExt, CopyNodeInfoTakesTheParentsMinimumsAndContext) {
  // An inline-block parent supplies the line box values calculated in its CoordOrigInfo; otherwise
  // the child takes over the parent's own minimums. For the ascent that means 20 against 10.
  for (const bool inlineBlock : {false, true}) {
    SCOPED_TRACE(inlineBlock ? "inline-block parent" : "block parent");
    TElement root(nullptr);
    // The tree owns the appended node; the returned pointer stays valid as long as root does.
    TElement* const parent = static_cast<TElement*>(root.appendChild(std::make_unique<TElement>(nullptr)));
    parent->LineBoxMinAscent = 10;
    parent->LineBoxMinDescent = 3;
    parent->LineBoxMinUpperExtLeading = 1;
    parent->LineBoxMinLowerExtLeading = 2;
    parent->FRootNode = &root;
    parent->Style->FCo_IsInLineBlock = inlineBlock;
    // Present in both runs, so the first one also shows that a parent which is no inline-block
    // does not use these values.
    parent->CoordOrigInfo = std::make_unique<TCoordOrigInfo>();
    parent->CoordOrigInfo->LineBoxCalcAscent = 20;
    parent->CoordOrigInfo->LineBoxCalcDescent = 6;
    parent->CoordOrigInfo->LineBoxCalcUpperExtLeading = 4;
    parent->CoordOrigInfo->LineBoxCalcLowerExtLeading = 5;
    auto* const child = static_cast<TNodeExt*>(parent->appendChild(std::make_unique<TNodeExt>(nullptr, QString())));
    // The child must already be appended and the parent filled in, because the values are copied
    // from the parent at this moment.
    child->CopyNodeInfo();
    EXPECT_EQ(child->LineBoxMinAscent, inlineBlock ? 20 : 10);
    EXPECT_EQ(child->LineBoxMinDescent, inlineBlock ? 6 : 3);
    EXPECT_EQ(child->LineBoxMinUpperExtLeading, inlineBlock ? 4 : 1);
    EXPECT_EQ(child->LineBoxMinLowerExtLeading, inlineBlock ? 5 : 2);
    EXPECT_EQ(child->FRootNode, &root);                                  // handed down by SetParents
    // In the first run no block flag is set on the parent, so the child takes over the parent's
    // own block pointer, which is null.
    EXPECT_EQ(child->FParentBlockNode, inlineBlock ? parent : nullptr);  // an inline-block is a block
  }
}

TEST(Element, ExtendedWidthOfTablesAndCaptions) {
  TElement element(nullptr);
  EXPECT_FALSE(element.IsExtendedWidth());
  element.Style->FCo_IsTable = true;
  EXPECT_TRUE(element.IsExtendedWidth());
  // Cleared again so that the caption flag alone has to give the result.
  element.Style->FCo_IsTable = false;
  element.Style->Set(TStyle::IsTableCaption, true);
  EXPECT_TRUE(element.IsExtendedWidth());
}

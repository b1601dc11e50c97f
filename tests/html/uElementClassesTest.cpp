// The element classes of every tag: tag number, name, tag test and content model.
#include <gtest/gtest.h>

#include <QSet>

#include "AllElementClasses.h"
#include "ElementClassTable.h"
#include "RecordingCSSReaders.h"
#include "html/document/uDocument.h"
#include "html/dom/uHtmlTagList.h"
#include "html/elements/uElementMembers.h"

namespace {
using TTagTest = bool (TNode::*)() const;

// The tag tests in tag-number order, the generated box last.
const std::array<TTagTest, 101> kTagTests{{
#define QUILL_TAG_TEST_POINTER(Number, Word, Name) &TNode::Is_##Word##_TAG,
    QUILL_HTML_TAGS(QUILL_TAG_TEST_POINTER)
#undef QUILL_TAG_TEST_POINTER
        & TNode::Is_AUTO_TAG,
}};

// Splits at single spaces, so each line of a list that continues on the next must end in one:
// without it "H3" and "H4" would fuse into "h3h4". Lower case matches what nodeName answers.
QSet<QString> Names(const char* aList) {
  QSet<QString> names;
  for (const QString& name : QString::fromLatin1(aList).split(QLatin1Char(' '))) names.insert(name.toLower());
  return names;
}
}  // namespace

TEST(ElementClasses, EachTagHasItsClass) {
  // The lists as the engine's content model gives them, typed here independently of
  // the generated classes.
  const QSet<QString> block = Names(
      "ADDRESS BLOCKQUOTE BODY CAPTION CENTER COL COLGROUP DD DIR DIV DL DT FIELDSET FORM FRAME FRAMESET H1 H2 H3 "
      "H4 H5 H6 HR HTML ISINDEX LEGEND LI LISTING MAP MENU MULTICOL NOFRAMES NOSCRIPT OL OPTGROUP OPTION P "
      "PLAINTEXT PRE TABLE TBODY TD TFOOT TH THEAD TR UL XMP");
  const QSet<QString> inlineBlock = Names("BUTTON INPUT MARQUEE SELECT TEXTAREA");
  const QSet<QString> empty = Names("AREA BASE BASEFONT BR COL EMBED FRAME HR IMG INPUT ISINDEX LINK META PARAM WBR");
  const QSet<QString> ignored = Names("AREA HEAD META NOFRAMES SCRIPT STYLE");
  // IFRAME and OBJECT decide their children by what they show.
  const QSet<QString> childless = Names(
      "AREA BASEFONT BASE BR COL EMBED FRAME HEAD HR IMG INPUT ISINDEX LINK META PARAM SCRIPT SELECT STYLE "
      "TEXTAREA WBR");
  // OBJECT decides it by what it shows.
  const QSet<QString> replaced = Names("APPLET BUTTON EMBED IFRAME IMG INPUT ISINDEX SELECT TEXTAREA");
  // Guards the typed list itself: a fused or repeated word would make the set smaller than the 48
  // names meant.
  ASSERT_EQ(block.size(), 48);

  // Declared before the elements that point to it, so that it is destroyed after them.
  TDocument document;
  for (size_t index = 0; index < kElementClasses.size(); ++index) {
    const std::unique_ptr<TElement> element = kElementClasses[index](&document);
    // Index 0 is tag 1 and index 99 is tag 100; the last entry, index 100, is the generated box,
    // whose number does not follow on from the others.
    const qint32 tag = index < 100 ? static_cast<qint32>(index) + 1 : kTagAuto;
    const QString name = element->nodeName();
    SCOPED_TRACE(name.toStdString());
    EXPECT_EQ(element->TagNumber(), tag);
    EXPECT_EQ(name, THtmlTagList::GetNameByTag(tag));
    EXPECT_EQ(element->tagName(), name);
    EXPECT_EQ(element->nodeType(), ELEMENT_NODE);
    EXPECT_TRUE(element->IsHandledNode());
    EXPECT_EQ(element->ownerDocument(), &document);
    // Both tables run in the same order, so exactly the test at the element's own index may answer
    // true. This catches a class that answers to a second tag as well as one that misses its own.
    for (size_t test = 0; test < kTagTests.size(); ++test)
      EXPECT_EQ((*element.*kTagTests[test])(), test == index) << test;
    EXPECT_EQ(element->IsGenericBlockElement(), block.contains(name));
    EXPECT_EQ(element->IsInlineBlockElement(), inlineBlock.contains(name));
    EXPECT_EQ(element->EmptyNode(), empty.contains(name));
    EXPECT_EQ(element->IgnoreNode(), ignored.contains(name));
    EXPECT_EQ(element->HandledChildren(), !childless.contains(name));
    EXPECT_EQ(element->IsReplacedNode(), replaced.contains(name));
  }

  // Built directly from a name, since no class in the table stands for this tag: it keeps its name
  // but gets the unknown number, and no tag test may accept it.
  const TElement unknown(&document, QStringLiteral("blink"));
  EXPECT_EQ(unknown.TagNumber(), kTagUnknown);
  EXPECT_EQ(unknown.nodeName(), "blink");
  for (const TTagTest test : kTagTests) EXPECT_FALSE((unknown.*test)());
  EXPECT_FALSE(unknown.IsGenericBlockElement() || unknown.EmptyNode() || unknown.IsReplacedNode());
}

// The member table holds each class to its row: base, predicates, and rule types
// that belong to one class each.
TEST(ElementClasses, MemberTableRowsMatchTheClasses) {
  TDocument document;
  // Names the base by the first cast that succeeds, with TElement for a class that fits none of
  // them. The return type is std::string so that the comparison with the row's Base goes by
  // content and not by the address of a literal.
  const auto baseOf = [](const TElement& aElement) -> std::string {
    if (dynamic_cast<const TControlElement*>(&aElement)) return "TControlElement";
    if (dynamic_cast<const TDocRoot_Element*>(&aElement)) return "TDocRoot_Element";
    if (dynamic_cast<const TTableColElement*>(&aElement)) return "TTableColElement";
    if (dynamic_cast<const TTableCellElement*>(&aElement)) return "TTableCellElement";
    if (dynamic_cast<const TTableSectionElement*>(&aElement)) return "TTableSectionElement";
    if (dynamic_cast<const TFrameView*>(&aElement)) return "TFrameView";
    if (dynamic_cast<const TListElement*>(&aElement)) return "TListElement";
    if (dynamic_cast<const TSelectChildElement*>(&aElement)) return "TSelectChildElement";
    return "TElement";
  };
  for (size_t index = 0; index < kElementClasses.size(); ++index) {
    const std::unique_ptr<TElement> element = kElementClasses[index](&document);
    // The row is looked up by the element's own number rather than the loop index, so the
    // generated box finds its row in the same way as the hundred tags.
    const TElementMember& row = ElementMember(element->TagNumber());
    SCOPED_TRACE(row.Word);
    EXPECT_EQ(row.Tag, element->TagNumber());
    EXPECT_EQ(QString::fromLatin1(row.Word).toLower(), element->nodeName());
    EXPECT_EQ(row.Base, baseOf(*element));
    EXPECT_EQ((row.Predicates & epBlock) != 0, element->IsGenericBlockElement());
    EXPECT_EQ((row.Predicates & epInlineBlock) != 0, element->IsInlineBlockElement());
    EXPECT_EQ((row.Predicates & epReplaced) != 0, element->IsReplacedNode());
    EXPECT_EQ((row.Predicates & epEmpty) != 0, element->EmptyNode());
    EXPECT_EQ((row.Predicates & epIgnored) != 0, element->IgnoreNode());
    // This bit has the opposite sense of the method: it is set when HandledChildren answers false.
    EXPECT_EQ((row.Predicates & epChildless) != 0, !element->HandledChildren());
  }
  const TElementMember& unlisted = ElementMember(kTagUnknown);
  EXPECT_EQ(unlisted.Tag, kTagUnknown);
  EXPECT_FALSE(unlisted.DirectionRule);
  // Tag 0 must give the very same row object as the unknown tag, hence the comparison of
  // addresses.
  EXPECT_EQ(&ElementMember(0), &unlisted);
  EXPECT_EQ(ElementMember(kTagAuto).Tag, kTagAuto);

  // Types 16 to 122 belong to one class each; 1 to 15, 83 and 85 to none.
  for (qint32 type = 1; type <= 123; ++type) {
    // The loop runs to 123, one past the last type in use, so that a range reaching too far is
    // noticed as well.
    const bool used = type >= 16 && type <= 122 && type != 83 && type != 85;
    int owners = 0;
    for (qint32 tag = 1; tag <= 100; ++tag) {
      const TElementMember& row = ElementMember(tag);
      // Both ends of a range belong to it, and a first type of 0 marks a tag without types of its
      // own. Counting the owners finds overlaps, with two or more, as well as gaps, with none.
      if (row.FirstRuleType != 0 && type >= row.FirstRuleType && type <= row.LastRuleType) ++owners;
    }
    EXPECT_EQ(owners, used ? 1 : 0) << type;
    EXPECT_EQ(TagOfRuleType(type) != 0, used) << type;
  }
  // Spot checks with fixed numbers, since the loop above only asks whether some tag answers. Types
  // do not rise with the tags: 119 belongs to tag 97, but 120 to tag 96.
  EXPECT_EQ(TagOfRuleType(28), 7);
  EXPECT_EQ(TagOfRuleType(70), 45);
  EXPECT_EQ(TagOfRuleType(119), 97);
  EXPECT_EQ(TagOfRuleType(120), 96);
  // The classes without the direction rule.
  for (const qint32 tag : {5, 8, 9, 14, 34, 35, 46, 50, 61, 62, 63, 71, 77, 99})
    EXPECT_FALSE(ElementMember(tag).DirectionRule) << tag;
  EXPECT_TRUE(ElementMember(80).DirectionRule);
}

TEST(ElementClasses, StartValuesOfTheBases) {
  TDocument document;
  const TA_Element link(&document);
  EXPECT_TRUE(link.GetIsControlNode());
  EXPECT_EQ(link.FName, "");
  EXPECT_EQ(link.FTabIndex, 0);
  EXPECT_FALSE(link.FFocused || link.FClicked);
  const TUL_Element list(&document);
  // An unordered list starts counting at 1 straight from construction, unlike OL below.
  EXPECT_EQ(list.ItemValue, 1);
  EXPECT_FALSE(list.compact);
  // OL's start value and counter stay unset until its attributes are read.
  EXPECT_EQ(TOL_Element(&document).ItemValue, -2097152);
  EXPECT_EQ(TOL_Element(&document).StartValue, -2097152);
  // A generated box is on neither side of its element until one of the two flags is set.
  const TAUTO_Element box(&document);
  EXPECT_FALSE(box.IsBefore || box.IsAfter);
  EXPECT_FALSE(TOPTION_Element(&document).FDisabled);
  EXPECT_FALSE(TTD_Element(&document).FHasAlignAttr);
  // A document that has parsed nothing is already in loose mode, whereas a document type node by
  // itself starts at ALMOST.
  EXPECT_TRUE(document.IsDocModeLoose());
  EXPECT_FALSE(document.IsDocModeStrict());
  EXPECT_EQ(document.HTMLNode(), nullptr);
}

TEST(ElementClasses, StyleElementHandsItselfToTheStyleSheetReader) {
  TDocument document;
  TSTYLE_Element style(&document);
  {
    // The recorder takes effect by its construction alone, and the end of this block removes it,
    // which leaves the later call without a reader.
    TRecordingStyleSheetReader reader;
    style.ReadStyle();
    // The count has to hold before the first entry is read, and it also shows that one call hands
    // the element over once.
    ASSERT_EQ(reader.Elements.size(), 1u);
    EXPECT_EQ(reader.Elements[0], &style);
  }
  style.ReadStyle();  // without a reader: nothing to call
}

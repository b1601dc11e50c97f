/*
 * Looks at the node tree itself and not at the HTML: how groups are classified, which text they
 * give, how they are written back as RTF, and which formatting each node carries. Read parses and
 * processes a document, and the tests then walk from node to node through child and sibling
 * pointers. These pointers are plain ones into a tree owned by the document, so the document has
 * to stay alive while they are used. The last test builds groups by hand and follows the ownership
 * of nodes through the editing operations.
 */
#include <gtest/gtest.h>

#include "editors/rtf/uRTFContolSymbol.h"
#include "editors/rtf/uRTFContolWord.h"
#include "editors/rtf/uRTFDocument.h"
#include "editors/rtf/uRTFText.h"

namespace {
// The document read and processed.
std::unique_ptr<TRTFDocument> Read(const QString& aRTF, bool aExpectWhole = true) {
  auto document = std::make_unique<TRTFDocument>();
  EXPECT_EQ(document->ParseString(aRTF), aExpectWhole) << aRTF.toStdString();
  // Font list, code page and ProcessingInfo are read by the tests after this step, so it belongs
  // to every read.
  document->ProcessDoc();
  return document;
}

// Searches the direct children only, in reading order, and gives null if none of them is a group.
const TRTFGroup* FirstGroup(const TRTFGroup& aGroup) {
  for (const TRTFNode* node = aGroup.firstChild(); node; node = node->nextSibling()) {
    if (node->IsGroup()) return static_cast<const TRTFGroup*>(node);
  }
  return nullptr;
}
}  // namespace

TEST(RTFNodeTree, GroupClassification) {
  auto document = Read(QStringLiteral(R"({\rtf1{\*\fonttbl{\f0 Arial;}}{\fonttbl{\f0 Courier;}}{\colortbl;}{\*\pn\pnlvlblt{\pntxtb x}}{\pntxtb y}})"));
  const TRTFGroup* rtf = FirstGroup(*document);
  ASSERT_TRUE(rtf);
  EXPECT_TRUE(rtf->IsRTFGroup());
  EXPECT_TRUE(rtf->IsDestination());
  // The first child is the word \rtf1, so the groups begin at its sibling. The casts here and
  // below are unchecked: they hold only while the groups in the string stand side by side with no
  // text or word between them.
  const auto* hiddenFonts = static_cast<const TRTFGroup*>(rtf->firstChild()->nextSibling());
  EXPECT_TRUE(hiddenFonts->IsIgnorable());
  // The \* mark makes a group ignorable but does not hide what kind of table it is.
  EXPECT_TRUE(hiddenFonts->IsFontTable());
  const auto* fonts = static_cast<const TRTFGroup*>(hiddenFonts->nextSibling());
  EXPECT_TRUE(fonts->IsFontTable());
  EXPECT_FALSE(fonts->IsIgnorable());
  const auto* colors = static_cast<const TRTFGroup*>(fonts->nextSibling());
  EXPECT_TRUE(colors->IsColorTable());
  const auto* numbering = static_cast<const TRTFGroup*>(colors->nextSibling());
  EXPECT_TRUE(numbering->IsParagraghNumbering());
  EXPECT_TRUE(FirstGroup(*numbering)->IsPNTextBefore());
  const auto* strayTextBefore = static_cast<const TRTFGroup*>(numbering->nextSibling());
  EXPECT_FALSE(strayTextBefore->IsPNTextBefore());  // not inside a numbering group
  // The ignorable font table's text is ignored: only the visible table has an entry.
  ASSERT_EQ(document->FontInfoList().size(), 1);
  EXPECT_EQ(document->FontInfoList().first().Name, u"Courier");
}

TEST(RTFNodeTree, PlainTextSkipsIgnorableAndDestinationGroups) {
  auto document = Read(QStringLiteral(R"({\rtf1 a{\*\generator skip}b{\info{\title skip}}c{\b d}})"));
  // The \rtf group is a destination as well, yet its text counts. The plain group around d
  // contributes its text too.
  EXPECT_EQ(document->AsString(), u"abcd");
  const TRTFGroup* rtf = FirstGroup(*document);
  // This is the \generator group: asked directly it gives nothing either, so the skipping does not
  // depend on the parent.
  EXPECT_EQ(FirstGroup(*rtf)->AsString(), QString());
}

TEST(RTFNodeTree, RTFTextWrittenBack) {
  auto document = Read(QStringLiteral(R"({\rtf1\B\fs-0 \i+0\fs24 x\Foo7\'e9\~{\*\bar}})"));
  // The text comes back normalised, not byte for byte: a known word is written in lower case while
  // the unknown \Foo7 keeps its capital, the signs of -0 and +0 disappear, and hexadecimal digits
  // become upper case. Delimiting spaces are kept where they stood.
  EXPECT_EQ(document->AsRTFString(), QStringLiteral(R"({\rtf1\b\fs0 \i0\fs24 x\Foo7\'E9\~{\*\bar}})"));
}

TEST(RTFNodeTree, ReadingOrderAndLinks) {
  auto document = Read(QStringLiteral(R"({\rtf1 a{\b b}})"));
  const TRTFGroup* rtf = FirstGroup(*document);
  // Nodes are numbered in reading order, a group before its children: the \rtf group is 0, \rtf1
  // is 1, a is 2, the inner group 3, \b 4 and b 5. The document itself takes no number.
  EXPECT_EQ(rtf->InternalID(), 0);
  const TRTFNode* word = rtf->firstChild();
  EXPECT_EQ(word->InternalID(), 1);
  EXPECT_EQ(word->parentNode(), rtf);
  EXPECT_EQ(word->ownerDocument(), document.get());
  const TRTFNode* text = word->nextSibling();
  EXPECT_EQ(text->previousSibling(), word);
  EXPECT_EQ(static_cast<const TRTFText*>(text)->Text(), u"a");
  const auto* inner = static_cast<const TRTFGroup*>(text->nextSibling());
  EXPECT_EQ(inner->InternalID(), 3);
  EXPECT_EQ(inner->lastChild()->InternalID(), 5);
  EXPECT_EQ(rtf->lastChild(), inner);
}

TEST(RTFNodeTree, FontNameSplitOverHexadecimalSymbolsIsStoredOnce) {
  auto document = Read(QStringLiteral("{\\rtf1\\ansi\\ansicpg932{\\fonttbl{\\f0\\fcharset128 \\'82\\'6c\\'82\\'72 Gothic;}"
                                      "{\\f1\\fcharset0\r\n Arial;}}}"));
  ASSERT_EQ(document->FontInfoList().size(), 2);
  // The bytes 82 6C and 82 72 are the full-width M and S in code page 932. The name arrives as
  // four symbols and a piece of text, and must still become one entry that ends at the semicolon.
  EXPECT_EQ(document->FontInfoList().at(0).Name, QStringLiteral(u"\uFF2D\uFF33 Gothic"));
  EXPECT_EQ(document->FontInfoList().at(0).CodePage, 932);
  EXPECT_EQ(document->FontInfoList().at(1).Name, u" Arial");  // the line break is dropped, the space kept
  EXPECT_EQ(document->FontInfoList().at(1).CodePage, 1252);
}

TEST(RTFNodeTree, DocumentCodePage) {
  // 1252 is the value before anything has been read.
  EXPECT_EQ(TRTFDocument().CodePage(), 1252);
  EXPECT_EQ(Read(QStringLiteral(R"({\rtf1\ansi\ansicpg1251 x})"))->CodePage(), 1251);
  // Without \ansicpg the charset of the font entry supplies the page, here 204 for 1251. In the
  // next case \fcharset1 leaves the given 1250 as it is.
  EXPECT_EQ(Read(QStringLiteral(R"({\rtf1\ansi{\fonttbl{\f0\fcharset204 A;}} x})"))->CodePage(), 1251);
  EXPECT_EQ(Read(QStringLiteral(R"({\rtf1\ansi\ansicpg1250{\fonttbl{\f0\fcharset1 A;}} x})"))->CodePage(), 1250);
}

TEST(RTFNodeTree, GroupChangesEndWithTheGroupButNumberingIsHandedOut) {
  auto document = Read(QStringLiteral(R"({\rtf1{\b\i a}b{\*\pn\pnlvlblt\pnqc{\pntxtb\'B7}}c\pnlvlbody d})"));
  const TRTFGroup* rtf = FirstGroup(*document);
  // ProcessingInfo holds the state that applies at that node, so bold is seen on the last child of
  // the group and is gone on the text after it.
  const TRTFNode* a = FirstGroup(*rtf)->lastChild();
  EXPECT_TRUE(a->ProcessingInfo().Bold);
  const TRTFNode* b = FirstGroup(*rtf)->nextSibling();
  EXPECT_FALSE(b->ProcessingInfo().Bold);
  EXPECT_EQ(b->ProcessingInfo().pn_Level, 0);
  // -1 means that the node belongs to no list item; the first item is number 0.
  EXPECT_EQ(b->ProcessingInfo().pn_ListItem, -1);
  // Two steps, because the numbering group stands between b and c. Its level, item and alignment
  // reach c although the group has ended, unlike the bold of the group before.
  const TRTFNode* c = b->nextSibling()->nextSibling();
  EXPECT_EQ(c->ProcessingInfo().pn_Level, 11);
  EXPECT_EQ(c->ProcessingInfo().pn_ListItem, 0);
  EXPECT_EQ(c->ProcessingInfo().pn_Align, 3);
  // The text-before group collects on its own copy, which ends with it.
  EXPECT_EQ(c->ProcessingInfo().pn_Text, QString());
  // Again two steps, this time over the word \pnlvlbody.
  const TRTFNode* d = c->nextSibling()->nextSibling();
  EXPECT_EQ(d->ProcessingInfo().pn_Level, 11);  // \pnlvlbody outside a numbering group does nothing
  EXPECT_EQ(document->Version(), 1);
}

TEST(RTFNodeTree, EditingOperationsKeepLinksAndClassification) {
  // Declared first and so destroyed last, after the groups and nodes that point to it.
  TRTFDocument document;
  TRTFGroup group(&document);
  auto word = std::make_unique<TRTFContolWord>(&document);
  word->SetTag(542);
  word->SetName(QStringLiteral("fonttbl"));
  // The group takes over the node and hands back a plain pointer, which stays usable for as long
  // as someone owns the node.
  TRTFNode* fonttbl = group.appendChild(std::move(word));
  TRTFNode* second = group.appendChild(std::make_unique<TRTFText>(&document, QStringLiteral("b")));
  TRTFNode* first = group.insertBefore(std::make_unique<TRTFText>(&document, QStringLiteral("a")), fonttbl);
  EXPECT_EQ(group.firstChild(), first);
  // The word was given no delimiting space, so none is written between it and the text b.
  EXPECT_EQ(group.AsRTFString(), u"{a\\fonttblb}");
  // Ownership moves to the caller, and the neighbours are linked to each other.
  std::unique_ptr<TRTFNode> removed = group.removeChild(fonttbl);
  ASSERT_TRUE(removed);
  EXPECT_EQ(removed->parentNode(), nullptr);
  EXPECT_TRUE(group.IsFontTable());  // the classification stays
  EXPECT_EQ(first->nextSibling(), second);
  EXPECT_EQ(second->previousSibling(), first);
  std::unique_ptr<TRTFNode> replaced = group.replaceChild(std::make_unique<TRTFText>(&document, QStringLiteral("c")), second);
  // Comparing with second is valid only because the returned pointer keeps the old node alive.
  EXPECT_EQ(replaced.get(), second);
  EXPECT_EQ(group.lastChild()->AsRTFString(), u"c");
  TRTFGroup other(&document);
  group.MoveChildren(other);
  EXPECT_EQ(group.firstChild(), nullptr);
  EXPECT_EQ(other.AsRTFString(), u"{ac}");
  // Moving has to set the parent of each child anew, besides emptying the source group.
  EXPECT_EQ(other.firstChild()->parentNode(), &other);
  EXPECT_EQ(group.removeChild(replaced.get()), nullptr);  // not a child
}

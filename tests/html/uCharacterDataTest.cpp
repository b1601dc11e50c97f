// Character data, text nodes, entity references, comments, CDATA sections,
// processing instructions and the declaration nodes of a DOCTYPE's subset.
#include <gtest/gtest.h>

#include "html/document/uDocument.h"
#include "html/dom/uCDATASection.h"
#include "html/dom/uComment.h"
#include "html/dom/uDTDNodes.h"
#include "html/dom/uEntityReference.h"
#include "html/dom/uProcessingInstruction.h"
#include "html/dom/uStatisticsRecord.h"
#include "html/dom/uTextNode.h"

// Out-of-range arguments must be pulled into the data instead of failing. An offset beyond the end
// becomes the length, 6 here, so replacing at 50 removes nothing and appends. A negative offset
// becomes 0 while the count stays whole: -3 with count 2 gives "ab". A negative count selects
// nothing.
TEST(CharacterData, TextOperationsClampToTheData) {
  // Offsets and counts in UTF-16 units; "\U0001F600" is two of them.
  enum TOperation { Substring, Replace, Insert, Delete, Append };
  struct Row {
    const char* what;
    TOperation operation;
    qint32 offset;
    // Insert and Append rows put 0 here because those calls take no count.
    qint32 count;
    const char16_t* arg;
    // A char16_t literal lets a row hold characters outside Latin-1, such as the surrogate pair in
    // the append row.
    const char16_t* result;  // the substring, or the data afterwards
  };
  const Row rows[] = {
      {"substring in range", Substring, 1, 3, u"", u"bcd"},
      {"substring of nothing", Substring, 0, 0, u"", u""},
      {"substring past the end", Substring, 4, 100, u"", u"ef"},
      {"substring from beyond the end", Substring, 9, 2, u"", u""},
      {"substring from a negative offset", Substring, -3, 2, u"", u"ab"},
      {"substring with a negative count", Substring, 1, -1, u"", u""},
      {"replace in range", Replace, 1, 2, u"XY", u"aXYdef"},
      {"replace beyond the end appends", Replace, 50, 3, u"XY", u"abcdefXY"},
      {"replace with a count past the end", Replace, 4, 50, u"X", u"abcdX"},
      {"insert", Insert, 3, 0, u"--", u"abc--def"},
      {"insert beyond the end appends", Insert, 99, 0, u"!", u"abcdef!"},
      {"delete in range", Delete, 0, 2, u"", u"cdef"},
      {"delete past the end deletes to the end", Delete, 2, 99, u"", u"ab"},
      {"delete beyond the end", Delete, 10, 2, u"", u"abcdef"},
      {"append", Append, 0, 0, u"\U0001F600", u"abcdef\U0001F600"},
  };
  // Declared before the nodes because they keep a pointer to it and are destroyed first.
  TDocument document;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    // Each row gets a new node, so an edit made by one row cannot leak into the next.
    TTextNode node(&document, QStringLiteral("abcdef"));
    const QString arg = QString::fromUtf16(row.arg);
    QString result;
    switch (row.operation) {
      case Substring:
        result = node.substringData(row.offset, row.count);
        break;
      case Replace:
        node.replaceData(row.offset, row.count, arg);
        break;
      case Insert:
        node.insertData(row.offset, arg);
        break;
      case Delete:
        node.deleteData(row.offset, row.count);
        break;
      case Append:
        node.appendData(arg);
        break;
    }
    // Only substringData returns its result; the other calls change the node, so its data is read
    // back.
    if (row.operation != Substring) result = node.data();
    EXPECT_EQ(result, QString::fromUtf16(row.result));
  }
  TComment comment(&document, QStringLiteral("x\U0001F600"));
  EXPECT_EQ(comment.length(), 3);
  // Unit 1 is the high half of the pair for U+1F600. The cut goes through the character, and the
  // lone surrogate is returned as it is.
  EXPECT_EQ(comment.substringData(1, 1), QString(QChar(0xD83D)));  // a unit, not a character
}

TEST(CharacterData, SplitTextKeepsTheFirstPartAndInsertsTheRest) {
  struct Row {
    qint32 offset;
    const char* first;
    const char* second;
  };
  // Offsets are clamped here too: 9 acts as 5 and -4 as 0. A split at either end still makes a
  // second node, with one of the two texts empty.
  const Row rows[] = {{2, "ab", "cde"}, {0, "", "abcde"}, {5, "abcde", ""}, {9, "abcde", ""}, {-4, "", "abcde"}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.offset);
    TDocument document;
    TNode* const parent = document.appendChild(std::make_unique<TElement>(&document, QStringLiteral("p")));
    // The tree takes ownership through the unique_ptr, and appendChild hands back a plain TNode
    // pointer, so the cast restores the type that has splitText.
    auto* const text = static_cast<TTextNode*>(parent->appendChild(std::make_unique<TTextNode>(&document, "abcde")));
    // A following sibling shows that the new node goes directly after the split one and not to the
    // end of the parent.
    TNode* const last = parent->appendChild(std::make_unique<TElement>(&document, QStringLiteral("b")));
    TTextNode* const created = text->splitText(row.offset);
    // Must be an ASSERT, since the checks below dereference the pointer.
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(text->data(), row.first);
    EXPECT_EQ(created->data(), row.second);
    EXPECT_EQ(text->nextSibling(), created);
    EXPECT_EQ(created->nextSibling(), last);
    EXPECT_EQ(created->parentNode(), parent);
    EXPECT_EQ(created->ownerDocument(), &document);
    EXPECT_EQ(parent->lastChild(), last);
  }
  TDocument document;
  TTextNode alone(&document, QStringLiteral("abc"));
  // Without a parent there is no place to insert the second half, so the call returns null and
  // must leave the data whole, as the next check confirms.
  EXPECT_EQ(alone.splitText(1), nullptr);
  EXPECT_EQ(alone.data(), "abc");
}

TEST(CharacterData, TextNodeState) {
  TDocument document;
  TTextNode text(&document, QStringLiteral("data"));
  // The name differs from the "#text" of the DOM standard; code that compares names has to use
  // this one.
  EXPECT_EQ(text.nodeName(), "#TextInfo");
  EXPECT_EQ(text.nodeType(), TEXT_NODE);
  EXPECT_TRUE(text.IsHandledNode());
  // -1 marks that there is no selection.
  EXPECT_EQ(text.SelStart(), -1);
  EXPECT_EQ(text.SelEnd(), -1);
  // Set before the selection because it supplies the upper limit: "abc" has 3 units while the
  // node's data has 4, and an end of 10 is clamped to 3.
  text.SetTextString(QStringLiteral("abc"));
  text.SetSelStart(-7);
  text.SetSelEnd(10);
  // Selection positions count from 1 and include both ends, so 1 to 3 has length 3.
  EXPECT_EQ(text.SelStart(), 1);
  EXPECT_EQ(text.SelEnd(), 3);
  EXPECT_EQ(text.SelLength(), 3);
  text.InitializeSelection();
  EXPECT_EQ(text.SelStart(), -1);
  QStringList names;
  QStringList values;
  text.GetAllPropertiesAsText(names, values);
  ASSERT_EQ(names.size(), values.size());
  // Properties inherited from the base come first and are not compared here; the check starts at
  // the first one a text node adds.
  const qsizetype at = names.indexOf(QStringLiteral("TextString"));
  // indexOf gives -1 for a missing name, and the slices below would then fail in a confusing way.
  ASSERT_GE(at, 2);
  EXPECT_EQ(names.mid(at), QStringList({"TextString", "PreCalcPartialWidth", "PreCalcTotalWidth", "TrimmedRight",
                                        "IsSpace", "LastInlineSpace", "SelStart", "SelEnd"}));
  // The two lists run in parallel, so the same offset selects matching values. Strings are shown
  // in single quotes, numbers and booleans without.
  EXPECT_EQ(values.mid(at), QStringList({"'abc'", "0", "0", "False", "False", "False", "-1", "-1"}));
}

TEST(CharacterData, NodeKinds) {
  TDocument document;
  struct Row {
    std::unique_ptr<TNode> node;
    const char* name;
    quint8 type;
    bool handled;
  };
  // A plain array, because the rows hold move-only unique_ptrs and a std::vector would have to
  // copy them out of its initializer list.
  Row rows[] = {
      {std::make_unique<TComment>(&document, "c"), "#comment", COMMENT_NODE, false},
      {std::make_unique<TCDATASection>(&document, "d"), "#cdata-section", CDATA_SECTION_NODE, true},
      {std::make_unique<TProcessingInstruction>(&document, "xml", "v"), "#processing-instruction",
       PROCESSING_INSTRUCTION_NODE, false},
      {std::make_unique<TEntityReference>(&document, "amp"), "amp", ENTITY_REFERENCE_NODE, true},
      {std::make_unique<TNBSP_EntityReference>(&document), "nbsp", ENTITY_REFERENCE_NODE, true},
      {std::make_unique<TElementType>(&document, "p", "ANY"), "#element", ELEMENT_TYPE_NODE, false},
      {std::make_unique<TAttList>(&document, "p", "a CDATA"), "#attribute-list", ATTRIBUTE_LIST_NODE, false},
      {std::make_unique<TEntity>(&document, "", "s", "", "e"), "#entity", ENTITY_NODE, false},
      {std::make_unique<TNotation>(&document, "p", "", "n"), "#notation", NOTATION_NODE, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // An entity reference is named after its entity, whereas the other kinds here have a fixed
    // name starting with "#". This holds even for TEntity, which is built with a name of its own.
    EXPECT_EQ(row.node->nodeName(), row.name);
    EXPECT_EQ(row.node->nodeType(), row.type);
    EXPECT_EQ(row.node->IsHandledNode(), row.handled);
    EXPECT_FALSE(row.node->IsAttribute());
  }
  EXPECT_FALSE(TComment(&document, "").HandledChildren());
  const TEntityReference reference(&document, "amp");
  EXPECT_EQ(reference.EntRefNumber(), -1);
  EXPECT_FALSE(reference.IsNBSP());
  EXPECT_TRUE(TNBSP_EntityReference(&document).IsNBSP());
}

TEST(CharacterData, InspectorTexts) {
  TDocument document;
  const TProcessingInstruction instruction(&document, "xml", "version='1'");
  // Text is put in single quotes and the quotes inside are doubled, so the ending has three: two
  // for the one after the 1 and one that closes. Only the ending is compared.
  EXPECT_TRUE(instruction.DOMInspectorString().endsWith("'xml - version=''1'''"));
  EXPECT_TRUE(TComment(&document, "it's").DOMInspectorString().endsWith("'it''s'"));
  EXPECT_TRUE(TCDATASection(&document, "raw").DOMInspectorString().endsWith("'raw'"));

  QStringList names;
  QStringList values;
  // The entity's name is the last constructor argument, after the public id, system id and
  // notation name, yet it is listed first as NodeName.
  TEntity(&document, "pub", "sys", "", "logo").GetAllPropertiesAsText(names, values);
  EXPECT_EQ(names, QStringList({"NodeName", "NodeValue", "PublicID", "SystemID", "NotationName"}));
  EXPECT_EQ(values, QStringList({"'logo'", "''", "'pub'", "'sys'", "''"}));
  // The lists are reused, and the comparisons below expect the properties of one node only.
  names.clear();
  values.clear();
  TNotation(&document, "p", "s", "gif").GetAllPropertiesAsText(names, values);
  EXPECT_EQ(names, QStringList({"NodeName", "NodeValue", "PublicID", "SystemID"}));
  EXPECT_EQ(values, QStringList({"'gif'", "''", "'p'", "'s'"}));
  names.clear();
  values.clear();
  TNBSP_EntityReference(&document).GetAllPropertiesAsText(names, values);
  EXPECT_EQ(names.last(), "IsNBSP");
  EXPECT_EQ(values.last(), "True");
}

TEST(CharacterData, StatisticsCountEachKind) {
  TDocument document;
  TNode* const body = document.appendChild(std::make_unique<TElement>(&document, QStringLiteral("body")));
  TNode* const reference = body->appendChild(std::make_unique<TEntityReference>(&document, "amp"));
  // Placed one level deeper, so the count is right only if the walk goes below the direct
  // children.
  reference->appendChild(std::make_unique<TTextNode>(&document, "&"));
  body->appendChild(std::make_unique<TCDATASection>(&document, "c"));
  body->appendChild(std::make_unique<TComment>(&document, "c"));
  body->appendChild(std::make_unique<TProcessingInstruction>(&document, "t", "d"));
  TStatisticsRecord statistics;
  body->FillStatisticsInfo(statistics);
  // The six are the body itself, the reference, its text, the CDATA section, the comment and the
  // processing instruction.
  EXPECT_EQ(statistics.NumberOfNodes, 6);
  EXPECT_EQ(statistics.NumberOf_EntityReferenceNode, 1);
  EXPECT_EQ(statistics.NumberOf_TextNode, 2);  // the reference's text and the CDATA section
  // The CDATA section is counted here and as text, so the counters per kind add up to more than
  // the number of nodes.
  EXPECT_EQ(statistics.NumberOf_CDataNode, 1);
  EXPECT_EQ(statistics.NumberOf_CommentNode, 1);
  EXPECT_EQ(statistics.NumberOf_ProcInstructionNode, 1);
}

// The arena a parse takes its nodes from: a node handed out of the tree outlives the
// document that parsed it, a freed block serves the next node of its size, and
// nodes made outside a parse live on the heap. The AddressSanitizer build of these
// tests sees a block used after the arena went and an arena that is never freed.
#include <gtest/gtest.h>

#include <memory>

#include "ParsedDocument.h"
#include "html/dom/uNodeArena.h"
#include "html/dom/uTextNode.h"

namespace {
TNode* FirstOfTag(TNode* aNode, const QString& aName) {
  for (TNode* child = aNode->firstChild(); child != nullptr; child = child->nextSibling()) {
    if (child->nodeType() == ELEMENT_NODE && child->nodeName().compare(aName, Qt::CaseInsensitive) == 0) return child;
    if (TNode* const found = FirstOfTag(child, aName)) return found;
  }
  return nullptr;
}
}  // namespace

TEST(NodeArena, APartOfTheTreeOutlivesItsDocument) {
  TParsedDocument parsed = ParseDocument(QStringLiteral("<p id=a>one <b>two</b></p><div>three</div>"));
  TNode* const paragraph = FirstOfTag(parsed.Document.get(), QStringLiteral("p"));
  ASSERT_NE(paragraph, nullptr);
  std::unique_ptr<TNode> kept = paragraph->parentNode()->removeChild(paragraph);
  parsed.Document.reset();

  ASSERT_NE(kept->firstChild(), nullptr);
  EXPECT_EQ(kept->firstChild()->nodeValue(), QStringLiteral("one "));
  EXPECT_EQ(kept->getAttribute(u"id", QString()), QStringLiteral("a"));
  TNode* const bold = FirstOfTag(kept.get(), QStringLiteral("b"));
  ASSERT_NE(bold, nullptr);
  EXPECT_EQ(bold->firstChild()->nodeValue(), QStringLiteral("two"));
  // A node made later, on the heap, joins the kept part and goes with it.
  bold->appendChild(std::make_unique<TTextNode>(nullptr, QStringLiteral("four")));
  kept.reset();
}

TEST(NodeArena, AFreedBlockServesTheNextNodeOfItsSize) {
  const TNodeArenaHolder holder;
  const TNodeArenaScope scope(holder.Arena());
  auto first = std::make_unique<TTextNode>(nullptr, QStringLiteral("first"));
  const void* const firstBlock = first.get();
  auto other = std::make_unique<TTextNode>(nullptr, QStringLiteral("other"));
  EXPECT_NE(static_cast<const void*>(other.get()), firstBlock);
  first.reset();
  auto second = std::make_unique<TTextNode>(nullptr, QStringLiteral("second"));
  EXPECT_EQ(static_cast<const void*>(second.get()), firstBlock);
  EXPECT_EQ(second->nodeValue(), QStringLiteral("second"));
}

TEST(NodeArena, ScopesNestAndEachRestoresTheOneBefore) {
  const TNodeArenaHolder outer;
  const TNodeArenaScope outerScope(outer.Arena());
  auto freedInOuter = std::make_unique<TTextNode>(nullptr, QString());
  const void* const outerBlock = freedInOuter.get();
  freedInOuter.reset();
  {
    const TNodeArenaHolder inner;
    const TNodeArenaScope innerScope(inner.Arena());
    auto innerNode = std::make_unique<TTextNode>(nullptr, QString());
    EXPECT_NE(static_cast<const void*>(innerNode.get()), outerBlock);
    // The inner node outlives its holder and its scope.
    freedInOuter = std::move(innerNode);
  }
  auto outerNode = std::make_unique<TTextNode>(nullptr, QString());
  EXPECT_EQ(static_cast<const void*>(outerNode.get()), outerBlock);
  freedInOuter.reset();
}

TEST(NodeArena, AReparseAfterFreeingTheTreeGivesTheSameTree) {
  const QString text = QStringLiteral("<title>t</title><table><tr><td>a<td>b</table><p>c &amp; d");
  TParsedDocument parsed = ParseDocument(text);
  const QString first = parsed.Document->BODYNode()->GetTextFromChildren();
  parsed.Document->DestroyChildNodes();
  parsed.Document->DestroyDocType();
  parsed.Document->InitializeVars();
  ASSERT_TRUE(parsed.Document->ParseString(text));
  EXPECT_EQ(parsed.Document->BODYNode()->GetTextFromChildren(), first);
  EXPECT_FALSE(first.isEmpty());
}

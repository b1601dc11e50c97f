// Trees far wider and deeper than any real page are counted and freed without
// running out of stack.
#include <gtest/gtest.h>

#include "html/document/uDocument.h"
#include "foundation/uFormDataSet.h"
#include "html/dom/uDocumentProcessor.h"
#include "html/dom/uStatisticsRecord.h"

namespace {
constexpr int kSiblings = 200000;
constexpr int kNesting = 100000;
}  // namespace

TEST(LargeTree, TwoHundredThousandSiblings) {
  auto document = std::make_unique<TDocument>();
  // appendChild takes ownership and hands back a plain pointer, so body is valid only until the
  // document is reset.
  TNode* const body = document->appendChild(std::make_unique<TElement>(document.get(), QStringLiteral("span")));
  for (int i = 0; i < kSiblings; ++i)
    body->appendChild(std::make_unique<TElement>(document.get(), QStringLiteral("span")));
  TStatisticsRecord statistics;
  document->FillStatisticsInfo(statistics);
  // The two extra nodes are the document itself and the span that holds the siblings: 200000 + 2 =
  // 200002.
  EXPECT_EQ(statistics.NumberOfNodes, kSiblings + 2);
  // Resetting here makes the freeing of the wide tree an explicit step of the test; body dangles
  // afterwards.
  document.reset();
}

TEST(LargeTree, HundredThousandNestedElements) {
  auto document = std::make_unique<TDocument>();
  TNode* parent = document.get();
  for (int i = 0; i < kNesting; ++i)
    parent = parent->appendChild(std::make_unique<TElement>(document.get(), QStringLiteral("span")));
  // parent is now the 100000th nested span, so this one is the 100001st and the innermost.
  parent->appendChild(std::make_unique<TElement>(document.get(), QStringLiteral("span")));
  TStatisticsRecord statistics;
  // The count starts at the outermost span, so the document is not in it: 100000 from the loop
  // plus the innermost one.
  document->firstChild()->FillStatisticsInfo(statistics);
  EXPECT_EQ(statistics.NumberOfNodes, kNesting + 1);
  // A deep branch removed from the tree is freed on its own just as well.
  TNode* const middle = document->firstChild()->firstChild();
  // removeChild passes ownership to branch. The outermost span stays in the document, so branch
  // holds the other 100000 spans and the next reset frees them without the document's help.
  std::unique_ptr<TNode> branch = document->firstChild()->removeChild(middle);
  branch.reset();
  document.reset();
}

namespace {
// Every walk a layout pass runs over a whole tree, from its first node.
void RunEveryWalk(TNode& aFirst) {
  // SetInternalID numbers the nodes from 1, the first node included; the callers check the number
  // that the last node received.
  qint32 next = 1;
  aFirst.SetInternalID(next);
  aFirst.HandlePositionedNode();
  aFirst.SetImgResourcesProcessed();
  aFirst.UnSelectNodes();
  aFirst.CollectFormDataSet(*std::make_unique<TFormDataSetList>(), 0);
  // The point lies left of the page, so no node may match and the search cannot end early on a
  // hit.
  EXPECT_EQ(aFirst.SearchNodeExt({-5, 0, 0.0f}), nullptr);
  aFirst.SetDefaultValues2ndPass(true);
  aFirst.SetDefaultValuesFormResize(true);
  aFirst.ResetConfig_EstimatedMinWidthReRun();
}
}  // namespace

TEST(LargeTree, WalksOverTwoHundredThousandSiblings) {
  auto document = std::make_unique<TDocument>();
  TNode* const body = document->appendChild(std::make_unique<TElement>(document.get(), QStringLiteral("span")));
  TNode* last = nullptr;
  for (int i = 0; i < kSiblings; ++i)
    last = body->appendChild(std::make_unique<TElement>(document.get(), QStringLiteral("span")));
  RunEveryWalk(*body);
  // body takes 1 and the siblings 2 to 200001, so the last ID shows that the numbering reached
  // every sibling.
  EXPECT_EQ(static_cast<TNodeExt*>(last)->InternalID, kSiblings + 1);
  document.reset();
}

TEST(LargeTree, WalksTheParsersDeepestNesting) {
  auto document = std::make_unique<TDocument>();
  TNode* parent = document.get();
  for (int i = 0; i < kMaxOpenElementDepth; ++i)
    parent = parent->appendChild(std::make_unique<TElement>(document.get(), QStringLiteral("span")));
  RunEveryWalk(*document->firstChild());
  // Each level adds one node, so the innermost span's ID equals the depth.
  EXPECT_EQ(static_cast<TNodeExt*>(parent)->InternalID, kMaxOpenElementDepth);
  document.reset();
}

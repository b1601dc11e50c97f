// Trees far wider and deeper than any real page are counted and freed without
// running out of stack.
#include <gtest/gtest.h>

#include "html/document/uDocument.h"
#include "html/dom/uStatisticsRecord.h"

namespace {
constexpr int kSiblings = 200000;
constexpr int kNesting = 100000;
}  // namespace

TEST(LargeTree, TwoHundredThousandSiblings) {
  auto document = std::make_unique<TDocument>();
  TNode* const body = document->appendChild(std::make_unique<TElement>(document.get(), QStringLiteral("span")));
  for (int i = 0; i < kSiblings; ++i)
    body->appendChild(std::make_unique<TElement>(document.get(), QStringLiteral("span")));
  TStatisticsRecord statistics;
  document->FillStatisticsInfo(statistics);
  EXPECT_EQ(statistics.NumberOfNodes, kSiblings + 2);
  document.reset();
}

TEST(LargeTree, HundredThousandNestedElements) {
  auto document = std::make_unique<TDocument>();
  TNode* parent = document.get();
  for (int i = 0; i < kNesting; ++i)
    parent = parent->appendChild(std::make_unique<TElement>(document.get(), QStringLiteral("span")));
  parent->appendChild(std::make_unique<TElement>(document.get(), QStringLiteral("span")));
  TStatisticsRecord statistics;
  document->firstChild()->FillStatisticsInfo(statistics);
  EXPECT_EQ(statistics.NumberOfNodes, kNesting + 1);
  // A deep branch removed from the tree is freed on its own just as well.
  TNode* const middle = document->firstChild()->firstChild();
  std::unique_ptr<TNode> branch = document->firstChild()->removeChild(middle);
  branch.reset();
  document.reset();
}

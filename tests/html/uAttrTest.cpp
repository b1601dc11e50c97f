// The attribute nodes: typed classes by number, plain nodes by name.
#include <gtest/gtest.h>

#include "html/dom/uAttr.h"

// Runs the factory over the attribute numbers and checks each node's number, name and kind, then
// constructs three nodes directly.
TEST(AttributeNodes, EachNumberHasItsClass) {
  // Starts at 0 and ends one past the table, so both out-of-range neighbours must give number 0
  // and keep the passed name.
  for (qint32 number = 0; number <= kAttributeCount + 1; ++number) {
    const std::unique_ptr<TAttr> node = CreateAttributeNode(nullptr, number, QStringLiteral("made-up"));
    const bool typed = number >= 1 && number <= kAttributeCount;
    EXPECT_EQ(node->TagNumber(), typed ? number : 0);
    EXPECT_EQ(node->name(), typed ? kAttributeNames[number].toString() : QStringLiteral("made-up"));
    EXPECT_EQ(node->nodeName(), node->name());
    EXPECT_EQ(node->IsClassAttr(), number == 26);
    EXPECT_EQ(node->IsIDAttr(), number == 66);
    EXPECT_EQ(node->nodeType(), ATTRIBUTE_NODE);
    EXPECT_TRUE(node->IsAttribute());
  }
  // No number or name is passed here, so the class must supply its own.
  EXPECT_EQ(THTTPEQUIV_Attr(nullptr).name(), "http-equiv");
  EXPECT_EQ(TACCEPTCHARSET_Attr(nullptr).TagNumber(), 3);
  EXPECT_FALSE(TNode(nullptr, QString()).IsAttribute());
}

// The node kinds the engine's walks test instead of dynamic_cast: every class, the
// document, the character data and the other nodes answer as dynamic_cast does,
// and so does a node whose destruction has begun.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ElementClassTable.h"
#include "html/document/uDocument.h"
#include "html/document/uDocumentFrames.h"
#include "html/dom/uAttr.h"
#include "html/dom/uCDATASection.h"
#include "html/dom/uComment.h"
#include "html/dom/uEntityReference.h"
#include "html/dom/uProcessingInstruction.h"
#include "html/dom/uTextNode.h"

namespace {
// Holds the engine's own kind test, NodeAs and IsKind, to the answers of dynamic_cast. One helper
// compares a single class through both a mutable and a const pointer, another runs it over the
// classes the walks ask for, and the first test feeds that one the document, null, each element
// class of the factory table and a list of other nodes. The second test covers a parent in the
// middle of its destruction, seen from a child's destructor.
template <class T>
void ExpectKindAsCast(TNode* aNode) {
  EXPECT_EQ(NodeAs<T>(aNode), dynamic_cast<T*>(aNode));
  const TNode* const constNode = aNode;
  EXPECT_EQ(NodeAs<const T>(constNode), dynamic_cast<const T*>(constNode));
}

// A class given its own kind needs a line here, or a wrong answer for it goes unnoticed.
void ExpectKindsAsCasts(TNode* aNode) {
  ExpectKindAsCast<TNodeExt>(aNode);
  ExpectKindAsCast<TElement>(aNode);
  ExpectKindAsCast<TDocument>(aNode);
  ExpectKindAsCast<TCharacterData>(aNode);
  ExpectKindAsCast<TTextNode>(aNode);
  ExpectKindAsCast<TComment>(aNode);
  ExpectKindAsCast<TEntityReference>(aNode);
  // The owner interface is compared as a yes or no through its kind flag. The null check must come
  // first because IsKind is called on the node itself.
  EXPECT_EQ(aNode != nullptr && aNode->IsKind(NK_SUB_DOCUMENT_OWNER),
            dynamic_cast<ISubDocumentOwner*>(aNode) != nullptr);
}

// A text node that notes, as it goes, what its parent still answers to.
class TParentProbe : public TTextNode {
 public:
  struct TSeen {
    // The answers start as true, so the test fails if the probe's destructor does not run.
    bool Element = true;
    bool Layout = true;
    bool ElementByCast = true;
    bool LayoutByCast = true;
  };
  // The probe keeps a reference, so the record must outlive the tree that owns the probe.
  TParentProbe(TNode* aOwnerDocument, TSeen& aSeen) : TTextNode(aOwnerDocument, QString()), FSeen(aSeen) {}
  ~TParentProbe() override {
    // While a base class destructor runs, dynamic_cast sees the object as that base, and a kind
    // stored in the node has to follow the same change.
    FSeen.Element = NodeAs<TElement>(parentNode()) != nullptr;
    FSeen.Layout = NodeAs<TNodeExt>(parentNode()) != nullptr;
    FSeen.ElementByCast = dynamic_cast<TElement*>(parentNode()) != nullptr;
    FSeen.LayoutByCast = dynamic_cast<TNodeExt*>(parentNode()) != nullptr;
  }

 private:
  TSeen& FSeen;
};
}  // namespace

TEST(NodeKinds, EveryNodeClassAnswersAsDynamicCast) {
  TDocument document;
  ExpectKindsAsCasts(&document);
  ExpectKindsAsCasts(nullptr);
  for (const TElementFactory make : kElementClasses) {
    const std::unique_ptr<TElement> element = make(&document);
    // Names the element in a failure message, since the checks are shared by all the classes.
    SCOPED_TRACE(element->nodeName().toStdString());
    ExpectKindsAsCasts(element.get());
  }
  std::vector<std::unique_ptr<TNode>> others;
  others.push_back(std::make_unique<TElement>(&document, QStringLiteral("blink")));
  others.push_back(std::make_unique<TTextNode>(&document, QStringLiteral("text")));
  others.push_back(std::make_unique<TCDATASection>(&document, QStringLiteral("data")));
  others.push_back(std::make_unique<TComment>(&document, QStringLiteral("note")));
  others.push_back(std::make_unique<TEntityReference>(&document, QStringLiteral("amp")));
  others.push_back(std::make_unique<TNBSP_EntityReference>(&document));
  others.push_back(std::make_unique<TAttr>(&document, QStringLiteral("title")));
  others.push_back(std::make_unique<TProcessingInstruction>(&document, QStringLiteral("xml"), QString()));
  others.push_back(std::make_unique<TNode>(&document, QStringLiteral("plain")));
  for (const std::unique_ptr<TNode>& node : others) {
    SCOPED_TRACE(node->nodeName().toStdString());
    ExpectKindsAsCasts(node.get());
  }
}

TEST(NodeKinds, AParentBeingDestroyedNoLongerAnswersToItsClass) {
  TDocument document;
  TParentProbe::TSeen seen;
  {
    // The inner block ends the parent's life, and with it the probe's, before the answers are
    // read.
    auto parent = std::make_unique<TElement>(&document, QStringLiteral("div"));
    parent->appendChild(std::make_unique<TParentProbe>(&document, seen));
  }
  EXPECT_EQ(seen.Element, seen.ElementByCast);
  EXPECT_EQ(seen.Layout, seen.LayoutByCast);
  // Agreement alone would also pass if both answers were still true; these two lines demand that
  // the element and layout parts are already gone.
  EXPECT_FALSE(seen.Element);
  EXPECT_FALSE(seen.Layout);
}

#pragma once
// A document shown inside a FRAME, IFRAME or OBJECT element of another document.
#include "html/document/uDocument.h"

class TSubDocument : public TDocument {
 public:
  explicit TSubDocument(TNodeExt* aSubDocParentNode) : FSubDocParentNode(aSubDocParentNode) {}

  // The document that holds the host element; nullptr without a host or owner.
  TNode* ParentDocument() const { return FSubDocParentNode != nullptr ? FSubDocParentNode->ownerDocument() : nullptr; }

  // The element that hosts the document; not owned.
  TNodeExt* FSubDocParentNode;
};

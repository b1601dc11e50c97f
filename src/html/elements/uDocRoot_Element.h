#pragma once
// The base of the document's root elements HTML and BODY.
#include "html/layout/uElement.h"

class TDocRoot_Element : public TElement {
 public:
  explicit TDocRoot_Element(TNode* aOwnerDocument) : TElement(aOwnerDocument) {}
};

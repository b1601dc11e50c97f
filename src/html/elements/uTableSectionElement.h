#pragma once
// The base of the table sections TBODY, THEAD and TFOOT.
#include "html/layout/uElement.h"

class TTableSectionElement : public TElement {
 public:
  explicit TTableSectionElement(TNode* aOwnerDocument) : TElement(aOwnerDocument) {}
};

#pragma once
// The base of the table columns COL and COLGROUP.
#include "html/layout/uElement.h"

class TTableColElement : public TElement {
 public:
  explicit TTableColElement(TNode* aOwnerDocument) : TElement(aOwnerDocument) {}
};

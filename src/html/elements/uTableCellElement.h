#pragma once
// The base of the table cells TD and TH.
#include "html/layout/uElement.h"

class TTableCellElement : public TElement {
 public:
  explicit TTableCellElement(TNode* aOwnerDocument) : TElement(aOwnerDocument) {}

  // The cell has an align attribute.
  bool FHasAlign = false;
};

#pragma once
// The base of the list elements UL, OL, DIR and MENU.
#include "html/layout/uElement.h"

class TListElement : public TElement {
 public:
  explicit TListElement(TNode* aOwnerDocument) : TElement(aOwnerDocument) {}

  bool compact = false;
  // The number the next item of the list takes.
  qint32 ItemValue = 1;
};

#pragma once
// The base of OPTION and OPTGROUP.
#include "html/layout/uElement.h"

class TSelectChildElement : public TElement {
 public:
  explicit TSelectChildElement(TNode* aOwnerDocument) : TElement(aOwnerDocument) {}

  bool FDisabled = false;
};

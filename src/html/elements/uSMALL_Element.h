#pragma once
// The SMALL element: its tag, its name and its answers to the content-model tests.
#include "html/layout/uElement.h"

class TSMALL_Element : public TElement {
 public:
  explicit TSMALL_Element(TNode* aOwnerDocument) : TElement(aOwnerDocument) { FTagNumber = 79; }

  QString GetnodeName() const override { return StaticText(u"small"); }
  bool Is_SMALL_TAG() const override { return true; }
};

#pragma once
// The LABEL element: its tag, its name and its answers to the content-model tests.
#include "html/layout/uElement.h"

class TLABEL_Element : public TElement {
 public:
  explicit TLABEL_Element(TNode* aOwnerDocument) : TElement(aOwnerDocument) { FTagNumber = 52; }

  QString GetnodeName() const override { return StaticText(u"label"); }
  bool Is_LABEL_TAG() const override { return true; }
};

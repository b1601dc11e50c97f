#pragma once
// The CODE element: its tag, its name and its answers to the content-model tests.
#include "html/layout/uElement.h"

class TCODE_Element : public TElement {
 public:
  explicit TCODE_Element(TNode* aOwnerDocument) : TElement(aOwnerDocument) { FTagNumber = 19; }

  QString GetnodeName() const override { return StaticText(u"code"); }
  bool Is_CODE_TAG() const override { return true; }
};

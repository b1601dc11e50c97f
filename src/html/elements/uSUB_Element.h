#pragma once
// The SUB element: its tag, its name and its answers to the content-model tests.
#include "html/layout/uElement.h"

class TSUB_Element : public TElement {
 public:
  explicit TSUB_Element(TNode* aOwnerDocument) : TElement(aOwnerDocument) { FTagNumber = 84; }

  QString GetnodeName() const override { return StaticText(u"sub"); }
  bool Is_SUB_TAG() const override { return true; }
};

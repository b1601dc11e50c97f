#pragma once
// The STRIKE element: its tag, its name and its answers to the content-model tests.
#include "html/layout/uElement.h"

class TSTRIKE_Element : public TElement {
 public:
  explicit TSTRIKE_Element(TNode* aOwnerDocument) : TElement(aOwnerDocument) { FTagNumber = 81; }

  QString GetnodeName() const override { return StaticText(u"strike"); }
  bool Is_STRIKE_TAG() const override { return true; }
};

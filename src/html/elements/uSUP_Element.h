#pragma once
// The SUP element: its tag, its name and its answers to the content-model tests.
#include "html/layout/uElement.h"

class TSUP_Element : public TElement {
 public:
  explicit TSUP_Element(TNode* aOwnerDocument) : TElement(aOwnerDocument) { FTagNumber = 85; }

  QString GetnodeName() const override { return StaticText(u"sup"); }
  bool Is_SUP_TAG() const override { return true; }
};

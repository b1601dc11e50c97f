#pragma once
// The CENTER element: its tag, its name and its answers to the content-model tests.
#include "html/layout/uElement.h"

class TCENTER_Element : public TElement {
 public:
  explicit TCENTER_Element(TNode* aOwnerDocument) : TElement(aOwnerDocument) { FTagNumber = 17; }

  QString GetnodeName() const override { return StaticText(u"center"); }
  bool Is_CENTER_TAG() const override { return true; }
  bool IsGenericBlockElement() const override { return true; }
};

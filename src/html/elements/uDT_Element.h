#pragma once
// The DT element: its tag, its name and its answers to the content-model tests.
#include "html/layout/uElement.h"

class TDT_Element : public TElement {
 public:
  explicit TDT_Element(TNode* aOwnerDocument) : TElement(aOwnerDocument) { FTagNumber = 28; }

  QString GetnodeName() const override { return StaticText(u"dt"); }
  bool Is_DT_TAG() const override { return true; }
  bool IsGenericBlockElement() const override { return true; }
};

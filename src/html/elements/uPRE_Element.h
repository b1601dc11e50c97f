#pragma once
// The PRE element: its tag, its name and its answers to the content-model tests.
#include "html/layout/uElement.h"

class TPRE_Element : public TElement {
 public:
  explicit TPRE_Element(TNode* aOwnerDocument) : TElement(aOwnerDocument) { FTagNumber = 73; }

  QString GetnodeName() const override { return StaticText(u"pre"); }
  bool Is_PRE_TAG() const override { return true; }
  bool IsGenericBlockElement() const override { return true; }
};

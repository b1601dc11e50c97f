#pragma once
// The STRONG element: its tag, its name and its answers to the content-model tests.
#include "html/layout/uElement.h"

class TSTRONG_Element : public TElement {
 public:
  explicit TSTRONG_Element(TNode* aOwnerDocument) : TElement(aOwnerDocument) { FTagNumber = 82; }

  QString GetnodeName() const override { return StaticText(u"strong"); }
  bool Is_STRONG_TAG() const override { return true; }
};

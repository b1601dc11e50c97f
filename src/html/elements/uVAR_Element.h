#pragma once
// The VAR element: its tag, its name and its answers to the content-model tests.
#include "html/layout/uElement.h"

class TVAR_Element : public TElement {
 public:
  explicit TVAR_Element(TNode* aOwnerDocument) : TElement(aOwnerDocument) { FTagNumber = 98; }

  QString GetnodeName() const override { return StaticText(u"var"); }
  bool Is_VAR_TAG() const override { return true; }
};

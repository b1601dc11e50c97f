#pragma once
// The DFN element: its tag, its name and its answers to the content-model tests.
#include "html/layout/uElement.h"

class TDFN_Element : public TElement {
 public:
  explicit TDFN_Element(TNode* aOwnerDocument) : TElement(aOwnerDocument) { FTagNumber = 24; }

  QString GetnodeName() const override { return StaticText(u"dfn"); }
  bool Is_DFN_TAG() const override { return true; }
};

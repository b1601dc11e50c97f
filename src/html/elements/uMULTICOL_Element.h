#pragma once
// The MULTICOL element: its tag, its name and its answers to the content-model tests.
#include "html/layout/uElement.h"

class TMULTICOL_Element : public TElement {
 public:
  explicit TMULTICOL_Element(TNode* aOwnerDocument) : TElement(aOwnerDocument) { FTagNumber = 61; }

  QString GetnodeName() const override { return StaticText(u"multicol"); }
  bool Is_MULTICOL_TAG() const override { return true; }
  bool IsGenericBlockElement() const override { return true; }
};

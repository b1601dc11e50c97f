#pragma once
// The NOBR element: its tag, its name and its answers to the content-model tests.
#include "html/layout/uElement.h"

class TNOBR_Element : public TElement {
 public:
  explicit TNOBR_Element(TNode* aOwnerDocument) : TElement(aOwnerDocument) { FTagNumber = 62; }

  QString GetnodeName() const override { return StaticText(u"nobr"); }
  bool Is_NOBR_TAG() const override { return true; }
};

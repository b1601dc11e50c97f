#pragma once
// The FONT element: its tag, its name and its answers to the content-model tests.
#include "html/layout/uElement.h"

class TFONT_Element : public TElement {
 public:
  explicit TFONT_Element(TNode* aOwnerDocument) : TElement(aOwnerDocument) { FTagNumber = 32; }

  QString GetnodeName() const override { return StaticText(u"font"); }
  bool Is_FONT_TAG() const override { return true; }
};

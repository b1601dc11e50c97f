#pragma once
// The BASEFONT element: its tag, its name and its answers to the content-model tests.
#include "html/layout/uElement.h"

class TBASEFONT_Element : public TElement {
 public:
  explicit TBASEFONT_Element(TNode* aOwnerDocument) : TElement(aOwnerDocument) { FTagNumber = 9; }

  QString GetnodeName() const override { return StaticText(u"basefont"); }
  bool Is_BASEFONT_TAG() const override { return true; }
  bool EmptyNode() const override { return true; }
  bool HandledChildren() const override { return false; }
};

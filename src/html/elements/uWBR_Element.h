#pragma once
// The WBR element: its tag, its name and its answers to the content-model tests.
#include "html/layout/uElement.h"

class TWBR_Element : public TElement {
 public:
  explicit TWBR_Element(TNode* aOwnerDocument) : TElement(aOwnerDocument) { FTagNumber = 99; }

  QString GetnodeName() const override { return StaticText(u"wbr"); }
  bool Is_WBR_TAG() const override { return true; }
  bool EmptyNode() const override { return true; }
  bool HandledChildren() const override { return false; }
};

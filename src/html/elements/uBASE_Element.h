#pragma once
// The BASE element: its tag, its name and its answers to the content-model tests.
#include "html/layout/uElement.h"

class TBASE_Element : public TElement {
 public:
  explicit TBASE_Element(TNode* aOwnerDocument) : TElement(aOwnerDocument) { FTagNumber = 8; }

  QString GetnodeName() const override { return StaticText(u"base"); }
  bool Is_BASE_TAG() const override { return true; }
  bool EmptyNode() const override { return true; }
  bool HandledChildren() const override { return false; }
};

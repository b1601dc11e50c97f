#pragma once
// The BR element: its tag, its name and its answers to the content-model tests.
#include "html/layout/uElement.h"

class TBR_Element : public TElement {
 public:
  explicit TBR_Element(TNode* aOwnerDocument) : TElement(aOwnerDocument) { FTagNumber = 14; }

  QString GetnodeName() const override { return StaticText(u"br"); }
  bool Is_BR_TAG() const override { return true; }
  bool EmptyNode() const override { return true; }
  bool HandledChildren() const override { return false; }
};

#pragma once
// The PARAM element: its tag, its name and its answers to the content-model tests.
#include "html/layout/uElement.h"

class TPARAM_Element : public TElement {
 public:
  explicit TPARAM_Element(TNode* aOwnerDocument) : TElement(aOwnerDocument) { FTagNumber = 71; }

  QString GetnodeName() const override { return StaticText(u"param"); }
  bool Is_PARAM_TAG() const override { return true; }
  bool EmptyNode() const override { return true; }
  bool HandledChildren() const override { return false; }
};

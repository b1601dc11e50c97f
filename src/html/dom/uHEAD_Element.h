#pragma once
// The HEAD element: its tag, its name and its answers to the content-model tests.
#include "html/layout/uElement.h"

class THEAD_Element : public TElement {
 public:
  explicit THEAD_Element(TNode* aOwnerDocument) : TElement(aOwnerDocument) { FTagNumber = 42; }

  QString GetnodeName() const override { return StaticText(u"head"); }
  bool Is_HEAD_TAG() const override { return true; }
  bool IgnoreNode() const override { return true; }
  bool HandledChildren() const override { return false; }
};

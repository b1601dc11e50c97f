#pragma once
// The HR element: its tag, its name and its answers to the content-model tests.
#include "html/layout/uElement.h"

class THR_Element : public TElement {
 public:
  explicit THR_Element(TNode* aOwnerDocument) : TElement(aOwnerDocument) { FTagNumber = 43; }

  QString GetnodeName() const override { return StaticText(u"hr"); }
  bool Is_HR_TAG() const override { return true; }
  bool IsGenericBlockElement() const override { return true; }
  bool EmptyNode() const override { return true; }
  bool HandledChildren() const override { return false; }
};

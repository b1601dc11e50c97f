#pragma once
// The DD element: its tag, its name and its answers to the content-model tests.
#include "html/layout/uElement.h"

class TDD_Element : public TElement {
 public:
  explicit TDD_Element(TNode* aOwnerDocument) : TElement(aOwnerDocument) { FTagNumber = 22; }

  QString GetnodeName() const override { return StaticText(u"dd"); }
  bool Is_DD_TAG() const override { return true; }
  bool IsGenericBlockElement() const override { return true; }
};

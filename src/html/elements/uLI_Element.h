#pragma once
// The LI element: its tag, its name and its answers to the content-model tests.
#include "html/layout/uElement.h"

class TLI_Element : public TElement {
 public:
  explicit TLI_Element(TNode* aOwnerDocument) : TElement(aOwnerDocument) { FTagNumber = 54; }

  QString GetnodeName() const override { return StaticText(u"li"); }
  bool Is_LI_TAG() const override { return true; }
  bool IsGenericBlockElement() const override { return true; }
};

#pragma once
// The H3 element: its tag, its name and its answers to the content-model tests.
#include "html/layout/uElement.h"

class TH3_Element : public TElement {
 public:
  explicit TH3_Element(TNode* aOwnerDocument) : TElement(aOwnerDocument) { FTagNumber = 38; }

  QString GetnodeName() const override { return StaticText(u"h3"); }
  bool Is_H3_TAG() const override { return true; }
  bool IsGenericBlockElement() const override { return true; }
};

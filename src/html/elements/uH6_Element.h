#pragma once
// The H6 element: its tag, its name and its answers to the content-model tests.
#include "html/layout/uElement.h"

class TH6_Element : public TElement {
 public:
  explicit TH6_Element(TNode* aOwnerDocument) : TElement(aOwnerDocument) { FTagNumber = 41; }

  QString GetnodeName() const override { return StaticText(u"h6"); }
  bool Is_H6_TAG() const override { return true; }
  bool IsGenericBlockElement() const override { return true; }
};

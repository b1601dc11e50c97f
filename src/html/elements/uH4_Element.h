#pragma once
// The H4 element: its tag, its name and its answers to the content-model tests.
#include "html/layout/uElement.h"

class TH4_Element : public TElement {
 public:
  explicit TH4_Element(TNode* aOwnerDocument) : TElement(aOwnerDocument) { FTagNumber = 39; }

  QString GetnodeName() const override { return StaticText(u"h4"); }
  bool Is_H4_TAG() const override { return true; }
  bool IsGenericBlockElement() const override { return true; }
};

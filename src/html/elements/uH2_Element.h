#pragma once
// The H2 element: its tag, its name and its answers to the content-model tests.
#include "html/layout/uElement.h"

class TH2_Element : public TElement {
 public:
  explicit TH2_Element(TNode* aOwnerDocument) : TElement(aOwnerDocument) { FTagNumber = 37; }

  QString GetnodeName() const override { return StaticText(u"h2"); }
  bool Is_H2_TAG() const override { return true; }
  bool IsGenericBlockElement() const override { return true; }
};

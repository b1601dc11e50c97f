#pragma once
// The H1 element: its tag, its name and its answers to the content-model tests.
#include "html/layout/uElement.h"

class TH1_Element : public TElement {
 public:
  explicit TH1_Element(TNode* aOwnerDocument) : TElement(aOwnerDocument) { FTagNumber = 36; }

  QString GetnodeName() const override { return StaticText(u"h1"); }
  bool Is_H1_TAG() const override { return true; }
  bool IsGenericBlockElement() const override { return true; }
};

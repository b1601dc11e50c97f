#pragma once
// The P element: its tag, its name and its answers to the content-model tests.
#include "html/layout/uElement.h"

class TP_Element : public TElement {
 public:
  explicit TP_Element(TNode* aOwnerDocument) : TElement(aOwnerDocument) { FTagNumber = 70; }

  QString GetnodeName() const override { return StaticText(u"p"); }
  bool Is_P_TAG() const override { return true; }
  bool IsGenericBlockElement() const override { return true; }
};

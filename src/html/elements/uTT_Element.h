#pragma once
// The TT element: its tag, its name and its answers to the content-model tests.
#include "html/layout/uElement.h"

class TTT_Element : public TElement {
 public:
  explicit TTT_Element(TNode* aOwnerDocument) : TElement(aOwnerDocument) { FTagNumber = 95; }

  QString GetnodeName() const override { return StaticText(u"tt"); }
  bool Is_TT_TAG() const override { return true; }
};

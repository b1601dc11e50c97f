#pragma once
// The Q element: its tag, its name and its answers to the content-model tests.
#include "html/layout/uElement.h"

class TQ_Element : public TElement {
 public:
  explicit TQ_Element(TNode* aOwnerDocument) : TElement(aOwnerDocument) { FTagNumber = 74; }

  QString GetnodeName() const override { return StaticText(u"q"); }
  bool Is_Q_TAG() const override { return true; }
};

#pragma once
// The A element: its tag, its name and its answers to the content-model tests.
#include "html/forms/uControlElement.h"

class TA_Element : public TControlElement {
 public:
  explicit TA_Element(TNode* aOwnerDocument) : TControlElement(aOwnerDocument) { FTagNumber = 1; }

  QString GetnodeName() const override { return StaticText(u"a"); }
  bool Is_A_TAG() const override { return true; }
};

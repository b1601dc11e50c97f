#pragma once
// The OBJECT element: its tag, its name and its answers to the content-model tests.
#include "html/forms/uControlElement.h"

class TOBJECT_Element : public TControlElement {
 public:
  explicit TOBJECT_Element(TNode* aOwnerDocument) : TControlElement(aOwnerDocument) { FTagNumber = 66; }

  QString GetnodeName() const override { return StaticText(u"object"); }
  bool Is_OBJECT_TAG() const override { return true; }
};

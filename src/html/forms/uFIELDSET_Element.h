#pragma once
// The FIELDSET element: its tag, its name and its answers to the content-model tests.
#include "html/layout/uElement.h"

class TFIELDSET_Element : public TElement {
 public:
  explicit TFIELDSET_Element(TNode* aOwnerDocument) : TElement(aOwnerDocument) { FTagNumber = 31; }

  QString GetnodeName() const override { return StaticText(u"fieldset"); }
  bool Is_FIELDSET_TAG() const override { return true; }
  bool IsGenericBlockElement() const override { return true; }
};

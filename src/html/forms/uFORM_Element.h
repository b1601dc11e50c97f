#pragma once
// The FORM element: its tag, its name and its answers to the content-model tests.
#include "html/layout/uElement.h"

class TFORM_Element : public TElement {
 public:
  explicit TFORM_Element(TNode* aOwnerDocument) : TElement(aOwnerDocument) { FTagNumber = 33; }

  QString GetnodeName() const override { return StaticText(u"form"); }
  bool Is_FORM_TAG() const override { return true; }
  bool IsGenericBlockElement() const override { return true; }
};

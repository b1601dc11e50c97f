#pragma once
// The SAMP element: its tag, its name and its answers to the content-model tests.
#include "html/layout/uElement.h"

class TSAMP_Element : public TElement {
 public:
  explicit TSAMP_Element(TNode* aOwnerDocument) : TElement(aOwnerDocument) { FTagNumber = 76; }

  QString GetnodeName() const override { return StaticText(u"samp"); }
  bool Is_SAMP_TAG() const override { return true; }
};

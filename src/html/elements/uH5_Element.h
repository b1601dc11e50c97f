#pragma once
// The H5 element: its tag, its name and its answers to the content-model tests.
#include "html/layout/uElement.h"

class TH5_Element : public TElement {
 public:
  explicit TH5_Element(TNode* aOwnerDocument) : TElement(aOwnerDocument) { FTagNumber = 40; }

  QString GetnodeName() const override { return StaticText(u"h5"); }
  bool Is_H5_TAG() const override { return true; }
  bool IsGenericBlockElement() const override { return true; }
};

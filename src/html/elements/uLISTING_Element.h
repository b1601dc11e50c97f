#pragma once
// The LISTING element: its tag, its name and its answers to the content-model tests.
#include "html/layout/uElement.h"

class TLISTING_Element : public TElement {
 public:
  explicit TLISTING_Element(TNode* aOwnerDocument) : TElement(aOwnerDocument) { FTagNumber = 56; }

  QString GetnodeName() const override { return StaticText(u"listing"); }
  bool Is_LISTING_TAG() const override { return true; }
  bool IsGenericBlockElement() const override { return true; }
};

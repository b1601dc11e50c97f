#pragma once
// The XMP element: its tag, its name and its answers to the content-model tests.
#include "html/layout/uElement.h"

class TXMP_Element : public TElement {
 public:
  explicit TXMP_Element(TNode* aOwnerDocument) : TElement(aOwnerDocument) { FTagNumber = 100; }

  QString GetnodeName() const override { return StaticText(u"xmp"); }
  bool Is_XMP_TAG() const override { return true; }
  bool IsGenericBlockElement() const override { return true; }
};

#pragma once
// The CAPTION element: its tag, its name and its answers to the content-model tests.
#include "html/layout/uElement.h"

class TCAPTION_Element : public TElement {
 public:
  explicit TCAPTION_Element(TNode* aOwnerDocument) : TElement(aOwnerDocument) { FTagNumber = 16; }

  QString GetnodeName() const override { return StaticText(u"caption"); }
  bool Is_CAPTION_TAG() const override { return true; }
  bool IsGenericBlockElement() const override { return true; }
};

#pragma once
// The BODY element: its tag, its name and its answers to the content-model tests.
#include "html/elements/uDocRoot_Element.h"

class TBODY_Element : public TDocRoot_Element {
 public:
  explicit TBODY_Element(TNode* aOwnerDocument) : TDocRoot_Element(aOwnerDocument) { FTagNumber = 13; }

  QString GetnodeName() const override { return StaticText(u"body"); }
  bool Is_BODY_TAG() const override { return true; }
  bool IsGenericBlockElement() const override { return true; }
};

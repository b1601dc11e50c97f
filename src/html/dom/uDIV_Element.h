#pragma once
// The DIV element: its tag, its name and its answers to the content-model tests.
#include "html/layout/uElement.h"

class TDIV_Element : public TElement {
 public:
  explicit TDIV_Element(TNode* aOwnerDocument) : TElement(aOwnerDocument) { FTagNumber = 26; }

  QString GetnodeName() const override { return StaticText(u"div"); }
  bool Is_DIV_TAG() const override { return true; }
  bool IsGenericBlockElement() const override { return true; }
};

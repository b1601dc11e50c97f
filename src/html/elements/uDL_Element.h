#pragma once
// The DL element: its tag, its name and its answers to the content-model tests.
#include "html/layout/uElement.h"

class TDL_Element : public TElement {
 public:
  explicit TDL_Element(TNode* aOwnerDocument) : TElement(aOwnerDocument) { FTagNumber = 27; }

  QString GetnodeName() const override { return StaticText(u"dl"); }
  bool Is_DL_TAG() const override { return true; }
  bool IsGenericBlockElement() const override { return true; }
};

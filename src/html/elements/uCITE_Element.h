#pragma once
// The CITE element: its tag, its name and its answers to the content-model tests.
#include "html/layout/uElement.h"

class TCITE_Element : public TElement {
 public:
  explicit TCITE_Element(TNode* aOwnerDocument) : TElement(aOwnerDocument) { FTagNumber = 18; }

  QString GetnodeName() const override { return StaticText(u"cite"); }
  bool Is_CITE_TAG() const override { return true; }
};

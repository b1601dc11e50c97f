#pragma once
// The KBD element: its tag, its name and its answers to the content-model tests.
#include "html/layout/uElement.h"

class TKBD_Element : public TElement {
 public:
  explicit TKBD_Element(TNode* aOwnerDocument) : TElement(aOwnerDocument) { FTagNumber = 51; }

  QString GetnodeName() const override { return StaticText(u"kbd"); }
  bool Is_KBD_TAG() const override { return true; }
};

#pragma once
// The TR element: its tag, its name and its answers to the content-model tests.
#include "html/layout/uElement.h"

class TTR_Element : public TElement {
 public:
  explicit TTR_Element(TNode* aOwnerDocument) : TElement(aOwnerDocument) { FTagNumber = 94; }

  QString GetnodeName() const override { return StaticText(u"tr"); }
  bool Is_TR_TAG() const override { return true; }
  bool IsGenericBlockElement() const override { return true; }
};

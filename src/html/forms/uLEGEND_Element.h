#pragma once
// The LEGEND element: its tag, its name and its answers to the content-model tests.
#include "html/layout/uElement.h"

class TLEGEND_Element : public TElement {
 public:
  explicit TLEGEND_Element(TNode* aOwnerDocument) : TElement(aOwnerDocument) { FTagNumber = 53; }

  QString GetnodeName() const override { return StaticText(u"legend"); }
  bool Is_LEGEND_TAG() const override { return true; }
  bool IsGenericBlockElement() const override { return true; }
};

#pragma once
// The IFRAME element: its tag, its name and its answers to the content-model tests.
#include "html/layout/uElement.h"

class TIFRAME_Element : public TElement {
 public:
  explicit TIFRAME_Element(TNode* aOwnerDocument) : TElement(aOwnerDocument) { FTagNumber = 46; }

  QString GetnodeName() const override { return StaticText(u"iframe"); }
  bool Is_IFRAME_TAG() const override { return true; }
  bool IsReplacedNode() const override { return true; }
};

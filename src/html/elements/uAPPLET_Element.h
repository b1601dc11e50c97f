#pragma once
// The APPLET element: its tag, its name and its answers to the content-model tests.
#include "html/layout/uElement.h"

class TAPPLET_Element : public TElement {
 public:
  explicit TAPPLET_Element(TNode* aOwnerDocument) : TElement(aOwnerDocument) { FTagNumber = 5; }

  QString GetnodeName() const override { return StaticText(u"applet"); }
  bool Is_APPLET_TAG() const override { return true; }
  bool IsReplacedNode() const override { return true; }
};

#pragma once
// The BUTTON element: its tag, its name and its answers to the content-model tests.
#include "html/forms/uControlElement.h"

class TBUTTON_Element : public TControlElement {
 public:
  explicit TBUTTON_Element(TNode* aOwnerDocument) : TControlElement(aOwnerDocument) { FTagNumber = 15; }

  QString GetnodeName() const override { return StaticText(u"button"); }
  bool Is_BUTTON_TAG() const override { return true; }
  bool IsInlineBlockElement() const override { return true; }
  bool IsReplacedNode() const override { return true; }
};

#pragma once
// The INPUT element: its tag, its name and its answers to the content-model tests.
#include "html/forms/uControlElement.h"

class TINPUT_Element : public TControlElement {
 public:
  explicit TINPUT_Element(TNode* aOwnerDocument) : TControlElement(aOwnerDocument) { FTagNumber = 48; }

  QString GetnodeName() const override { return StaticText(u"input"); }
  bool Is_INPUT_TAG() const override { return true; }
  bool IsInlineBlockElement() const override { return true; }
  bool IsReplacedNode() const override { return true; }
  bool EmptyNode() const override { return true; }
  bool HandledChildren() const override { return false; }
};

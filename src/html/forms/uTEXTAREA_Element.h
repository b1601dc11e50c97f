#pragma once
// The TEXTAREA element: its tag, its name and its answers to the content-model tests.
#include "html/forms/uControlElement.h"

class TTEXTAREA_Element : public TControlElement {
 public:
  explicit TTEXTAREA_Element(TNode* aOwnerDocument) : TControlElement(aOwnerDocument) { FTagNumber = 89; }

  QString GetnodeName() const override { return StaticText(u"textarea"); }
  bool Is_TEXTAREA_TAG() const override { return true; }
  bool IsInlineBlockElement() const override { return true; }
  bool IsReplacedNode() const override { return true; }
  bool HandledChildren() const override { return false; }
};

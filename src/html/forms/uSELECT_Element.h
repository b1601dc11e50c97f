#pragma once
// The SELECT element: its tag, its name and its answers to the content-model tests.
#include "html/forms/uControlElement.h"

class TSELECT_Element : public TControlElement {
 public:
  explicit TSELECT_Element(TNode* aOwnerDocument) : TControlElement(aOwnerDocument) { FTagNumber = 78; }

  QString GetnodeName() const override { return StaticText(u"select"); }
  bool Is_SELECT_TAG() const override { return true; }
  bool IsInlineBlockElement() const override { return true; }
  bool IsReplacedNode() const override { return true; }
  bool HandledChildren() const override { return false; }
};

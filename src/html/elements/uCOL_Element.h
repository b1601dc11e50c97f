#pragma once
// The COL element: its tag, its name and its answers to the content-model tests.
#include "html/elements/uTableColElement.h"

class TCOL_Element : public TTableColElement {
 public:
  explicit TCOL_Element(TNode* aOwnerDocument) : TTableColElement(aOwnerDocument) { FTagNumber = 20; }

  QString GetnodeName() const override { return StaticText(u"col"); }
  bool Is_COL_TAG() const override { return true; }
  bool IsGenericBlockElement() const override { return true; }
  bool EmptyNode() const override { return true; }
  bool HandledChildren() const override { return false; }
};

#pragma once
// The SCRIPT element: its tag, its name and its answers to the content-model tests.
#include "html/layout/uElement.h"

class TSCRIPT_Element : public TElement {
 public:
  explicit TSCRIPT_Element(TNode* aOwnerDocument) : TElement(aOwnerDocument) { FTagNumber = 77; }

  QString GetnodeName() const override { return StaticText(u"script"); }
  bool Is_SCRIPT_TAG() const override { return true; }
  bool IgnoreNode() const override { return true; }
  bool HandledChildren() const override { return false; }
};

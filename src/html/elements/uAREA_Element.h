#pragma once
// The AREA element: its tag, its name and its answers to the content-model tests.
#include "html/forms/uControlElement.h"

class TAREA_Element : public TControlElement {
 public:
  explicit TAREA_Element(TNode* aOwnerDocument) : TControlElement(aOwnerDocument) { FTagNumber = 6; }

  QString GetnodeName() const override { return StaticText(u"area"); }
  bool Is_AREA_TAG() const override { return true; }
  bool EmptyNode() const override { return true; }
  bool IgnoreNode() const override { return true; }
  bool HandledChildren() const override { return false; }
};

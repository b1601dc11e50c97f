#pragma once
// The OPTION element: its tag, its name and its answers to the content-model tests.
#include "html/forms/uSelectChildElement.h"

class TOPTION_Element : public TSelectChildElement {
 public:
  explicit TOPTION_Element(TNode* aOwnerDocument) : TSelectChildElement(aOwnerDocument) { FTagNumber = 69; }

  QString GetnodeName() const override { return StaticText(u"option"); }
  bool Is_OPTION_TAG() const override { return true; }
  bool IsGenericBlockElement() const override { return true; }
};

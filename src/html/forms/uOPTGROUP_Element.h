#pragma once
// The OPTGROUP element: its tag, its name and its answers to the content-model tests.
#include "html/forms/uSelectChildElement.h"

class TOPTGROUP_Element : public TSelectChildElement {
 public:
  explicit TOPTGROUP_Element(TNode* aOwnerDocument) : TSelectChildElement(aOwnerDocument) { FTagNumber = 68; }

  QString GetnodeName() const override { return StaticText(u"optgroup"); }
  bool Is_OPTGROUP_TAG() const override { return true; }
  bool IsGenericBlockElement() const override { return true; }
};

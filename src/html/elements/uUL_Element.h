#pragma once
// The UL element: its tag, its name and its answers to the content-model tests.
#include "html/dom/uListElement.h"

class TUL_Element : public TListElement {
 public:
  explicit TUL_Element(TNode* aOwnerDocument) : TListElement(aOwnerDocument) { FTagNumber = 97; }

  QString GetnodeName() const override { return StaticText(u"ul"); }
  bool Is_UL_TAG() const override { return true; }
  bool IsGenericBlockElement() const override { return true; }
};

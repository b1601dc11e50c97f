#pragma once
// The MENU element: its tag, its name and its answers to the content-model tests.
#include "html/dom/uListElement.h"

class TMENU_Element : public TListElement {
 public:
  explicit TMENU_Element(TNode* aOwnerDocument) : TListElement(aOwnerDocument) { FTagNumber = 59; }

  QString GetnodeName() const override { return StaticText(u"menu"); }
  bool Is_MENU_TAG() const override { return true; }
  bool IsGenericBlockElement() const override { return true; }
};

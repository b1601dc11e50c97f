#pragma once
// The MENU element: its tag, its name, its answers to the content-model tests,
// its user-agent rules.
#include "html/dom/uListElement.h"

class TMENU_Element : public TListElement {
 public:
  explicit TMENU_Element(TNode* aOwnerDocument) : TListElement(aOwnerDocument) { FTagNumber = 59; }

  QString GetnodeName() const override { return StaticText(u"menu"); }
  bool Is_MENU_TAG() const override { return true; }
  bool IsGenericBlockElement() const override { return true; }

  // The direction rule, the compact mark, the fixed rule 79 and the context rules of
  // lists.
  void ReadAttributes(TFastList<TSelectedRule>& SelectedRulesList) override {
    ReadListAttributes(SelectedRulesList, 79, false);
  }
};

#pragma once
// The DIR element: its tag, its name, its answers to the content-model tests,
// its user-agent rules.
#include "html/dom/uListElement.h"

class TDIR_Element : public TListElement {
 public:
  explicit TDIR_Element(TNode* aOwnerDocument) : TListElement(aOwnerDocument) { FTagNumber = 25; }

  QString GetnodeName() const override { return StaticText(u"dir"); }
  bool Is_DIR_TAG() const override { return true; }
  bool IsGenericBlockElement() const override { return true; }

  // The direction rule, the compact mark, the fixed rule 38 and the context rules of
  // lists.
  void ReadAttributes(TFastList<TSelectedRule>& SelectedRulesList) override {
    ReadListAttributes(SelectedRulesList, 38, false);
  }
};

#pragma once
// The A element: its tag, its name and its answers to the content-model tests; a
// non-empty href makes it a link, which the user-agent rule of rule type 16 colours
// and underlines.
#include "html/forms/uControlElement.h"

class TA_Element : public TControlElement {
 public:
  explicit TA_Element(TNode* aOwnerDocument) : TControlElement(aOwnerDocument) { FTagNumber = 1; }

  QString GetnodeName() const override { return StaticText(u"a"); }
  bool Is_A_TAG() const override { return true; }
  // The direction rule, then the href: trimmed into FHREF; when it is not empty the
  // node is marked INTERNAL_ANYLINK for good and the link rule (a:-internal-AnyLink
  // { color: the link colour; text-decoration: underline }) is selected.
  void ReadAttributes(TFastList<TSelectedRule>& SelectedRulesList) override;

  QString FHREF;
};

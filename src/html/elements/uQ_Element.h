#pragma once
// The Q element: its tag, its name, its answers to the content-model tests,
// its user-agent rules and its attribute accessors.
#include "html/layout/uElement.h"
#include "html/elements/uElementHelpers.h"

class TQ_Element : public TElement {
 public:
  explicit TQ_Element(TNode* aOwnerDocument) : TElement(aOwnerDocument) { FTagNumber = 74; }

  QString GetnodeName() const override { return StaticText(u"q"); }
  bool Is_Q_TAG() const override { return true; }

  // The direction rule, then the two quotation-mark rules (types 93 and 94), which
  // are registered only: the selection walk finds them for every Q.
  void ReadAttributes(TFastList<TSelectedRule>& SelectedRulesList) override;

  // The cite attribute, trimmed.
  QString GetAttrib_CITE() const { return TrimmedAttribute(*this, kAttrCITE); }
};

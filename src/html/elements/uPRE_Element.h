#pragma once
// The PRE element: its tag, its name, its answers to the content-model tests,
// its user-agent rules and its attribute accessors.
#include "html/layout/uElement.h"
#include "foundation/uNumberHelpers.h"
#include "html/elements/uElementHelpers.h"
#include "html/elements/uElementUADeclarations.h"

class TPRE_Element : public TElement {
 public:
  explicit TPRE_Element(TNode* aOwnerDocument) : TElement(aOwnerDocument) { FTagNumber = 73; }

  QString GetnodeName() const override { return StaticText(u"pre"); }
  bool Is_PRE_TAG() const override { return true; }
  bool IsGenericBlockElement() const override { return true; }

  // The direction rule, the fixed rule of type 91 (with the monospace font when the
  // document knows it) and, in a loose document, the first-child rule of cells.
  void ReadAttributes(TFastList<TSelectedRule>& SelectedRulesList) override {
    TElement::ReadAttributes(SelectedRulesList);
    SelectTableUARule(*this, SelectedRulesList, 91);
    RegisterContextUARules(*this);
  }
  // The width attribute: its digits, 0 when it has none; nothing else reads it.
  qint32 GetAttrib_WIDTH() const { return DigitsToIntMin(TrimmedAttribute(*this, kAttrWIDTH), 0, 0); }
};

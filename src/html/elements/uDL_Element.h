#pragma once
// The DL element: its tag, its name, its answers to the content-model tests, its
// rules and its compact mark.
#include <QStringList>

#include "html/elements/uElementHelpers.h"
#include "html/elements/uElementUADeclarations.h"
#include "html/layout/uElement.h"

class TDL_Element : public TElement {
 public:
  explicit TDL_Element(TNode* aOwnerDocument) : TElement(aOwnerDocument) { FTagNumber = 27; }

  QString GetnodeName() const override { return StaticText(u"dl"); }
  bool Is_DL_TAG() const override { return true; }
  bool IsGenericBlockElement() const override { return true; }
  // After the element's rows: "compact".
  void GetAllPropertiesAsText(QStringList& NamesSL, QStringList& PropertiesSL) const override {
    TElement::GetAllPropertiesAsText(NamesSL, PropertiesSL);
    NamesSL << QStringLiteral("compact");
    PropertiesSL << (compact ? QStringLiteral("True") : QStringLiteral("False"));
  }

  // The direction rule, the compact mark, the fixed rule 40 and the context rules of
  // definition lists.
  void ReadAttributes(TFastList<TSelectedRule>& SelectedRulesList) override {
    TElement::ReadAttributes(SelectedRulesList);
    compact = AttributeExistsByTagNumber(kAttrCOMPACT);
    SelectTableUARule(*this, SelectedRulesList, 40);
    RegisterContextUARules(*this);
  }

  bool compact = false;
};

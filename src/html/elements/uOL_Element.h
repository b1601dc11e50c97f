#pragma once
// The OL element: its tag, its name, its answers to the content-model tests, its
// rules and its start value.
#include "html/dom/uListElement.h"

class TOL_Element : public TListElement {
 public:
  // Start value and counter stay unset until the attributes are read.
  explicit TOL_Element(TNode* aOwnerDocument);

  QString GetnodeName() const override { return StaticText(u"ol"); }
  bool Is_OL_TAG() const override { return true; }
  bool IsGenericBlockElement() const override { return true; }
  // After the list's rows: "StartValue".
  void GetAllPropertiesAsText(QStringList& NamesSL, QStringList& PropertiesSL) const override;

  // The direction rule, the start value and compact mark, the fixed rule 86, the type
  // rule and the context rules of lists.
  void ReadAttributes(TFastList<TSelectedRule>& SelectedRulesList) override;
  void RestartNumbering() override { ItemValue = StartValue; }

  // The start attribute ("1" when absent): an optional sign and at most ten
  // characters of digits, held within the bound of item numbers; 1 for any other
  // text.
  qint32 GetAttrib_START() const;

  qint32 StartValue;
};

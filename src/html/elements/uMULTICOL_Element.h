#pragma once
// The MULTICOL element: one plain block; its column count is only recorded.
#include "html/layout/uElement.h"

class TMULTICOL_Element : public TElement {
 public:
  explicit TMULTICOL_Element(TNode* aOwnerDocument) : TElement(aOwnerDocument) { FTagNumber = 61; }

  QString GetnodeName() const override { return StaticText(u"multicol"); }
  bool Is_MULTICOL_TAG() const override { return true; }
  bool IsGenericBlockElement() const override { return true; }
  // After the element's rows: "cols".
  void GetAllPropertiesAsText(QStringList& NamesSL, QStringList& PropertiesSL) const override;
  // cols, then the fixed rule 81.
  void ReadAttributes(TFastList<TSelectedRule>& SelectedRulesList) override;

  // Whole pixels; 0 for anything but a length in px or a plain number.
  qint32 GetAttrib_WIDTH() const;
  qint32 GetAttrib_GUTTER() const;

  qint32 cols = 0;
};

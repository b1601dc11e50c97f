#pragma once
// The CAPTION element: a table's caption, centred, above or below the table.
#include "html/layout/uElement.h"

class TCAPTION_Element : public TElement {
 public:
  explicit TCAPTION_Element(TNode* aOwnerDocument) : TElement(aOwnerDocument) { FTagNumber = 16; }

  QString GetnodeName() const override { return StaticText(u"caption"); }
  bool Is_CAPTION_TAG() const override { return true; }
  bool IsGenericBlockElement() const override { return true; }
  // The direction rule, display table-caption centred, then align top or bottom
  // as the caption side.
  void ReadAttributes(TFastList<TSelectedRule>& SelectedRulesList) override;
};

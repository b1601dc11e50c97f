#pragma once
// The NOFRAMES element: a block whose content never shows.
#include "html/layout/uElement.h"

class TNOFRAMES_Element : public TElement {
 public:
  explicit TNOFRAMES_Element(TNode* aOwnerDocument) : TElement(aOwnerDocument) { FTagNumber = 64; }

  QString GetnodeName() const override { return StaticText(u"noframes"); }
  bool Is_NOFRAMES_TAG() const override { return true; }
  bool IsGenericBlockElement() const override { return true; }
  bool IgnoreNode() const override { return true; }
  // The direction rule, then the fixed rule 84: display none, important.
  void ReadAttributes(TFastList<TSelectedRule>& SelectedRulesList) override;
};

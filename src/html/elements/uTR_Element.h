#pragma once
// The TR element: a table row with its legacy attributes, its default vertical
// alignment and its published readers.
#include "html/layout/uElement.h"

class TTR_Element : public TElement {
 public:
  explicit TTR_Element(TNode* aOwnerDocument) : TElement(aOwnerDocument) { FTagNumber = 94; }

  QString GetnodeName() const override { return StaticText(u"tr"); }
  bool Is_TR_TAG() const override { return true; }
  bool IsGenericBlockElement() const override { return true; }
  // Middle while the element is laid out as a row, else baseline.
  qint32 DefaultVerticalAlign() const override;
  // The direction rule, display table-row, then align, valign, bgcolor, height
  // and background.
  void ReadAttributes(TFastList<TSelectedRule>& SelectedRulesList) override;

  // Published readers; nothing in the engine calls them.
  QString GetAttrib_CHAR() const;
  qint32 GetAttrib_CHAROFF() const;

 protected:
  // A row keeps its row information whatever display it is given.
  void SelectRulesSubtree(TNodeExt*& TempPrevInlinePosNode) override;
};

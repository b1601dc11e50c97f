#pragma once
// The base of the table row groups TBODY, THEAD and TFOOT: their rules, their
// default vertical alignment and their published readers.
#include "html/layout/uElement.h"

class TTableSectionElement : public TElement {
 public:
  explicit TTableSectionElement(TNode* aOwnerDocument) : TElement(aOwnerDocument) {}

  // Middle while the group is laid out as a row group, else baseline.
  qint32 DefaultVerticalAlign() const override;

  // Published readers; nothing in the engine calls them.
  QString GetAttrib_CHAR() const;
  qint32 GetAttrib_CHAROFF() const;

 protected:
  // The direction rule, the fixed rule of aRuleType, then align and valign.
  void ReadSectionAttributes(TFastList<TSelectedRule>& SelectedRulesList, qint32 aRuleType);
  // A row group keeps its section information whatever display it is given.
  void SelectRulesSubtree(TNodeExt*& TempPrevInlinePosNode) override;
};

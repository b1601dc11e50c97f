#pragma once
// The base of the table columns COL and COLGROUP: the column span read into the
// column information, the rules both share and their published readers.
#include "html/layout/uElement.h"

class TTableColElement : public TElement {
 public:
  explicit TTableColElement(TNode* aOwnerDocument) : TElement(aOwnerDocument) {}

  // span: 1 to 9 digits, at least 1 (default 1), at most kMaxColSpan.
  void ReadNodeInfoAttributes() override;

  // Published readers; nothing in the engine calls them.
  QString GetAttrib_CHAR() const;
  qint32 GetAttrib_CHAROFF() const;

 protected:
  // The direction rule, the fixed rule of aRuleType, then align, valign and
  // width.
  void ReadColumnAttributes(TFastList<TSelectedRule>& SelectedRulesList, qint32 aRuleType);
  // A column keeps its column information whatever display it is given (a list
  // item keeps its list information).
  void SelectRulesSubtree(TNodeExt*& TempPrevInlinePosNode) override;
};

#pragma once
// The ISINDEX element: recognised and kept in the tree, never shown; its prompt and
// action are not read.
#include "html/layout/uElement.h"

class TISINDEX_Element : public TElement {
 public:
  explicit TISINDEX_Element(TNode* aOwnerDocument) : TElement(aOwnerDocument) { FTagNumber = 50; }

  QString GetnodeName() const override { return StaticText(u"isindex"); }
  bool Is_ISINDEX_TAG() const override { return true; }
  bool IsGenericBlockElement() const override { return true; }
  bool IsReplacedNode() const override { return true; }
  bool EmptyNode() const override { return true; }
  bool HandledChildren() const override { return false; }
  // Only the rule that hides the element, not even the direction rule.
  void ReadAttributes(TFastList<TSelectedRule>& SelectedRulesList) override;
};

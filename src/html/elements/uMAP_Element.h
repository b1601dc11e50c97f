#pragma once
// The MAP element: kept in the tree but never active. It is a block that shows
// whatever it holds, and a fragment may name it.
#include "html/layout/uElement.h"

class TMAP_Element : public TElement {
 public:
  explicit TMAP_Element(TNode* aOwnerDocument) : TElement(aOwnerDocument) { FTagNumber = 57; }

  QString GetnodeName() const override { return StaticText(u"map"); }
  bool Is_MAP_TAG() const override { return true; }
  bool IsGenericBlockElement() const override { return true; }
  // The direction rule, then display block (rule type 77).
  void ReadAttributes(TFastList<TSelectedRule>& SelectedRulesList) override;
  // With its character references decoded, not trimmed.
  QString GetAttrib_NAME() const;

 protected:
  // Found by its id or its name; never while it is not rendered.
  TNode* SearchAnchorNodeSubtree(const QString& aAnchor) override;
};

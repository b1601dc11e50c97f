#pragma once
// The TABLE element: its tag, its name and its answers to the content-model tests.
#include "html/css/uStyleValues.h"
#include "html/layout/uElement.h"

class TTABLE_Element : public TElement {
 public:
  explicit TTABLE_Element(TNode* aOwnerDocument) : TElement(aOwnerDocument) { FTagNumber = 86; }

  QString GetnodeName() const override { return StaticText(u"table"); }
  bool Is_TABLE_TAG() const override { return true; }
  bool IsGenericBlockElement() const override { return true; }

  // The table's attributes as its cells' defaults read them: a border attribute is
  // present; the cellpadding (value type 0 when absent); rules (1 none, 2 groups, 3
  // rows, 4 cols, 5 all).
  bool FHasBorder = false;
  TDoubleTypeStyle CellPadding;
  quint8 rules = 5;
};

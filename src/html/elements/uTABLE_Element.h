#pragma once
// The TABLE element: its tag, its name and its answers to the content-model tests.
#include "html/layout/uElement.h"

class TTABLE_Element : public TElement {
 public:
  explicit TTABLE_Element(TNode* aOwnerDocument) : TElement(aOwnerDocument) { FTagNumber = 86; }

  QString GetnodeName() const override { return StaticText(u"table"); }
  bool Is_TABLE_TAG() const override { return true; }
  bool IsGenericBlockElement() const override { return true; }
};

#pragma once
// The OL element: its tag, its name and its answers to the content-model tests.
#include "html/dom/uListElement.h"

class TOL_Element : public TListElement {
 public:
  explicit TOL_Element(TNode* aOwnerDocument) : TListElement(aOwnerDocument) { FTagNumber = 67; }

  QString GetnodeName() const override { return StaticText(u"ol"); }
  bool Is_OL_TAG() const override { return true; }
  bool IsGenericBlockElement() const override { return true; }
};

#pragma once
// The MAP element: its tag, its name and its answers to the content-model tests.
#include "html/layout/uElement.h"

class TMAP_Element : public TElement {
 public:
  explicit TMAP_Element(TNode* aOwnerDocument) : TElement(aOwnerDocument) { FTagNumber = 57; }

  QString GetnodeName() const override { return StaticText(u"map"); }
  bool Is_MAP_TAG() const override { return true; }
  bool IsGenericBlockElement() const override { return true; }
};

#pragma once
// The ACRONYM element: its tag, its name and its answers to the content-model tests.
#include "html/layout/uElement.h"

class TACRONYM_Element : public TElement {
 public:
  explicit TACRONYM_Element(TNode* aOwnerDocument) : TElement(aOwnerDocument) { FTagNumber = 3; }

  QString GetnodeName() const override { return StaticText(u"acronym"); }
  bool Is_ACRONYM_TAG() const override { return true; }
};

#pragma once
// The generated box of ::before and ::after content.
#include "html/layout/uElement.h"

class TAUTO_Element : public TElement {
 public:
  explicit TAUTO_Element(TNode* aOwnerDocument) : TElement(aOwnerDocument) { FTagNumber = 103; }

  QString GetnodeName() const override { return StaticText(u"auto"); }
  bool Is_AUTO_TAG() const override { return true; }

  // Which pseudo-element the box stands for; neither at creation.
  bool IsBefore = false;
  bool IsAfter = false;
};

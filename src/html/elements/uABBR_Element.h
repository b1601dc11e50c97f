#pragma once
// The ABBR element: its tag, its name and its answers to the content-model tests.
#include "html/layout/uElement.h"

class TABBR_Element : public TElement {
 public:
  explicit TABBR_Element(TNode* aOwnerDocument) : TElement(aOwnerDocument) { FTagNumber = 2; }

  QString GetnodeName() const override { return StaticText(u"abbr"); }
  bool Is_ABBR_TAG() const override { return true; }
};

#pragma once
// The TITLE element: its tag, its name and its answers to the content-model tests.
#include "html/layout/uElement.h"

class TTITLE_Element : public TElement {
 public:
  explicit TTITLE_Element(TNode* aOwnerDocument) : TElement(aOwnerDocument) { FTagNumber = 93; }

  QString GetnodeName() const override { return StaticText(u"title"); }
  bool Is_TITLE_TAG() const override { return true; }
};

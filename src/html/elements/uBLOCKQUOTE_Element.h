#pragma once
// The BLOCKQUOTE element: its tag, its name and its answers to the content-model tests.
#include "html/layout/uElement.h"

class TBLOCKQUOTE_Element : public TElement {
 public:
  explicit TBLOCKQUOTE_Element(TNode* aOwnerDocument) : TElement(aOwnerDocument) { FTagNumber = 12; }

  QString GetnodeName() const override { return StaticText(u"blockquote"); }
  bool Is_BLOCKQUOTE_TAG() const override { return true; }
  bool IsGenericBlockElement() const override { return true; }
};

#pragma once
// The ISINDEX element: its tag, its name and its answers to the content-model tests.
#include "html/layout/uElement.h"

class TISINDEX_Element : public TElement {
 public:
  explicit TISINDEX_Element(TNode* aOwnerDocument) : TElement(aOwnerDocument) { FTagNumber = 50; }

  QString GetnodeName() const override { return StaticText(u"isindex"); }
  bool Is_ISINDEX_TAG() const override { return true; }
  bool IsGenericBlockElement() const override { return true; }
  bool IsReplacedNode() const override { return true; }
  bool EmptyNode() const override { return true; }
  bool HandledChildren() const override { return false; }
};

#pragma once
// The EMBED element: its tag, its name and its answers to the content-model tests.
#include "html/layout/uElement.h"

class TEMBED_Element : public TElement {
 public:
  explicit TEMBED_Element(TNode* aOwnerDocument) : TElement(aOwnerDocument) { FTagNumber = 30; }

  QString GetnodeName() const override { return StaticText(u"embed"); }
  bool Is_EMBED_TAG() const override { return true; }
  bool IsReplacedNode() const override { return true; }
  bool EmptyNode() const override { return true; }
  bool HandledChildren() const override { return false; }
};

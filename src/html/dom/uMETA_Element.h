#pragma once
// The META element: its tag, its name and its answers to the content-model tests.
#include "html/layout/uElement.h"

class TMETA_Element : public TElement {
 public:
  explicit TMETA_Element(TNode* aOwnerDocument) : TElement(aOwnerDocument) { FTagNumber = 60; }

  QString GetnodeName() const override { return StaticText(u"meta"); }
  bool Is_META_TAG() const override { return true; }
  bool EmptyNode() const override { return true; }
  bool IgnoreNode() const override { return true; }
  bool HandledChildren() const override { return false; }
};

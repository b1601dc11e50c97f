#pragma once
// The LINK element: its tag, its name and its answers to the content-model tests.
#include "html/layout/uElement.h"

class TLINK_Element : public TElement {
 public:
  explicit TLINK_Element(TNode* aOwnerDocument) : TElement(aOwnerDocument) { FTagNumber = 55; }

  QString GetnodeName() const override { return StaticText(u"link"); }
  bool Is_LINK_TAG() const override { return true; }
  bool EmptyNode() const override { return true; }
  bool HandledChildren() const override { return false; }

  // Requests the style sheet the element names, once its start tag is complete.
  void ReadStyle();
};

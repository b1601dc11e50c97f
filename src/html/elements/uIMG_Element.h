#pragma once
// The IMG element: its tag, its name and its answers to the content-model tests.
#include "html/layout/uElement.h"

class TIMG_Element : public TElement {
 public:
  explicit TIMG_Element(TNode* aOwnerDocument) : TElement(aOwnerDocument) { FTagNumber = 47; }

  QString GetnodeName() const override { return StaticText(u"img"); }
  bool Is_IMG_TAG() const override { return true; }
  bool IsReplacedNode() const override { return true; }
  bool EmptyNode() const override { return true; }
  bool HandledChildren() const override { return false; }

  // The image once requested through the central service; not owned.
  TImageResourceElement* ImageElement = nullptr;
};

#pragma once
// The NOFRAMES element: its tag, its name and its answers to the content-model tests.
#include "html/layout/uElement.h"

class TNOFRAMES_Element : public TElement {
 public:
  explicit TNOFRAMES_Element(TNode* aOwnerDocument) : TElement(aOwnerDocument) { FTagNumber = 64; }

  QString GetnodeName() const override { return StaticText(u"noframes"); }
  bool Is_NOFRAMES_TAG() const override { return true; }
  bool IsGenericBlockElement() const override { return true; }
  bool IgnoreNode() const override { return true; }
};

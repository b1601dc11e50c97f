#pragma once
// The NOEMBED element: its content always shows, since nothing is ever embedded.
#include "html/layout/uElement.h"

class TNOEMBED_Element : public TElement {
 public:
  explicit TNOEMBED_Element(TNode* aOwnerDocument) : TElement(aOwnerDocument) { FTagNumber = 63; }

  QString GetnodeName() const override { return StaticText(u"noembed"); }
  bool Is_NOEMBED_TAG() const override { return true; }
};

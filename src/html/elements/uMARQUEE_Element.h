#pragma once
// The MARQUEE element: its tag, its name and its answers to the content-model tests.
#include "html/layout/uElement.h"

class TMARQUEE_Element : public TElement {
 public:
  explicit TMARQUEE_Element(TNode* aOwnerDocument) : TElement(aOwnerDocument) { FTagNumber = 58; }

  QString GetnodeName() const override { return StaticText(u"marquee"); }
  bool Is_MARQUEE_TAG() const override { return true; }
  bool IsInlineBlockElement() const override { return true; }
};

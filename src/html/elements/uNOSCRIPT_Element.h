#pragma once
// The NOSCRIPT element: its tag, its name and its answers to the content-model tests.
// The engine runs no scripts, so its content is always shown.
#include "html/layout/uElement.h"

class TNOSCRIPT_Element : public TElement {
 public:
  explicit TNOSCRIPT_Element(TNode* aOwnerDocument) : TElement(aOwnerDocument) { FTagNumber = 65; }

  QString GetnodeName() const override { return StaticText(u"noscript"); }
  bool Is_NOSCRIPT_TAG() const override { return true; }
  bool IsGenericBlockElement() const override { return true; }
};

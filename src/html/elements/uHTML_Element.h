#pragma once
// The HTML element: its tag, its name and its answers to the content-model tests.
#include "html/elements/uDocRoot_Element.h"

class THTML_Element : public TDocRoot_Element {
 public:
  explicit THTML_Element(TNode* aOwnerDocument) : TDocRoot_Element(aOwnerDocument) { FTagNumber = 44; }

  QString GetnodeName() const override { return StaticText(u"html"); }
  bool Is_HTML_TAG() const override { return true; }
  bool IsGenericBlockElement() const override { return true; }
};

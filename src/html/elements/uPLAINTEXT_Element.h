#pragma once
// The PLAINTEXT element: its tag, its name and its answers to the content-model tests.
#include "html/layout/uElement.h"

class TPLAINTEXT_Element : public TElement {
 public:
  explicit TPLAINTEXT_Element(TNode* aOwnerDocument) : TElement(aOwnerDocument) { FTagNumber = 72; }

  QString GetnodeName() const override { return StaticText(u"plaintext"); }
  bool Is_PLAINTEXT_TAG() const override { return true; }
  bool IsGenericBlockElement() const override { return true; }
};

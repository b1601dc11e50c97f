#pragma once
// The BODY element: its tag, its name and its answers to the content-model tests.
#include "html/elements/uDocRoot_Element.h"

class TBODY_Element : public TDocRoot_Element {
 public:
  // The link colours start as the document's defaults.
  explicit TBODY_Element(TNode* aOwnerDocument);

  QString GetnodeName() const override { return StaticText(u"body"); }
  bool Is_BODY_TAG() const override { return true; }
  bool IsGenericBlockElement() const override { return true; }

  // The colour that "link" colour values resolve to.
  TColor FLinkColor = 0xFF0000;
};

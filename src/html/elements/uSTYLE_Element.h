#pragma once
// The STYLE element: its tag, its name and its answers to the content-model tests.
#include "html/layout/uElement.h"

class TSTYLE_Element : public TElement {
 public:
  explicit TSTYLE_Element(TNode* aOwnerDocument) : TElement(aOwnerDocument) { FTagNumber = 83; }

  QString GetnodeName() const override { return StaticText(u"style"); }
  bool Is_STYLE_TAG() const override { return true; }
  bool IgnoreNode() const override { return true; }
  bool HandledChildren() const override { return false; }

  // At the end tag: reads the element's text as a style sheet of its document.
  void ReadStyle();
};

#pragma once
// The LABEL element: an ordinary element that keeps its for and accesskey values
// without giving them behaviour; its only rule is the direction rule of the element
// base. It is no control: a click on it leaves the focus where it was.
#include "html/layout/uElement.h"

class TLABEL_Element : public TElement {
 public:
  explicit TLABEL_Element(TNode* aOwnerDocument) : TElement(aOwnerDocument) { FTagNumber = 52; }

  QString GetnodeName() const override { return StaticText(u"label"); }
  bool Is_LABEL_TAG() const override { return true; }
  // The attributes, trimmed; empty when absent.
  QString GetAttrib_FOR() const;
  QString GetAttrib_ACCESSKEY() const;
};

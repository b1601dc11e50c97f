#pragma once
// The FRAMESET element: its tag, its name and its answers to the content-model tests.
#include "html/elements/uFrameView.h"

class TFRAMESET_Element : public TFrameView {
 public:
  explicit TFRAMESET_Element(TNode* aOwnerDocument) : TFrameView(aOwnerDocument) { FTagNumber = 35; }

  QString GetnodeName() const override { return StaticText(u"frameset"); }
  bool Is_FRAMESET_TAG() const override { return true; }
  bool IsGenericBlockElement() const override { return true; }
};

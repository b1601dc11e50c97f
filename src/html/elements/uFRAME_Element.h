#pragma once
// The FRAME element: its tag, its name and its answers to the content-model tests.
#include "html/elements/uFrameView.h"

class TFRAME_Element : public TFrameView {
 public:
  explicit TFRAME_Element(TNode* aOwnerDocument) : TFrameView(aOwnerDocument) { FTagNumber = 34; }

  QString GetnodeName() const override { return StaticText(u"frame"); }
  bool Is_FRAME_TAG() const override { return true; }
  bool IsGenericBlockElement() const override { return true; }
  bool EmptyNode() const override { return true; }
  bool HandledChildren() const override { return false; }
};

#pragma once
// The FRAME element: one cell of its frame set. The document it shows comes with
// the sub-documents; until then a frame is an empty box of its cell's size.
#include "html/elements/uFrameView.h"

class TFRAME_Element : public TFrameView {
 public:
  explicit TFRAME_Element(TNode* aOwnerDocument) : TFrameView(aOwnerDocument) { FTagNumber = 34; }

  QString GetnodeName() const override { return StaticText(u"frame"); }
  bool Is_FRAME_TAG() const override { return true; }
  bool IsGenericBlockElement() const override { return true; }
  bool EmptyNode() const override { return true; }
  bool HandledChildren() const override { return false; }
  // The fixed rule 47: a block without borders.
  void ReadAttributes(TFastList<TSelectedRule>& SelectedRulesList) override;
};

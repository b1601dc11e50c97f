#pragma once
// The WBR element: an empty inline box of no width that offers the text after it a
// break opportunity. Like a line break it stays inline whatever its display.
#include "html/layout/uElement.h"

class TWBR_Element : public TElement {
 public:
  explicit TWBR_Element(TNode* aOwnerDocument) : TElement(aOwnerDocument) { FTagNumber = 99; }

  QString GetnodeName() const override { return StaticText(u"wbr"); }
  bool Is_WBR_TAG() const override { return true; }
  bool EmptyNode() const override { return true; }
  bool HandledChildren() const override { return false; }
  void SetSpecifiedDisplayProperties(quint8 aDisplay) override;
  void SetComputedDisplayProperties(quint8 aDisplay) override;
  // Placed at the pen with no width; it never ends a line.
  void HandleNodeStep(TPrevNodeSet& PrevNodeSet) override;

 protected:
  // Joins the in-line chain (unless ignored or absolutely positioned) so that the
  // text after it finds it, and never cuts the chain.
  void SelectRulesSubtree(TNodeExt*& TempPrevInlinePosNode) override;
  void CalculateNodeBoxSubtree(bool Recalc) override;
};

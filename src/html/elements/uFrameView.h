#pragma once
// The base of FRAME and of a nested FRAMESET: a view that takes one cell of the
// frame set it stands in, which gives it its size and its place.
#include "html/layout/uElement.h"

class TFrameView : public TElement {
 public:
  explicit TFrameView(TNode* aOwnerDocument) : TElement(aOwnerDocument) {}

  // After the element's rows: "FrameViewIdx".
  void GetAllPropertiesAsText(QStringList& NamesSL, QStringList& PropertiesSL) const override;
  // At the cell's place inside a frame set; the element's placement elsewhere, and
  // for a view beyond the frame set's grid.
  void SetBlockPosition(TPrevNodeSet& PrevNodeSet, float& LeftBottom, float& RightBottom) override;
  void SetBlockPosition_NoRecalc(TPrevNodeSet& PrevNodeSet, float& LeftBottom, float& RightBottom) override;
  bool GetFrameViewSize(TDoubleTypeStyle& aWidth, TDoubleTypeStyle& aHeight) override {
    return GetSize(aWidth, aHeight);
  }

  // The cell's size inside a frame set; 100 % by 100 % right under HTML; false,
  // the outputs left, under any other parent (and for a cell beyond the grid, which
  // may still set the height to 0 of type 0).
  bool GetSize(TDoubleTypeStyle& aWidth, TDoubleTypeStyle& aHeight) const;

  // The index among the frame views of the parent frame set, from 0; -1 elsewhere.
  qint32 FFrameViewIdx = -1;

 protected:
  // Takes the next index of a parent frame set, then the children.
  void SetFrameIndexSubtree() override;

 private:
  // The placement inside the parent frame set; false when there is none.
  bool PlaceInFrameSet();
};

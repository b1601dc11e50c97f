/*
 * Links a frame view to its cell in the parent frame set through FFrameViewIdx.
 * SetFrameIndexSubtree has to run before sizes and places are asked for, because the frame set
 * refuses the initial index of -1.
 */
#include "html/elements/uFrameView.h"

#include <QStringList>

#include "html/css/uCSSValueTypes.h"
#include "html/elements/uFRAMESET_Element.h"

void TFrameView::GetAllPropertiesAsText(QStringList& NamesSL, QStringList& PropertiesSL) const {
  TElement::GetAllPropertiesAsText(NamesSL, PropertiesSL);
  NamesSL << QStringLiteral("FrameViewIdx");
  PropertiesSL << QString::number(FFrameViewIdx);
}

bool TFrameView::GetSize(TDoubleTypeStyle& aWidth, TDoubleTypeStyle& aHeight) const {
  // A frame set's answer is final: a refused cell does not fall back to the 100% size below.
  if (const auto* const frameSet = dynamic_cast<const TFRAMESET_Element*>(parentNode()))
    return frameSet->GetFrameSize(FFrameViewIdx, aWidth, aHeight);
  const auto* const parent = NodeAs<const TElement>(parentNode());
  if (parent == nullptr || !parent->Is_HTML_TAG()) return false;
  aWidth = {100.0f, kValueTypePercent};
  aHeight = {100.0f, kValueTypePercent};
  return true;
}

void TFrameView::SetFrameIndexSubtree() {
  // A nested frame set takes one index here, while its own children count on its own FLastIdx.
  if (auto* const frameSet = dynamic_cast<TFRAMESET_Element*>(parentNode())) FFrameViewIdx = frameSet->FLastIdx++;
  TElement::SetFrameIndexSubtree();
}

bool TFrameView::PlaceInFrameSet() {
  const auto* const frameSet = dynamic_cast<const TFRAMESET_Element*>(parentNode());
  float cellLeft = 0.0f;
  float cellTop = 0.0f;
  if (frameSet == nullptr ||
      !frameSet->GetFramePosition(FFrameViewIdx, Enclosure.width, Enclosure.height, cellLeft, cellTop))
    return false;
  left = cellLeft;
  top = cellTop;
  baseline = cellTop;
  return true;
}

void TFrameView::SetBlockPosition(TPrevNodeSet& PrevNodeSet, float& LeftBottom, float& RightBottom) {
  if (!PlaceInFrameSet()) TElement::SetBlockPosition(PrevNodeSet, LeftBottom, RightBottom);
}

void TFrameView::SetBlockPosition_NoRecalc(TPrevNodeSet& PrevNodeSet, float& LeftBottom, float& RightBottom) {
  if (!PlaceInFrameSet()) TElement::SetBlockPosition_NoRecalc(PrevNodeSet, LeftBottom, RightBottom);
}

// A line break's part of the mouse selection: it is selected whole or not at all.
#include "html/css/uLayoutNumbers.h"
#include "html/document/uDocument.h"
#include "html/elements/uBR_Element.h"
#include "html/layout/uFinalRects.h"
#include "html/layout/uSelectionBox.h"
#include "html/layout/uTextInfo.h"

// The old selection is dropped before any early return, so a break that is ignored, not drawn or
// outside the requested root ends up unselected.
void TBR_Element::SetSelectionSubtree(const TSetSelectionParams& TempParams) {
  FSelected = false;
  TDocument* const document = OwnerDoc();
  if (Style->FSp_Ignore || document == nullptr || !Style->Has(TStyle::Drawn)) return;
  // A RootID of -1 skips the ancestry test.
  if (TempParams.RootID != -1 && !HasParentID(TempParams.RootID)) return;
  const float leading = HalfLeading + (TextInfo != nullptr ? TextInfo->UpperExternalLeading : 0.0f);
  TRect box = GetFinalMarginRect();
  // The box starts below the leading, scaled to device pixels: leading 2 at a ratio of 1.5 moves a
  // top of 100 to 103. The sum is formed in 64 bits, so it is clamped rather than overflowing.
  box.Top = ClampToInt(qint64{FinalCoords.top} + RoundToInteger(leading * document->FPPIRatio));
  if (SelectionSpanOf(box, TempParams.StartPt, TempParams.EndPt) != TSelectionSpan::Whole) return;
  FSelected = true;
  document->FHasSelectedNodes = true;
}

void TBR_Element::ResetSelectionSubtree(qint32 aDocID) {
  Q_UNUSED(aDocID);
  FSelected = false;
}

void TBR_Element::GetSelectionSubtree(QString& aRsltSelText) {
  if (FSelected) aRsltSelText += QStringLiteral("\r\n");
}

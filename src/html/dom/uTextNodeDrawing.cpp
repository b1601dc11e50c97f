// A text node paints itself: its run of text in its font, its selected part
// inverted, and the decoration lines of the elements above it.
#include "html/css/uLayoutNumbers.h"
#include "html/css/uStyleKeywords.h"
#include "html/document/uDocument.h"
#include "html/dom/uTextNode.h"
#include "html/layout/uFinalRects.h"
#include "html/layout/uInvertedArea.h"
#include "html/layout/uTempBitmap.h"
#include "html/layout/uTextInfo.h"
#include "platform/gfx/Colors.h"

namespace {
// The computed colour that paints nothing.
constexpr TColor kTransparentTextColor = 0x20000000;

TDocument* OwnerDocumentOf(const TTextNode& aNode) { return NodeAs<TDocument>(aNode.ownerDocument()); }

// An empty text counts as white space only, because the loop finds no character that says
// otherwise; Draw skips it on that ground.
bool IsWhiteSpaceOnly(const QString& aText) {
  for (const QChar c : aText)
    if (!c.isSpace()) return false;
  return true;
}

// Measures with the font the device context holds at the moment. A failed measurement counts as
// width 0, which puts a selection edge at the left edge of the text.
int TextWidth(gfx::TDeviceContext& aDC, const QString& aText) {
  gfx::SIZE size;
  return aText.isEmpty() || !aDC.GetTextExtentPoint32W(aText, size) ? 0 : size.cx;
}
}  // namespace

// Both leadings are added and scaled before the one rounding, so their fractions are not lost
// separately: 1.3 and 1.3 at ratio 1 give 2.6 and so 3, where rounding each first would give 2.
// Without a document the ratio is 1.
qint32 TTextNode::TextOffset() const {
  const TDocument* const document = NodeAs<const TDocument>(ownerDocument());
  const float ratio = document != nullptr ? document->FPPIRatio : 1.0f;
  const float leading = HalfLeading + (TextInfo != nullptr ? TextInfo->UpperExternalLeading : 0.0f);
  return RoundToInteger(leading * ratio);
}

void TTextNode::Draw() {
  TDocument* const document = OwnerDocumentOf(*this);
  if (document == nullptr || TextInfo == nullptr || !Style->Has(TStyle::Drawn)) return;
  if (IsWhiteSpaceOnly(TextString()) || Style->Computed.color.Value == kTransparentTextColor) return;
  TRect rect = GetFinalBorderRect();
  const qint32 offset = TextOffset();
  // The sum is formed in 64 bits and then clamped, so a rectangle near the limits of int cannot
  // wrap round and seem to lie inside the view port.
  rect.Top = ClampToInt(qint64{rect.Top} + offset);
  rect.Bottom = ClampToInt(qint64{rect.Bottom} + offset);
  if (rect.Right < 0 || rect.Bottom < 0 || rect.Left >= document->FViewPortWidth_orig ||
      rect.Top >= document->FViewPortHeight_orig)
    return;
  bool clipped = false;
  TRect clip;
  GetClippingSettings(clipped, clip);
  if (clipped && !InclusiveRectsOverlap(rect, clip)) return;
  (void)DrawTextString(TextString(), rect, clipped, clip);
}

bool TTextNode::DrawTextString(const QString& aText, const TRect& aRect, bool aClipped, const TRect& aClipRect) {
  if (!TNodeExt::DrawTextString(aText, aRect, aClipped, aClipRect)) return false;
  // An absent selection is stored as -1. From here on the text is already written, so each exit
  // reports success, even when nothing can be inverted.
  if (SelStart() <= 0 || SelEnd() <= 0) return true;
  TDocument* const document = OwnerDocumentOf(*this);
  gfx::TDeviceContext* const dc = document != nullptr ? document->GetMemDC() : nullptr;
  if (dc == nullptr) return true;
  TRect area = aRect;
  // Both edges are measured from the start of the text. With SelStart 3 and SelEnd 5 in a text of
  // 8, the area runs from the width of the first 2 characters to the width of the first 5. A
  // selection that touches an end of the text keeps that edge of aRect.
  if (SelStart() > 1) area.Left = aRect.Left + TextWidth(*dc, aText.left(SelStart() - 1));
  if (SelEnd() < aText.size()) area.Right = aRect.Left + TextWidth(*dc, aText.left(SelEnd()));
  // The inversion changes pixels directly, so the area is cut to the clip first; otherwise it
  // would invert what lies outside it.
  if (aClipped) {
    if (!InclusiveRectsOverlap(area, aClipRect)) return true;
    area = IntersectInclusive(area, aClipRect);
  }
  InvertArea(*dc, area);
  return true;
}

void TTextNode::DrawTextDecoration(qint32 Thickness, qint32 OverlineBLOffset, qint32 LinethroughBLOffset,
                                   qint32 UnderlineBLOffset, TColor aColor) {
  TDocument* const document = OwnerDocumentOf(*this);
  gfx::TDeviceContext* const dc = document != nullptr ? document->GetMemDC() : nullptr;
  if (dc == nullptr || Style->Computed.visibility == kVisibilityHidden || aColor == kTransparentTextColor) return;
  bool clipped = false;
  TRect clip;
  GetClippingSettings(clipped, clip);
  int baseline = FinalCoords.baseline;
  // For sub and super text the added offset is taken out of the unrounded baseline, and the result
  // is rounded once.
  if (HasStatus(HASSUBSUPPARENT)) baseline = RoundToInteger(FinalCoords.baseline_double - AddedBaselineOffset_orig());
  const int left = FinalCoords.left;
  const int right = left + Style->Actual.width;
  const gfx::HPEN pen = gfx::CreatePen(gfx::PS_SOLID, 1, ColorToRGB(aColor));
  const gfx::HPEN previous = dc->SelectObject(pen);
  const int unset = static_cast<int>(kUnsetLength);
  for (const int offset : {OverlineBLOffset, LinethroughBLOffset, UnderlineBLOffset}) {
    if (offset == unset) continue;
    for (int row = 0; row < Thickness; ++row) {
      // A positive offset lies above the baseline and a negative one below it. With baseline 100,
      // offset -2 and Thickness 2, the rows are 102 and 103.
      const int y = baseline - offset + row;
      int from = left;
      int to = right;
      if (clipped) {
        if (y < clip.Top || y > clip.Bottom) continue;
        from = std::max(from, clip.Left);
        // The line leaves out its end point, so it ends one past the clip.
        to = std::min(to, clip.Right + 1);
        if (to <= from) continue;
      }
      dc->MoveToEx(from, y);
      dc->LineTo(to, y);
    }
  }
  if (previous) dc->SelectObject(previous);
}

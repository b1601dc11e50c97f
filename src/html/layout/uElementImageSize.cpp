// The size of a picture that shows its alternative text.
#include "html/css/uCSSValueTypes.h"
#include "html/document/uDocument.h"
#include "html/layout/uElement.h"
#include "html/layout/uTempBitmap.h"
#include "html/layout/uTextInfo.h"

namespace {

// The room the alternative text's frame takes around it.
constexpr float kAltTextFrame = 2.0f;

}  // namespace

// Measures the text in the box's own font and answers its width in layout units, or 0 when there
// is no text, document, font information or positive pixel ratio.
float TElement::AltTextWidth(const QString& aText) const {
  const TElement& aElement = *this;
  TDocument* const document = aElement.OwnerDoc();
  const TTextInfo* const info = aElement.TextInfo;
  if (aText.isEmpty() || document == nullptr || info == nullptr || !(document->FPPIRatio > 0.0f)) return 0.0f;
  TTempBitmap& bitmap = document->MeasuringBitmap();
  TCanvasStatus wanted;
  wanted.color = aElement.Style->Computed.color.Value;
  wanted.LetterSpacing = static_cast<float>(aElement.Style->Actual.letter_spacing);
  wanted.FontNameIdx = info->FontNameIdx;
  wanted.FontSize = info->FontSize_modf;
  wanted.FontWeight = info->FontWeight != 0;
  wanted.FontStyle = info->FontStyle != 0;
  // The bitmap is shared by the document, so a font is selected only when the wanted one differs.
  if (bitmap.NeedsFont(wanted)) {
    // The default face stands in when the index is outside the font list.
    QString face = document->DefaultFont;
    if (info->FontNameIdx >= 0 && info->FontNameIdx < document->FontNameList.Count())
      face = document->FontNameList[info->FontNameIdx];
    (void)bitmap.SelectFontIntoDC(wanted, face);
  }
  gfx::TDeviceContext* const dc = bitmap.MemDC();
  gfx::SIZE size;
  if (dc == nullptr || !dc->GetTextExtentPoint32W(aText, size)) return 0.0f;
  // The extent is in device pixels: 150 at a ratio of 1.5 gives 100.
  return static_cast<float>(size.cx) / document->FPPIRatio;
}

// Fills in only the dimensions left auto. The frame is added once in total, so a text 100 wide
// gives 102, and an empty one still gives 2.
void TElement::CalculateImageSize(const QString& aAltText) {
  TStyle& style = *Style;
  bool changed = false;
  if (style.Computed.width.ValueType == kValueTypeAuto) {
    style.Used.width = {AltTextWidth(aAltText) + kAltTextFrame, kValueTypePx};
    changed = true;
  }
  if (style.Computed.height.ValueType == kValueTypeAuto) {
    style.Used.height = {GetTextLineHeight() + kAltTextFrame, kValueTypePx};
    changed = true;
  }
  // New values have not yet met the minimum and maximum sizes.
  if (changed) style.Us_CheckMaxMinDimensions();
}

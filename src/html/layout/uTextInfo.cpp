/*
 * Measures one font through the bitmap's device context and turns the pixel results into reference
 * units by dividing by the document's ratio. The font is selected first, because every later
 * measurement reads whatever the context then holds. The line metrics follow, then the split of
 * the external leading, and last the widths of a space and of an average letter, both taken with
 * character spacing switched off.
 */
#include "html/layout/uTextInfo.h"

#include <cmath>

#include "html/css/uLayoutNumbers.h"
#include "html/document/uDocument.h"
#include "html/layout/uNodeExt.h"
#include "html/layout/uTempBitmap.h"
#include "html/layout/uTextInfoList.h"

namespace {
// The text the average letter width is measured on.
const QString kAlphabet = QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ");
// Used as it is, without division by the ratio, when the alphabet can't be measured.
constexpr float kFallbackAvgCharWidth = 10.0f;

// The width of aText without the character spacing the context may hold.
bool PlainExtent(gfx::TDeviceContext& aDC, const QString& aText, int& aWidth) {
  // The old spacing is put back even when measuring fails, since the bitmap's CanvasStatus still
  // records it and NeedsFont would not notice a change. Callers use aWidth only when the result is
  // true.
  const int spacing = aDC.SetTextCharacterExtra(0);
  gfx::SIZE size;
  const bool measured = aDC.GetTextExtentPoint32W(aText, size);
  aDC.SetTextCharacterExtra(spacing);
  aWidth = size.cx;
  return measured;
}
}  // namespace

void GetGlyphBlackBox(const gfx::TDeviceContext& aDC, char32_t aCharacter, qint32& aWidth, qint32& aHeight) {
  gfx::GLYPHMETRICS metrics;
  const bool measured = aDC.GetGlyphMetrics(aCharacter, metrics);
  aWidth = measured ? static_cast<qint32>(metrics.gmBlackBoxX) : 0;
  aHeight = measured ? static_cast<qint32>(metrics.gmBlackBoxY) : 0;
}

void TTextInfo::FillTextInfo(const TNodeExt& aNodeObj, const TTextInfoRecord& aTextInfoRecord, TTempBitmap& aBitmap) {
  const auto* const document = NodeAs<const TDocument>(aNodeObj.ownerDocument());
  const float ratio = document != nullptr ? document->FPPIRatio : 1.0f;
  FontNameIdx = aTextInfoRecord.FontNameIdx;
  FontWeight = aTextInfoRecord.FontWeight ? 1 : 0;
  FontStyle = aTextInfoRecord.FontStyle ? 1 : 0;
  FontSize_refr = aTextInfoRecord.FontSize;
  // The size actually selected: 16 at a ratio of 1.25 becomes 20. Because the comparison below
  // uses this size, a change of zoom that alters it selects a new font.
  FontSize_modf = RoundToInteger(static_cast<float>(FontSize_refr) * ratio);

  const TStyle& style = *aNodeObj.Style;
  TCanvasStatus wanted;
  wanted.color = style.Computed.color.Value;
  wanted.LetterSpacing = static_cast<float>(style.Actual.letter_spacing);
  wanted.FontNameIdx = FontNameIdx;
  wanted.FontSize = FontSize_modf;
  wanted.FontWeight = aTextInfoRecord.FontWeight;
  wanted.FontStyle = aTextInfoRecord.FontStyle;
  if (aBitmap.NeedsFont(wanted)) {
    // An index outside the document's font list falls back to its default font.
    QString face = document != nullptr ? document->DefaultFont : QString();
    if (document != nullptr && FontNameIdx >= 0 && FontNameIdx < document->FontNameList.Count())
      face = document->FontNameList[FontNameIdx];
    // A font that cannot be made leaves the previous one to measure with.
    (void)aBitmap.SelectFontIntoDC(wanted, face);
  }

  gfx::TDeviceContext* const dc = aBitmap.MemDC();
  gfx::TEXTMETRICW metrics;
  if (dc != nullptr && dc->GetTextMetricsW(metrics)) {
    // Pixels go back to reference units here: a height of 25 at a ratio of 1.25 is stored as 20.
    Height = static_cast<float>(metrics.tmHeight) / ratio;
    Ascent = static_cast<float>(metrics.tmAscent) / ratio;
    Descent = static_cast<float>(metrics.tmDescent) / ratio;
    xWidth = static_cast<float>(metrics.tmAveCharWidth) / ratio;
    // A font never asks for negative leading.
    ExternalLeading = static_cast<float>(std::max(0, metrics.tmExternalLeading)) / ratio;
  } else {
    // With all of these at zero, the split below yields zero halves as well, so no values from an
    // earlier fill remain.
    Height = Ascent = Descent = xWidth = ExternalLeading = 0.0f;
  }
  // Has to come after ExternalLeading is set in either branch.
  SplitExternalLeading();
  int width = 0;
  SpaceWidth = dc != nullptr && PlainExtent(*dc, QStringLiteral(" "), width) ? static_cast<float>(width) / ratio : 0.0f;
  // The mean over the 52 letters: 520 pixels at a ratio of 1.25 give 8.
  AvgCharWidth = dc != nullptr && PlainExtent(*dc, kAlphabet, width)
                     ? static_cast<float>(width) / (ratio * static_cast<float>(kAlphabet.size()))
                     : kFallbackAvgCharWidth;
}

void TTextInfo::SplitExternalLeading() {
  // A leading of 3 puts 1 above and 2 below. A fraction goes below too: 2.5 splits into 1 and 1.5,
  // and the parts still add up to the whole.
  UpperExternalLeading = std::trunc(ExternalLeading / 2.0f);
  LowerExternalLeading = ExternalLeading - UpperExternalLeading;
}

/*
 * Keeps the text state of a device context in step with what a caller wants, and measures text
 * with as few calls to the context as it can. A caller asks NeedsFont, calls SelectFontIntoDC if
 * something differs, and then measures with TextWidth. Each font made stays in FFonts together
 * with its own measured widths, so returning to a font finds them again. FSelected links the two
 * halves: TextWidth uses stored widths only while the context still holds that font.
 */
#include "html/layout/uTempBitmap.h"

#include <cmath>

#include "platform/gfx/Colors.h"
#include "platform/gfx/GdiObjects.h"

namespace {
// Words and short runs: the cut-offs of long paragraphs seldom come back.
constexpr qsizetype kLongestKeptRun = 64;
// A bound for pages of endless different words.
constexpr qsizetype kMostKeptRuns = 1 << 16;
}  // namespace

bool TTempBitmap::NeedsFont(const TCanvasStatus& aWanted) const {
  const TCanvasStatus& held = CanvasStatus;
  // The spacing test is negated so that a NaN counts as a difference. Spacings of 1.0 and 1.4 pass
  // as equal; 1.0 and 1.5 don't.
  return held.color != aWanted.color || held.FontSize != aWanted.FontSize ||
         held.FontNameIdx != aWanted.FontNameIdx || held.FontWeight != aWanted.FontWeight ||
         held.FontStyle != aWanted.FontStyle || !(std::fabs(held.LetterSpacing - aWanted.LetterSpacing) < 0.5f);
}

bool TTempBitmap::SelectFontIntoDC(const TCanvasStatus& aWanted, const QString& aFaceName) {
  gfx::TDeviceContext* const dc = MemDC();
  if (dc == nullptr) return false;
  const TFontKey key{aFaceName, aWanted.FontSize, aWanted.FontWeight, aWanted.FontStyle};
  // The lookup adds an empty entry for a new key, which is why a failed creation removes it again.
  // Colour and spacing aren't part of the key, since they are set on the context at each
  // selection.
  std::shared_ptr<TMeasuredFont>& kept = FFonts[key];
  if (!kept) {
    gfx::LOGFONTW logFont;
    // A negative height asks for the character height rather than the cell height, so a size of 16
    // is passed as -16.
    logFont.lfHeight = -aWanted.FontSize;
    logFont.lfWeight = aWanted.FontWeight ? gfx::FW_BOLD : gfx::FW_NORMAL;
    logFont.lfItalic = aWanted.FontStyle ? 1 : 0;
    logFont.lfCharSet = gfx::DEFAULT_CHARSET;
    gfx::SetFaceName(logFont, aFaceName);
    gfx::HFONT font = gfx::CreateFontIndirectW(logFont);
    if (!font) {
      FFonts.remove(key);
      return false;
    }
    // Taken before the list below moves font away, as its members are initialised from left to
    // right.
    const QFont& measured = font->Font();
    kept = std::make_shared<TMeasuredFont>(TMeasuredFont{std::move(font), TSpacedRunWidths(measured), {}});
  }
  dc->SetTextColor(ColorToRGB(aWanted.color));
  dc->SetTextCharacterExtra(static_cast<int>(aWanted.LetterSpacing));
  dc->SelectObject(kept->Font);
  FSelected = kept.get();
  CanvasStatus = aWanted;
  return true;
}

bool TTempBitmap::TextWidth(const QString& aText, int& aWidth) {
  gfx::TDeviceContext* const dc = MemDC();
  if (dc == nullptr) return false;
  gfx::SIZE size;
  // Only what the plain selected font measures is kept: spacing and black-and-white
  // text measure otherwise, and long runs seldom come back.
  const bool plain = FSelected != nullptr && dc->CurrentFont() == FSelected->Font && dc->GetTextCharacterExtra() == 0 &&
                     !dc->Monochrome();
  if (plain && FSelected->Runs.Width(aText, aWidth)) return true;
  // A run of 64 characters is still stored; one of 65 is measured each time unless Runs could
  // answer it.
  const bool keep = plain && aText.size() <= kLongestKeptRun;
  if (!keep) {
    if (!dc->GetTextExtentPoint32W(aText, size)) return false;
    aWidth = size.cx;
    return true;
  }
  const auto known = FSelected->Widths.constFind(aText);
  if (known != FSelected->Widths.constEnd()) {
    aWidth = known.value();
    return true;
  }
  if (!dc->GetTextExtentPoint32W(aText, size)) return false;
  // At 65536 entries the whole store of this font is emptied; other fonts keep theirs.
  if (FSelected->Widths.size() >= kMostKeptRuns) FSelected->Widths.clear();
  FSelected->Widths.insert(aText, size.cx);
  aWidth = size.cx;
  return true;
}

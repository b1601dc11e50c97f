#include "html/layout/uTempBitmap.h"

#include <cmath>

#include "platform/gfx/Colors.h"
#include "platform/gfx/GdiObjects.h"

bool TTempBitmap::NeedsFont(const TCanvasStatus& aWanted) const {
  const TCanvasStatus& held = CanvasStatus;
  return held.color != aWanted.color || held.FontSize != aWanted.FontSize ||
         held.FontNameIdx != aWanted.FontNameIdx || held.FontWeight != aWanted.FontWeight ||
         held.FontStyle != aWanted.FontStyle || !(std::fabs(held.LetterSpacing - aWanted.LetterSpacing) < 0.5f);
}

bool TTempBitmap::SelectFontIntoDC(const TCanvasStatus& aWanted, const QString& aFaceName) {
  gfx::TDeviceContext* const dc = MemDC();
  if (dc == nullptr) return false;
  const TFontKey key{aFaceName, aWanted.FontSize, aWanted.FontWeight, aWanted.FontStyle};
  gfx::HFONT font = FFonts.value(key);
  if (!font) {
    gfx::LOGFONTW logFont;
    logFont.lfHeight = -aWanted.FontSize;
    logFont.lfWeight = aWanted.FontWeight ? gfx::FW_BOLD : gfx::FW_NORMAL;
    logFont.lfItalic = aWanted.FontStyle ? 1 : 0;
    logFont.lfCharSet = gfx::DEFAULT_CHARSET;
    gfx::SetFaceName(logFont, aFaceName);
    font = gfx::CreateFontIndirectW(logFont);
    if (!font) return false;
    FFonts.insert(key, font);
  }
  dc->SetTextColor(ColorToRGB(aWanted.color));
  dc->SetTextCharacterExtra(static_cast<int>(aWanted.LetterSpacing));
  dc->SelectObject(font);
  CanvasStatus = aWanted;
  return true;
}

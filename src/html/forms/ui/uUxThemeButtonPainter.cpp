#include "html/forms/ui/uUxThemeButtonPainter.h"

#include "ui/controls/uCustomUxTheme.h"

void TUxThemeButtonPainter::DrawButtonBkg(const TRect& aRect, const TRect& aClipRect, gfx::HDC DestHDC,
                                          bool IsClipped, bool IsDisabled, bool IsClicked, bool IsFocused,
                                          bool IsHot) {
  // A page's button carries no glyph: its content is laid out inside it.
  TCustomUxTheme::DrawButtonBkg(aRect, aClipRect, DestHDC, IsClipped, IsDisabled, IsClicked, IsFocused, IsHot,
                                nullptr);
}

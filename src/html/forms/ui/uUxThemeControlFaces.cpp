/*
 * Passes each request for a themed control face straight on to the static painters of
 * TCustomUxTheme. Nothing is stored or checked here, so rectangles, clip and state flags arrive as
 * the caller gave them. The combo box is the one case with an answer: its painter reports the
 * button's left edge through an argument, which becomes the return value.
 */
#include "html/forms/ui/uUxThemeControlFaces.h"

#include "ui/controls/uCustomUxTheme.h"

void TUxThemeControlFaces::DrawEditBkg(const TRect& aRect, const TRect& aClipRect, gfx::HDC DestHDC, bool IsClipped,
                                       bool IsFocused, bool IsHot, bool IsDisabled, int ScrollBars) {
  TCustomUxTheme::DrawEditBkg(aRect, aClipRect, DestHDC, IsClipped, IsFocused, IsHot, IsDisabled, ScrollBars);
}

int TUxThemeControlFaces::DrawComboBoxBkg(const TRect& aRect, const TRect& aClipRect, gfx::HDC DestHDC,
                                          bool IsClipped, bool IsClicked, bool IsFocused, bool IsHot,
                                          bool IsDisabled, int ButtonWidth) {
  // Starts at the box's right edge, so that is the answer if the painter leaves it unchanged.
  int buttonLeft = aRect.Right;
  TCustomUxTheme::DrawComboBoxBkg(aRect, aClipRect, DestHDC, IsClipped, IsClicked, IsFocused, IsHot, IsDisabled,
                                  ButtonWidth, buttonLeft);
  return buttonLeft;
}

// Paints the drop-down button alone, so unlike DrawComboBoxBkg it needs no button width and has no
// edge to report.
void TUxThemeControlFaces::DrawComboBoxBtnBkg(const TRect& aRect, const TRect& aClipRect, gfx::HDC DestHDC,
                                              bool IsClipped, bool IsClicked, bool IsFocused, bool IsHot,
                                              bool IsDisabled) {
  TCustomUxTheme::DrawComboBoxBtnBkg(aRect, aClipRect, DestHDC, IsClipped, IsClicked, IsFocused, IsHot, IsDisabled);
}

void TUxThemeControlFaces::DrawListBoxBkg(const TRect& aRect, const TRect& aClipRect, gfx::HDC DestHDC,
                                          bool IsClipped, bool IsFocused, bool IsHot, bool IsDisabled,
                                          bool NeedsScrollBar) {
  TCustomUxTheme::DrawListBoxBkg(aRect, aClipRect, DestHDC, IsClipped, IsFocused, IsHot, IsDisabled, NeedsScrollBar);
}

void TUxThemeControlFaces::DrawListBoxItemBkg(const TRect& aRect, const TRect& aClipRect, gfx::HDC DestHDC,
                                              bool IsClipped, bool IsActive) {
  TCustomUxTheme::DrawListBoxItemBkg(aRect, aClipRect, DestHDC, IsClipped, IsActive);
}

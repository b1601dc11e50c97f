#pragma once
// The themed faces of the form controls as the system style paints the native
// controls; the program installs one at start-up (SetThemedControlFaces).
#include "html/forms/uThemedControlFaces.h"

class TUxThemeControlFaces final : public IThemedControlFaces {
 public:
  void DrawEditBkg(const TRect& aRect, const TRect& aClipRect, gfx::HDC DestHDC, bool IsClipped, bool IsFocused,
                   bool IsHot, bool IsDisabled, int ScrollBars) override;
  int DrawComboBoxBkg(const TRect& aRect, const TRect& aClipRect, gfx::HDC DestHDC, bool IsClipped, bool IsClicked,
                      bool IsFocused, bool IsHot, bool IsDisabled, int ButtonWidth) override;
  void DrawComboBoxBtnBkg(const TRect& aRect, const TRect& aClipRect, gfx::HDC DestHDC, bool IsClipped,
                          bool IsClicked, bool IsFocused, bool IsHot, bool IsDisabled) override;
  void DrawListBoxBkg(const TRect& aRect, const TRect& aClipRect, gfx::HDC DestHDC, bool IsClipped, bool IsFocused,
                      bool IsHot, bool IsDisabled, bool NeedsScrollBar) override;
  void DrawListBoxItemBkg(const TRect& aRect, const TRect& aClipRect, gfx::HDC DestHDC, bool IsClipped,
                          bool IsActive) override;
};

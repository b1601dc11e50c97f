#pragma once
// The themed push-button face of BUTTON as the system style paints a native push
// button; the program installs one at start-up (SetButtonThemePainter).
#include "html/forms/uBUTTON_Element.h"

class TUxThemeButtonPainter final : public IButtonThemePainter {
 public:
  void DrawButtonBkg(const TRect& aRect, const TRect& aClipRect, gfx::HDC DestHDC, bool IsClipped, bool IsDisabled,
                     bool IsClicked, bool IsFocused, bool IsHot) override;
};

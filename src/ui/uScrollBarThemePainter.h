#pragma once
// Themed scroll bars take their look from the active style, which only the window
// layer can ask; drawn scroll bars live below it (the page engine draws them too).
// The window layer installs its painter here once at start-up; while none is
// installed, themed bars are painted classic.
#include "foundation/uMessageWords.h"
#include "platform/gfx/DeviceContext.h"

class IScrollBarThemePainter {
 public:
  virtual ~IScrollBarThemePainter() = default;
  // The rectangles are inclusive; the track runs from the first button's top left
  // to the second's bottom right.
  virtual void DrawVertScrollBar(const TRect& aClipRect, const TRect& BtnRect1, const TRect& BtnRect2,
                                 const TRect& ThumbRect, gfx::HDC DestHDC, bool IsClipped, bool IsFocused,
                                 bool IsHot, bool IsDisabled) = 0;
  virtual void DrawHorzScrollBar(const TRect& aClipRect, const TRect& BtnRect1, const TRect& BtnRect2,
                                 const TRect& ThumbRect, gfx::HDC DestHDC, bool IsClipped, bool IsFocused,
                                 bool IsHot, bool IsDisabled) = 0;
  // The corner between two bars, with the size grip when DrawSizeBox.
  virtual void DrawSizeBox(const TRect& aRect, const TRect& aClipRect, gfx::HDC DestHDC, bool IsClipped,
                           bool DrawSizeBox) = 0;
};

// Not owned; it lives as long as the program. nullptr uninstalls.
void SetScrollBarThemePainter(IScrollBarThemePainter* aPainter);
IScrollBarThemePainter* ScrollBarThemePainter();

// The corner box between two bars: themed through the installed painter when
// UseThemes and there is one, else classic.
void DrawScrollBarSizeBox(const TRect& aRect, const TRect& aClipRect, gfx::HDC DestHDC, bool IsClipped,
                          bool DrawSizeBox, bool UseThemes);

#pragma once
// The themed faces of the native controls that the form controls imitate: the edit
// box, the combo box with its drop-down button, the list box and its selected row.
// They come from the system style, which belongs to the window layer: it implements
// this and installs it. Without one installed, the controls draw their classic faces.
// Painting runs on the main thread. Rectangles are inclusive.
#include <memory>

#include "platform/gfx/DeviceContext.h"
#include "platform/win/Types.h"

class IThemedControlFaces {
 public:
  virtual ~IThemedControlFaces() = default;
  // ScrollBars: bit 1 a vertical bar is shown, bit 2 a horizontal one.
  virtual void DrawEditBkg(const TRect& aRect, const TRect& aClipRect, gfx::HDC DestHDC, bool IsClipped,
                           bool IsFocused, bool IsHot, bool IsDisabled, int ScrollBars) = 0;
  // The box, the button and (focused and enabled) the focus frame; answers the
  // button's left edge.
  virtual int DrawComboBoxBkg(const TRect& aRect, const TRect& aClipRect, gfx::HDC DestHDC, bool IsClipped,
                              bool IsClicked, bool IsFocused, bool IsHot, bool IsDisabled, int ButtonWidth) = 0;
  virtual void DrawComboBoxBtnBkg(const TRect& aRect, const TRect& aClipRect, gfx::HDC DestHDC, bool IsClipped,
                                  bool IsClicked, bool IsFocused, bool IsHot, bool IsDisabled) = 0;
  virtual void DrawListBoxBkg(const TRect& aRect, const TRect& aClipRect, gfx::HDC DestHDC, bool IsClipped,
                              bool IsFocused, bool IsHot, bool IsDisabled, bool NeedsScrollBar) = 0;
  // IsActive: the row of a focused, enabled list; else the inactive selection.
  virtual void DrawListBoxItemBkg(const TRect& aRect, const TRect& aClipRect, gfx::HDC DestHDC, bool IsClipped,
                                  bool IsActive) = 0;
};

// The faces installed; nullptr for none. Safe from any thread; a caller keeps the
// object alive while it uses it.
std::shared_ptr<IThemedControlFaces> ThemedControlFaces();
void SetThemedControlFaces(std::shared_ptr<IThemedControlFaces> aFaces);

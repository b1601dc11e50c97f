#pragma once
// The one place where the program's own controls ask the active style how a
// standard control part looks: routines that paint the themed face of buttons,
// edits, combo boxes, headers, menus, lists, panels, tabs, scroll bars and
// progress bars, and that answer the style's colours. Everything goes through
// the application's style services. Rectangles are inclusive (Right and Bottom
// are the last pixel); a routine widens its own copy by one pixel before handing
// it to the style services, which take device rectangles. The fallback fills of
// the scroll-bar track, the popup menu, the list item and the panel hand that
// widened copy on to the inclusive fills, so they cover one column and one row
// past aRect.
#include <QString>

#include "foundation/uMessageWords.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Colors.h"
#include "platform/gfx/DeviceContext.h"
#include "platform/win/WinTypes.h"
#include "ui/controls/uTabPosition.h"

class TCustomUxTheme {
 public:
  TCustomUxTheme() = delete;

  // ScrollBars: bit 1 a vertical bar is shown, bit 2 a horizontal one.
  static void DrawEditBkg(const TRect& aRect, const TRect& aClipRect, gfx::HDC DestHDC, bool IsClipped,
                          bool IsFocused, bool IsHot, bool IsDisabled, int ScrollBars);
  // aGlyph holds the normal image in its left half, the disabled one in its right.
  static void DrawButtonBkg(const TRect& aRect, const TRect& aClipRect, gfx::HDC DestHDC, bool IsClipped,
                            bool IsDisabled, bool IsClicked, bool IsFocused, bool IsHot, TBitmap* aGlyph);
  static void DrawHeaderBkg(const TRect& aRect, const TRect& aClipRect, gfx::HDC DestHDC, bool IsClipped,
                            bool IsFocused, bool IsHot, bool IsPressed);
  static void DrawHeaderLeftBkg(const TRect& aRect, const TRect& aClipRect, gfx::HDC DestHDC, bool IsClipped,
                                bool IsFocused, bool IsHot, bool IsPressed);
  static void DrawHeaderRightBkg(const TRect& aRect, const TRect& aClipRect, gfx::HDC DestHDC, bool IsClipped,
                                 bool IsFocused, bool IsHot, bool IsPressed);
  // The popup-menu routines take the clip rectangle by pointer (nullptr: not
  // clipped); it holds its former value again when they return.
  static void DrawMenuPopupItemBkg(const TRect& aRect, TRect* aClipRect, gfx::HDC DestHDC, bool IsSelected);
  static void DrawMenuPopupBkg(const TRect& aRect, TRect* aClipRect, gfx::HDC DestHDC);
  static void DrawMenuPopupBordersBkg(const TRect& aRect, TRect* aClipRect, gfx::HDC DestHDC);
  // Answers the drop-down button's left edge in ButtonLeft.
  static void DrawComboBoxBkg(const TRect& aRect, const TRect& aClipRect, gfx::HDC DestHDC, bool IsClipped,
                              bool IsClicked, bool IsFocused, bool IsHot, bool IsDisabled, int ButtonWidth,
                              int& ButtonLeft);
  static void DrawComboBoxBtnBkg(const TRect& aRect, const TRect& aClipRect, gfx::HDC DestHDC, bool IsClipped,
                                 bool IsClicked, bool IsFocused, bool IsHot, bool IsDisabled);
  static void DrawListBoxBkg(const TRect& aRect, const TRect& aClipRect, gfx::HDC DestHDC, bool IsClipped,
                             bool IsFocused, bool IsHot, bool IsDisabled, bool NeedsScrollBar);
  static void DrawListViewBkg(const TRect& aRect, const TRect& aClipRect, gfx::HDC DestHDC, bool IsClipped,
                              bool IsFocused, bool IsHot, bool IsDisabled, bool NeedsScrollBar);
  static void DrawListBoxItemBkg(const TRect& aRect, const TRect& aClipRect, gfx::HDC DestHDC, bool IsClipped,
                                 bool IsSelected);
  static void DrawListViewItemBkg(const TRect& aRect, const TRect& aClipRect, gfx::HDC DestHDC, bool IsClipped,
                                  bool IsFocused, bool ClearBkg);
  static void DrawTreeViewItemBkg(const TRect& aRect, const TRect& aClipRect, gfx::HDC DestHDC, bool IsClipped,
                                  bool IsDisabled, bool IsHot, bool IsSelected);
  static void DrawPanelBkg(const TRect& aRect, const TRect& aClipRect, gfx::HDC DestHDC, bool IsClipped);
  static void DrawPanelFillBkg(const TRect& aRect, gfx::HDC DestHDC);
  // dwTextFlags: DrawText format flags.
  static void DrawPanelText(const TRect& aRect, gfx::HDC DestHDC, const QString& aText, gfx::UINT dwTextFlags);
  static void DrawCheckBoxBkg(const TRect& aRect, const TRect& aClipRect, gfx::HDC DestHDC, bool IsClipped,
                              bool IsDisabled, bool IsChecked, bool IsHot);
  static void DrawRadioButtonBkg(const TRect& aRect, const TRect& aClipRect, gfx::HDC DestHDC, bool IsClipped,
                                 bool IsDisabled, bool IsChecked, bool IsHot);
  static void DrawTabItemBkg(const TRect& aRect, const TRect& aClipRect, gfx::HDC DestHDC, TTabPosition aTabPosition,
                             bool IsClipped, bool IsSelected, bool IsHot);
  static void DrawTabItemText(const TRect& aRect, const TRect& aClipRect, gfx::HDC DestHDC, const QString& aText,
                              gfx::UINT dwTextFlags, TTabPosition aTabPosition, bool IsClipped, bool IsSelected,
                              bool IsHot, TColor aColor);
  static void DrawTabPaneBkg(const TRect& aRect, const TRect& aClipRect, gfx::HDC DestHDC, bool IsClipped);
  static void DrawGripper(const TRect& aRect, const TRect& aClipRect, gfx::HDC DestHDC, bool IsClipped);
  static void DrawGripperPane(const TRect& aRect, const TRect& aClipRect, gfx::HDC DestHDC, bool IsClipped);
  // The track runs from the first button's top left to the second's bottom
  // right; IsFocused and IsHot do not change the look.
  static void DrawVertScrollBarBkg(const TRect& aClipRect, const TRect& BtnRect1, const TRect& BtnRect2,
                                   const TRect& ThumbRect, gfx::HDC DestHDC, bool IsClipped, bool IsFocused,
                                   bool IsHot, bool IsDisabled);
  static void DrawHorizScrollBarBkg(const TRect& aClipRect, const TRect& BtnRect1, const TRect& BtnRect2,
                                    const TRect& ThumbRect, gfx::HDC DestHDC, bool IsClipped, bool IsFocused,
                                    bool IsHot, bool IsDisabled);
  static void DrawSizeBoxScrollBarBkg(const TRect& aRect, const TRect& aClipRect, gfx::HDC DestHDC, bool IsClipped,
                                      bool DrawSizeBox);
  // aProgress: the done fraction, 0 to 1.
  static void DrawProgressBar(const TRect& aRect, win::HWND aHandle, gfx::HDC DestHDC, float aProgress);

  // Colours of the active style; clNone where a routine says the style may
  // have none.
  static TColor GetPanelBkgColor();
  static TColor GetToolBtnBkgColor();
  static TColor GetButtonBkgColor();
  static TColor GetEditBkgColor();
  static TColor GetEditTextColor();
  static TColor GetInputTextColor();
  static TColor GetMemoTextColor();
  static TColor GetButtonTextColor();
  static TColor GetComboBoxTextColor();
  static TColor GetListViewBkgColor();
  static TColor GetLisboxItemBkgColor();
  static TColor GetTreeViewBkgColor();
  static TColor GetMenuItemBkgColor();
  static TColor GetPopupBkgColor();
  static TColor GetMenuItemTextColor(bool aSelected);
  static TColor GetTreeViewTextColor(bool IsDisabled, bool IsHot, bool IsSelected);
  static TColor GetTabTextColor(bool IsSelected, bool IsHot);
  // A colour that stands out on the style's button face.
  static TColor GetStyleHighLightColor();
  // The style's track-bar thumb height; 0 when it cannot tell.
  static int GetTrackBarThumbHeight(gfx::HDC DestHDC);
};

// Light when 1 - (0.299 R + 0.587 G + 0.114 B) / 255 is below one half.
bool IsLightColor(TColor aColor);

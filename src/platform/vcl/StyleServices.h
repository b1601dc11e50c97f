#pragma once
// The application's one style-services object: it draws themed elements and
// their texts on a device context and answers the active style's colours and
// element sizes. The window layer installs the Qt one; tests install their own.
// Rectangles handed over are device rectangles (Right and Bottom exclusive).
#include <QString>
#include <memory>

#include "platform/gfx/Colors.h"
#include "platform/gfx/DeviceContext.h"
#include "platform/vcl/ThemedElements.h"
#include "platform/win/Types.h"
#include "platform/win/WinTypes.h"

enum class TElementColor { ecFillColor, ecTextColor, ecBorderColor };
enum class TElementSize { esMinimum, esActual, esStretch };
enum class TStyleColor { scButtonNormal, scEdit, scListBox, scListView, scPanel, scTreeView, scWindow };
enum class TStyleFont {
  sfButtonTextNormal,
  sfComboBoxItemNormal,
  sfEditBoxTextNormal,
  sfPopupMenuItemTextHot,
  sfPopupMenuItemTextNormal,
  sfTreeItemTextDisabled,
  sfTreeItemTextHot,
  sfTreeItemTextNormal,
  sfTreeItemTextSelected,
  sfListItemTextNormal,
  sfListItemTextSelected,
  sfListItemTextDisabled,
};
// The margins a style keeps inside an element (content) or at its edges when
// it is stretched (sizing), in pixels.
enum class TElementMargin { emContent, emSizing };
struct TElementMargins {
  int cxLeftWidth = 0;
  int cxRightWidth = 0;
  int cyTopHeight = 0;
  int cyBottomHeight = 0;
};

class IStyleServices {
 public:
  virtual ~IStyleServices() = default;

  virtual bool Enabled() = 0;
  virtual QString Name() = 0;
  // Draws the element over the rectangle, limited to aClipRect when given (and
  // to the context's clip region); false when nothing was drawn.
  virtual bool DrawElement(gfx::HDC aDC, const TThemedElementDetails& aDetails, const TRect& aRect,
                           const TRect* aClipRect) = 0;
  // Draws text as the element draws its own, with DrawText format flags.
  virtual bool DrawText(gfx::HDC aDC, const TThemedElementDetails& aDetails, const QString& aText,
                        const TRect& aRect, gfx::UINT aFormat, TColor aColor) = 0;
  // False when the style gives the element no such colour.
  virtual bool GetElementColor(const TThemedElementDetails& aDetails, TElementColor aKind, TColor& aColor) = 0;
  virtual bool GetElementSize(gfx::HDC aDC, const TThemedElementDetails& aDetails, TElementSize aKind,
                              TSize& aSize) = 0;
  // False when the style keeps no such margins for the element.
  virtual bool GetElementMargins(gfx::HDC, const TThemedElementDetails&, TElementMargin, TElementMargins&) {
    return false;
  }
  virtual TColor GetStyleColor(TStyleColor aColor) = 0;
  virtual TColor GetStyleFontColor(TStyleFont aFont) = 0;
  // A system colour as the style shows it (RGB); other colours unchanged.
  virtual TColor GetSystemColor(TColor aColor) = 0;
  virtual bool HasTransparentParts(const TThemedElementDetails& aDetails) = 0;
  // Paints the background of aWindow's parent into the context.
  virtual void DrawParentBackground(win::HWND aWindow, gfx::HDC aDC, const TRect* aBounds) = 0;
};

// The object in use (main thread); never null once the application exists.
IStyleServices* StyleServices();
// Installs a style and tells every control (CM_STYLECHANGED); the system
// colours follow it. nullptr goes back to the Qt style.
void SetStyleServices(std::shared_ptr<IStyleServices> aServices);

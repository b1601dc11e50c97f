#pragma once
// The render handler of a windowless browser: the runtime asks it for the
// view's and the screen's geometry and hands it every painted frame, popup
// change, drag start, scroll offset, IME range, text selection and keyboard
// request. The Own class answers the defaults; the Custom class forwards to the
// browser component.
#include "chromium/wrappers/uCEFBaseRefCounted.h"
#include "chromium/wrappers/uCEFClientInterfaces.h"
#include "chromium/wrappers/uCEFEventsCell.h"

// The runtime's accessibility handler that a windowless browser may be given;
// its operations belong to its owner, the render handler only hands it over.
class ICefAccessibilityHandler : public virtual ICefBaseRefCounted {
 protected:
  ~ICefAccessibilityHandler() = default;
};

class TCefRenderHandlerOwn : public TCefBaseRefCountedOwn, public virtual ICefRenderHandler {
 public:
  TCefRenderHandlerOwn();
  void GetAccessibilityHandler(TRefPtr<ICefAccessibilityHandler>& aAccessibilityHandler) override;
  bool GetRootScreenRect(const TRefPtr<ICefBrowser>& aBrowser, TCefRect& aRect) override;
  void GetViewRect(const TRefPtr<ICefBrowser>& aBrowser, TCefRect& aRect) override;
  bool GetScreenPoint(const TRefPtr<ICefBrowser>& aBrowser, int aViewX, int aViewY, int& aScreenX,
                      int& aScreenY) override;
  bool GetScreenInfo(const TRefPtr<ICefBrowser>& aBrowser, TCefScreenInfo& aScreenInfo) override;
  void OnPopupShow(const TRefPtr<ICefBrowser>& aBrowser, bool aShow) override;
  void OnPopupSize(const TRefPtr<ICefBrowser>& aBrowser, const TCefRect* aRect) override;
  void OnPaint(const TRefPtr<ICefBrowser>& aBrowser, TCefPaintElementType aType, std::size_t aDirtyRectsCount,
               const TCefRect* aDirtyRects, const void* aBuffer, int aWidth, int aHeight) override;
  void OnAcceleratedPaint(const TRefPtr<ICefBrowser>& aBrowser, TCefPaintElementType aType,
                          std::size_t aDirtyRectsCount, const TCefRect* aDirtyRects, void* aSharedHandle) override;
  bool StartDragging(const TRefPtr<ICefBrowser>& aBrowser, const TRefPtr<ICefDragData>& aDragData,
                     std::uint32_t aAllowedOps, int aX, int aY) override;
  void UpdateDragCursor(const TRefPtr<ICefBrowser>& aBrowser, std::uint32_t aOperation) override;
  void OnScrollOffsetChanged(const TRefPtr<ICefBrowser>& aBrowser, double aX, double aY) override;
  void OnIMECompositionRangeChanged(const TRefPtr<ICefBrowser>& aBrowser, const TCefRange* aSelectedRange,
                                    std::size_t aCharacterBoundsCount, const TCefRect* aCharacterBounds) override;
  void OnTextSelectionChanged(const TRefPtr<ICefBrowser>& aBrowser, const QString& aSelectedText,
                              const TCefRange* aSelectedRange) override;
  void OnVirtualKeyboardRequested(const TRefPtr<ICefBrowser>& aBrowser, TCefTextInpuMode aInputMode) override;
  void RemoveReferences() override {}
};

class TCustomRenderHandler : public TCefRenderHandlerOwn {
 public:
  explicit TCustomRenderHandler(TCefEventsCellRef aEvents);
  ~TCustomRenderHandler() override;
  void GetAccessibilityHandler(TRefPtr<ICefAccessibilityHandler>& aAccessibilityHandler) override;
  bool GetRootScreenRect(const TRefPtr<ICefBrowser>& aBrowser, TCefRect& aRect) override;
  void GetViewRect(const TRefPtr<ICefBrowser>& aBrowser, TCefRect& aRect) override;
  bool GetScreenPoint(const TRefPtr<ICefBrowser>& aBrowser, int aViewX, int aViewY, int& aScreenX,
                      int& aScreenY) override;
  bool GetScreenInfo(const TRefPtr<ICefBrowser>& aBrowser, TCefScreenInfo& aScreenInfo) override;
  void OnPopupShow(const TRefPtr<ICefBrowser>& aBrowser, bool aShow) override;
  void OnPopupSize(const TRefPtr<ICefBrowser>& aBrowser, const TCefRect* aRect) override;
  void OnPaint(const TRefPtr<ICefBrowser>& aBrowser, TCefPaintElementType aType, std::size_t aDirtyRectsCount,
               const TCefRect* aDirtyRects, const void* aBuffer, int aWidth, int aHeight) override;
  void OnAcceleratedPaint(const TRefPtr<ICefBrowser>& aBrowser, TCefPaintElementType aType,
                          std::size_t aDirtyRectsCount, const TCefRect* aDirtyRects, void* aSharedHandle) override;
  bool StartDragging(const TRefPtr<ICefBrowser>& aBrowser, const TRefPtr<ICefDragData>& aDragData,
                     std::uint32_t aAllowedOps, int aX, int aY) override;
  void UpdateDragCursor(const TRefPtr<ICefBrowser>& aBrowser, std::uint32_t aOperation) override;
  void OnScrollOffsetChanged(const TRefPtr<ICefBrowser>& aBrowser, double aX, double aY) override;
  void OnIMECompositionRangeChanged(const TRefPtr<ICefBrowser>& aBrowser, const TCefRange* aSelectedRange,
                                    std::size_t aCharacterBoundsCount, const TCefRect* aCharacterBounds) override;
  void OnTextSelectionChanged(const TRefPtr<ICefBrowser>& aBrowser, const QString& aSelectedText,
                              const TCefRange* aSelectedRange) override;
  void OnVirtualKeyboardRequested(const TRefPtr<ICefBrowser>& aBrowser, TCefTextInpuMode aInputMode) override;
  void RemoveReferences() override;

 private:
  TCefEventsLink FEvents;
};

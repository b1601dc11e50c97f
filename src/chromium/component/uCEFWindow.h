#pragma once
// A top-level window of the runtime's Views framework.
#include "chromium/component/uCEFPanel.h"

class ICefWindowDelegate;

class TCefWindowRef : public TCefPanelRef, public virtual ICefWindow {
 public:
  explicit TCefWindowRef(void* aData) : TCefPanelRef(aData) {}
  void Show() override;
  void Hide() override;
  void CenterWindow(const TCefSize& aSize) override;
  void Close() override;
  bool IsClosed() override;
  void Activate() override;
  void Deactivate() override;
  bool IsActive() override;
  void BringToTop() override;
  void SetAlwaysOnTop(bool aOnTop) override;
  bool IsAlwaysOnTop() override;
  void Maximize() override;
  void Minimize() override;
  void Restore() override;
  void SetFullscreen(bool aFullscreen) override;
  bool IsMaximized() override;
  bool IsMinimized() override;
  bool IsFullscreen() override;
  void SetTitle(const QString& aTitle) override;
  QString GetTitle() override;
  void SetWindowIcon(const TRefPtr<ICefImage>& aImage) override;
  TRefPtr<ICefImage> GetWindowIcon() override;
  void SetWindowAppIcon(const TRefPtr<ICefImage>& aImage) override;
  TRefPtr<ICefImage> GetWindowAppIcon() override;
  TRefPtr<ICefOverlayController> AddOverlayView(const TRefPtr<ICefView>& aView, TCefDockingMode aDockingMode) override;
  void ShowMenu(const TRefPtr<ICefMenuModel>& aMenuModel, const TCefPoint& aScreenPoint,
                TCefMenuAnchorPosition aAnchorPosition) override;
  void CancelMenu() override;
  TRefPtr<ICefDisplay> GetDisplay() override;
  TCefRect GetClientAreaBoundsInScreen() override;
  void SetDraggableRegions(std::size_t aRegionsCount, const TCefDraggableRegion* aRegions) override;
  TCefWindowHandle GetWindowHandle() override;
  void SendKeyPress(int aKeyCode, std::uint32_t aEventFlags) override;
  void SendMouseMove(int aScreenX, int aScreenY) override;
  void SendMouseEvents(TCefMouseButtonType aButton, bool aMouseDown, bool aMouseUp) override;
  void SetAccelerator(int aCommandId, int aKeyCode, bool aShiftPressed, bool aCtrlPressed, bool aAltPressed) override;
  void RemoveAccelerator(int aCommandId) override;
  void RemoveAllAccelerators() override;

  [[nodiscard]] static TRefPtr<ICefWindow> UnWrap(void* aData);
  // A new top-level window; null for a null delegate or when the runtime makes none.
  [[nodiscard]] static TRefPtr<ICefWindow> CreateTopLevel(const TRefPtr<ICefWindowDelegate>& aDelegate);

 private:
  [[nodiscard]] cef_window_t* S() const { return Data<cef_window_t>(); }
};

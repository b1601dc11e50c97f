#pragma once
// The binding's host services over the window layer: the screens' DPI, the Alt key,
// and the runtime's windows as the layer's windows (a parent is a live window of the
// layer, a window the runtime makes becomes a registered runtime window of the layer,
// and the widget of a handle is its control's). A process installs one
// (SetCefHostServices) before its runtime starts and keeps it to the runtime's end.
#include "chromium/wrappers/uCEFHostServices.h"

class TCefWindowLayerHostServices final : public ICefHostServices {
 public:
  [[nodiscard]] int ScreenLogicalDPI() const override;
  [[nodiscard]] int DPIForWindow(cef_window_handle_t aWindow) const override;
  [[nodiscard]] TCefKeyboardState KeyboardState() const override;
  [[nodiscard]] bool IsWindow(cef_window_handle_t aWindow) const override;
  [[nodiscard]] cef_window_handle_t RegisterWindow(const QString& aClassName, const QString& aTitle,
                                                   cef_window_handle_t aParent) override;
  [[nodiscard]] void* WidgetOf(cef_window_handle_t aWindow) const override;
};

/*
 * Answers questions about screens, keys and windows by asking Qt and the window layer, and keeps
 * no state of its own. A window's DPI is found through its control's widget and that widget's
 * screen, with the primary screen as the fallback.
 */
#include "chromium/component/ui/uCEFWindowLayerHostServices.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "platform/vcl/Controls.h"
#include "platform/vcl/Keyboard.h"
#include "platform/vcl/VclTypes.h"
#include "platform/win/Messages.h"
#include "platform/win/RuntimeWindows.h"

namespace {

constexpr int kDefaultDPI = 96;

int LogicalDPIOf(const QScreen* aScreen) {
  // Rounded to a whole number, so 95.6 gives 96; without a screen the default stands in.
  return aScreen != nullptr ? qRound(aScreen->logicalDotsPerInchX()) : kDefaultDPI;
}

}  // namespace

int TCefWindowLayerHostServices::ScreenLogicalDPI() const {
  return LogicalDPIOf(qApp != nullptr ? QGuiApplication::primaryScreen() : nullptr);
}

int TCefWindowLayerHostServices::DPIForWindow(cef_window_handle_t aWindow) const {
  // 0 tells the caller that the handle names no live window.
  if (!IsWindow(aWindow)) return 0;
  // A runtime window without a control of the layer is on the primary screen here.
  const auto* widget = static_cast<const QWidget*>(WidgetOf(aWindow));
  return widget != nullptr ? LogicalDPIOf(widget->screen()) : ScreenLogicalDPI();
}

TCefKeyboardState TCefWindowLayerHostServices::KeyboardState() const {
  // The layer knows the keys down, not the lock keys' states.
  TCefKeyboardState state;
  // GetKeyState sets the top bit of its result while a key is down, which makes it negative.
  state.AltDown = GetKeyState(win::VK_MENU) < 0;
  return state;
}

bool TCefWindowLayerHostServices::IsWindow(cef_window_handle_t aWindow) const {
  return aWindow != 0 && win::IsWindow(aWindow);
}

cef_window_handle_t TCefWindowLayerHostServices::RegisterWindow(const QString& aClassName, const QString& aTitle,
                                                                cef_window_handle_t aParent) {
  return win::RegisterRuntimeWindow(aClassName, aTitle, aParent);
}

void* TCefWindowLayerHostServices::WidgetOf(cef_window_handle_t aWindow) const {
  TWinControl* control = TWinControl::FindControl(aWindow);
  // The cast to QWidget* comes before the void*, because DPIForWindow casts back to exactly that
  // type.
  return control != nullptr ? static_cast<QWidget*>(control->Widget()) : nullptr;
}

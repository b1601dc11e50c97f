#include "chromium/component/uCEFWindowHooks.h"

#include <atomic>

namespace {

std::atomic<ICefWindowHooks*> GHooks{nullptr};

}  // namespace

void SetCefWindowHooks(ICefWindowHooks* aHooks) { GHooks.store(aHooks); }

ICefWindowHooks* CefWindowHooks() { return GHooks.load(); }

win::HWND FindCefWidgetWindow(const ICefWindowHooks& aHooks, win::HWND aBrowserWindow) {
  if (aBrowserWindow == 0) return 0;
  return aHooks.FindChildWindow(aBrowserWindow, QLatin1String(CEF_WIDGET_WINDOW_CLASS), QString());
}

win::HWND FindCefRenderWindow(const ICefWindowHooks& aHooks, win::HWND aWidgetWindow) {
  if (aWidgetWindow == 0) return 0;
  return aHooks.FindChildWindow(aWidgetWindow, QLatin1String(CEF_RENDER_WINDOW_CLASS),
                                QLatin1String(CEF_RENDER_WINDOW_TITLE));
}

win::HWND FindCefTopLevelWidgetWindow(const ICefWindowHooks& aHooks) {
  return aHooks.FindChildWindow(0, QLatin1String(CEF_WIDGET_WINDOW_CLASS), std::nullopt);
}

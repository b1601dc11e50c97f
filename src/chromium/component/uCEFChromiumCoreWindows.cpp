// The runtime's windows of the selected browser, watched for the owner: their input
// reaches OnBrowserCompMsg, OnWidgetCompMsg and OnRenderCompMsg as window messages
// before the window sees it.
#include <exception>

#include "chromium/component/uCEFChromiumCore.h"
#include "chromium/wrappers/uCEFBrowserHost.h"
#include "chromium/wrappers/uCEFComponentInterfaces.h"
#include "chromium/wrappers/uCEFExceptions.h"

namespace {

constexpr const char* CCompWndProcNames[] = {"TChromiumCore.BrowserCompWndProc", "TChromiumCore.WidgetCompWndProc",
                                             "TChromiumCore.RenderCompWndProc"};

}  // namespace

win::HWND TChromiumCore::CompHandle(TCompWindowKind aKind) const {
  const std::lock_guard lock(FCompWindowsCS);
  return FCompWindows[aKind].Handle;
}

win::HWND TChromiumCore::BrowserHandle() const { return CompHandle(cwBrowser); }
win::HWND TChromiumCore::WidgetHandle() const { return CompHandle(cwWidget); }
win::HWND TChromiumCore::RenderHandle() const { return CompHandle(cwRender); }

const TOnCompMsgEvent& TChromiumCore::CompMsgEvent(TCompWindowKind aKind) const {
  switch (aKind) {
    case cwBrowser:
      return OnBrowserCompMsg;
    case cwWidget:
      return OnWidgetCompMsg;
    default:
      return OnRenderCompMsg;
  }
}

void TChromiumCore::DoRenderViewReady(TCefBrowserArg browser) {
  const TRefPtr<ICefBrowserHost> host = browser ? browser->GetHost() : TRefPtr<ICefBrowserHost>();
  if (host && browser->GetIdentifier() == BrowserId()) {
    ICefWindowHooks* hooks = CefWindowHooks();
    const win::HWND browserWindow = host->GetWindowHandle();
    win::HWND widget = hooks != nullptr ? FindCefWidgetWindow(*hooks, browserWindow) : 0;
    // A windowless browser's widget window is a top-level one of the runtime's UI
    // thread.
    if (widget == 0 && hooks != nullptr && FIsOSR.load() && CefCurrentlyOn(TID_UI))
      widget = FindCefTopLevelWidgetWindow(*hooks);
    const win::HWND render = widget != 0 && hooks != nullptr ? FindCefRenderWindow(*hooks, widget) : 0;
    WatchCompWindow(hooks, cwBrowser, browserWindow);
    WatchCompWindow(hooks, cwWidget, widget);
    WatchCompWindow(hooks, cwRender, render);
  }
  Raise(OnRenderViewReady, browser);
}

void TChromiumCore::WatchCompWindow(ICefWindowHooks* aHooks, TCompWindowKind aKind, win::HWND aHandle) {
  std::unique_ptr<ICefWindowHook> replaced;
  bool hooked = false;
  {
    const std::lock_guard lock(FCompWindowsCS);
    TCompWindow& window = FCompWindows[aKind];
    if (window.Handle != aHandle) replaced = std::move(window.Hook);
    window.Handle = aHandle;
    hooked = window.Hook != nullptr;
  }
  replaced.reset();  // the old window gets its own procedure back
  if (hooked || aHooks == nullptr || aHandle == 0 || !CompMsgEvent(aKind)) return;
  std::unique_ptr<ICefWindowHook> hook = aHooks->HookWindow(
      aHandle, [this, aKind](TMessage& aMessage, bool& aHandled) { CompWndProc(aKind, aMessage, aHandled); });
  const std::lock_guard lock(FCompWindowsCS);
  TCompWindow& window = FCompWindows[aKind];
  if (window.Handle == aHandle && !window.Hook) window.Hook = std::move(hook);
}

void TChromiumCore::CompWndProc(TCompWindowKind aKind, TMessage& aMessage, bool& aHandled) {
  aHandled = false;
  try {
    Raise(CompMsgEvent(aKind), aMessage, aHandled);
  } catch (const std::exception& error) {
    (void)ReportBindingException(CCompWndProcNames[aKind], error);
  }
  if (aMessage.Msg != win::WM_DESTROY) return;
  // The window goes: its hook is spent and the window is no longer watched.
  std::unique_ptr<ICefWindowHook> spent;
  {
    const std::lock_guard lock(FCompWindowsCS);
    spent = std::move(FCompWindows[aKind].Hook);
    FCompWindows[aKind].Handle = 0;
  }
}

void TChromiumCore::RestoreCompWndProcs() {
  std::unique_ptr<ICefWindowHook> hooks[cwCount];
  {
    const std::lock_guard lock(FCompWindowsCS);
    for (int kind = cwBrowser; kind < cwCount; ++kind) {
      hooks[kind] = std::move(FCompWindows[kind].Hook);
      FCompWindows[kind].Handle = 0;
    }
  }
}

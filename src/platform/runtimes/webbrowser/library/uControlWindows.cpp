/*
 * Registers three nested windows with the host and passes messages for the two inner ones to the
 * control's receiver. Create adds a route per inner window to the process-wide GRoutes, WindowProc
 * looks the route up by handle, and Release takes it out. Routes hold the receiver weakly, so
 * dropping fReceiver ends delivery.
 */
#include "platform/runtimes/webbrowser/library/uControlWindows.h"

#include <map>
#include <mutex>

#include "platform/runtimes/webbrowser/api/uWebBrowserExports.h"
#include "platform/runtimes/webbrowser/library/uRuntime.h"

namespace webbrowser::runtime {

namespace {

constexpr std::int32_t kErrorInvalidWindowHandle = 1400;

struct TRoute {
  const char* ClassName = nullptr;
  std::weak_ptr<TWindowMessageReceiver> Receiver;
};

// Which control an inner window's messages go to. Handles are never reused, so a
// route outlives its control harmlessly: its receiver has expired.
std::mutex GRoutesLock;  // guards GRoutes
std::map<HWND, TRoute> GRoutes;

std::intptr_t WindowProc(void*, quill_window_handle_t aWindow, std::uint32_t aMessage, std::uintptr_t aWParam,
                           std::intptr_t aLParam) {
  try {
    // The route is copied out and the lock dropped before the receiver runs: a receiver that calls
    // Release takes GRoutesLock again, and the mutex is not recursive. The locked pointer keeps
    // the receiver alive through its own call.
    TRoute route;
    {
      const std::lock_guard lock(GRoutesLock);
      const auto found = GRoutes.find(aWindow);
      if (found == GRoutes.end()) return 0;
      route = found->second;
    }
    const auto receiver = route.Receiver.lock();
    return receiver ? (*receiver)(route.ClassName, aMessage, aWParam, aLParam) : 0;
  } catch (const std::exception& aError) {
    qCWarning(lcWebBrowser, "a window message: %s", aError.what());
  } catch (...) {
    qCWarning(lcWebBrowser, "a window message: an unknown exception");
  }
  return 0;
}

HWND RegisterRouted(const quill_window_resolver_t& aResolver, const char* aClassName, HWND aParent,
                    const std::shared_ptr<TWindowMessageReceiver>& aReceiver) {
  // The route is in place before a message can come, keyed once the handle is known.
  const HWND window =
      engine::RegisterHostWindowWithProc(aResolver, aClassName, QString(), aParent, &WindowProc, nullptr);
  if (window == 0) return 0;
  const std::lock_guard lock(GRoutesLock);
  // The route stores the name's pointer, not a copy, so the name must outlive the route.
  GRoutes[window] = TRoute{aClassName, aReceiver};
  return window;
}

}  // namespace

TControlWindows::~TControlWindows() { Release(); }

HRESULT TControlWindows::Create(HWND aParent, TWindowMessageReceiver aReceiver) {
  const quill_window_resolver_t resolver = WindowResolver().Get();
  if (!WindowResolver().Installed()) return com::E_FAIL;
  if (!engine::IsHostWindow(resolver, aParent)) return com::HResultFromSystemError(kErrorInvalidWindowHandle);
  // Only after both checks, so a missing resolver or bad parent leaves the earlier windows in
  // place.
  Release();
  fReceiver = std::make_shared<TWindowMessageReceiver>(std::move(aReceiver));
  fControl = engine::RegisterHostWindow(resolver, kShellEmbeddingClass, QString(), aParent);
  if (fControl != 0) fDocumentView = RegisterRouted(resolver, kShellDocObjectViewClass, fControl, fReceiver);
  if (fDocumentView != 0)
    fDocumentWindow = RegisterRouted(resolver, kInternetExplorerServerClass, fDocumentView, fReceiver);
  // Each step needs the handle before it, and Release zeroed all three, so this one test catches a
  // refusal at any step.
  if (fDocumentWindow == 0) {
    Release();
    return com::E_FAIL;
  }
  return com::S_OK;
}

void TControlWindows::Release() {
  {
    const std::lock_guard lock(GRoutesLock);
    GRoutes.erase(fDocumentView);
    GRoutes.erase(fDocumentWindow);
  }
  fReceiver.reset();
  fControl = fDocumentView = fDocumentWindow = 0;
}

}  // namespace webbrowser::runtime

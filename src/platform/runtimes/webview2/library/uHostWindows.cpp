/*
 * Turns parent handles into host widgets and registers the runtime's own windows, both through one
 * process-wide resolver slot. Each call clears its output first, then checks that a resolver is
 * installed, then checks the handle.
 */
#include "platform/runtimes/webview2/library/uHostWindows.h"

#include "platform/runtimes/engine/uWindowResolverSlot.h"

namespace webview2::runtime {

namespace {

constexpr std::int32_t kErrorInvalidWindowHandle = 1400;
// 1400 is 0x578, which the usual Windows mapping turns into 0x80070578.
constexpr HRESULT kInvalidWindowHandle = com::HResultFromSystemError(kErrorInvalidWindowHandle);

engine::TWindowResolverSlot GResolver;

}  // namespace

void SetWindowResolver(const quill_window_resolver_t* aResolver) { GResolver.Install(aResolver); }

bool WindowResolverInstalled() { return GResolver.Installed(); }

quill_window_resolver_t WindowResolver() { return GResolver.Get(); }

HRESULT ResolveParentWindow(HWND aParent, void** aWidget) {
  if (!aWidget) return com::E_POINTER;
  *aWidget = nullptr;
  if (!WindowResolverInstalled()) return com::E_FAIL;
  // One copy serves both the check and the lookup, so they ask the same resolver even if another
  // is installed meanwhile.
  const quill_window_resolver_t resolver = GResolver.Get();
  if (!engine::IsHostWindow(resolver, aParent)) return kInvalidWindowHandle;
  *aWidget = engine::HostWidgetOf(resolver, aParent);
  return com::S_OK;
}

HRESULT RegisterRuntimeWindow(const char* aClassName, const QString& aTitle, HWND aParent, HWND* aWindow) {
  if (!aWindow) return com::E_POINTER;
  *aWindow = 0;
  if (!aClassName || !*aClassName) return com::E_INVALIDARG;
  if (!WindowResolverInstalled()) return com::E_FAIL;
  const quill_window_resolver_t resolver = GResolver.Get();
  // 0 skips the check because it means no parent.
  if (aParent != 0 && !engine::IsHostWindow(resolver, aParent)) return kInvalidWindowHandle;
  *aWindow = engine::RegisterHostWindow(resolver, aClassName, aTitle, aParent);
  // A zero handle is how the host's refusal shows.
  return *aWindow != 0 ? com::S_OK : com::E_FAIL;
}

}  // namespace webview2::runtime

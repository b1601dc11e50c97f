#pragma once
// The host's windows as the runtime sees them: the window resolver the host installs,
// through which a parent handle is resolved and the runtime's own windows are
// registered with their class names and titles.
#include <QString>

#include "platform/runtimes/engine/uWindowResolver.h"
#include "platform/runtimes/webview2/api/uWebView2Types.h"

namespace webview2::runtime {

static_assert(sizeof(quill_window_handle_t) == sizeof(HWND), "a resolver's handle is the window layer's");

void SetWindowResolver(const quill_window_resolver_t* aResolver);
// Nothing that needs a window can be made without.
[[nodiscard]] bool WindowResolverInstalled();
// The resolver installed now (every member null for none).
[[nodiscard]] quill_window_resolver_t WindowResolver();

// The host's widget (a QWidget*) a parent handle stands for; S_OK with the widget
// (null when the host names none). 0, a freed handle or one never issued give the
// HRESULT of ERROR_INVALID_WINDOW_HANDLE; E_FAIL without a resolver. *aWidget is
// null on failure.
[[nodiscard]] HRESULT ResolveParentWindow(HWND aParent, void** aWidget);
// A handle for a window the runtime made, registered with the host as a child of
// aParent (0: none): S_OK; E_INVALIDARG for no class name, E_FAIL without a resolver
// or when the host refuses, the parent's failure as above. *aWindow is 0 on failure.
[[nodiscard]] HRESULT RegisterRuntimeWindow(const char* aClassName, const QString& aTitle, HWND aParent,
                                            HWND* aWindow);

}  // namespace webview2::runtime

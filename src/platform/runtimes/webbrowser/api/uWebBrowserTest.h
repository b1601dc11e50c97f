#pragma once
// The test-only exports of the scripted copy of the control's library.
#include "platform/runtimes/webbrowser/api/uWebBrowserTypes.h"

namespace webbrowser {

// Serves the pages of a scenario given as JSON text: its "pages" (address, title,
// status, redirect, frames). E_INVALIDARG, the pages unchanged, for a text that is
// none. Null: no pages.
using TQuillWebBrowserTestScript = HRESULT (*)(LPCWSTR aJson);
// The calls the control made to its host and the host made to the control and its
// URL layer, oldest first, as a JSON list of {"object", "member", "arguments"}: a
// task-allocator text the caller frees.
using TQuillWebBrowserTestCallLog = HRESULT (*)(LPWSTR* aJson);
using TQuillWebBrowserTestClearCallLog = void (*)();
// The library's objects alive now (controls, frames, factories, history objects).
using TQuillWebBrowserTestLiveObjects = std::int32_t (*)();
// The URL layer back to its start: switches off, no session options, cache and
// history empty.
using TQuillWebBrowserTestResetUrlLayer = void (*)();

inline constexpr char kQuillWebBrowserTestScriptName[] = "quill_webbrowser_test_script";
inline constexpr char kQuillWebBrowserTestCallLogName[] = "quill_webbrowser_test_call_log";
inline constexpr char kQuillWebBrowserTestClearCallLogName[] = "quill_webbrowser_test_clear_call_log";
inline constexpr char kQuillWebBrowserTestLiveObjectsName[] = "quill_webbrowser_test_live_objects";
inline constexpr char kQuillWebBrowserTestResetUrlLayerName[] = "quill_webbrowser_test_reset_url_layer";

}  // namespace webbrowser

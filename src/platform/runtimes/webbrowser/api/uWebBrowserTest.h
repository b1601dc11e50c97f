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
// The user agent the URL layer reports while none is set, in Latin-1 (until the
// reset; null: its own; empty: none at all, of length 0).
using TQuillWebBrowserTestSetDefaultUserAgent = void (*)(LPCWSTR aAgent);
// What the scripted copy answers when a host asks whether its pages draw their own
// scroll bars (false until a test says true).
using TQuillWebBrowserTestSetPagesDrawScrollBars = void (*)(BOOL aDraw);

// The page aControl shows does something, later, from the control's loop; its
// results go to the call log ("Page"). aJson is {"action": ...} with the action's values:
//   openWindow {url, flags}: NewWindow2, NewWindow3, the page loaded in a handed-over control;
//   messageBox {text, type}: the host's ShowMessage, the answer the page got;
//   close {child}: WindowClosing; windowSet {resizable, left, top, width, height, byX, byY,
//   growX, growY}: the window-set events and the host's window services;
//   clientToHost {cx, cy}; download {url, activeDocument}: FileDownload, the host's
//   download manager; contextMenu {x, y, kind}; key {message, key, shift}; help;
//   scriptError; newProcess {cause}; privacy {impacted}; phishing {status};
//   windowState {flags, valid}; thirdPartyBlocked {url, count};
//   redirectBlocked {start, redirect, status}; script; workerStarted {id, label};
//   workerFinished {id}; event {dispId, arguments}: any event of kEvents, its arguments
//   in order (a "d" argument: the control, null for none), the "var" values the host
//   left are logged as "Event" {name, var}.
// E_INVALIDARG for an action it does not know or a control not of this library.
class IWebBrowser2;
using TQuillWebBrowserTestPageAction = HRESULT (*)(IWebBrowser2* aControl, LPCWSTR aJson);

inline constexpr char kQuillWebBrowserTestPageActionName[] = "quill_webbrowser_test_page_action";
inline constexpr char kQuillWebBrowserTestScriptName[] = "quill_webbrowser_test_script";
inline constexpr char kQuillWebBrowserTestCallLogName[] = "quill_webbrowser_test_call_log";
inline constexpr char kQuillWebBrowserTestClearCallLogName[] = "quill_webbrowser_test_clear_call_log";
inline constexpr char kQuillWebBrowserTestLiveObjectsName[] = "quill_webbrowser_test_live_objects";
inline constexpr char kQuillWebBrowserTestResetUrlLayerName[] = "quill_webbrowser_test_reset_url_layer";
inline constexpr char kQuillWebBrowserTestSetDefaultUserAgentName[] = "quill_webbrowser_test_set_default_user_agent";
inline constexpr char kQuillWebBrowserTestSetPagesDrawScrollBarsName[] =
    "quill_webbrowser_test_set_pages_draw_scroll_bars";

}  // namespace webbrowser

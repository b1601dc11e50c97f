#pragma once
// The test-only exports of the scripted copy of the runtime library.
#include <cstdint>

#include "platform/runtimes/webview2/api/uWebView2Later.h"
#include "platform/runtimes/webview2/api/uWebView2Types.h"

namespace webview2 {

class ICoreWebView2Controller;

// The object kinds whose interface versions a test limits.
enum class TVersionedKind : std::int32_t {
  Environment = 0,             // 1..10
  Controller = 1,              // 1..4
  CompositionController = 2,   // 1..2
  CoreWebView = 3,             // 1..14
  Settings = 4,                // 1..7
  Profile = 5,                 // 1..2
  NavigationStartingArgs = 6,  // 1..2
  NavigationCompletedArgs = 7, // 1..2
  NewWindowRequestedArgs = 8,  // 1..2
};

// Objects of the kind made from now on answer versions 1..aHighest except aMissing
// (0: none missing; otherwise 2..aHighest). E_INVALIDARG for a kind or numbers out of
// range, the offer unchanged.
using TQuillWebView2TestOfferVersions = HRESULT (*)(std::int32_t aKind, std::int32_t aHighest, std::int32_t aMissing);
// Every kind back to all its versions.
using TQuillWebView2TestResetVersions = void (*)();
// The runtime objects alive now.
using TQuillWebView2TestLiveObjects = std::int32_t (*)();
// The calls made into the runtime so far, oldest first, as a JSON list of
// {"object", "member", "arguments"}: a task-allocator text the caller frees.
using TQuillWebView2TestCallLog = HRESULT (*)(LPWSTR* aJson);
using TQuillWebView2TestClearCallLog = void (*)();
// Serves the pages of the scenario file aPath (its "pages": address, title, status,
// redirect); E_INVALIDARG, the pages unchanged, for a file that is none. Null: no pages.
using TQuillWebView2TestServePages = HRESULT (*)(LPCWSTR aPath);
// The user follows a link in aWebView's page to aUri: a navigation the user started.
using TQuillWebView2TestFollowLink = HRESULT (*)(ICoreWebView2* aWebView, LPCWSTR aUri);
// The host's widget aController's browser sits in (null when its parent has none).
using TQuillWebView2TestParentWidget = HRESULT (*)(ICoreWebView2Controller* aController, void** aWidget);

// The event arguments a test makes without a scenario step raising their event.
enum class TEventArgsKind : std::int32_t {
  NewWindowRequested = 0,    // named "popup", at (10, 20), 640 by 480, without menu bar and toolbar
  WebResourceRequested = 1,  // a document's GET with "Accept: */*"
  DownloadStarting = 2,      // 1024 bytes of "application/octet-stream" to "file.bin", in progress
  ContextMenuRequested = 3,  // the page's menu at (12, 34): Back 1, Forward 2, Reload 3, a separator, Save as 4
};
// Arguments of the kind for aUri, as the runtime raises them, owned by the calling
// thread; E_INVALIDARG for no such kind, E_FAIL without message loops.
using TQuillWebView2TestMakeEventArgs = HRESULT (*)(std::int32_t aKind, LPCWSTR aUri, IUnknown** aArgs);
// The handlers have run: the answer is final once every deferral taken is complete.
using TQuillWebView2TestSettleEventArgs = HRESULT (*)(IUnknown* aArgs);
// The deferrals still open, and whether the answer is final.
using TQuillWebView2TestEventArgsState = HRESULT (*)(IUnknown* aArgs, std::int32_t* aOpenDeferrals, BOOL* aAnswered);

// The runtime's own window handling, as its objects use it: a window registered
// through the installed resolver (its handle in *aWindow), and the widget a parent
// handle resolves to.
using TQuillWebView2TestRegisterWindow = HRESULT (*)(const char* aClassName, LPCWSTR aTitle, HWND aParent,
                                                     HWND* aWindow);
using TQuillWebView2TestResolveWindow = HRESULT (*)(HWND aParent, void** aWidget);
// The browser switches the backend of the last environment made was given (after the
// allow-list), as a task-allocator text the caller frees.
using TQuillWebView2TestBackendArguments = HRESULT (*)(LPWSTR* aArguments);

inline constexpr char kQuillWebView2TestOfferVersionsName[] = "quill_webview2_test_offer_versions";
inline constexpr char kQuillWebView2TestResetVersionsName[] = "quill_webview2_test_reset_versions";
inline constexpr char kQuillWebView2TestLiveObjectsName[] = "quill_webview2_test_live_objects";
inline constexpr char kQuillWebView2TestCallLogName[] = "quill_webview2_test_call_log";
inline constexpr char kQuillWebView2TestClearCallLogName[] = "quill_webview2_test_clear_call_log";
inline constexpr char kQuillWebView2TestServePagesName[] = "quill_webview2_test_serve_pages";
inline constexpr char kQuillWebView2TestFollowLinkName[] = "quill_webview2_test_follow_link";
inline constexpr char kQuillWebView2TestParentWidgetName[] = "quill_webview2_test_parent_widget";
inline constexpr char kQuillWebView2TestRegisterWindowName[] = "quill_webview2_test_register_window";
inline constexpr char kQuillWebView2TestResolveWindowName[] = "quill_webview2_test_resolve_window";
inline constexpr char kQuillWebView2TestMakeEventArgsName[] = "quill_webview2_test_make_event_args";
inline constexpr char kQuillWebView2TestSettleEventArgsName[] = "quill_webview2_test_settle_event_args";
inline constexpr char kQuillWebView2TestEventArgsStateName[] = "quill_webview2_test_event_args_state";
inline constexpr char kQuillWebView2TestBackendArgumentsName[] = "quill_webview2_test_backend_arguments";

// Where a test makes the runtime fail (the code it gives is the test's, unchanged).
enum class TFailureSite : std::int32_t {
  Environment = 0,            // the environment's creation: its handler gets the code and no environment
  Controller = 1,             // a controller's creation, the same
  CompositionController = 2,  // a composition controller's creation, the same
  CoreWebViewWithheld = 3,    // the next controller's CoreWebView2 gives the code and no view
  SettingsWithheld = 4,       // the next core web view's Settings gives the code and no settings
};
// The next object of the site's kind fails with aCode; E_INVALIDARG for no such site.
// A second injection at a site replaces the first.
using TQuillWebView2TestInjectFailure = HRESULT (*)(std::int32_t aSite, HRESULT aCode);
// Every injected failure not yet taken is dropped.
using TQuillWebView2TestForgetFailures = void (*)();

// The scenario the core web views made from now on play (the scenario file's
// "browsers", "pages" and "steps", the n-th view made playing the n-th browser's
// steps; its answer steps, of the families "script" (member "execute_script":
// arguments "script", "error"; the answer), "devtools" ("call_method": "method",
// "error"; the answer. "event": "event", raised once that event is subscribed) and
// "web_message" ("reply": "message"; the page posts a message back), answer the
// owner's calls whether the steps are played or not); null: none. E_INVALIDARG,
// nothing changed, for a file that is none; E_FAIL when the calling thread has no
// message loop (the steps run on its loop).
using TQuillWebView2TestUseScenario = HRESULT (*)(LPCWSTR aPath);
// aWebView's steps begin, each posted to the loop after the one before.
// E_INVALIDARG for a view that plays no scenario browser.
using TQuillWebView2TestPlaySteps = HRESULT (*)(ICoreWebView2* aWebView);
// The steps played so far, as a JSON list of {"browser", "family", "member",
// "delivered", "answer", "out", "later", "unanswered"}: a task-allocator text.
using TQuillWebView2TestScenarioRecord = HRESULT (*)(LPWSTR* aJson);
// The scenario's number of aWebView's browser (1 for the first declared), 0 when it
// plays none.
using TQuillWebView2TestScenarioBrowser = HRESULT (*)(ICoreWebView2* aWebView, std::int32_t* aBrowser);

inline constexpr char kQuillWebView2TestInjectFailureName[] = "quill_webview2_test_inject_failure";
inline constexpr char kQuillWebView2TestForgetFailuresName[] = "quill_webview2_test_forget_failures";
inline constexpr char kQuillWebView2TestUseScenarioName[] = "quill_webview2_test_use_scenario";
inline constexpr char kQuillWebView2TestPlayStepsName[] = "quill_webview2_test_play_steps";
inline constexpr char kQuillWebView2TestScenarioRecordName[] = "quill_webview2_test_scenario_record";
inline constexpr char kQuillWebView2TestScenarioBrowserName[] = "quill_webview2_test_scenario_browser";

// The owner's handler interfaces the runtime has called since the record was last
// forgotten, by name ("ICoreWebView2ExecuteScriptCompletedHandler.Invoke"), as a
// JSON list: a task-allocator text the caller frees.
using TQuillWebView2TestCallbacksFired = HRESULT (*)(LPWSTR* aJson);
using TQuillWebView2TestForgetCallbacksFired = void (*)();

inline constexpr char kQuillWebView2TestCallbacksFiredName[] = "quill_webview2_test_callbacks_fired";
inline constexpr char kQuillWebView2TestForgetCallbacksFiredName[] = "quill_webview2_test_forget_callbacks_fired";

}  // namespace webview2

// The scripted copy's test-only exports.
#include "platform/runtimes/com/uTaskAllocator.h"
#include "platform/runtimes/engine/uCallbackCoverage.h"
#include "platform/runtimes/engine/uScenario.h"
#include "platform/runtimes/webview2/api/uWebView2Test.h"
#include "platform/runtimes/webview2/library/uBrowserArguments.h"
#include "platform/runtimes/webview2/library/uContextMenu.h"
#include "platform/runtimes/webview2/library/uController.h"
#include "platform/runtimes/webview2/library/uCoreWebView.h"
#include "platform/runtimes/webview2/library/uDownload.h"
#include "platform/runtimes/webview2/library/uEntryPoints.h"
#include "platform/runtimes/webview2/library/uFailureSteps.h"
#include "platform/runtimes/webview2/library/uHostWindows.h"
#include "platform/runtimes/webview2/library/uNewWindowArgs.h"
#include "platform/runtimes/webview2/library/uRuntimeHost.h"
#include "platform/runtimes/webview2/library/uVersionOffer.h"
#include "platform/runtimes/webview2/library/uWebResource.h"

#include <QDir>

#include <QJsonArray>
#include <QJsonDocument>

using namespace webview2;

// C linkage keeps the names unmangled, so a test can look them up by their plain text, and default
// visibility keeps them exported even when the library is built with hidden symbols.
#define QUILL_WEBVIEW2_EXPORT extern "C" __attribute__((visibility("default")))

QUILL_WEBVIEW2_EXPORT HRESULT quill_webview2_test_offer_versions(std::int32_t aKind, std::int32_t aHighest,
                                                                  std::int32_t aMissing) {
  // SetOffer checks all three numbers and changes nothing when it refuses. An aMissing of 0 means
  // that no version is left out. Objects that copied their offer when they were made, as TSettings
  // does, keep the old one.
  return runtime::SetOffer(aKind, aHighest, aMissing) ? com::S_OK : com::E_INVALIDARG;
}

QUILL_WEBVIEW2_EXPORT void quill_webview2_test_reset_versions() { runtime::ResetOffers(); }

QUILL_WEBVIEW2_EXPORT std::int32_t quill_webview2_test_live_objects() { return runtime::LiveObjects(); }

// Gives the log as one compact JSON array, in a text the caller frees. Reading does not empty the
// log; that takes the separate clear call.
QUILL_WEBVIEW2_EXPORT HRESULT quill_webview2_test_call_log(LPWSTR* aJson) {
  return runtime::Guarded("quill_webview2_test_call_log", [&] {
    const QByteArray json = QJsonDocument(runtime::CallLog().Calls()).toJson(QJsonDocument::Compact);
    return runtime::GiveText(QString::fromUtf8(json), aJson);
  });
}

QUILL_WEBVIEW2_EXPORT void quill_webview2_test_clear_call_log() { runtime::CallLog().Clear(); }

QUILL_WEBVIEW2_EXPORT HRESULT quill_webview2_test_serve_pages(LPCWSTR aPath) {
  return runtime::Guarded("quill_webview2_test_serve_pages", [&] {
    // A null path is the way to stop serving pages, and is not an error.
    if (!aPath) {
      runtime::SetPages({});
      return com::S_OK;
    }
    engine::TScenario scenario;
    QString error;
    // The file is read into a local scenario first, so one that fails to load leaves the pages
    // served before untouched.
    if (!engine::ReadScenarioFile(runtime::TextOf(aPath), scenario, error)) {
      qCWarning(runtime::lcRuntime, "%s", qPrintable(error));
      return com::E_INVALIDARG;
    }
    // Only the pages of the file are taken here; its steps need quill_webview2_test_use_scenario.
    runtime::SetPages(scenario.Pages);
    return com::S_OK;
  });
}

QUILL_WEBVIEW2_EXPORT HRESULT quill_webview2_test_follow_link(ICoreWebView2* aWebView, LPCWSTR aUri) {
  return runtime::Guarded("quill_webview2_test_follow_link", [&] {
    // The cast gives null both for a null pointer and for an object that is not this runtime's own
    // view, so both end as E_INVALIDARG.
    auto* view = dynamic_cast<runtime::TCoreWebView*>(aWebView);
    return view ? view->FollowLink(aUri) : com::E_INVALIDARG;
  });
}

QUILL_WEBVIEW2_EXPORT HRESULT quill_webview2_test_register_window(const char* aClassName, LPCWSTR aTitle, HWND aParent,
                                                                   HWND* aWindow) {
  return runtime::Guarded("quill_webview2_test_register_window", [&] {
    // A null title arrives as an empty text, while the class name, parent and out-pointer are
    // passed on as they came, and the result is that of RegisterRuntimeWindow.
    return runtime::RegisterRuntimeWindow(aClassName, runtime::TextOf(aTitle), aParent, aWindow);
  });
}

QUILL_WEBVIEW2_EXPORT HRESULT quill_webview2_test_resolve_window(HWND aParent, void** aWidget) {
  return runtime::Guarded("quill_webview2_test_resolve_window",
                          [&] { return runtime::ResolveParentWindow(aParent, aWidget); });
}

QUILL_WEBVIEW2_EXPORT HRESULT quill_webview2_test_backend_arguments(LPWSTR* aArguments) {
  return runtime::Guarded("quill_webview2_test_backend_arguments", [&] {
    // Checked before the allocation, so no text is made that nobody could free. On success the
    // copy belongs to the caller.
    if (!aArguments) return com::E_POINTER;
    *aArguments = com::TaskMemText(runtime::LastBackendArguments());
    return *aArguments ? com::S_OK : com::E_OUTOFMEMORY;
  });
}

QUILL_WEBVIEW2_EXPORT HRESULT quill_webview2_test_parent_widget(ICoreWebView2Controller* aController, void** aWidget) {
  return runtime::Guarded("quill_webview2_test_parent_widget", [&] {
    // The out-pointer is checked first because it is written in both outcomes: a controller of
    // another kind gives a null widget together with E_INVALIDARG.
    if (!aWidget) return com::E_POINTER;
    auto* controller = dynamic_cast<runtime::TController*>(aController);
    *aWidget = controller ? controller->ParentWidget() : nullptr;
    return controller ? com::S_OK : com::E_INVALIDARG;
  });
}

namespace {

// The arguments of one event, as the runtime makes them when it raises it.
com::TComPtr<IUnknown> MakeEventArgs(TEventArgsKind aKind, const QString& aUri) {
  using namespace runtime;
  // Each case fills the event with fixed sample data and takes only the address from the caller,
  // so tests can compare exact values. The cast picks the event's own interface as the one handed
  // on, and Retain holds a reference of its own, since the temporary pointer from MakeComObject
  // lets go of its reference when the statement ends.
  switch (aKind) {
    case TEventArgsKind::NewWindowRequested:
      return com::TComPtr<IUnknown>::Retain(static_cast<ICoreWebView2NewWindowRequestedEventArgs*>(
          com::MakeComObject<TNewWindowRequestedArgs>(
              TNewWindowRequest{aUri, QStringLiteral("popup"), true,
                                TWindowFeaturesData{true, true, 10, 20, 640, 480, false, true, false, true}})
              .Get()));
    case TEventArgsKind::WebResourceRequested: {
      constexpr COREWEBVIEW2_WEB_RESOURCE_CONTEXT kDocument = 1;
      return com::TComPtr<IUnknown>::Retain(static_cast<ICoreWebView2WebResourceRequestedEventArgs*>(
          com::MakeComObject<TWebResourceRequestedArgs>(
              TRequestData{aUri, QStringLiteral("GET"), QStringLiteral("Accept: */*"), {}}, kDocument)
              .Get()));
    }
    case TEventArgsKind::DownloadStarting: {
      // A download operation is tied to a thread of the message loops. With no loops, or a thread
      // number of 0, the result is an empty pointer, which the export reports as E_FAIL.
      com::IMessageLoops* loops = MessageLoops();
      const std::uint64_t owner = loops ? loops->CurrentThread() : 0;
      if (owner == 0) return {};
      TDownloadData data;
      data.uri = aUri;
      data.contentDisposition = QStringLiteral("attachment; filename=\"file.bin\"");
      data.mimeType = QStringLiteral("application/octet-stream");
      data.totalBytes = 1024;
      data.estimatedEndTime = QStringLiteral("2026-12-29T21:00:00Z");
      // The path follows the home directory of the user running the test, so an expected value
      // must be built the same way and not written out in full.
      data.resultFilePath = QDir::home().filePath(QStringLiteral("Downloads/file.bin"));
      // The operation is made first and then moved into the event's arguments, which carry it from
      // there.
      auto operation = com::MakeComObject<TDownloadOperation>(owner, std::move(data));
      return com::TComPtr<IUnknown>::Retain(static_cast<ICoreWebView2DownloadStartingEventArgs*>(
          com::MakeComObject<TDownloadStartingArgs>(std::move(operation)).Get()));
    }
    case TEventArgsKind::ContextMenuRequested: {
      TMenuTargetData target;
      // Page and frame get the same address, as for a menu opened in the main frame.
      target.pageUri = aUri;
      target.frameUri = aUri;
      return com::TComPtr<IUnknown>::Retain(static_cast<ICoreWebView2ContextMenuRequestedEventArgs*>(
          com::MakeComObject<TContextMenuRequestedArgs>(DefaultMenuItems(), std::move(target), POINT{12, 34}).Get()));
    }
  }
  // Reached only for a value outside the four kinds; the export's range check stops those earlier.
  return {};
}

// A cast across the object's bases: null for a null pointer and for arguments that do not derive
// from TDeferringArgs, which the callers turn into E_INVALIDARG.
runtime::TDeferringArgs* DeferringArgsOf(IUnknown* aArgs) { return dynamic_cast<runtime::TDeferringArgs*>(aArgs); }

}  // namespace

QUILL_WEBVIEW2_EXPORT HRESULT quill_webview2_test_make_event_args(std::int32_t aKind, LPCWSTR aUri, IUnknown** aArgs) {
  return runtime::Guarded("quill_webview2_test_make_event_args", [&] {
    if (!aArgs) return com::E_POINTER;
    *aArgs = nullptr;
    // Checked on the raw number before it becomes an enum value. The upper bound is the kind named
    // here, so a kind added after it needs this line changed as well as a new case in
    // MakeEventArgs.
    if (aKind < 0 || aKind > static_cast<std::int32_t>(TEventArgsKind::ContextMenuRequested)) return com::E_INVALIDARG;
    // A null address is allowed and becomes an empty text.
    auto made = MakeEventArgs(static_cast<TEventArgsKind>(aKind), runtime::TextOf(aUri));
    if (!made) return com::E_FAIL;
    *aArgs = made.Detach();
    // Detach has handed the reference over without releasing it, so the caller must release the
    // object. On the failures after the pointer check the caller finds null instead.
    return com::S_OK;
  });
}

QUILL_WEBVIEW2_EXPORT HRESULT quill_webview2_test_settle_event_args(IUnknown* aArgs) {
  return runtime::Guarded("quill_webview2_test_settle_event_args", [&] {
    runtime::TDeferringArgs* args = DeferringArgsOf(aArgs);
    if (!args) return com::E_INVALIDARG;
    // Settles through the same Deferrals object that quill_webview2_test_event_args_state reads,
    // so a test can compare the state before and after.
    args->Deferrals().Settle({});
    return com::S_OK;
  });
}

QUILL_WEBVIEW2_EXPORT HRESULT quill_webview2_test_event_args_state(IUnknown* aArgs, std::int32_t* aOpenDeferrals,
                                                                   BOOL* aAnswered) {
  return runtime::Guarded("quill_webview2_test_event_args_state", [&] {
    // Both results are required, and neither is written when the arguments turn out to be of the
    // wrong kind.
    if (!aOpenDeferrals || !aAnswered) return com::E_POINTER;
    runtime::TDeferringArgs* args = DeferringArgsOf(aArgs);
    if (!args) return com::E_INVALIDARG;
    *aOpenDeferrals = args->Deferrals().Open();
    *aAnswered = args->Deferrals().Answered() ? 1 : 0;
    return com::S_OK;
  });
}

QUILL_WEBVIEW2_EXPORT HRESULT quill_webview2_test_inject_failure(std::int32_t aSite, HRESULT aCode) {
  return runtime::InjectFailure(aSite, aCode) ? com::S_OK : com::E_INVALIDARG;
}

QUILL_WEBVIEW2_EXPORT void quill_webview2_test_forget_failures() { runtime::ForgetFailures(); }

QUILL_WEBVIEW2_EXPORT HRESULT quill_webview2_test_use_scenario(LPCWSTR aPath) {
  // A null path becomes an empty one, which ends the playing of a scenario. Call this on a thread
  // with a message loop, since the steps are delivered there.
  return runtime::Guarded("quill_webview2_test_use_scenario", [&] { return runtime::UseScenario(runtime::TextOf(aPath)); });
}

QUILL_WEBVIEW2_EXPORT HRESULT quill_webview2_test_play_steps(ICoreWebView2* aWebView) {
  return runtime::Guarded("quill_webview2_test_play_steps", [&] {
    auto* view = dynamic_cast<runtime::TCoreWebView*>(aWebView);
    // The result does not tell a foreign or null view from one that plays no browser of the
    // present scenario: both give E_INVALIDARG.
    return view && view->StartScenarioSteps() ? com::S_OK : com::E_INVALIDARG;
  });
}

QUILL_WEBVIEW2_EXPORT HRESULT quill_webview2_test_scenario_record(LPWSTR* aJson) {
  return runtime::Guarded("quill_webview2_test_scenario_record", [&] {
    // Holds the steps delivered up to this moment, so a test that reads it early gets a shorter
    // array.
    const QByteArray json = QJsonDocument(runtime::ScenarioRecord()).toJson(QJsonDocument::Compact);
    return runtime::GiveText(QString::fromUtf8(json), aJson);
  });
}

QUILL_WEBVIEW2_EXPORT HRESULT quill_webview2_test_scenario_browser(ICoreWebView2* aWebView, std::int32_t* aBrowser) {
  return runtime::Guarded("quill_webview2_test_scenario_browser", [&] {
    if (!aBrowser) return com::E_POINTER;
    auto* view = dynamic_cast<runtime::TCoreWebView*>(aWebView);
    *aBrowser = view ? view->ScenarioBrowser() : 0;
    // A number of 0 has two meanings that the result separates: with S_OK the view plays no
    // browser, with E_INVALIDARG it is no view of this runtime.
    return view ? com::S_OK : com::E_INVALIDARG;
  });
}

QUILL_WEBVIEW2_EXPORT HRESULT quill_webview2_test_callbacks_fired(LPWSTR* aJson) {
  return runtime::Guarded("quill_webview2_test_callbacks_fired", [&] {
    QStringList names = engine::CallbacksFired().values();
    // The names are sorted so that the same callbacks give the same JSON text, whatever order the
    // collection yields them in.
    names.sort();
    const QByteArray json = QJsonDocument(QJsonArray::fromStringList(names)).toJson(QJsonDocument::Compact);
    return runtime::GiveText(QString::fromUtf8(json), aJson);
  });
}

QUILL_WEBVIEW2_EXPORT void quill_webview2_test_forget_callbacks_fired() { engine::ForgetCallbacksFired(); }

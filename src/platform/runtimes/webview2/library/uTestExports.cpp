// The scripted copy's test-only exports.
#include "platform/runtimes/com/uTaskAllocator.h"
#include "platform/runtimes/engine/uScenario.h"
#include "platform/runtimes/webview2/api/uWebView2Test.h"
#include "platform/runtimes/webview2/library/uBrowserArguments.h"
#include "platform/runtimes/webview2/library/uController.h"
#include "platform/runtimes/webview2/library/uCoreWebView.h"
#include "platform/runtimes/webview2/library/uEntryPoints.h"
#include "platform/runtimes/webview2/library/uHostWindows.h"
#include "platform/runtimes/webview2/library/uRuntimeHost.h"
#include "platform/runtimes/webview2/library/uVersionOffer.h"

#include <QJsonDocument>

using namespace webview2;

#define QUILL_WEBVIEW2_EXPORT extern "C" __attribute__((visibility("default")))

QUILL_WEBVIEW2_EXPORT HRESULT quill_webview2_test_offer_versions(std::int32_t aKind, std::int32_t aHighest,
                                                                  std::int32_t aMissing) {
  return runtime::SetOffer(aKind, aHighest, aMissing) ? com::S_OK : com::E_INVALIDARG;
}

QUILL_WEBVIEW2_EXPORT void quill_webview2_test_reset_versions() { runtime::ResetOffers(); }

QUILL_WEBVIEW2_EXPORT std::int32_t quill_webview2_test_live_objects() { return runtime::LiveObjects(); }

QUILL_WEBVIEW2_EXPORT HRESULT quill_webview2_test_call_log(LPWSTR* aJson) {
  return runtime::Guarded("quill_webview2_test_call_log", [&] {
    const QByteArray json = QJsonDocument(runtime::CallLog().Calls()).toJson(QJsonDocument::Compact);
    return runtime::GiveText(QString::fromUtf8(json), aJson);
  });
}

QUILL_WEBVIEW2_EXPORT void quill_webview2_test_clear_call_log() { runtime::CallLog().Clear(); }

QUILL_WEBVIEW2_EXPORT HRESULT quill_webview2_test_serve_pages(LPCWSTR aPath) {
  return runtime::Guarded("quill_webview2_test_serve_pages", [&] {
    if (!aPath) {
      runtime::SetPages({});
      return com::S_OK;
    }
    engine::TScenario scenario;
    QString error;
    if (!engine::ReadScenarioFile(runtime::TextOf(aPath), scenario, error)) {
      qCWarning(runtime::lcRuntime, "%s", qPrintable(error));
      return com::E_INVALIDARG;
    }
    runtime::SetPages(scenario.Pages);
    return com::S_OK;
  });
}

QUILL_WEBVIEW2_EXPORT HRESULT quill_webview2_test_follow_link(ICoreWebView2* aWebView, LPCWSTR aUri) {
  return runtime::Guarded("quill_webview2_test_follow_link", [&] {
    auto* view = dynamic_cast<runtime::TCoreWebView*>(aWebView);
    return view ? view->FollowLink(aUri) : com::E_INVALIDARG;
  });
}

QUILL_WEBVIEW2_EXPORT HRESULT quill_webview2_test_register_window(const char* aClassName, LPCWSTR aTitle, HWND aParent,
                                                                   HWND* aWindow) {
  return runtime::Guarded("quill_webview2_test_register_window", [&] {
    return runtime::RegisterRuntimeWindow(aClassName, runtime::TextOf(aTitle), aParent, aWindow);
  });
}

QUILL_WEBVIEW2_EXPORT HRESULT quill_webview2_test_resolve_window(HWND aParent, void** aWidget) {
  return runtime::Guarded("quill_webview2_test_resolve_window",
                          [&] { return runtime::ResolveParentWindow(aParent, aWidget); });
}

QUILL_WEBVIEW2_EXPORT HRESULT quill_webview2_test_backend_arguments(LPWSTR* aArguments) {
  return runtime::Guarded("quill_webview2_test_backend_arguments", [&] {
    if (!aArguments) return com::E_POINTER;
    *aArguments = com::TaskMemText(runtime::LastBackendArguments());
    return *aArguments ? com::S_OK : com::E_OUTOFMEMORY;
  });
}

QUILL_WEBVIEW2_EXPORT HRESULT quill_webview2_test_parent_widget(ICoreWebView2Controller* aController, void** aWidget) {
  return runtime::Guarded("quill_webview2_test_parent_widget", [&] {
    if (!aWidget) return com::E_POINTER;
    auto* controller = dynamic_cast<runtime::TController*>(aController);
    *aWidget = controller ? controller->ParentWidget() : nullptr;
    return controller ? com::S_OK : com::E_INVALIDARG;
  });
}

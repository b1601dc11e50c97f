// The scripted copy's test-only exports.
#include <QJsonDocument>

#include "platform/runtimes/webbrowser/api/uWebBrowserTest.h"
#include "platform/runtimes/webbrowser/api/uWebBrowser.h"
#include "platform/runtimes/webbrowser/library/uPageEngine.h"
#include "platform/runtimes/webbrowser/library/uRuntime.h"
#include "platform/runtimes/webbrowser/library/uScriptedPage.h"
#include "platform/runtimes/webbrowser/library/uUrlLayerState.h"

using namespace webbrowser;

namespace webbrowser::runtime {
// The scripted pages' setter, which only this copy has.
void SetScriptedPagesDrawScrollBars(bool aDraw);
}  // namespace webbrowser::runtime

// Plain C names let a test look the functions up by name, and the default visibility keeps them
// exported when the library hides its other symbols.
#define QUILL_WEBBROWSER_EXPORT extern "C" __attribute__((visibility("default")))

QUILL_WEBBROWSER_EXPORT HRESULT quill_webbrowser_test_script(LPCWSTR aJson) {
  return runtime::Guarded("quill_webbrowser_test_script", [&] {
    // Null takes the scripted pages away again.
    if (!aJson) {
      runtime::SetPages({});
      return com::S_OK;
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(QString::fromUtf16(aJson).toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) return com::E_INVALIDARG;
    QList<engine::TScenarioPage> pages;
    QString fault;
    // The pages are read into a local list and installed only once all of it was accepted, so a
    // faulty script leaves the earlier one in force.
    if (!engine::ReadScenarioPages(document.object().value(QLatin1String("pages")), pages, fault)) {
      qCWarning(runtime::lcWebBrowser, "a test script: %s", qUtf8Printable(fault));
      return com::E_INVALIDARG;
    }
    runtime::SetPages(std::move(pages));
    return com::S_OK;
  });
}

QUILL_WEBBROWSER_EXPORT HRESULT quill_webbrowser_test_call_log(LPWSTR* aJson) {
  return runtime::Guarded("quill_webbrowser_test_call_log", [&] {
    if (!aJson) return com::E_POINTER;
    const QByteArray json = QJsonDocument(runtime::CallLog().Calls()).toJson(QJsonDocument::Compact);
    *aJson = com::TaskMemText(QString::fromUtf8(json));
    // A null text is the sign that no memory was to be had; an empty log is still a JSON array.
    return *aJson ? com::S_OK : com::E_OUTOFMEMORY;
  });
}

QUILL_WEBBROWSER_EXPORT void quill_webbrowser_test_clear_call_log() { runtime::CallLog().Clear(); }

QUILL_WEBBROWSER_EXPORT std::int32_t quill_webbrowser_test_live_objects() { return runtime::LiveObjects(); }

// Resets the URL layer alone; the scripted pages and the call log stay and have calls of their
// own.
QUILL_WEBBROWSER_EXPORT void quill_webbrowser_test_reset_url_layer() { runtime::UrlLayer().Reset(); }

QUILL_WEBBROWSER_EXPORT void quill_webbrowser_test_set_default_user_agent(LPCWSTR aAgent) {
  // The layer holds the agent as bytes, hence the conversion; null brings back the built-in
  // default.
  runtime::UrlLayer().SetDefaultUserAgent(aAgent ? QString::fromUtf16(aAgent).toLatin1()
                                                 : QByteArray(runtime::kDefaultUserAgentText));
}

QUILL_WEBBROWSER_EXPORT void quill_webbrowser_test_set_pages_draw_scroll_bars(BOOL aDraw) {
  // Any value but kFalse counts as true, not just 1.
  runtime::SetScriptedPagesDrawScrollBars(aDraw != com::kFalse);
}

QUILL_WEBBROWSER_EXPORT HRESULT quill_webbrowser_test_page_action(IWebBrowser2* aControl, LPCWSTR aJson) {
  return runtime::Guarded("quill_webbrowser_test_page_action", [&] {
    if (!aControl || !aJson) return com::E_POINTER;
    // Asks the control for the library's own interface; one that does not offer it is refused with
    // E_INVALIDARG.
    const auto page = com::TComPtr<IWebBrowser2>::Retain(aControl).As<runtime::IScriptedPage>();
    if (!page) return com::E_INVALIDARG;
    const QJsonDocument action = QJsonDocument::fromJson(QString::fromUtf16(aJson).toUtf8());
    if (!action.isObject()) return com::E_INVALIDARG;
    // S_OK means the action was accepted, not that it has happened: it runs later, from the
    // control's loop.
    return page->PageAction(action.object());
  });
}

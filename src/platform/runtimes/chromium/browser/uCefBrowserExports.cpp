// Browser creation: the asynchronous export delivers the browser later through the
// life-span handler's on_after_created on the UI thread; the synchronous one, called
// on the UI thread, returns it as well.
#include <QJsonObject>

#include "platform/runtimes/chromium/browser/uCefBrowserLinks.h"
#include "platform/runtimes/chromium/browser/uCefCallRecord.h"
#include "platform/runtimes/chromium/browser/uCefStepObjects.h"
#include "platform/runtimes/chromium/capi/cef_exports.h"
#include "platform/runtimes/chromium/data/uCefLog.h"
#include "platform/runtimes/chromium/data/uCefRefCounted.h"
#include "platform/runtimes/chromium/data/uCefStrings.h"
#include "platform/runtimes/chromium/process/uCefRuntime.h"
#include "platform/runtimes/chromium/process/uCefThreads.h"
#include "platform/runtimes/chromium/stores/uCefStores.h"

using cef::TAdopted;

namespace {

// Refuses before anything is made: the client pointer is only tested for null here, and the
// references stay in the callers' holders, so a refusal gives them back on return.
[[nodiscard]] bool MayCreate(cef_client_t* aClient, const cef::TBrowserStart& aStart, const char* aExport) {
  if (aClient == nullptr || !cef::RuntimeRunning()) {
    qCWarning(lcRuntimeChromium) << aExport << "refused: no client, or the runtime is not running";
    return false;
  }
  // Tested on the calling thread, so that a bad parent window fails the export itself instead of a
  // task that could only log it.
  if (!cef::WindowParentKnown(aStart.Window)) {
    qCWarning(lcRuntimeChromium) << aExport << "refused: the parent window is unknown";
    return false;
  }
  return true;
}

// Moves the extra information's reference out of the export's holder into a shared one, since the
// start is copied into the posted task and must keep the dictionary until the last copy goes.
// Without a dictionary the shared holder is null.
[[nodiscard]] cef::TBrowserStart StartOf(const cef_window_info_t* aWindowInfo,
                                        TAdopted<cef_dictionary_value_t>& aExtra) {
  return {cef::WindowRequestOf(aWindowInfo), aExtra.get() != nullptr ? cef::SharedReference(aExtra.Take()) : nullptr};
}

// Every creation is recorded as the program asked for it (the tests read what the
// runtime took): window information, address, the settings record (null: none), and
// whether a request context came with it and, for one of ours, whether it is the global
// one and has a handler.
void RecordCreation(const char* aExport, const cef_window_info_t* aWindowInfo, const cef_string_t* aUrl,
                    const cef_browser_settings_t* aSettings, const cef_dictionary_value_t* aExtraInfo,
                    cef_request_context_t* aContext) {
  QJsonObject arguments{{"url", cef::ToQString(aUrl)},
                        {"window_info", aWindowInfo != nullptr ? QJsonValue(cef::RecordToJson(*aWindowInfo))
                                                               : QJsonValue()},
                        {"settings", aSettings != nullptr ? QJsonValue(cef::RecordToJson(*aSettings)) : QJsonValue()},
                        {"extra_info", aExtraInfo != nullptr},
                        {"request_context", aContext != nullptr}};
  // Only a context of ours is asked about: a foreign structure may have no members.
  if (const int context = cef::ContextIdOf(aContext); context != 0) {
    // Both context entries are left out for a foreign or missing context, so their absence means
    // "not ours" rather than false.
    arguments.insert(QStringLiteral("request_context_global"), context == cef::GlobalContextId());
    cef_request_context_handler_t* handler = cef::ContextHandlerOf(context);
    arguments.insert(QStringLiteral("request_context_handler"), handler != nullptr);
    // The handler came with a reference of its own; the record only needs to know that it exists,
    // so the reference goes back at once.
    if (handler != nullptr) handler->base.release(&handler->base);
  }
  cef::RecordCall(QJsonObject{{"object", "exports"}, {"member", aExport}, {"arguments", arguments}});
}

}  // namespace

// A result of 1 says only that the task was queued on the UI thread. The browser is made there
// later, and a refusal by the backend at that point shows up in the log alone.
CEF_EXPORT int cef_browser_host_create_browser(const cef_window_info_t* window_info, cef_client_t* client,
                                               const cef_string_t* url, const cef_browser_settings_t* settings,
                                               cef_dictionary_value_t* extra_info,
                                               cef_request_context_t* request_context) {
  // The three structures arrive with one reference each for this function. Taking them over first
  // means every return below gives back what was not passed on.
  TAdopted adoptedClient(client);
  TAdopted extraInfo(extra_info);
  TAdopted context(request_context);
  // Recorded ahead of the checks, so a refused creation is in the record too.
  RecordCreation("cef_browser_host_create_browser", window_info, url, settings, extra_info, request_context);
  const cef::TBrowserStart start = StartOf(window_info, extraInfo);
  if (!MayCreate(client, start, "cef_browser_host_create_browser")) return 0;
  const QString address = cef::ToQString(url);
  // The task outlives this call, so client and context move into shared holders which its captures
  // keep alive.
  const auto shared = cef::SharedReference(adoptedClient.Take());
  const auto sharedContext = cef::SharedReference(context.Take());
  return cef::PostToThread(TID_UI, [shared, sharedContext, address, start] {
           // OpenBrowser takes over one client reference, while the shared holder keeps its own
           // until the task is gone, hence the added one. The 0 stands for no opener, so the
           // browser does not count as a popup.
           const int id = cef::OpenBrowser(cef::WithReference(shared.get()), address, 0, start);
           if (id == 0) qCWarning(lcRuntimeChromium) << "the backend refused a browser";
           // OpenBrowser only posts the making of the page to this same thread, so the context is
           // attached before that later task runs.
           cef::UseBrowserContext(id, sharedContext.get());
         })
             ? 1
             : 0;
}

// The browser is returned before its owner hears of it: on_after_created still comes from a task
// posted to the UI thread, so it runs after this call.
CEF_EXPORT cef_browser_t* cef_browser_host_create_browser_sync(const cef_window_info_t* window_info,
                                                              cef_client_t* client,
                                                              const cef_string_t* url,
                                                              const cef_browser_settings_t* settings,
                                                              cef_dictionary_value_t* extra_info,
                                                              cef_request_context_t* request_context) {
  TAdopted adoptedClient(client);
  TAdopted extraInfo(extra_info);
  TAdopted context(request_context);
  RecordCreation("cef_browser_host_create_browser_sync", window_info, url, settings, extra_info, request_context);
  if (!cef::CurrentlyOn(TID_UI)) {
    qCWarning(lcRuntimeChromium) << "cef_browser_host_create_browser_sync called off the UI thread";
    return nullptr;
  }
  const cef::TBrowserStart start = StartOf(window_info, extraInfo);
  if (!MayCreate(client, start, "cef_browser_host_create_browser_sync")) return nullptr;
  // The client's reference goes to OpenBrowser for good, which gives it back itself when it fails.
  const int id = cef::OpenBrowser(adoptedClient.Take(), cef::ToQString(url), 0, start);
  // The raw pointer is still valid here because the holder above keeps its reference until the
  // function returns.
  cef::UseBrowserContext(id, request_context);
  // BrowserOf adds a reference for the caller; the runtime keeps its own in the browser's link.
  return id != 0 ? cef::BrowserOf(id) : nullptr;
}

// A resource request through the browser component as the runtime makes it: the
// client's request handler is asked for a resource-request handler, whose
// before-resource-load member adds the custom header, clears the referrer and raises
// the owner's event. Peer: the same requests to a component with no resource event
// assigned, which hands the runtime no handler to call.
#include <benchmark/benchmark.h>

#include <QString>

#include <chrono>
#include <cstdlib>
#include <functional>

#include "BenchMainThread.h"
#include "chromium/component/uCEFChromiumCore.h"
#include "chromium/wrappers/uCEFApplication.h"
#include "chromium/wrappers/uCEFBrowser.h"
#include "chromium/wrappers/uCEFClientInterfaces.h"
#include "chromium/wrappers/uCEFLibFunctions.h"
#include "chromium/wrappers/uCEFLibraryLoader.h"
#include "chromium/wrappers/uCEFStrings.h"
#include "platform/win/Messages.h"

namespace {

// The runtime, started once for the program and left running to its end.
void StartRuntime() {
  static const bool started = [] {
    if (!StartBenchMainThread()) return false;
    const TCefLibraryLoad load = LoadCefRuntimeLibrary(QStringLiteral(QUILL_CEF_LIBRARY));
    if (load.Status != TCefAplicationStatus::asLoaded) return false;
    SetCefLibLoaded(true);
    cef_settings_t settings{};
    settings.size = sizeof(cef_settings_t);
    settings.no_sandbox = 1;
    settings.multi_threaded_message_loop = 1;
    const cef_main_args_t args{0, nullptr};
    if (GCefExports.cef_initialize(&args, &settings, nullptr, nullptr) != 1) return false;
    TCefApplication* app = CreateGlobalCEFApp();
    if (app == nullptr) return false;
    app->Internal_OnContextInitialized();
    return true;
  }();
  if (!started) std::abort();
}

// Serves the main thread's messages until aDone holds; aborts after ten seconds.
void PumpUntil(const std::function<bool()>& aDone) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!aDone()) {
    if (std::chrono::steady_clock::now() > end) std::abort();
    (void)win::ProcessMessages();
  }
}

// One request as the runtime makes it for a page of aComponent's browser.
void MakeRequest(cef_client_t* aClient, cef_browser_t* aBrowser, const cef_string_t& aUrl,
                 const cef_string_t& aAccept, const cef_string_t& aAcceptValue) {
  cef_request_t* request = GCefExports.cef_request_create();
  request->set_url(request, &aUrl);
  request->set_header_by_name(request, &aAccept, &aAcceptValue, 1);
  cef_request_handler_t* handler =
      aClient->get_request_handler != nullptr ? aClient->get_request_handler(aClient) : nullptr;
  if (handler != nullptr) {
    int disableDefault = 0;
    const cef_string_t initiator{};
    aBrowser->base.add_ref(&aBrowser->base);
    request->base.add_ref(&request->base);
    cef_resource_request_handler_t* resource = handler->get_resource_request_handler(
        handler, aBrowser, nullptr, request, 0, 0, &initiator, &disableDefault);
    if (resource != nullptr) {
      aBrowser->base.add_ref(&aBrowser->base);
      request->base.add_ref(&request->base);
      benchmark::DoNotOptimize(resource->on_before_resource_load(resource, aBrowser, nullptr, request, nullptr));
      resource->base.release(&resource->base);
    }
    handler->base.release(&handler->base);
  }
  request->base.release(&request->base);
}

// aRequests requests, each through the component as it is set up.
void RunRequests(benchmark::State& aState, TChromiumCore& aCore) {
  StartRuntime();
  if (!aCore.CreateBrowser()) std::abort();
  PumpUntil([&] { return aCore.Initialized(); });
  cef_client_t* client = CefGetData<cef_client_t>(aCore.CefClient());
  cef_browser_t* browser = CefGetData<cef_browser_t>(aCore.Browser());
  const QString url = QStringLiteral("https://www.example.test/style.css");
  const QString accept = QStringLiteral("Accept");
  const QString acceptValue = QStringLiteral("text/css");
  const cef_string_t urlView = TextToCefString(url);
  const cef_string_t acceptView = TextToCefString(accept);
  const cef_string_t acceptValueView = TextToCefString(acceptValue);
  for (auto _ : aState) MakeRequest(client, browser, urlView, acceptView, acceptValueView);
  aState.SetItemsProcessed(aState.iterations());
  browser->base.release(&browser->base);
  client->base.release(&client->base);
  aCore.CloseAllBrowsers();
  PumpUntil([&] { return aCore.BrowserCount() == 0; });
}

void BM_ComponentResourceRequest(benchmark::State& aState) {
  TChromiumCore core;
  core.SetCustomHeaderName(QStringLiteral("X-Quill"));
  core.SetCustomHeaderValue(QStringLiteral("yes"));
  core.SetSendReferrer(false);
  std::size_t seen = 0;
  core.OnBeforeResourceLoad = [&seen](TChromiumCore&, TCefBrowserArg, TCefFrameArg, TCefRequestArg,
                                      const TRefPtr<ICefCallback>&, TCefReturnValue&) { ++seen; };
  RunRequests(aState, core);
  if (seen < static_cast<std::size_t>(aState.iterations())) aState.SkipWithError("a request missed the event");
}
BENCHMARK(BM_ComponentResourceRequest);

void BM_ComponentResourceRequest_Peer_NoResourceEvent(benchmark::State& aState) {
  TChromiumCore core;
  RunRequests(aState, core);
}
BENCHMARK(BM_ComponentResourceRequest_Peer_NoResourceEvent);

}  // namespace

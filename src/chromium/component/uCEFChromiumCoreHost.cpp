// The thin host operations beyond input: DevTools windows and messages, URL requests
// bound to a frame, the media router of the browser's context and extensions.
#include <climits>

#include "chromium/component/uCEFChromiumCore.h"
#include "chromium/component/uCEFMediaSinkDeviceInfoCallback.h"
#include "chromium/wrappers/uCEFApplicationCore.h"
#include "chromium/wrappers/uCEFBrowserHost.h"
#include "chromium/wrappers/uCEFClientHandler.h"
#include "chromium/wrappers/uCEFExceptions.h"
#include "chromium/wrappers/uCEFExtensionHandler.h"
#include "chromium/wrappers/uCEFFrame.h"
#include "chromium/wrappers/uCEFMediaRouteCreateCallback.h"
#include "chromium/wrappers/uCEFMediaRouter.h"
#include "chromium/wrappers/uCEFRequestContext.h"
#include "chromium/wrappers/uCEFStrings.h"
#include "chromium/wrappers/uCEFUrlRequest.h"

// --- DevTools -------------------------------------------------------------------------

void TChromiumCore::ShowDevTools(const TPoint& inspectElementAt, const TCefWindowInfo* aWindowInfo) {
  CefGuarded("TChromiumCore.ShowDevTools", [&] {
    const TRefPtr<ICefBrowserHost> host = InitializedHost();
    if (!host) return;
    ResetBrowserSettings(FDevBrowserSettings);
    if (aWindowInfo == nullptr) {
      FDevWindowName = QStringLiteral("DevTools");
      InitWindowInfoAsPopUp(FDevWindowInfo, host->GetWindowHandle(), FDevWindowName);
    } else if (aWindowInfo != &FDevWindowInfo) {
      FDevWindowInfo = *aWindowInfo;
      // The caller's name may go before the runtime read it: the record views ours.
      FDevWindowName = CefStringToText(&aWindowInfo->window_name);
      FDevWindowInfo.window_name = TextToCefString(FDevWindowName);
    }
    // A client of its own, which tells the component only the DevTools window's keys.
    const TRefPtr<ICefClient> client = MakeCounted<TCustomClientHandler>(EventsCell(), true);
    const bool inspect = inspectElementAt.X != INT_MIN && inspectElementAt.Y != INT_MIN;
    const TCefPoint point{inspectElementAt.X, inspectElementAt.Y};
    host->ShowDevTools(FDevWindowInfo, client, FDevBrowserSettings, inspect ? &point : nullptr);
  });
}

void TChromiumCore::CloseDevTools() {
  if (const TRefPtr<ICefBrowserHost> host = InitializedHost()) host->CloseDevTools();
}

void TChromiumCore::CloseDevTools(TCefWindowHandle aDevToolsWnd) {
  // The DevTools browser would leave aDevToolsWnd first (made parentless) so that
  // closing it does not take the owner's window along; the window layer has no way
  // to change a window's parent yet, and the runtime closes its own windows.
  (void)aDevToolsWnd;
  CloseDevTools();
}

bool TChromiumCore::SendDevToolsMessage(const QString& message_) {
  const TRefPtr<ICefBrowserHost> host = InitializedHost();
  return host && host->SendDevToolsMessage(message_);
}

int TChromiumCore::ExecuteDevToolsMethod(int message_id, const QString& method,
                                         const TRefPtr<ICefDictionaryValue>& params) {
  const TRefPtr<ICefBrowserHost> host = InitializedHost();
  return host ? host->ExecuteDevToolsMethod(message_id, method, params) : 0;
}

TRefPtr<ICefRegistration> TChromiumCore::AddDevToolsMessageObserver(
    const TRefPtr<ICefDevToolsMessageObserver>& observer) {
  const TRefPtr<ICefBrowserHost> host = InitializedHost();
  return host ? host->AddDevToolsMessageObserver(observer) : TRefPtr<ICefRegistration>();
}

// --- URL requests -------------------------------------------------------------------

TRefPtr<ICefUrlRequest> TChromiumCore::CreateUrlRequest(const TRefPtr<ICefRequest>& request,
                                                        const TRefPtr<ICefUrlrequestClient>& client,
                                                        const TCefFrameChoice& aFrame) {
  return CefGuarded("TChromiumCore.CreateUrlRequest", TRefPtr<ICefUrlRequest>(), [&] {
    const TRefPtr<ICefFrame> frame = ChosenFrame(aFrame);
    return frame ? frame->CreateUrlRequest(request, client) : TRefPtr<ICefUrlRequest>();
  });
}

// --- The media router ---------------------------------------------------------------

TRefPtr<ICefRegistration> TChromiumCore::AddObserver(const TRefPtr<ICefBaseRefCounted>& observer) {
  const TRefPtr<ICefMediaRouter> router = MediaRouter();
  return router ? router->AddObserver(observer) : TRefPtr<ICefRegistration>();
}

TRefPtr<ICefMediaSource> TChromiumCore::GetSource(const QString& urn) {
  const TRefPtr<ICefMediaRouter> router = MediaRouter();
  return router ? router->GetSource(urn) : TRefPtr<ICefMediaSource>();
}

void TChromiumCore::NotifyCurrentSinks() {
  if (const TRefPtr<ICefMediaRouter> router = MediaRouter()) router->NotifyCurrentSinks();
}

void TChromiumCore::NotifyCurrentRoutes() {
  if (const TRefPtr<ICefMediaRouter> router = MediaRouter()) router->NotifyCurrentRoutes();
}

void TChromiumCore::CreateRoute(const TRefPtr<ICefMediaSource>& source, const TRefPtr<ICefMediaSink>& sink) {
  if (const TRefPtr<ICefMediaRouter> router = MediaRouter())
    router->CreateRoute(source, sink, MakeCounted<TCefCustomMediaRouteCreateCallback>(EventsCell()));
}

void TChromiumCore::GetDeviceInfo(const TRefPtr<ICefMediaSink>& aMediaSink) {
  if (aMediaSink) aMediaSink->GetDeviceInfo(MakeCounted<TCefCustomMediaSinkDeviceInfoCallback>(EventsCell()));
}

// --- Extensions ---------------------------------------------------------------------

bool TChromiumCore::LoadExtension(const QString& root_directory, const TRefPtr<ICefDictionaryValue>& manifest,
                                  const TRefPtr<ICefExtensionHandler>& handler,
                                  const TRefPtr<ICefRequestContext>& requestContext) {
  const TCefApplicationCore* app = GlobalCEFApp();
  if (app == nullptr || !app->GlobalContextInitialized() || Initialized()) return false;
  const TRefPtr<ICefRequestContext> context = requestContext ? requestContext : TCefRequestContextRef::Global();
  if (!context) return false;
  TRefPtr<ICefExtensionHandler> used = handler;
  if (!used) {
    CreateExtensionHandler();
    used = ExtensionHandler();
  }
  context->LoadExtension(root_directory, manifest, used);
  return true;
}

bool TChromiumCore::DidLoadExtension(const QString& extension_id) {
  const TRefPtr<ICefRequestContext> context = RequestContext();
  return context && context->DidLoadExtension(extension_id);
}

bool TChromiumCore::HasExtension(const QString& extension_id) {
  const TRefPtr<ICefRequestContext> context = RequestContext();
  return context && context->HasExtension(extension_id);
}

bool TChromiumCore::GetExtensions(QStringList* extension_ids) {
  if (extension_ids == nullptr) return false;
  const TRefPtr<ICefRequestContext> context = RequestContext();
  return context && context->GetExtensions(extension_ids);
}

TRefPtr<ICefExtension> TChromiumCore::GetExtension(const QString& extension_id) {
  const TRefPtr<ICefRequestContext> context = RequestContext();
  return context ? context->GetExtension(extension_id) : TRefPtr<ICefExtension>();
}

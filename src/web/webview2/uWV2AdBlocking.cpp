/*
 * Filters page traffic through the service object's ad check, cancelling frame navigations and
 * answering single resources, and leaves the request alone when an argument is null or the mode is
 * off.
 */
#include "web/webview2/uWV2AdBlocking.h"

#include "service/manager/uHTTPWV2PanelCalls.h"
#include "service/settings/uDMSettings.h"
#include "webview2/uWVBrowser.h"
#include "webview2/uWVCoreWebView2Args.h"
#include "webview2/uWVCoreWebView2Environment.h"
#include "webview2/uWVCoreWebView2WebResourceRequest.h"

void WV2BlockFrameNavigation(IHTTPWV2PanelCalls* aCalls, TDMSettings* aSettings,
                             webview2::ICoreWebView2NavigationStartingEventArgs* aArgs) {
  if (aArgs == nullptr || aCalls == nullptr || aSettings == nullptr || aSettings->AdBlockerType() != TAdBlockerType::All)
    return;
  TCoreWebView2NavigationStartingEventArgs Args(aArgs);
  // CheckAdBlocker returns true for an address that may load, so only false cancels.
  if (!aCalls->CheckAdBlocker(Args.URI())) Args.SetCancel(true);
}

void WV2BlockResource(IHTTPWV2PanelCalls* aCalls, TDMSettings* aSettings, TWVBrowser* aBrowser,
                      webview2::ICoreWebView2WebResourceRequestedEventArgs* aArgs) {
  if (aArgs == nullptr || aCalls == nullptr || aBrowser == nullptr || aSettings == nullptr ||
      !aSettings->UseAdBlocker())
    return;
  TCoreWebView2WebResourceRequestedEventArgs Args(aArgs);
  const TCoreWebView2WebResourceRequestRef Request(Args.Request().Get());
  if (aCalls->CheckAdBlocker(Request.URI(), Args.ResourceContext())) return;
  // Without an environment, or when it makes no response, none is set and the browser fetches the
  // resource as usual.
  TCoreWebView2Environment* Environment = aBrowser->CoreWebView2Environment();
  com::TComPtr<webview2::ICoreWebView2WebResourceResponse> Response;
  // The null stream gives the 404 an empty body.
  if (Environment != nullptr &&
      Environment->CreateWebResourceResponse(nullptr, 404, QStringLiteral("Not found"), QString(), Response))
    Args.SetResponse(Response.Get());
}

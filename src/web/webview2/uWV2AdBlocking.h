#pragma once
// Ad blocking in a WebView2 tab or popup window, as the service object's mode asks:
// a frame navigation to a blocked address is cancelled (mode All), and a blocked
// resource is answered with an empty 404 the browser's environment makes.
#include "platform/runtimes/webview2/api/uWebView2CoreWebViewEvents.h"

class IHTTPWV2PanelCalls;
class TDMSettings;
class TWVBrowser;

void WV2BlockFrameNavigation(IHTTPWV2PanelCalls* aCalls, TDMSettings* aSettings,
                             webview2::ICoreWebView2NavigationStartingEventArgs* aArgs);
void WV2BlockResource(IHTTPWV2PanelCalls* aCalls, TDMSettings* aSettings, TWVBrowser* aBrowser,
                      webview2::ICoreWebView2WebResourceRequestedEventArgs* aArgs);

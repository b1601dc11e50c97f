// The WebView2 tab's zoom: the browser's fixed steps, for the bar, the keyboard and
// the page's context menu. Each answers true, also without a browser.
#include "web/webview2/uHTTPWV2Panel.h"
#include "webview2/uWVBrowser.h"

bool THTTPWV2Panel::IncZoomStep() {
  if (FWebBrowser) FWebBrowser->IncZoomStep();
  return true;
}

bool THTTPWV2Panel::DecZoomStep() {
  if (FWebBrowser) FWebBrowser->DecZoomStep();
  return true;
}

bool THTTPWV2Panel::IncZoomPct() { return IncZoomStep(); }

bool THTTPWV2Panel::DecZoomPct() { return DecZoomStep(); }

bool THTTPWV2Panel::ResetZoomStep() {
  if (FWebBrowser) FWebBrowser->ResetZoom();
  return true;
}

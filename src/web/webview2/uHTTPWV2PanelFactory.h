#pragma once
// The panel of a WebView2 tab page (page types 26 and 27, the private one): the
// page is owner and parent; the page's set-up then hands it the service object,
// the button visibility and the private mode before AfterCreation.
class TBrowserTabPage;
class TTabContentsPanel;

TTabContentsPanel* CreateHTTPWV2Panel(TBrowserTabPage& aPage);

#pragma once
// The panel of a Chromium tab page (page types 24 and 25, the private one):
// the page is owner and parent; the page's set-up then hands it the service
// object, the button visibility and the private mode before AfterCreation.
class TBrowserTabPage;
class TTabContentsPanel;

TTabContentsPanel* CreateHTTPCEFPanel(TBrowserTabPage& aPage);
// Both Chromium page types make their panel with CreateHTTPCEFPanel.
void RegisterHTTPCEFPanelFactories();

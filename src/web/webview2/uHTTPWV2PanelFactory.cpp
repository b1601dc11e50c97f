#include "web/webview2/uHTTPWV2PanelFactory.h"

#include "ui/pages/uBrowserTabPage.h"
#include "web/webview2/uHTTPWV2Panel.h"

TTabContentsPanel* CreateHTTPWV2Panel(TBrowserTabPage& aPage) { return TComponent::CreateOwned<THTTPWV2Panel>(aPage); }

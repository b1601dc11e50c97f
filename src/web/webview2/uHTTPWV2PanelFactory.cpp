#include "web/webview2/uHTTPWV2PanelFactory.h"

#include "ui/pages/uBrowserTabPage.h"
#include "web/common/uPopupFormMakers.h"
#include "web/webview2/uHTTPWV2Panel.h"
#include "web/webview2/uPopUpBrowserWV2FrmMaker.h"

namespace {
// Registered with the tab's factory, which the program's table of panels links in.
[[maybe_unused]] const bool kPopupMakerRegistered =
    (RegisterPopupFormMaker(TPopupEngine::WebView2, &CreateWV2PopupForm), true);
}  // namespace

TTabContentsPanel* CreateHTTPWV2Panel(TBrowserTabPage& aPage) { return TComponent::CreateOwned<THTTPWV2Panel>(aPage); }

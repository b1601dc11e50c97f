// The Chromium popup window's items in the page's context menu and their
// commands, on the runtime's UI thread: the tab's items in the tab's order,
// without the speed-dial submenu; what needs a window becomes a pending task,
// and the clipboard and the find bar change on the main thread.
#include "chromium/component/ui/uCEFChromium.h"
#include "chromium/wrappers/uCEFContextMenuParams.h"
#include "chromium/wrappers/uCEFMenuModel.h"
#include "service/manager/uHTTPCEFPanelCalls.h"
#include "service/manager/uManagerSettings.h"
#include "web/chromium/uCEFConfigLog.h"
#include "web/chromium/uCEFContextMenuItems.h"
#include "web/chromium/uHTTPCEFPanelContextMenu.h"
#include "web/chromium/uPopUpBrowserCEFFrm.h"

void TPopUpBrowserCEFFrm::AssignMenuEvents() {
  TChromium& B = *FWebBrowser;
  B.OnBeforeContextMenu = [this](TChromiumCore&, TCefBrowserArg, TCefFrameArg,
                                 const TRefPtr<ICefContextMenuParams>& aParams,
                                 const TRefPtr<ICefMenuModel>& aModel) { WebBrowserBeforeContextMenu(aParams, aModel); };
  B.OnContextMenuCommand = [this](TChromiumCore&, TCefBrowserArg, TCefFrameArg,
                                  const TRefPtr<ICefContextMenuParams>& aParams, int aCommandId, std::uint32_t,
                                  bool& aResult) { WebBrowserContextMenuCommand(aParams, aCommandId, aResult); };
}

void TPopUpBrowserCEFFrm::WebBrowserBeforeContextMenu(const TRefPtr<ICefContextMenuParams>& aParams,
                                                      const TRefPtr<ICefMenuModel>& aModel) {
  if (!aParams || !aModel) return;
  if (!CEFBuildPageMenu(*this, *aParams, *aModel, PrivateMode()))
    qCWarning(lcWebChromium) << "The runtime refused an item of the popup's context menu";
}

void TPopUpBrowserCEFFrm::EndFindSession() {
  HandToMainThread([this] { StopFinding(); });
}

bool TPopUpBrowserCEFFrm::AddPageItems(ICefMenuModel& aModel) {
  TDMSettings* Settings = ManagerSettings(DownloadManager());
  return CEFAddPageItems(aModel, IsFullScreen(), Settings != nullptr && !Settings->CEFWBEnableGPU(),
                         FWebBrowser != nullptr && FWebBrowser->AudioMuted());
}

void TPopUpBrowserCEFFrm::WebBrowserContextMenuCommand(const TRefPtr<ICefContextMenuParams>& aParams,
                                                       int aCommandId, bool& aHandled) {
  aHandled = aParams && CEFRunMenuCommand(*this, *aParams, aCommandId, FCalls.get(), FWebBrowser);
}

void TPopUpBrowserCEFFrm::PostShowFindBar() { (void)PostToSelf(WEB_SHOW_FIND_BAR); }

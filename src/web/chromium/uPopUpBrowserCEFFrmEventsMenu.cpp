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
  HandToMainThread([this] { StopFinding(); });
  const TCefContextMenuTypeFlags Flags = aParams->GetTypeFlags();
  bool Built = true;
  if ((Flags & CEF_CM_TYPEFLAG_EDITABLE) != 0 || aParams->IsEditable()) Built = CEFAddSpellLanguagesItem(*aModel);
  if (Built && (Flags & CEF_CM_TYPEFLAG_SELECTION) != 0)
    Built = CEFAddSelectionItem(*aModel, aParams->GetSelectionText().trimmed());
  if (Built && (Flags & CEF_CM_TYPEFLAG_MEDIA) != 0 && !aParams->GetSourceUrl().isEmpty())
    Built = CEFAddMediaItems(*aParams, *aModel, GetDecodedHost(aParams->GetSourceUrl()));
  if (Built && (Flags & CEF_CM_TYPEFLAG_LINK) != 0 && !aParams->GetLinkUrl().isEmpty())
    Built = CEFAddLinkItems(*aModel, PrivateMode());
  if (Built) {
    TDMSettings* Settings = ManagerSettings(DownloadManager());
    Built = CEFAddPageItems(*aModel, IsFullScreen(), Settings != nullptr && !Settings->CEFWBEnableGPU(),
                            FWebBrowser != nullptr && FWebBrowser->AudioMuted());
  }
  if (Built && FDevToolsLayout == kPopupDevToolsHidden)
    Built = aModel->AddSeparator() && CEFAddMenuItems(*aModel, {CM_INSPECT_ELEMENT});
  if (!Built) qCWarning(lcWebChromium) << "The runtime refused an item of the popup's context menu";
}

void TPopUpBrowserCEFFrm::WebBrowserContextMenuCommand(const TRefPtr<ICefContextMenuParams>& aParams,
                                                       int aCommandId, bool& aHandled) {
  aHandled = aParams && CEFRunMenuCommand(*this, *aParams, aCommandId, FCalls.get(), FWebBrowser);
}

void TPopUpBrowserCEFFrm::PostShowFindBar() { (void)PostToSelf(WEB_SHOW_FIND_BAR); }

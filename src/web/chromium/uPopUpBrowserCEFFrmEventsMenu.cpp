// The Chromium popup window's items in the page's context menu and their
// commands, on the runtime's UI thread: the tab's items in the tab's order,
// without the speed-dial submenu; what needs a window becomes a pending task,
// and the clipboard and the find bar change on the main thread.
#include "chromium/component/ui/uCEFChromium.h"
#include "chromium/wrappers/uCEFContextMenuParams.h"
#include "chromium/wrappers/uCEFMenuModel.h"
#include "platform/win/ClipboardService.h"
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
  aHandled = false;
  if (!aParams) return;
  aHandled = true;
  const QString Link = aParams->GetLinkUrl();
  const QString Source = aParams->GetSourceUrl();
  const QString Selection = aParams->GetSelectionText().trimmed();
  const auto CopyText = [this](const QString& aText) {
    // The clipboard belongs to the main thread.
    HandToMainThread([aText] {
      if (const std::shared_ptr<IClipboardService> Clipboard = ClipboardService()) (void)Clipboard->SetText(aText);
    });
  };
  switch (aCommandId) {
    case CM_OPEN_LINK_NEW_TAB: PendingTaskOpenURI(Link, WOD_NEW_FOREGROUND_TAB, false, -1); break;
    case CM_OPEN_LINK_BACKGROUND_TAB: PendingTaskOpenURI(Link, WOD_NEW_BACKGROUND_TAB, false, -1); break;
    case CM_OPEN_LINK_PRIVATE_TAB: PendingTaskOpenURI(Link, WOD_NEW_FOREGROUND_TAB, true, -1); break;
    case CM_OPEN_LINK_NEW_WINDOW: PendingTaskOpenURI(Link, WOD_NEW_WINDOW, false, -1); break;
    case CM_OPEN_LINK_PRIVATE_WINDOW: PendingTaskOpenURI(Link, WOD_NEW_WINDOW, true, -1); break;
    case CM_COPY_LINK: CopyText(Link); break;
    case CM_SAVE_LINK: SaveLinkAs(Link, GetSuggestedFileName(Link, CM_SAVE_FILE)); break;
    case CM_INSPECT_ELEMENT: PendingTaskShowDevTools(aParams->GetXCoord(), aParams->GetYCoord()); break;
    case CM_SEARCH_SELECTION:
      PendingTaskOpenURI(BuildSearchURL(Selection), WOD_NEW_FOREGROUND_TAB, false, -1);
      break;
    case CM_SAVE_IMAGE:
    case CM_SAVE_VIDEO:
    case CM_SAVE_AUDIO:
    case CM_SAVE_FILE: SaveLinkAs(Source, GetSuggestedFileName(Source, aCommandId)); break;
    case CM_GO_TO_SELECTION: PendingTaskOpenURI(Selection, WOD_NEW_BACKGROUND_TAB, false, -1); break;
    case CM_SEND_EMAIL: PendingTaskSendEmail(ToMailtoURI(Selection)); break;
    case CM_OPEN_IMAGE_NEW_TAB: PendingTaskOpenURI(Source, WOD_NEW_FOREGROUND_TAB, false, -1); break;
    case CM_COPY_IMAGE_LINK:
    case CM_COPY_VIDEO_LINK:
    case CM_COPY_AUDIO_LINK:
    case CM_COPY_FILE_LINK: CopyText(Source); break;
    case CM_ZOOM_IN: PendingTaskIncZoom(); break;
    case CM_ZOOM_OUT: PendingTaskDecZoom(); break;
    case CM_ZOOM_RESET: PendingTaskResetZoom(); break;
    case CM_FULL_SCREEN: PendingTaskFullScreen(); break;
    case CM_AD_BLOCK_HOST:
      if (FCalls) (void)FCalls->AddNewAdBlockHosts(Source);
      break;
    case CM_SAVE_AS_IMAGE: PendingTaskSaveAsImage(); break;
    case CM_FIND_IN_PAGE: (void)PostToSelf(WEB_SHOW_FIND_BAR); break;
    case CM_MUTE_AUDIO:
    case CM_UNMUTE_AUDIO:
      if (FWebBrowser != nullptr) FWebBrowser->SetAudioMuted(aCommandId == CM_MUTE_AUDIO);
      break;
    case CM_COPY_IMAGE:
      if (FWebBrowser != nullptr) FWebBrowser->DownloadImage(Source, false, 0, false);
      break;
    case CM_SPELL_LANGUAGES: (void)ShowDictionarySelector(); break;
    default:
      // No speed-dial cells here: their ids and any other stay the runtime's.
      aHandled = false;
      break;
  }
}

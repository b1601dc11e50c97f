// The Chromium tab's items in the page's context menu and their commands. Both
// run on the runtime's UI thread: what needs a window becomes a pending task,
// and the clipboard is written on the main thread.
#include "web/chromium/uHTTPCEFPanelContextMenu.h"

#include "chromium/component/ui/uCEFChromium.h"
#include "chromium/wrappers/uCEFContextMenuParams.h"
#include "chromium/wrappers/uCEFMenuModel.h"
#include "i18n/uTranslations.h"
#include "platform/vcl/VclTypes.h"
#include "platform/win/ClipboardService.h"
#include "service/manager/uHTTPCEFPanelCalls.h"
#include "service/manager/uManagerSettings.h"
#include "ui/pages/uBrowserTabPage.h"
#include "web/chromium/uCEFConfigLog.h"
#include "web/chromium/uCEFContextMenuItems.h"
#include "web/chromium/uHTTPCEFPanel.h"
#include "web/common/uSelectionTexts.h"
#include "ui/pages/uPageModuleLinks.h"

namespace {

// To the main data module: show the spell checker's dictionary selector.
constexpr win::UINT kShowDictSelectorMsg = 33689;

}  // namespace

int SelectionMenuCommand(const QString& aTrimmedSelection) {
  if (aTrimmedSelection.isEmpty()) return 0;
  if (LooksLikeEmail(aTrimmedSelection)) return CM_SEND_EMAIL;
  if (LooksLikeAddress(aTrimmedSelection)) return CM_GO_TO_SELECTION;
  return CM_SEARCH_SELECTION;
}

QString SpeedDialMenuLabel(int aCell, bool aRead, const QString& aURI, const QString& aTitle) {
  QString Shown = aRead ? (aTitle.isEmpty() ? aURI : aTitle) : QString();
  if (Shown.isEmpty()) Shown = QStringLiteral("---");
  return QStringLiteral("#%1 %2").arg(aCell + 1).arg(Shown);
}

// --- The runtime's UI thread -------------------------------------------------------------------------

void THTTPCEFPanel::WebBrowserBeforeContextMenu(const TRefPtr<ICefContextMenuParams>& aParams,
                                                const TRefPtr<ICefMenuModel>& aModel) {
  if (!aParams || !aModel) return;
  HandToMainThread([this] { StopShowingSearchResults(); });
  const TCefContextMenuTypeFlags Flags = aParams->GetTypeFlags();
  bool Built = true;
  if ((Flags & CEF_CM_TYPEFLAG_EDITABLE) != 0 || aParams->IsEditable()) Built = CEFAddSpellLanguagesItem(*aModel);
  if (Built && (Flags & CEF_CM_TYPEFLAG_SELECTION) != 0)
    Built = CEFAddSelectionItem(*aModel, aParams->GetSelectionText().trimmed());
  if (Built && (Flags & CEF_CM_TYPEFLAG_MEDIA) != 0 && !aParams->GetSourceUrl().isEmpty())
    Built = CEFAddMediaItems(*aParams, *aModel, DecodedHostOfURI(aParams->GetSourceUrl()));
  if (Built && (Flags & CEF_CM_TYPEFLAG_LINK) != 0 && !aParams->GetLinkUrl().isEmpty())
    Built = CEFAddLinkItems(*aModel, PrivateMode());
  if (Built) Built = AddPageItems(*aModel);
  if (Built) Built = AddSpeedDialMenu(*aModel);
  if (Built && DevToolsLayout() == kDevToolsHidden)
    Built = aModel->AddSeparator() && CEFAddMenuItems(*aModel, {CM_INSPECT_ELEMENT});
  if (!Built) qCWarning(lcWebChromium) << "The runtime refused an item of the page's context menu";
}

bool THTTPCEFPanel::AddPageItems(ICefMenuModel& aModel) {
  const TBrowserTabPage* Page = ParentBrowserPage();
  TDMSettings* Settings = ManagerSettings(DownloadManager());
  return CEFAddPageItems(aModel, Page != nullptr && Page->IsFullScreen(),
                         Settings != nullptr && !Settings->CEFWBEnableGPU(),
                         FWebBrowser != nullptr && FWebBrowser->AudioMuted());
}

bool THTTPCEFPanel::AddSpeedDialMenu(ICefMenuModel& aModel) {
  if (!aModel.AddSeparator()) return false;
  const TRefPtr<ICefMenuModel> Cells = aModel.AddSubMenu(CM_SPEED_DIAL_MENU, CEFMenuItemText(CM_SPEED_DIAL_MENU));
  if (!Cells) return false;
  TDMSettings* Settings = ManagerSettings(DownloadManager());
  const int Count = Settings != nullptr ? Settings->SpeedDialRows() * Settings->SpeedDialCols() : 0;
  for (int Cell = 0; Cell < Count && CM_SPEED_DIAL_FIRST + Cell <= CM_SPEED_DIAL_LAST; ++Cell) {
    QString URI, Title;
    const bool Read = FCalls && FCalls->GetSpeedDialInfo(Cell, URI, Title);
    if (!Cells->InsertItemAt(static_cast<std::size_t>(Cell), CM_SPEED_DIAL_FIRST + Cell,
                             SpeedDialMenuLabel(Cell, Read, URI, Title)))
      return false;
  }
  return true;
}

void THTTPCEFPanel::WebBrowserContextMenuCommand(const TRefPtr<ICefContextMenuParams>& aParams, int aCommandId,
                                                 bool& aHandled) {
  aHandled = false;
  if (!aParams) return;
  aHandled = true;
  const QString Link = aParams->GetLinkUrl();
  const QString Source = aParams->GetSourceUrl();
  const QString Selection = aParams->GetSelectionText().trimmed();
  switch (aCommandId) {
    case CM_OPEN_LINK_NEW_TAB:
      PendingTaskOpenURI(Link, WOD_NEW_FOREGROUND_TAB, false, -1);
      break;
    case CM_OPEN_LINK_BACKGROUND_TAB:
      PendingTaskOpenURI(Link, WOD_NEW_BACKGROUND_TAB, false, -1);
      break;
    case CM_OPEN_LINK_PRIVATE_TAB:
      PendingTaskOpenURI(Link, WOD_NEW_FOREGROUND_TAB, true, -1);
      break;
    case CM_OPEN_LINK_NEW_WINDOW:
      PendingTaskOpenURI(Link, WOD_NEW_WINDOW, false, -1);
      break;
    case CM_OPEN_LINK_PRIVATE_WINDOW:
      PendingTaskOpenURI(Link, WOD_NEW_WINDOW, true, -1);
      break;
    case CM_COPY_LINK:
      CopyTextToClipboard(Link);
      break;
    case CM_SAVE_LINK:
      SaveLinkAs(Link, GetSuggestedFileName(Link, aParams->GetTitleText(), CM_SAVE_FILE));
      break;
    case CM_INSPECT_ELEMENT:
      PendingTaskShowDevTools(aParams->GetXCoord(), aParams->GetYCoord());
      break;
    case CM_SEARCH_SELECTION:
      PendingTaskOpenURI(SearchQueryURL(Selection), WOD_NEW_FOREGROUND_TAB, false, -1);
      break;
    case CM_SAVE_IMAGE:
    case CM_SAVE_VIDEO:
    case CM_SAVE_AUDIO:
    case CM_SAVE_FILE:
      SaveLinkAs(Source, GetSuggestedFileName(Source, aParams->GetTitleText(), aCommandId));
      break;
    case CM_GO_TO_SELECTION:
      PendingTaskOpenURI(Selection, WOD_NEW_BACKGROUND_TAB, false, -1);
      break;
    case CM_SEND_EMAIL:
      PendingTaskSendEmail(MakeMailtoURI(Selection));
      break;
    case CM_OPEN_IMAGE_NEW_TAB:
      PendingTaskOpenURI(Source, WOD_NEW_FOREGROUND_TAB, false, -1);
      break;
    case CM_COPY_IMAGE_LINK:
    case CM_COPY_VIDEO_LINK:
    case CM_COPY_AUDIO_LINK:
    case CM_COPY_FILE_LINK:
      CopyTextToClipboard(Source);
      break;
    case CM_ZOOM_IN:
      PendingTaskIncZoom();
      break;
    case CM_ZOOM_OUT:
      PendingTaskDecZoom();
      break;
    case CM_ZOOM_RESET:
      PendingTaskResetZoom();
      break;
    case CM_FULL_SCREEN:
      PendingTaskFullScreen();
      break;
    case CM_AD_BLOCK_HOST:
      if (FCalls) (void)FCalls->AddNewAdBlockHosts(Source);
      break;
    case CM_SAVE_AS_IMAGE:
      PendingTaskSaveAsImage();
      break;
    case CM_FIND_IN_PAGE:
      (void)PostToSelf(WEB_SHOW_FIND_BAR, 0);
      break;
    case CM_MUTE_AUDIO:
    case CM_UNMUTE_AUDIO:
      if (FWebBrowser != nullptr) FWebBrowser->SetAudioMuted(aCommandId == CM_MUTE_AUDIO);
      break;
    case CM_COPY_IMAGE:
      if (FWebBrowser != nullptr) FWebBrowser->DownloadImage(Source, false, 0, false);
      break;
    case CM_SPELL_LANGUAGES:
      // The selector is the main data module's: it shows from the module's own message.
      if (IPageModule* Module = MainDataModule()) (void)Module->SendCompMessage(kShowDictSelectorMsg, 0, 0);
      break;
    default:
      if (aCommandId >= CM_SPEED_DIAL_FIRST && aCommandId <= CM_SPEED_DIAL_LAST) {
        (void)SendCompMessage(WEB_UPDATE_SPEED_DIAL_ITEM, 0, aCommandId - CM_SPEED_DIAL_FIRST);
      } else {
        aHandled = false;
      }
      break;
  }
}

void THTTPCEFPanel::CopyTextToClipboard(const QString& aText) {
  // The clipboard belongs to the main thread.
  HandToMainThread([aText] {
    if (const std::shared_ptr<IClipboardService> Clipboard = ClipboardService()) (void)Clipboard->SetText(aText);
  });
}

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
#include "web/chromium/uHTTPCEFPanel.h"
#include "web/common/uSelectionTexts.h"
#include "ui/pages/uPageModuleLinks.h"

namespace {

// To the main data module: show the spell checker's dictionary selector.
constexpr win::UINT kShowDictSelectorMsg = 33689;

struct TMenuItemText {
  int Command;
  int Slot;
};
// The translation slot of each item's label.
constexpr TMenuItemText kItemTexts[] = {
    {CM_OPEN_LINK_NEW_TAB, 650},       {CM_OPEN_LINK_BACKGROUND_TAB, 651}, {CM_OPEN_LINK_PRIVATE_TAB, 1623},
    {CM_COPY_LINK, 652},               {CM_SAVE_LINK, 653},                {CM_INSPECT_ELEMENT, 1480},
    {CM_SEARCH_SELECTION, 1342},       {CM_SAVE_IMAGE, 669},               {CM_SAVE_VIDEO, 1469},
    {CM_SAVE_AUDIO, 1470},             {CM_SAVE_FILE, 1471},               {CM_GO_TO_SELECTION, 1341},
    {CM_SEND_EMAIL, 1472},             {CM_OPEN_IMAGE_NEW_TAB, 1475},      {CM_COPY_IMAGE_LINK, 1476},
    {CM_COPY_VIDEO_LINK, 1477},        {CM_COPY_AUDIO_LINK, 1478},         {CM_COPY_FILE_LINK, 1479},
    {CM_ZOOM_IN, 1489},                {CM_ZOOM_OUT, 1490},                {CM_ZOOM_RESET, 873},
    {CM_ZOOM_MENU, 1465},              {CM_FULL_SCREEN, 1362},             {CM_AD_BLOCK_HOST, 1596},
    {CM_SAVE_AS_IMAGE, 1312},          {CM_SPEED_DIAL_MENU, 1632},         {CM_FIND_IN_PAGE, 656},
    {CM_MUTE_AUDIO, 1743},             {CM_UNMUTE_AUDIO, 1744},            {CM_COPY_IMAGE, 1884},
    {CM_OPEN_LINK_NEW_WINDOW, 1952},   {CM_OPEN_LINK_PRIVATE_WINDOW, 1953}, {CM_SPELL_LANGUAGES, 1666},
};

QString ItemText(int aCommand) {
  for (const TMenuItemText& Item : kItemTexts)
    if (Item.Command == aCommand) return Tr(Item.Slot);
  return {};
}

// Items in order at the end of a menu; false when the runtime refused one.
bool AddItems(ICefMenuModel& aModel, std::initializer_list<int> aCommands) {
  for (const int Command : aCommands)
    if (!aModel.AddItem(Command, ItemText(Command))) return false;
  return true;
}

bool InsertItems(ICefMenuModel& aModel, std::initializer_list<int> aCommands) {
  std::size_t Index = 0;
  for (const int Command : aCommands)
    if (!aModel.InsertItemAt(Index++, Command, ItemText(Command))) return false;
  return aModel.InsertSeparatorAt(Index);
}

bool IsShownItem(ICefMenuModel& aModel, int aCommand) {
  return aModel.GetIndexOf(aCommand) >= 0 && aModel.IsVisible(aCommand);
}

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
  if ((Flags & CEF_CM_TYPEFLAG_EDITABLE) != 0 || aParams->IsEditable()) Built = AddSpellLanguagesItem(*aModel);
  if (Built && (Flags & CEF_CM_TYPEFLAG_SELECTION) != 0) {
    const int Command = SelectionMenuCommand(aParams->GetSelectionText().trimmed());
    Built = aModel->AddSeparator() && (Command == 0 || AddItems(*aModel, {Command}));
  }
  if (Built && (Flags & CEF_CM_TYPEFLAG_MEDIA) != 0 && !aParams->GetSourceUrl().isEmpty())
    Built = AddMediaItems(*aParams, *aModel);
  if (Built && (Flags & CEF_CM_TYPEFLAG_LINK) != 0 && !aParams->GetLinkUrl().isEmpty()) {
    Built = PrivateMode() ? InsertItems(*aModel, {CM_OPEN_LINK_NEW_TAB, CM_OPEN_LINK_BACKGROUND_TAB,
                                                  CM_OPEN_LINK_NEW_WINDOW, CM_COPY_LINK, CM_SAVE_LINK})
                          : InsertItems(*aModel, {CM_OPEN_LINK_NEW_TAB, CM_OPEN_LINK_BACKGROUND_TAB,
                                                  CM_OPEN_LINK_PRIVATE_TAB, CM_OPEN_LINK_NEW_WINDOW,
                                                  CM_OPEN_LINK_PRIVATE_WINDOW, CM_COPY_LINK, CM_SAVE_LINK});
  }
  if (Built) Built = AddPageItems(*aModel);
  if (Built) Built = AddSpeedDialMenu(*aModel);
  if (Built && DevToolsLayout() == kDevToolsHidden)
    Built = aModel->AddSeparator() && AddItems(*aModel, {CM_INSPECT_ELEMENT});
  if (!Built) qCWarning(lcWebChromium) << "The runtime refused an item of the page's context menu";
}

bool THTTPCEFPanel::AddSpellLanguagesItem(ICefMenuModel& aModel) {
  const QString Label = ItemText(CM_SPELL_LANGUAGES) + QStringLiteral("...");
  for (const int After : {kMenuIdAddToDictionary, kMenuIdNoSpellingSuggestions, kMenuIdSpellSuggestionLast})
    if (IsShownItem(aModel, After))
      return aModel.InsertItemAt(static_cast<std::size_t>(aModel.GetIndexOf(After)) + 1, CM_SPELL_LANGUAGES, Label);
  return aModel.AddSeparator() && aModel.AddItem(CM_SPELL_LANGUAGES, Label);
}

bool THTTPCEFPanel::AddMediaItems(ICefContextMenuParams& aParams, ICefMenuModel& aModel) {
  switch (aParams.GetMediaType()) {
    case CEF_CM_MEDIATYPE_IMAGE:
      if (!aParams.HasImageContents()) return true;
      return aModel.AddSeparator() &&
             AddItems(aModel, {CM_OPEN_IMAGE_NEW_TAB, CM_SAVE_IMAGE, CM_COPY_IMAGE_LINK, CM_COPY_IMAGE}) &&
             aModel.AddItem(CM_AD_BLOCK_HOST, ItemText(CM_AD_BLOCK_HOST) + QStringLiteral(" : ") +
                                                  DecodedHostOfURI(aParams.GetSourceUrl()));
    case CEF_CM_MEDIATYPE_VIDEO:
      return aModel.AddSeparator() && AddItems(aModel, {CM_SAVE_VIDEO, CM_COPY_VIDEO_LINK});
    case CEF_CM_MEDIATYPE_AUDIO:
      return aModel.AddSeparator() && AddItems(aModel, {CM_SAVE_AUDIO, CM_COPY_AUDIO_LINK});
    case CEF_CM_MEDIATYPE_FILE:
      return aModel.AddSeparator() && AddItems(aModel, {CM_SAVE_FILE, CM_COPY_FILE_LINK});
    default:
      return true;
  }
}

bool THTTPCEFPanel::AddPageItems(ICefMenuModel& aModel) {
  if (!aModel.AddSeparator()) return false;
  const TRefPtr<ICefMenuModel> Zoom = aModel.AddSubMenu(CM_ZOOM_MENU, ItemText(CM_ZOOM_MENU));
  if (!Zoom || !Zoom->InsertItemAt(0, CM_ZOOM_IN, ItemText(CM_ZOOM_IN)) ||
      !Zoom->InsertItemAt(1, CM_ZOOM_OUT, ItemText(CM_ZOOM_OUT)) ||
      !Zoom->InsertItemAt(2, CM_ZOOM_RESET, ItemText(CM_ZOOM_RESET)) ||
      !Zoom->SetAccelerator(CM_ZOOM_IN, win::VK_ADD, false, true, false) ||
      !Zoom->SetAccelerator(CM_ZOOM_OUT, win::VK_SUBTRACT, false, true, false) ||
      !Zoom->SetAccelerator(CM_ZOOM_RESET, '0', false, true, false))
    return false;
  const TBrowserTabPage* Page = ParentBrowserPage();
  if (!aModel.AddSeparator() || !aModel.AddCheckItem(CM_FULL_SCREEN, ItemText(CM_FULL_SCREEN)) ||
      !aModel.SetChecked(CM_FULL_SCREEN, Page != nullptr && Page->IsFullScreen()))
    return false;
  TDMSettings* Settings = ManagerSettings(DownloadManager());
  if (Settings != nullptr && !Settings->CEFWBEnableGPU() && !AddItems(aModel, {CM_SAVE_AS_IMAGE})) return false;
  const bool Muted = FWebBrowser != nullptr && FWebBrowser->AudioMuted();
  return AddItems(aModel, {CM_FIND_IN_PAGE, Muted ? CM_UNMUTE_AUDIO : CM_MUTE_AUDIO});
}

bool THTTPCEFPanel::AddSpeedDialMenu(ICefMenuModel& aModel) {
  if (!aModel.AddSeparator()) return false;
  const TRefPtr<ICefMenuModel> Cells = aModel.AddSubMenu(CM_SPEED_DIAL_MENU, ItemText(CM_SPEED_DIAL_MENU));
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

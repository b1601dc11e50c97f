// The Chromium tab's items in the page's context menu and their commands. Both
// run on the runtime's UI thread: what needs a window becomes a pending task,
// and the clipboard is written on the main thread.
#include "web/chromium/uHTTPCEFPanelContextMenu.h"

#include "chromium/component/ui/uCEFChromium.h"
#include "chromium/wrappers/uCEFContextMenuParams.h"
#include "chromium/wrappers/uCEFMenuModel.h"
#include "i18n/uTranslations.h"
#include "platform/vcl/VclTypes.h"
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
  if (!CEFBuildPageMenu(*this, *aParams, *aModel, PrivateMode()))
    qCWarning(lcWebChromium) << "The runtime refused an item of the page's context menu";
}

void THTTPCEFPanel::EndFindSession() {
  HandToMainThread([this] { StopShowingSearchResults(); });
}

QString THTTPCEFPanel::DecodedSourceHost(const QString& aSourceURL) { return DecodedHostOfURI(aSourceURL); }

bool THTTPCEFPanel::DevToolsShown() const { return DevToolsLayout() != kDevToolsHidden; }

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
  aHandled = aParams && CEFRunMenuCommand(*this, *aParams, aCommandId, FCalls.get(), FWebBrowser);
}

// --- What the shared commands ask of the tab ---------------------------------------------------------

QString THTTPCEFPanel::SelectionSearchURL(const QString& aSelection) { return SearchQueryURL(aSelection); }

bool THTTPCEFPanel::ShowDictionarySelector() {
  // The selector is the main data module's: it shows from the module's own message.
  IPageModule* Module = MainDataModule();
  return Module != nullptr && Module->SendCompMessage(kShowDictSelectorMsg, 0, 0);
}

void THTTPCEFPanel::PostShowFindBar() { (void)PostToSelf(WEB_SHOW_FIND_BAR, 0); }

bool THTTPCEFPanel::UpdateSpeedDialCell(int aCell) {
  (void)SendCompMessage(WEB_UPDATE_SPEED_DIAL_ITEM, 0, aCell);
  return true;
}

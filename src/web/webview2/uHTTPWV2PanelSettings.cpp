// The WebView2 tab's settings dialog (with what a confirmed dialog changes in
// every window), the engine's flags page, the page's bookmark, its address as a
// QR code, and the bar's check marks that follow the browser.
#include "bookmarks/ui/uBookmarkExplorer.h"
#include "foundation/uDateTime.h"
#include "i18n/uTranslations.h"
#include "platform/vcl/Forms.h"
#include "service/manager/uBookmarkDatabaseCalls.h"
#include "service/manager/uHTTPWV2PanelCalls.h"
#include "ui/pages/uPageModuleLinks.h"
#include "web/webview2/uHTTPWV2Panel.h"
#include "web/webview2/uHTTPWV2PanelLog.h"
#include "web/webview2/uWV2ConfigDlg.h"
#include "webview2/uWVBrowser.h"

namespace {

constexpr int kSlotConfigUpdated = 1258;      // "Configuration updated"
constexpr int kSlotConfigUpdatedText = 1256;  // "The configuration has been updated."
constexpr int kSlotConfigNextStart = 1257;    // "Some of the changes will take effect the next time ..."
constexpr int kConfigSpeedDialPage = 8;
// The bar's check-box items.
constexpr int kTagExecuteScripts = 6;
constexpr int kTagOffline = 9;
// The bookmark of a web page.
constexpr int kBookmarkTypePage = 2;

}  // namespace

void THTTPWV2Panel::ShowConfigDialog(int aPage, int aTab) {
  if (DownloadManager() == nullptr) return;
  TWV2ConfigDlgLauncher Launcher;
  if (!Launcher.Execute(GetParentForm(this), aPage != 0, aTab)) return;
  if (IPageModule* Pages = MainDataModule()) Pages->UpdateAllCfg();
  if (FCalls) FCalls->RefreshSpeedDialInfo();
  ShowInfoMsg(Tr(kSlotConfigUpdated),
              Tr(kSlotConfigUpdatedText) + QStringLiteral("\r\n\r\n") + Tr(kSlotConfigNextStart));
}

void THTTPWV2Panel::SpeedDialConfiguration(TObject*) { ShowConfigDialog(0, kConfigSpeedDialPage); }

void THTTPWV2Panel::ButtonBarIntSettings(TObject* Sender) {
  TWebPanel::ButtonBarIntSettings(Sender);
  ShowConfigDialog(1, -1);
}

void THTTPWV2Panel::ButtonBarAdvSettings(TObject* Sender) {
  TWebPanel::ButtonBarAdvSettings(Sender);
  if (FWebBrowser && !FWebBrowser->Navigate(QStringLiteral("edge://flags/")))
    qCWarning(lcWebWebView2) << "the engine's flags page could not be opened";
}

void THTTPWV2Panel::ButtonBarAddBookmark(TObject*) {
  const QString Address = CurrentURI();
  if (AddBookmark(Address, AvailableTitle(), QString::number(ResFavIconURIHash()))) CheckBookmarkedURI(Address);
}

void THTTPWV2Panel::InsertPageBookmark() {
  IBookmarkDatabaseCalls* Bookmarks = BookmarkDatabaseCalls(DownloadManager());
  if (Bookmarks == nullptr) return;
  const int Folder = BookmarkExplorer() != nullptr ? BookmarkExplorer()->ParentBookmarkID() : -1;
  Bookmarks->Bookmark_Insert(CurrentURI(), AvailableTitle(), kBookmarkTypePage, Folder, -1, ResFavIconURIHash(),
                             NowUTC());
}

void THTTPWV2Panel::ButtonBarGetMIBooleanValue(TObject* Sender, int aTag, bool& aValue) {
  aValue = false;
  if (!FWebBrowser) return;
  switch (aTag) {
    case kTagExecuteScripts: aValue = FWebBrowser->ScriptEnabled(); break;
    case kTagOffline: aValue = FWebBrowser->Offline(); break;
    default: TWebPanel::ButtonBarGetMIBooleanValue(Sender, aTag, aValue); break;
  }
}

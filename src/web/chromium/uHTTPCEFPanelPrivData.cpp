// The Chromium tab's "Clear private data" commands: which stores each item of
// the bar's menu empties, and the one box that reports the end once every store
// asked has replied (the databases' threads and the runtime's cookie store each
// answer the tab's window). Of the current site's items, those of a store the
// engine cannot clear for one site are disabled.
#include "chromium/component/ui/uCEFChromium.h"
#include "platform/win/Messages.h"
#include "service/manager/uHTTPPanelCalls.h"
#include "service/manager/uManagerSettings.h"
#include "web/chromium/uCEFConfigLog.h"
#include "web/chromium/uHTTPCEFPanel.h"
#include "web/chromium/uSiteDataItems.h"

namespace {

// The bar's items.
constexpr int kTagCache = 15;
constexpr int kTagCookies = 16;
constexpr int kTagHistory = 17;
constexpr int kTagLogins = 18;

// The web panel's record counts the runtime's cookie store as kind 5.
constexpr int kKindBrowserCookies = 5;

}  // namespace

void THTTPCEFPanel::DisableRefusedSiteItems() {
  if (TButtonBar* Bar = ButtonBar()) ::DisableRefusedSiteItems(*Bar, lcWebChromium());
}

void THTTPCEFPanel::ButtonBarClearPrivData(TObject*, int aTag) {
  TDMSettings* Settings = ManagerSettings(DownloadManager());
  std::unique_ptr<IHTTPPanelCalls> Calls = CreateHTTPPanelCalls(DownloadManager());
  if (Settings == nullptr || !Calls || FWebBrowser == nullptr) return;
  if (aTag >= kFirstSiteItemTag && aTag <= kLastSiteItemTag) {
    // The site's data goes through the runtime alone and reports nothing; the runtime
    // logs what it could not clear.
    if (const QString Refusal = SiteItemRefusal(aTag); !Refusal.isEmpty()) {
      qCInfo(lcWebChromium).noquote() << "not asked of the engine:" << Refusal;
      return;
    }
    FWebBrowser->ClearDataForOrigin(CurrentOrigin(), static_cast<TCefClearDataStorageTypes>(aTag - kFirstSiteItemTag));
    return;
  }
  const win::HWND Reply = Handle();
  const bool Cache = aTag == kTagCache;
  const bool Cookies = aTag == kTagCookies;
  const bool History = aTag == kTagHistory;
  const bool Logins = aTag == kTagLogins;
  const bool Everything = !Cache && !Cookies && !History && !Logins;
  // The runtime's own cache and cookie store can only go at the next start.
  AwaitPrivDataReplies(Cache || Everything);
  InitPrivDataDeletion(Cookies || Everything, Cache || Everything, History || Everything, Logins || Everything,
                       Cache || Everything, Cookies || Everything, false);
  bool LoginsAsked = true;
  if (Cache || Everything) Calls->Bookmark_Cache_Delete(Reply);
  if (Cookies || Everything) Calls->Cookies_Delete(Reply);
  if (History || Everything) (void)Calls->History_DeleteOldHistoryItems(Reply, true);
  if (Cache || Everything) Calls->Cache_Delete(Reply);
  if (Logins || Everything) LoginsAsked = Calls->Web_DeleteLoginAutoFill(Reply);
  // Without a cookie store the runtime raises no event: that kind failed at once.
  const bool BrowserCookiesAsked = !(Cookies || Everything) || FWebBrowser->DeleteCookies();
  if (Cache || Everything) Settings->SetCEFWBDeleteCache(true);
  if (Cookies || Everything) Settings->SetCEFWBDeleteCookies(true);
  // Without the web database's thread no answer would come: that kind failed.
  if (!LoginsAsked) {
    PrivDataDeleted(kPrivKindLogins, false);
  }
  if (!BrowserCookiesAsked) {
    PrivDataDeleted(kKindBrowserCookies, false);
  }
}

int THTTPCEFPanel::EnginePrivDataKind(win::UINT aMsg) const {
  return aMsg == CEF_COOKIES_DELETED ? kKindBrowserCookies : -1;
}

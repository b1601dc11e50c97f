// The WebView2 tab's "Clear private data" commands: which stores each item of
// the bar's menu empties, and the one box that reports the end once every store
// asked has replied (the databases' threads answer the tab's window). The
// runtime's own cache and cookies and the current site's storage are cleared
// in the browser, which reports nothing the box waits for. Of the current site's
// items, those of a store the engine cannot clear for one site are disabled.
#include "service/manager/uHTTPPanelCalls.h"
#include "web/chromium/uSiteDataItems.h"
#include "web/webview2/uHTTPWV2Panel.h"
#include "web/webview2/uHTTPWV2PanelLog.h"
#include "webview2/uWVBrowser.h"

namespace {

// The bar's items.
constexpr int kTagCache = 15;
constexpr int kTagCookies = 16;
constexpr int kTagHistory = 17;
constexpr int kTagLogins = 18;

}  // namespace

void THTTPWV2Panel::DisableRefusedSiteItems() {
  if (TButtonBar* Bar = ButtonBar()) ::DisableRefusedSiteItems(*Bar, lcWebWebView2());
}

void THTTPWV2Panel::ButtonBarClearPrivData(TObject*, int aTag) {
  std::unique_ptr<IHTTPPanelCalls> Calls = CreateHTTPPanelCalls(DownloadManager());
  if (!Calls || !FWebBrowser) return;
  if (aTag >= kFirstSiteItemTag && aTag <= kLastSiteItemTag) {
    // The runtime logs what it could not clear.
    if (const QString Refusal = SiteItemRefusal(aTag); !Refusal.isEmpty()) {
      qCInfo(lcWebWebView2).noquote() << "not asked of the engine:" << Refusal;
      return;
    }
    if (!FWebBrowser->ClearDataForOrigin(CurrentOrigin(),
                                         static_cast<TWVClearDataStorageTypes>(aTag - kFirstSiteItemTag)))
      qCWarning(lcWebWebView2) << "the site's data could not be cleared";
    return;
  }
  const win::HWND Reply = Handle();
  const bool Cache = aTag == kTagCache;
  const bool Cookies = aTag == kTagCookies;
  const bool History = aTag == kTagHistory;
  const bool Logins = aTag == kTagLogins;
  const bool Everything = !Cache && !Cookies && !History && !Logins;
  // The runtime drops its cache files only when the program starts again.
  AwaitPrivDataReplies(Cache || Everything);
  InitPrivDataDeletion(Cookies || Everything, Cache || Everything, History || Everything, Logins || Everything,
                       Cache || Everything, false, false);
  bool LoginsAsked = true;
  if (Cache) {
    if (!FWebBrowser->ClearCache()) qCWarning(lcWebWebView2) << "the browser's cache could not be cleared";
  }
  if (Cookies) {
    if (!FWebBrowser->DeleteAllCookies()) qCWarning(lcWebWebView2) << "the browser's cookies could not be deleted";
  }
  if (Cache || Everything) Calls->Bookmark_Cache_Delete(Reply);
  if (Cookies || Everything) Calls->Cookies_Delete(Reply);
  if (History || Everything) (void)Calls->History_DeleteOldHistoryItems(Reply, true);
  if (Cache || Everything) Calls->Cache_Delete(Reply);
  if (Logins || Everything) LoginsAsked = Calls->Web_DeleteLoginAutoFill(Reply);
  if (Everything) {
    if (!FWebBrowser->DeleteAllCookies()) qCWarning(lcWebWebView2) << "the browser's cookies could not be deleted";
    if (!FWebBrowser->ClearCache()) qCWarning(lcWebWebView2) << "the browser's cache could not be cleared";
  }
  // Without the web database's thread no answer would come: that kind failed.
  if (!LoginsAsked) PrivDataDeleted(kPrivKindLogins, false);
}

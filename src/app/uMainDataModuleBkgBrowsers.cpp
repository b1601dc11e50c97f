// The main module's hidden browsers: the creation of their runtime browsers
// with retries, their events, and the cookie operations of the cookie viewer
// and of the closing's cookie jobs. The events come on the runtimes' threads:
// the browser status is kept under FBrowserStatusCS, the cookies under
// FCookieVisitorCS, and what needs the main thread is posted to the module.
//
// Lock order: FBrowserStatusCS before FCookieVisitorCS.
#include <QTimer>
#include <cmath>
#include <exception>

#include "app/uAppLog.h"
#include "app/uBrowserEngineLinks.h"
#include "app/uMainDataModule.h"
#include "foundation/uDateTime.h"
#include "platform/win/Messages.h"
#include "service/manager/uDownloadManager.h"
#include "service/manager/uManagerMessages.h"

namespace {

// A hidden browser is tried once and then up to this many times more.
constexpr int kMaxCreationRetries = 30;
constexpr int kCreationRetryMs = 100;
constexpr double kMsPerDay = 86400000.0;
constexpr double kDaysPerMonth = 30.4375;
constexpr double kDaysPerYear = 365.25;

}  // namespace

// --- Creation

void TMainDataModule::CreateRuntimeBrowser(IBkgBrowser* aBrowser, int& aCounter, win::UINT aMessage, unsigned aBit) {
  if (aBrowser == nullptr || aBrowser->Initialized()) return;
  if (aBrowser->CreateBrowser()) return;
  if (aCounter >= kMaxCreationRetries) {
    SendCompMessage(DM_INIT_FAILED_MSG, aBit, 0);
    return;
  }
  ++aCounter;
  // Queued on the main thread, never slept.
  QTimer::singleShot(kCreationRetryMs, [Handle = Handle(), aMessage] { win::PostMessage(Handle, aMessage, 0, 0); });
}

bool TMainDataModule::CacheClearingDue(int aFrequency, double aLastClearing, double aNow) {
  // Whole days of 86,400,000 ms, from the absolute difference.
  const double Days = std::floor(std::round(std::fabs(aNow - aLastClearing) * kMsPerDay) / kMsPerDay);
  switch (aFrequency) {
    case 1: return true;
    case 2: return Days >= 1;
    case 3: return Days >= 7;
    case 4: return Days >= kDaysPerMonth;
    case 5: return Days >= 3 * kDaysPerMonth;
    case 6: return Days >= 6 * kDaysPerMonth;
    case 7: return Days >= kDaysPerYear;
    default: return false;
  }
}

// --- Events of the Chromium browser

void TMainDataModule::CEFAfterCreated() {
  SetBrowserStatus(TBkgBrowserStatus::bsInitialized);
  ReportReadyBit(DM_STATUS_CEF_BROWSER_READY, true);
  win::PostMessage(Handle(), MDM_CEF_BROWSER_CREATED, 0, 0);
}

void TMainDataModule::CEFLoadEnd() {
  const TCSGuard Guard(FBrowserStatusCS.get());
  if (Guard && !FDestroyingBrowser && FDownloadManager && FBrowserStatus == TBkgBrowserStatus::bsInitialized)
    FBrowserStatus = TBkgBrowserStatus::bsLoaded;
}

void TMainDataModule::CEFLoadError(const QString& aFailedURL) {
  if (!FDestroyingBrowser && FDownloadManager && GetBkgBrowserLoaded())
    FDownloadManager->DownloaderList_SetProcessingError(aFailedURL);
}

bool TMainDataModule::ResponseFailsDownload(int aStatus) {
  // 401 goes the log-in's way.
  return aStatus == 400 || (aStatus >= 402 && aStatus <= 599);
}

void TMainDataModule::CEFResourceResponse(const QString& aURL, int aStatus) {
  if (!FDestroyingBrowser && FDownloadManager && ResponseFailsDownload(aStatus))
    FDownloadManager->DownloaderList_SetProcessingError(aURL);
}

void TMainDataModule::CEFClose(bool aIsThisBrowser, int& aAction) {
  aAction = 1;
  if (aIsThisBrowser) SendCompMessage(CEF_DESTROY_CONTAINER, 0, 0);
}

void TMainDataModule::CEFBeforeClose() {
  const TCSGuard Guard(FBrowserStatusCS.get());
  if (Guard && FBrowserStatus != TBkgBrowserStatus::bsDestroyed) SendCompMessage(MDM_BKG_BROWSER_DESTROYED, 0, 0);
}

void TMainDataModule::CEFCookiesVisited(const TCookie& aCookie, int aCount, int aTotal, bool& aDeleteCookie,
                                        bool& aResult) {
  aResult = true;
  const TCSGuard Guard(FCookieVisitorCS.get());
  if (Guard) {
    switch (FCookieVisitorStatus) {
      case TCookieVisitorStatus::cvVisiting:
        if (aTotal > 0 && aTotal != FCookieArray.size()) FCookieArray.resize(aTotal);
        if (aCount >= 0 && aCount < aTotal) FCookieArray[aCount] = aCookie;
        break;
      case TCookieVisitorStatus::cvDeleting:
        // The path too: an engine that tells no creation gives every cookie the same 0.
        for (const TCookie& Listed : FCookieArray)
          if (Listed.creation == aCookie.creation && Listed.name == aCookie.name && Listed.domain == aCookie.domain &&
              Listed.path == aCookie.path) {
            aDeleteCookie = true;
            break;
          }
        break;
      case TCookieVisitorStatus::cvFiltering:
        if (FDownloadManager && !FDownloadManager->CheckCookieAllowed(aCookie.domain)) aDeleteCookie = true;
        break;
      case TCookieVisitorStatus::cvIdle:
        break;
    }
  }
  if (aCount + 1 == aTotal) aResult = false;
}

void TMainDataModule::CEFCookieVisitorDestroyed() {
  bool WasFiltering = false;
  {
    const TCSGuard Guard(FCookieVisitorCS.get());
    if (!Guard) return;
    if (FCookieVisitorStatus == TCookieVisitorStatus::cvVisiting)
      win::PostMessage(FCookieViewerHandle, COOKIE_VIEWER_VISITED_MSG, 0, 0);
    else if (FCookieVisitorStatus == TCookieVisitorStatus::cvDeleting)
      win::PostMessage(FCookieViewerHandle, COOKIE_VIEWER_DELETED_MSG, 0, 0);
    if (FCookieVisitorStatus == TCookieVisitorStatus::cvVisiting ||
        FCookieVisitorStatus == TCookieVisitorStatus::cvDeleting)
      FCookieViewerHandle = 0;
    WasFiltering = FCookieVisitorStatus == TCookieVisitorStatus::cvFiltering;
    FCookieVisitorStatus = TCookieVisitorStatus::cvIdle;
  }
  if (WasFiltering) (void)FlushCookieStore(false);
}

void TMainDataModule::CEFCookiesDeleted() { (void)FlushCookieStore(false); }

void TMainDataModule::CEFCookiesFlushed() { (void)BeginBkgBrowserClosing(); }

// --- Events of the WebView2 browsers

void TMainDataModule::WV2AfterCreated() {
  if (!FDownloadManager || !FWV2WebBrowser) return;
  FDownloadManager->SetWV2WBOrigUserAgent(FWV2WebBrowser->UserAgent());
  if (FServices.Engines) FServices.Engines->CopyWebView2Config(*FDownloadManager, *FWV2WebBrowser);
  const double Now = NowUTC();
  if (CacheClearingDue(FDownloadManager->WV2WBDeleteCacheFreq(), FDownloadManager->WV2WBLastDeleteCache(), Now) &&
      FWV2WebBrowser->ClearCache())
    FDownloadManager->SetWV2WBLastDeleteCache(Now);
  ReportReadyBit(DM_STATUS_WV2_BROWSER_READY, true);
}

void TMainDataModule::WV2InitializationError() {
  SendCompMessage(DM_INIT_FAILED_MSG, DM_STATUS_WV2_BROWSER_READY, 0);
}

void TMainDataModule::WV2GetCookiesCompleted(bool, const std::vector<TWV2Cookie>& aCookies) {
  if (FDownloadManager && FWV2WebBrowser)
    for (auto It = aCookies.rbegin(); It != aCookies.rend(); ++It)
      if (!FDownloadManager->CheckCookieAllowed(It->Domain)) FWV2WebBrowser->DeleteCookie(*It);
  SetBrowserStatus(TBkgBrowserStatus::bsWV2PostProcessingEnded);
  SendCompMessage(MDM_COOKIE_JOBS, 0, 0);
}

void TMainDataModule::WV2PMAfterCreated() {
  if (FDownloadManager && FWV2WebBrowserPM && FServices.Engines)
    FServices.Engines->CopyWebView2Config(*FDownloadManager, *FWV2WebBrowserPM);
  ReportReadyBit(DM_STATUS_WV2_PRIVATE_BROWSER_READY, true);
}

void TMainDataModule::WV2PMInitializationError() {
  SendCompMessage(DM_INIT_FAILED_MSG, DM_STATUS_WV2_PRIVATE_BROWSER_READY, 0);
}

void TMainDataModule::WV2PMClearDataForOriginCompleted() {
  SetBrowserStatus(TBkgBrowserStatus::bsWV2PMPostProcessingEnded);
  SendCompMessage(MDM_COOKIE_JOBS, 0, 0);
}

// --- Cookie operations

TCookieVisitorStatus TMainDataModule::CookieVisitorStatus() const {
  const TCSGuard Guard(FCookieVisitorCS.get());
  return Guard ? FCookieVisitorStatus : TCookieVisitorStatus::cvIdle;
}

bool TMainDataModule::VisitAllCookies(win::HWND aHandle) {
  const TCSGuard Guard(FCookieVisitorCS.get());
  if (!Guard || FDestroyingBrowser || !FCEFWebBrowser || FCookieVisitorStatus != TCookieVisitorStatus::cvIdle)
    return false;
  if (!FCEFWebBrowser->VisitAllCookies(0)) return false;
  FCookieArray.clear();
  FCookieViewerHandle = aHandle;
  FCookieVisitorStatus = TCookieVisitorStatus::cvVisiting;
  return true;
}

bool TMainDataModule::DeleteCookies(win::HWND aHandle, const TCEFCustomCookieArray& aCookieArray) {
  const TCSGuard Guard(FCookieVisitorCS.get());
  if (!Guard || FDestroyingBrowser || !FCEFWebBrowser || FCookieVisitorStatus != TCookieVisitorStatus::cvIdle)
    return false;
  if (!FCEFWebBrowser->VisitAllCookies(0)) return false;
  FCookieArray = aCookieArray;
  FCookieViewerHandle = aHandle;
  FCookieVisitorStatus = TCookieVisitorStatus::cvDeleting;
  return true;
}

bool TMainDataModule::FilterCookies() {
  const TCSGuard Guard(FCookieVisitorCS.get());
  if (!Guard || !FCEFWebBrowser || FCookieVisitorStatus != TCookieVisitorStatus::cvIdle) return false;
  (void)FlushCookieStore(true);
  if (!FCEFWebBrowser->VisitAllCookies(0)) return false;
  FCookieVisitorStatus = TCookieVisitorStatus::cvFiltering;
  return true;
}

bool TMainDataModule::DeleteAllCookies() {
  const TCSGuard Guard(FCookieVisitorCS.get());
  if (!Guard || !FCEFWebBrowser || FCookieVisitorStatus != TCookieVisitorStatus::cvIdle) return false;
  (void)FlushCookieStore(true);
  if (!FCEFWebBrowser->DeleteCookies(QString(), QString())) return false;
  // Stays so until the end: no other cookie work after this.
  FCookieVisitorStatus = TCookieVisitorStatus::cvFiltering;
  return true;
}

bool TMainDataModule::CopyToCookieArray(TCEFCustomCookieArray& aDstCookieArray) {
  const TCSGuard Guard(FCookieVisitorCS.get());
  if (!Guard || FDestroyingBrowser || FCookieVisitorStatus != TCookieVisitorStatus::cvIdle || FCookieArray.isEmpty())
    return false;
  aDstCookieArray = std::move(FCookieArray);
  FCookieArray.clear();
  return true;
}

bool TMainDataModule::CopyFromCookieArray(const TCEFCustomCookieArray* aSrcCookieArray) {
  const TCSGuard Guard(FCookieVisitorCS.get());
  if (!Guard || FDestroyingBrowser || FCookieVisitorStatus != TCookieVisitorStatus::cvIdle ||
      aSrcCookieArray == nullptr)
    return false;
  FCookieArray = *aSrcCookieArray;
  return true;
}

bool TMainDataModule::FlushCookieStore(bool aFlushImmediately) {
  return FCEFWebBrowser && FCEFWebBrowser->FlushCookieStore(aFlushImmediately);
}

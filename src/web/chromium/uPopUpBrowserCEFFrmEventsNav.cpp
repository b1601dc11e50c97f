// The Chromium popup window's navigation decisions, on the runtime's threads:
// which address may load in the window, where a page's new browser goes, and
// what a failed load says. Each sets its refusing answer first. Unlike the tab,
// a plain link click stays in the window whatever the links-as-tabs setting
// says, a runtime page loads only once a real page did, and a popup the blocker
// stops leaves no status text (the window has no status bar).
#include "chromium/component/ui/uCEFChromium.h"
#include "chromium/wrappers/uCEFFrame.h"
#include "chromium/wrappers/uCEFRequestInterfaces.h"
#include "foundation/uMutexWrapper.h"
#include "i18n/uTranslations.h"
#include "service/manager/uHTTPCEFPanelCalls.h"
#include "service/manager/uManagerSettings.h"
#include "service/manager/uNamedMutexGuard.h"
#include "web/chromium/uCEFEventHelpers.h"
#include "web/chromium/uPopUpBrowserCEFFrm.h"

void TPopUpBrowserCEFFrm::WebBrowserBeforeBrowse(const TRefPtr<ICefFrame>& aFrame,
                                                 const TRefPtr<ICefRequest>& aRequest, bool aUserGesture,
                                                 bool& aCancel) {
  aCancel = true;
  const auto Allow = [&] {
    ResetMainContentType();
    aCancel = false;
  };
  if (ClosingBrowser()) {
    SetBlockedURI(QString());
    return;
  }
  if (!aRequest || !CEFIsMainFrame(aFrame) || static_cast<int>(aRequest->GetResourceType()) != 0) {
    Allow();
    return;
  }
  switch (CEFTransitionStep(static_cast<std::uint32_t>(aRequest->GetTransitionType()))) {
    case TCEFTransitionStep::Allow:
      Allow();
      return;
    case TCEFTransitionStep::Cancel:
      return;
    case TCEFTransitionStep::Decide:
      break;
  }
  const QString URI = aRequest->GetUrl().trimmed();
  // The address of the popup the blocker just refused does not come in as a navigation.
  if (URI.isEmpty() || CheckBlockedPopUpURL(URI)) return;
  QString Program;
  switch (GetExternalProtocolAction(URI, Program)) {
    case 3:
      // A runtime page only after a real page: a page's popup cannot open one at once.
      if (!CanLoadChromeScheme()) return;
      [[fallthrough]];
    case 0:
      Allow();
      (void)PostToSelf(CEF_CLOSE_FIND_BAR);
      break;
    case 2: {
      QStringList Hashes;
      switch (const quint32 Verdict = IsAllowedURI(URI, Hashes)) {
        case 0:
          Allow();
          SetBlockedURI(QString());
          AcceptNavigationURI(URI);
          PendingTaskStatus();
          (void)PostToSelf(CEF_CLOSE_FIND_BAR);
          break;
        case 1:
        case 2:
          SetBlockedURI(URI);
          (void)SendCompMessage(WEB_BLOCKED_URI_WARNING, Verdict, 0);
          break;
        default:
          Allow();
          SetBlockedURI(QString());
          (void)PostToSelf(CEF_CLOSE_FIND_BAR);
          break;
      }
      break;
    }
    case 4:
      PendingTaskOpenURI(URI, WOD_NEW_WINDOW, false, -1);
      break;
    case 5:
    case 6:
      // Another program gets a page's address only when the user started the
      // navigation, and only after the main thread asked.
      if (aUserGesture && !FBlockUnknownProtocols) PendingTaskOpenDefaultApp(URI);
      break;
    default:
      break;
  }
}

void TPopUpBrowserCEFFrm::WebBrowserBeforePopup(const QString& aTargetUrl, const QString& aTargetFrameName,
                                                TCefWindowOpenDisposition aDisposition, bool aUserGesture,
                                                const TCefPopupFeatures& aFeatures, TCefWindowInfo& aWindowInfo,
                                                TRefPtr<ICefClient>& aClient, TCefBrowserSettings& aSettings,
                                                bool& aCancel) {
  CEFBeforePopup(*this, FCalls.get(), ManagerSettings(DownloadManager()), aTargetUrl, aTargetFrameName, aDisposition,
                 aUserGesture, aFeatures, aWindowInfo, aClient, aSettings, aCancel);
}

bool TPopUpBrowserCEFFrm::OpenPopupInTab(const QString& aURL, const QString& aFrameName,
                                         TCefWindowOpenDisposition aDisposition,
                                         const TCustomPopupFeatures& aFeatures, TCefWindowInfo& aWindowInfo,
                                         TRefPtr<ICefClient>& aClient) {
  return CEFRoutePopupToTab(*this, Width(), Height(), aURL, aFrameName, aDisposition, aFeatures, aWindowInfo, aClient);
}

void TPopUpBrowserCEFFrm::WebBrowserLoadError(const TRefPtr<ICefBrowser>& aBrowser, const TRefPtr<ICefFrame>& aFrame,
                                              int aErrorCode, const QString& aErrorText, const QString& aFailedUrl) {
  {
    TNamedMutexGuard Guard(BrowserInfoLock());
    if (Guard.Owned() && !FInitializing) SetPendingURI(QString());
  }
  if (!aBrowser || !CEFIsMainFrame(aFrame) || IsInternalPageURI(aFailedUrl.trimmed())) {
    PendingTaskStatus();
    return;
  }
  // Aborted loads, blocked ones and certificate errors (which asked the user
  // already) are no error for the user.
  if (CEFLoadErrorSlot(aErrorCode) == 0) return;
  PendingTaskErrorMsg(Tr(kCEFSlotConnectionError), CEFLoadErrorText(aErrorCode, aErrorText, aFailedUrl), aFailedUrl);
}

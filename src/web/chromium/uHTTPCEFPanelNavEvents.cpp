// The Chromium tab's navigation and loading events, on the runtime's threads:
// each decides from its arguments and the stored page state, keeps what it learnt
// under the panel's locks and raises a pending-task bit or posts a message. None
// of them touches a window; the main thread does the visible work later. Each
// sets its refusing answer first.
#include "chromium/component/ui/uCEFChromium.h"
#include "chromium/wrappers/uCEFBrowser.h"
#include "chromium/wrappers/uCEFBrowserHost.h"
#include "chromium/wrappers/uCEFFrame.h"
#include "chromium/wrappers/uCEFProcessMessage.h"
#include "chromium/wrappers/uCEFProcessMessageNames.h"
#include "chromium/wrappers/uCEFRequestInterfaces.h"
#include "foundation/uDisplayedURI.h"
#include "foundation/uDateTime.h"
#include "i18n/uTranslations.h"
#include "service/manager/uHTTPCEFPanelCalls.h"
#include "ui/pages/uBrowserTabPage.h"
#include "ui/tabs/uTabPage.h"
#include "web/chromium/uCEFEventHelpers.h"
#include "web/chromium/uHTTPCEFPanel.h"

// Answers the browser component's events for one tab, which AssignPageEvents binds to the methods
// here. WebBrowserBeforeBrowse decides whether a navigation passes, is refused or opens elsewhere;
// the load, address and title handlers then follow the page. They share the current address, its
// date and the title, compared and changed under FBrowserInfoMutex, and queue work for the main
// thread through the PendingTask calls and PostToSelf. Several handlers first drop events that
// arrive while the panel waits for destruction or its tabs are being destroyed.
bool THTTPCEFPanel::IsOwnBrowser(const TRefPtr<ICefBrowser>& aBrowser) const {
  return aBrowser && FWebBrowser != nullptr && aBrowser->GetIdentifier() == FWebBrowser->BrowserId();
}

// A panel without a parent page counts as not tearing down.
bool THTTPCEFPanel::TearingDown() {
  const TTabPage* Page = ParentPage();
  return Page != nullptr && Page->DestroyingTabs();
}

// Wraps the inherited flag in the panel's lock. Taking the lock can fail, and the answer is then
// false.
bool THTTPCEFPanel::LoadInitByUser() {
  TPanelMutexLock Lock(FBrowserInfoMutex);
  return Lock && TWebPanel::LoadInitByUser();
}

// Without the lock the value is dropped and the old one stays.
void THTTPCEFPanel::SetLoadInitByUser(bool aValue) {
  TPanelMutexLock Lock(FBrowserInfoMutex);
  if (Lock) TWebPanel::SetLoadInitByUser(aValue);
}

// --- The navigation decision ------------------------------------------------------------------------

void THTTPCEFPanel::WebBrowserBeforeBrowse(const TRefPtr<ICefFrame>& aFrame, const TRefPtr<ICefRequest>& aRequest,
                                           bool aUserGesture, bool aIsRedirect, bool& aCancel) {
  aCancel = true;
  // The only way to let a navigation pass: a path that does not call this leaves it cancelled.
  const auto Allow = [&] {
    ResetMainContentType();
    aCancel = false;
  };
  // Only ever sets the mark. A navigation without a gesture, such as a redirect after the user's
  // click, leaves an earlier mark in place.
  const auto UpdateLoadInitByUser = [&] {
    if (aUserGesture) SetLoadInitByUser(true);
  };
  if (WaitingDestruction()) {
    SetBlockedURI(QString());
  } else if (!aRequest || !CEFIsMainFrame(aFrame) || static_cast<int>(aRequest->GetResourceType()) != 0) {
    // Sub-frames and other resource types pass unchecked: the address rules below concern only the
    // tab's own document, whose resource type is 0.
    Allow();
  } else {
    // Unsigned, because the value also carries flag bits, tested below with a mask, and the server
    // redirect flag is the highest of them.
    const auto Transition = static_cast<std::uint32_t>(aRequest->GetTransitionType());
    const QString URI = aRequest->GetUrl().trimmed();
    // Any step but Decide settles the matter here, before the address is looked at.
    if (const TCEFTransitionStep Step = CEFTransitionStep(Transition); Step != TCEFTransitionStep::Decide) {
      // Refused by the runtime's own rules unless the step lets it pass.
      if (Step == TCEFTransitionStep::Allow) Allow();
    } else if (URI.isEmpty() || CheckBlockedPopUpURL(URI)) {
      // The address of the popup the blocker just refused does not sneak in
      // as a navigation of this tab.
    } else if (aUserGesture && !FFirstPopupNavigation && !aIsRedirect && Transition == 0 &&
               OpenLinksAsTabs() != 0) {
      // Reached only for a plain link click, transition 0 without any flag. The navigation stays
      // cancelled, so this tab keeps its page while the address opens in a new one: in front for
      // setting 1, behind for any other nonzero value. A popup's first navigation is exempt, or
      // its own address would move on to yet another tab.
      PendingTaskOpenURI(URI, OpenLinksAsTabs() == 1 ? WOD_NEW_FOREGROUND_TAB : WOD_NEW_BACKGROUND_TAB, false, -1);
    } else {
      QString Program;
      // 0 and 3 pass without the address check, 2 passes only through IsAllowedURI, 4 opens a new
      // window and 5 and 6 may go to another program. Any other answer leaves the navigation
      // refused.
      switch (GetExternalProtocolAction(URI, Program)) {
        case 0:
        case 3:
          Allow();
          UpdateLoadInitByUser();
          (void)PostToSelf(CEF_CLOSE_FIND_BAR, 0);
          break;
        case 2:
          // Verdicts 1 and 2 refuse the address and any other lets it pass, but only 0 resets the
          // page state for the new address.
          switch (const int Verdict = IsAllowedURI(URI, SuspiciousHashes())) {
            case 0: {
              Allow();
              SetBlockedURI(QString());
              UpdateLoadInitByUser();
              // The argument alone is not enough: a redirect made by a script or a refresh tag
              // shows in the transition's client flag.
              const bool Redirect = aIsRedirect ||
                                    (Transition & (kTransitionClientRedirect | kTransitionServerRedirect)) != 0;
              // Declared outside the lock's scope, so that the task below is raised after the lock
              // is released.
              bool Changed = false;
              {
                TPanelMutexLock Lock(FBrowserInfoMutex);
                // Loading the same address again, as a reload does, keeps the page state and the
                // accepted certificate errors.
                if (Lock && URI != FCurrentURI) {
                  (void)ResetPageState(URI, !Redirect, Changed);
                  // An accepted certificate error holds only for the page being left.
                  FCertErrors.ForgetAccepted();
                }
              }
              // The icon starts as not secure; UpdateLockFromBrowser brings it up to date on the
              // loading and title events.
              SetSecureLockIcon(false);
              if (Changed) PendingTaskURI();
              PendingTaskStatus();
              (void)PostToSelf(CEF_CLOSE_FIND_BAR, 0);
              break;
            }
            case 1:
            case 2:
              // Stored before the message is posted, so the address is in place when the main
              // thread handles the warning.
              SetBlockedURI(URI);
              (void)PostToSelf(WEB_BLOCKED_URI_WARNING, static_cast<win::WPARAM>(Verdict));
              break;
            default:
              Allow();
              SetBlockedURI(QString());
              (void)PostToSelf(CEF_CLOSE_FIND_BAR, 0);
              break;
          }
          break;
        case 4:
          // This tab stays where it is, since the navigation remains cancelled.
          PendingTaskOpenURI(URI, WOD_NEW_WINDOW, false, -1);
          break;
        case 5:
        case 6:
          // Another program gets a page's address only when the user started the
          // navigation, and only after the main thread asked (naming scheme and
          // program, the address passed as one argument).
          if (aUserGesture && !FBlockUnknownProtocols) PendingTaskOpenDefaultApp(URI);
          break;
        default:
          break;
      }
    }
  }
  // The popup exemption lasts for one call, whatever that call decided.
  FFirstPopupNavigation = false;
}

void THTTPCEFPanel::WebBrowserOpenUrlFromTab(const QString& aTargetUrl, TCefWindowOpenDisposition aDisposition,
                                             bool& aResult) {
  // True tells the runtime not to navigate this tab; the queued task opens the address instead.
  aResult = true;
  PendingTaskOpenURI(aTargetUrl, aDisposition, false, -1);
}

// --- Loading ----------------------------------------------------------------------------------------

void THTTPCEFPanel::WebBrowserLoadStart(const TRefPtr<ICefBrowser>& aBrowser, const TRefPtr<ICefFrame>& aFrame) {
  if (!aBrowser || FWebBrowser == nullptr || WaitingDestruction() || TearingDown() || !CEFIsMainFrame(aFrame) ||
      !IsOwnBrowser(aBrowser))
    return;
  ProcessLoadStart(aFrame->GetUrl());
}

// Only the main frame's end counts. FFirstCompleted is cleared only if the finished address is
// still the current one: when the tab has already moved from A to B, a late end of A changes
// nothing.
void THTTPCEFPanel::WebBrowserLoadEnd(const TRefPtr<ICefFrame>& aFrame) {
  if (!CEFIsMainFrame(aFrame)) return;
  ForgetLoginForm(true);
  const QString URL = aFrame->GetUrl();
  TPanelMutexLock Lock(FBrowserInfoMutex);
  if (Lock && FFirstCompleted && URL == FCurrentURI) FFirstCompleted = false;
}

void THTTPCEFPanel::WebBrowserLoadError(const TRefPtr<ICefBrowser>& aBrowser, const TRefPtr<ICefFrame>& aFrame,
                                        int aErrorCode, const QString& aErrorText, const QString& aFailedUrl) {
  {
    TPanelMutexLock Lock(FBrowserInfoMutex);
    // While the panel is still initializing, the pending address is kept.
    if (Lock && !FInitializing) FPendingURI.clear();
  }
  // Failures outside the main frame or on internal pages only refresh the status; the user gets no
  // message.
  if (!aBrowser || !CEFIsMainFrame(aFrame) || IsInternalPageURI(aFailedUrl.trimmed())) {
    PendingTaskStatus();
    return;
  }
  // Aborted loads, blocked ones and certificate errors (which asked the user
  // already) are no error for the user.
  if (CEFLoadErrorSlot(aErrorCode) == 0) return;
  PendingTaskErrorMsg(Tr(kCEFSlotConnectionError), CEFLoadErrorText(aErrorCode, aErrorText, aFailedUrl), aFailedUrl);
  // The silent errors returned above do not get here; their progress is reset by
  // WebBrowserLoadingStateChange when loading stops.
  PendingTaskProgress(0);
}

void THTTPCEFPanel::WebBrowserLoadingStateChange(const TRefPtr<ICefBrowser>& aBrowser, bool aIsLoading,
                                                 bool aCanGoBack, bool aCanGoForward) {
  if (WaitingDestruction() || TearingDown()) return;
  // Raised both when loading starts and when it stops, and before the host check, so the back and
  // forward state is passed on even without a host.
  PendingTaskStatus(aCanGoBack, aCanGoForward);
  if (!aBrowser || !aBrowser->GetHost()) return;
  UpdateLockFromBrowser(aBrowser);
  if (aIsLoading) return;
  // The page asks for its icons and feeds once it stopped loading.
  if (FWebBrowser != nullptr)
    FWebBrowser->SendProcessMessage(PID_RENDERER, TCefProcessMessageRef::New(QString(SEARCHLINKS_MSG)));
  PendingTaskProgress(0);
}

// --- Address, title ---------------------------------------------------------------------------------

void THTTPCEFPanel::WebBrowserAddressChange(const TRefPtr<ICefFrame>&, const QString& aURL) {
  if (WaitingDestruction()) return;
  bool Changed = false;
  {
    TPanelMutexLock Lock(FBrowserInfoMutex);
    // An unchanged address keeps its date, which WebBrowserTitleChange later writes to the history
    // row.
    if (Lock && aURL != FCurrentURI) {
      FCurrentURI = aURL;
      FCurrentURIDate = NowUTC();
      Changed = true;
    }
  }
  if (Changed) PendingTaskURI();
}

void THTTPCEFPanel::WebBrowserTitleChange(const TRefPtr<ICefBrowser>& aBrowser, const QString& aTitle) {
  if (WaitingDestruction() || TearingDown()) return;
  {
    TPanelMutexLock Lock(FBrowserInfoMutex);
    // A repeated title writes no second history row. The address, its date and the title are read
    // under one lock, so the row cannot mix two pages.
    if (Lock && aTitle != FCurrentTitle) {
      FCurrentTitle = aTitle;
      // Private tabs, blank pages and addresses that are no web page leave no row.
      if (!PrivateMode() && !aTitle.isEmpty() && IsWebURI(FCurrentURI) && !IsAboutBlank(FCurrentURI) && FCalls) {
        // Without a parent page the row gets 0 as the creation date.
        const TBrowserTabPage* Page = ParentBrowserPage();
        (void)FCalls->History_InsertHistoryItem(FCurrentURI, aTitle, NowUTC(),
                                                Page != nullptr ? Page->CreationDate() : 0, FCurrentURIDate);
      }
    }
  }
  UpdateLockFromBrowser(aBrowser);
}

// --- The component's events -------------------------------------------------------------------------

void THTTPCEFPanel::AssignPageEvents() {
  // The component must exist before this call. The handlers capture the panel, so they may run
  // only while it lives.
  TChromium& B = *FWebBrowser;
  B.OnBeforeBrowse = [this](TChromiumCore&, TCefBrowserArg, TCefFrameArg aFrame, TCefRequestArg aRequest,
                            bool aUserGesture, bool aIsRedirect, bool& aResult) {
    WebBrowserBeforeBrowse(aFrame, aRequest, aUserGesture, aIsRedirect, aResult);
  };
  B.OnOpenUrlFromTab = [this](TChromiumCore&, TCefBrowserArg, TCefFrameArg, const QString& aUrl,
                              TCefWindowOpenDisposition aDisposition, bool, bool& aResult) {
    WebBrowserOpenUrlFromTab(aUrl, aDisposition, aResult);
  };
  B.OnLoadStart = [this](TChromiumCore&, TCefBrowserArg aBrowser, TCefFrameArg aFrame, std::uint32_t) {
    WebBrowserLoadStart(aBrowser, aFrame);
  };
  B.OnLoadEnd = [this](TChromiumCore&, TCefBrowserArg, TCefFrameArg aFrame, int) { WebBrowserLoadEnd(aFrame); };
  B.OnLoadError = [this](TChromiumCore&, TCefBrowserArg aBrowser, TCefFrameArg aFrame, int aCode,
                         const QString& aText, const QString& aUrl) {
    WebBrowserLoadError(aBrowser, aFrame, aCode, aText, aUrl);
  };
  B.OnLoadingStateChange = [this](TChromiumCore&, TCefBrowserArg aBrowser, bool aIsLoading, bool aCanGoBack,
                                  bool aCanGoForward) {
    WebBrowserLoadingStateChange(aBrowser, aIsLoading, aCanGoBack, aCanGoForward);
  };
  B.OnLoadingProgressChange = [this](TChromiumCore&, TCefBrowserArg, double aProgress) {
    // The runtime reports progress from 0.0 to 1.0.
    if (!WaitingDestruction() && !TearingDown()) PendingTaskProgress(static_cast<float>(aProgress));
  };
  B.OnAddressChange = [this](TChromiumCore&, TCefBrowserArg, TCefFrameArg aFrame, const QString& aUrl) {
    WebBrowserAddressChange(aFrame, aUrl);
  };
  B.OnTitleChange = [this](TChromiumCore&, TCefBrowserArg aBrowser, const QString& aTitle) {
    WebBrowserTitleChange(aBrowser, aTitle);
  };
  B.OnStatusMessage = [this](TChromiumCore&, TCefBrowserArg, const QString& aText) {
    // The engine's status message is the hovered link's address.
    if (!WaitingDestruction()) PendingTaskStatusBar(DisplayedAddress(aText));
  };
  B.OnBeforePopup = [this](TChromiumCore&, TCefBrowserArg, TCefFrameArg, const QString& aUrl,
                           const QString& aFrameName, TCefWindowOpenDisposition aDisposition, bool aUserGesture,
                           const TCefPopupFeatures& aFeatures, TCefWindowInfo& aWindowInfo,
                           TRefPtr<ICefClient>& aClient, TCefBrowserSettings& aSettings,
                           TRefPtr<ICefDictionaryValue>&, bool&, bool& aResult) {
    // The window information, client and settings are passed on by reference, so what the method
    // puts there reaches the runtime.
    WebBrowserBeforePopup(aUrl, aFrameName, aDisposition, aUserGesture, aFeatures, aWindowInfo, aClient, aSettings,
                          aResult);
  };
  B.OnBeforeResourceLoad = [this](TChromiumCore&, TCefBrowserArg aBrowser, TCefFrameArg aFrame,
                                  TCefRequestArg aRequest, const TRefPtr<ICefCallback>& aCallback,
                                  TCefReturnValue& aResult) {
    WebBrowserBeforeResourceLoad(aBrowser, aFrame, aRequest, aCallback, aResult);
  };
  B.OnResourceResponse = [this](TChromiumCore&, TCefBrowserArg aBrowser, TCefFrameArg aFrame, TCefRequestArg,
                                TCefResponseArg aResponse, bool& aResult) {
    // False lets the resource load go on unchanged; the method gets no way to alter the answer.
    aResult = false;
    WebBrowserResourceResponse(aBrowser, aFrame, aResponse);
  };
  B.OnProtocolExecution = [this](TChromiumCore&, TCefBrowserArg aBrowser, TCefFrameArg, TCefRequestArg aRequest,
                                 bool& aAllow) { WebBrowserProtocolExecution(aBrowser, aRequest, aAllow); };
  B.OnClose = [this](TChromiumCore&, TCefBrowserArg aBrowser, TCefCloseBrowserAction& aAction) {
    WebBrowserClose(aBrowser, aAction);
  };
  // The browser argument is not needed: the method asks the component itself whether a browser is
  // left.
  B.OnBeforeClose = [this](TChromiumCore&, TCefBrowserArg) { WebBrowserBeforeClose(); };
}

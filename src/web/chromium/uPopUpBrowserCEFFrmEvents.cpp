// The Chromium popup window's runtime events. They run on the runtime's
// threads: each stores what it learnt through the hand-over records and raises
// a pending task or posts a message; the main thread does the visible work.
// The popup differs from the tab where it has no bar of its own: every address
// change refreshes its label, a private window's title says so, and the window
// comes to the front when its page takes the focus.
#include "chromium/component/ui/uCEFChromium.h"
#include "chromium/wrappers/uCEFBrowser.h"
#include "chromium/wrappers/uCEFFrame.h"
#include "foundation/uURI.h"
#include "i18n/uTranslations.h"
#include "service/manager/uNamedMutexGuard.h"
#include "web/chromium/uCEFEventHelpers.h"
#include "web/chromium/uPopUpBrowserCEFFrm.h"

namespace {

constexpr int kSlotPrivateMode = 1622;


}  // namespace

void TPopUpBrowserCEFFrm::AssignBrowserEvents() {
  TChromium& B = *FWebBrowser;
  B.OnAfterCreated = [this](TChromiumCore&, TCefBrowserArg) { WebBrowserAfterCreated(); };
  B.OnOpenUrlFromTab = [this](TChromiumCore&, TCefBrowserArg, TCefFrameArg, const QString& aUrl,
                              TCefWindowOpenDisposition aDisposition, bool, bool& aResult) {
    PendingTaskOpenURI(aUrl, aDisposition, false, -1);
    aResult = true;
  };
  B.OnLoadStart = [this](TChromiumCore&, TCefBrowserArg, TCefFrameArg aFrame, std::uint32_t) {
    WebBrowserLoadStart(aFrame);
  };
  B.OnLoadEnd = [this](TChromiumCore&, TCefBrowserArg aBrowser, TCefFrameArg aFrame, int) {
    WebBrowserLoadEnd(aBrowser, aFrame);
  };
  B.OnLoadingStateChange = [this](TChromiumCore&, TCefBrowserArg, bool, bool, bool) {
    WebBrowserLoadingStateChange();
  };
  B.OnAddressChange = [this](TChromiumCore&, TCefBrowserArg, TCefFrameArg, const QString& aUrl) {
    WebBrowserAddressChange(aUrl);
  };
  B.OnTitleChange = [this](TChromiumCore&, TCefBrowserArg, const QString& aTitle) { WebBrowserTitleChange(aTitle); };
  B.OnGotFocus = [this](TChromiumCore&, TCefBrowserArg) { (void)PostToSelf(CEF_POPUP_BRING_TO_FRONT); };
  B.OnJsdialog = [this](TChromiumCore&, TCefBrowserArg aBrowser, const QString& aOriginUrl,
                        TCefJsDialogType aDialogType, const QString& aMessageText, const QString& aDefaultPromptText,
                        const TRefPtr<ICefJsDialogCallback>& aCallback, bool& aSuppressMessage, bool& aResult) {
    WebBrowserJsdialog(aBrowser, aOriginUrl, aDialogType, aMessageText, aDefaultPromptText, aCallback,
                       aSuppressMessage, aResult);
  };
  B.OnBeforeUnloadDialog = [this](TChromiumCore&, TCefBrowserArg aBrowser, const QString& aMessageText,
                                  bool aIsReload, const TRefPtr<ICefJsDialogCallback>& aCallback, bool& aResult) {
    WebBrowserBeforeUnloadDialog(aBrowser, aMessageText, aIsReload, aCallback, aResult);
  };
  B.OnResetDialogState = [this](TChromiumCore&, TCefBrowserArg) { WebBrowserResetDialogState(); };
  B.OnCertificateError = [this](TChromiumCore&, TCefBrowserArg, int aCertError, const QString& aRequestUrl,
                                const TRefPtr<ICefSslInfo>& aSslInfo, const TRefPtr<ICefCallback>& aCallback,
                                bool& aResult) {
    WebBrowserCertificateError(aCertError, aRequestUrl, aSslInfo, aCallback, aResult);
  };
  B.OnFindResult = [this](TChromiumCore&, TCefBrowserArg, int aIdentifier, int aCount, const TCefRect*,
                          int aActiveMatchOrdinal, bool aFinalUpdate) {
    TCefFindResult Result;
    Result.identifier = aIdentifier;
    Result.count = aCount;
    Result.activeMatchOrdinal = aActiveMatchOrdinal;
    Result.finalUpdate = aFinalUpdate;
    PendingTaskFindResult(Result);
  };
  B.OnPdfPrintFinished = [this](TChromiumCore&, bool aSuccess) {
    (void)SendCompMessage(CEF_PDF_PRINT_FINISHED, aSuccess ? 1 : 0, 0);
  };
  AssignRequestEvents();
  AssignUserEvents();
  AssignMenuEvents();
}

bool TPopUpBrowserCEFFrm::IsOwnBrowser(const TRefPtr<ICefBrowser>& aBrowser) {
  return FWebBrowser != nullptr && aBrowser && FWebBrowser->IsSameBrowser(aBrowser);
}

// --- Creation and the initialising state -------------------------------------------------------------

bool TPopUpBrowserCEFFrm::Initializing() {
  TNamedMutexGuard Guard(BrowserInfoLock());
  return FInitializing;
}

void TPopUpBrowserCEFFrm::WebBrowserAfterCreated() {
  bool Ended = false;
  {
    TNamedMutexGuard Guard(BrowserInfoLock());
    if (Guard.Owned() && FInitializing && FWebBrowser != nullptr) {
      FComponentCreated = true;
      FInitializedPopup = true;
      if (FDefaultURLLoaded) {
        FInitializing = false;
        Ended = true;
      }
    }
  }
  if (Ended) RunPendingAction();
  // Only a window that made its own browser reports it; a page's popup came ready.
  if (FMustCreateBrowser) (void)PostToSelf(CEF_BROWSER_CREATED);
  // A close asked before the browser was there is asked again, now that it is.
  if (FCloseAsked.exchange(false)) (void)PostToSelf(win::WM_CLOSE);
}

bool TPopUpBrowserCEFFrm::CheckInitialLoad(bool aLock) {
  bool Loaded = false, Ended = false;
  {
    TNamedMutexGuard Guard(aLock ? BrowserInfoLock() : nullptr);
    if (aLock && !Guard.Owned()) return false;
    if (FInitializing && FWebBrowser != nullptr) {
      FDefaultURLLoaded = true;
      Loaded = true;
      if (FComponentCreated) {
        FInitializing = false;
        Ended = true;
      }
    }
  }
  if (Ended) RunPendingAction();
  return Loaded;
}

void TPopUpBrowserCEFFrm::RunPendingAction() {
  if (!PendingURI().isEmpty()) (void)PostToSelf(WEB_PENDING_ACTION);
}

// --- Loading -----------------------------------------------------------------------------------------

void TPopUpBrowserCEFFrm::WebBrowserLoadStart(const TRefPtr<ICefFrame>& aFrame) {
  if (FStopping || ClosingBrowser() || !CEFIsMainFrame(aFrame)) return;
  UpdateLoadStartState(aFrame->GetUrl());
  // The new document's login form is still to be reported.
  ForgetLoginForm(false);
}

void TPopUpBrowserCEFFrm::WebBrowserLoadEnd(const TRefPtr<ICefBrowser>& aBrowser, const TRefPtr<ICefFrame>& aFrame) {
  if (ClosingBrowser() || !aBrowser || !CEFIsMainFrame(aFrame)) return;
  ForgetLoginForm(true);
  UpdateLoadEndState(aBrowser, aFrame->GetUrl());
}

void TPopUpBrowserCEFFrm::WebBrowserLoadingStateChange() {
  if (FStopping) return;
  // Only a verified certificate shows the lock (at the load's end); an address
  // that is not https hides it at once.
  if (!DocumentURL().startsWith(QStringLiteral("https:"), Qt::CaseInsensitive)) PendingTaskSecure(false);
}

void TPopUpBrowserCEFFrm::WebBrowserAddressChange(const QString& aURL) {
  if (ClosingBrowser()) return;
  SetCurrentURI(aURL);
  PendingTaskURI();
}

void TPopUpBrowserCEFFrm::WebBrowserTitleChange(const QString& aTitle) {
  if (ClosingBrowser()) return;
  SetCurrentTitle(PrivateMode() ? aTitle + QStringLiteral(" - ") + Tr(kSlotPrivateMode) : aTitle);
  PendingTaskTitle();
}

// --- Dialogs and certificates ------------------------------------------------------------------------

void TPopUpBrowserCEFFrm::WebBrowserJsdialog(const TRefPtr<ICefBrowser>& aBrowser, const QString& aOriginUrl,
                                             TCefJsDialogType aDialogType, const QString& aMessageText,
                                             const QString& aDefaultPromptText,
                                             const TRefPtr<ICefJsDialogCallback>& aCallback, bool& aSuppressMessage,
                                             bool& aResult) {
  aSuppressMessage = false;
  aResult = false;
  if (FStopping) {
    aSuppressMessage = true;
    return;
  }
  if (!IsOwnBrowser(aBrowser)) return;
  // A second dialog while one waits is refused at once: the runtime answers it.
  aResult = StoreJSDialogInfo(aOriginUrl, aDialogType, aMessageText, aDefaultPromptText, aCallback);
}

void TPopUpBrowserCEFFrm::WebBrowserBeforeUnloadDialog(const TRefPtr<ICefBrowser>& aBrowser,
                                                       const QString& aMessageText, bool aIsReload,
                                                       const TRefPtr<ICefJsDialogCallback>& aCallback,
                                                       bool& aResult) {
  aResult = IsOwnBrowser(aBrowser) && StoreBeforeUnloadInfo(aMessageText, aIsReload, aCallback);
}

void TPopUpBrowserCEFFrm::WebBrowserResetDialogState() {
  TNamedMutexGuard Guard(BrowserInfoLock());
  if (!Guard.Owned()) return;
  FJSDialog.Clear();
  FBeforeUnload.Clear();
}

void TPopUpBrowserCEFFrm::WebBrowserCertificateError(int aCertError, const QString& aRequestUrl,
                                                     const TRefPtr<ICefSslInfo>& aSslInfo,
                                                     const TRefPtr<ICefCallback>& aCallback, bool& aResult) {
  PendingTaskSecure(false);
  aResult = StoreCertErrorInfo(aCertError, aRequestUrl, aSslInfo, aCallback);
}

// How the Chromium popup window's runtime threads hand data to its main
// thread: each request that needs the user is kept with its callback under the
// browser-state mutex and a message is posted; the main thread copies it out,
// asks the user without any lock held, and answers the kept callback, which
// empties the record. Also the page state at load start, load end and accepted
// navigations, the per-domain user agent and the text helpers of the menus.
#include <QBuffer>
#include <QUrl>
#include <utility>

#include "chromium/component/ui/uCEFChromium.h"
#include "chromium/component/uCEFCertSelectionInfo.h"
#include "chromium/component/uCEFFileDialogInfo.h"
#include "chromium/wrappers/uCEFBrowser.h"
#include "chromium/wrappers/uCEFBrowserHost.h"
#include "chromium/wrappers/uCEFCallbackInterfaces.h"
#include "chromium/wrappers/uCEFDownloadCallbacks.h"
#include "chromium/wrappers/uCEFFileDialogCallback.h"
#include "chromium/wrappers/uCEFJsDialogCallback.h"
#include "chromium/wrappers/uCEFNavigationEntry.h"
#include "chromium/wrappers/uCEFRequestInterfaces.h"
#include "chromium/wrappers/uCEFSSLStatus.h"
#include "chromium/wrappers/uCEFSslInfo.h"
#include "chromium/wrappers/uCEFX509Certificate.h"
#include "foundation/uCriticalSectionWrapper.h"
#include "foundation/uURI.h"
#include "service/manager/uHTTPCEFPanelCalls.h"
#include "service/manager/uManagerSettings.h"
#include "service/manager/uNamedMutexGuard.h"
#include "ui/dialogs/uMainDataModuleLink.h"
#include "web/chromium/uCEFDialogRecords.h"
#include "web/chromium/uCEFPageHelpers.h"
#include "web/chromium/uHTTPCEFPanelLinks.h"
#include "web/chromium/uPopUpBrowserCEFFrm.h"
#include "web/common/uBrowserTabTexts.h"
#include "web/common/uSelectionTexts.h"

namespace {

constexpr int kLockShown = 6;
constexpr win::UINT kShowDictSelectorMsg = 33689;

// Holds the browser-state mutex for a scope. Without the mutex (before
// CreateObjects, after DestroyObjects) the records are used unguarded; a mutex
// that could not be had leaves them alone.
class TInfoLock {
 public:
  explicit TInfoLock(TMutexWrapper* aMutex) : FGuard(aMutex), FUsable(aMutex == nullptr || FGuard.Owned()) {}
  explicit operator bool() const { return FUsable; }

 private:
  TNamedMutexGuard FGuard;
  bool FUsable;
};

}  // namespace

bool TPopUpBrowserCEFFrm::PostToSelf(win::UINT aMsg) { return SendCompMessage(aMsg, 0, 0); }

// --- Raisers -----------------------------------------------------------------------------------------

void TPopUpBrowserCEFFrm::PendingTaskOpenURI(const QString& aURI, TCefWindowOpenDisposition aDisposition,
                                             bool aForcedPrivateMode, int aShowPageID) {
  RaisePendingTask(PT_OPEN_URI, [&] {
    FNewPopUpInfo = TCustomPopupFeatures{};
    FPendingOpenURI = aURI;
    FPendingFrameName.clear();
    FDisposition = aDisposition;
    FForcedPrvMode = aForcedPrivateMode;
    FShowPageID = aShowPageID;
  });
}

void TPopUpBrowserCEFFrm::PendingTaskOpenURI(const QString& aURI, const QString& aFrameName,
                                             TCefWindowOpenDisposition aDisposition,
                                             const TCustomPopupFeatures& aPopUpInfo, int aShowPageID) {
  RaisePendingTask(PT_OPEN_URI, [&] {
    FNewPopUpInfo = aPopUpInfo;
    FPendingOpenURI = aURI;
    FPendingFrameName = aFrameName;
    FDisposition = aDisposition;
    FShowPageID = aShowPageID;
  });
}

void TPopUpBrowserCEFFrm::PendingTaskOpenURI(const QString& aURI) {
  RaisePendingTask(PT_NEW_TAB, [&] { FPendingNewTabURL = aURI; });
}

void TPopUpBrowserCEFFrm::PendingTaskShowDevTools(int aX, int aY) {
  RaisePendingTask(PT_SHOW_DEVTOOLS, [&] { FPendingPoint = TPoint{aX, aY}; });
}

void TPopUpBrowserCEFFrm::PendingTaskSendEmail(const QString& aEmail) {
  RaisePendingTask(PT_SEND_EMAIL, [&] { FPendingEmail = aEmail; });
}

// --- Dialogs -----------------------------------------------------------------------------------------

bool TPopUpBrowserCEFFrm::StoreJSDialogInfo(const QString& aOriginUrl, TCefJsDialogType aDialogType,
                                            const QString& aMessageText, const QString& aDefaultPromptText,
                                            const TRefPtr<ICefJsDialogCallback>& aCallback) {
  {
    TInfoLock Lock(BrowserInfoLock());
    if (!Lock || !FJSDialog.Store(aOriginUrl, aDialogType, aMessageText, aDefaultPromptText, false, aCallback))
      return false;
  }
  if (PostToSelf(CEF_JS_DIALOG)) return true;
  // Nobody would ask: the record goes, and the runtime answers the page itself.
  TInfoLock Lock(BrowserInfoLock());
  if (Lock) FJSDialog.Clear();
  return false;
}

bool TPopUpBrowserCEFFrm::GetJSDialogInfo(QString& aOriginUrl, TCefJsDialogType& aDialogType, QString& aMessageText,
                                          QString& aDefaultPromptText) {
  TCEFJSDialogInfo Copy;
  {
    TInfoLock Lock(BrowserInfoLock());
    if (!Lock || !FJSDialog.Copy(Copy)) return false;
  }
  aOriginUrl = Copy.originUrl;
  aDialogType = Copy.dialogType;
  aMessageText = Copy.messageText;
  aDefaultPromptText = Copy.defaultPromptText;
  return true;
}

void TPopUpBrowserCEFFrm::AnswerJSDialog(bool aSuccess, const QString& aUserInput) {
  TInfoLock Lock(BrowserInfoLock());
  if (Lock) FJSDialog.Answer(aSuccess, aUserInput);
}

bool TPopUpBrowserCEFFrm::StoreBeforeUnloadInfo(const QString& aMessageText, bool aIsReload,
                                                const TRefPtr<ICefJsDialogCallback>& aCallback) {
  {
    TInfoLock Lock(BrowserInfoLock());
    if (!Lock || !FBeforeUnload.Store(QString(), TCefJsDialogType::Alert, aMessageText, QString(), aIsReload,
                                      aCallback))
      return false;
  }
  if (PostToSelf(CEF_BEFORE_UNLOAD_DIALOG)) return true;
  TInfoLock Lock(BrowserInfoLock());
  if (Lock) FBeforeUnload.Clear();
  return false;
}

bool TPopUpBrowserCEFFrm::GetBeforeUnloadInfo(QString& aMessageText) {
  TCEFJSDialogInfo Copy;
  {
    TInfoLock Lock(BrowserInfoLock());
    if (!Lock || !FBeforeUnload.Copy(Copy)) return false;
  }
  aMessageText = Copy.messageText;
  return true;
}

void TPopUpBrowserCEFFrm::AnswerBeforeUnloadDialog(bool aProceed) {
  TInfoLock Lock(BrowserInfoLock());
  if (Lock) FBeforeUnload.Answer(aProceed, QString());
}

bool TPopUpBrowserCEFFrm::StoreFileDialogInfo(std::uint32_t aMode, const QString& aTitle,
                                              const QString& aDefaultFilePath, const QStringList& aAcceptFilters,
                                              const TRefPtr<ICefFileDialogCallback>& aCallback) {
  {
    TInfoLock Lock(BrowserInfoLock());
    if (!Lock || !FFileDialogInfo ||
        !StoreCEFFileDialogRequest(*FFileDialogInfo, aMode, aTitle, aDefaultFilePath, aAcceptFilters, aCallback))
      return false;
  }
  if (PostToSelf(CEF_FILE_DIALOG)) return true;
  TInfoLock Lock(BrowserInfoLock());
  if (Lock && FFileDialogInfo) FFileDialogInfo->SetCallback(nullptr);
  return false;
}

bool TPopUpBrowserCEFFrm::TakeFileDialogInfo(TFileDialogRequest& aRequest) {
  TInfoLock Lock(BrowserInfoLock());
  return Lock && FFileDialogInfo && TakeCEFFileDialogRequest(*FFileDialogInfo, aRequest);
}

// --- Downloads ---------------------------------------------------------------------------------------

void TPopUpBrowserCEFFrm::StoreDownloadRequest(const QString& aURL, const QString& aSuggestedName,
                                               const TRefPtr<ICefBeforeDownloadCallback>& aCallback,
                                               quint32 aDownloadID) {
  TCEFDownloadRecord::TStored Stored = TCEFDownloadRecord::TStored::Queued;
  {
    TInfoLock Lock(BrowserInfoLock());
    if (!Lock) return;
    Stored = FDownloads.Store(aURL, aSuggestedName, aCallback, aDownloadID);
  }
  if (Stored != TCEFDownloadRecord::TStored::Queued)
    (void)PostToSelf(Stored == TCEFDownloadRecord::TStored::Runtime ? CEF_SAVE_DOWNLOAD : CEF_DOWNLOAD_URL);
}

bool TPopUpBrowserCEFFrm::GetDownloadInfo(QString& aURL, QString& aSuggestedName) {
  TInfoLock Lock(BrowserInfoLock());
  if (!Lock) return false;
  // The caller reads the address: an empty record is a true answer here.
  (void)FDownloads.Plain(aURL, aSuggestedName);
  return true;
}

bool TPopUpBrowserCEFFrm::GetBlobDownloadInfo(QString& aURL, QString& aSuggestedName, quint32& aDownloadID) {
  TInfoLock Lock(BrowserInfoLock());
  return Lock && FDownloads.Runtime(aURL, aSuggestedName, aDownloadID);
}

void TPopUpBrowserCEFFrm::ContinueBlobDownload(const QString& aFilePath) {
  bool Next = false;
  {
    TInfoLock Lock(BrowserInfoLock());
    if (!Lock) return;
    (void)FDownloads.Continue(aFilePath, Next);
  }
  if (Next) (void)PostToSelf(CEF_SAVE_DOWNLOAD);
}

void TPopUpBrowserCEFFrm::SaveLinkAs(const QString& aURL, const QString& aSuggestedName) {
  if (FWebBrowser == nullptr) return;
  TURI URI;
  URI.SetURI(aURL);
  if (URI.Scheme() == kSchemeBlob || URI.Scheme() == kSchemeFilesystem) {
    // The runtime alone can read these: it downloads them itself.
    FWebBrowser->StartDownload(aURL);
    return;
  }
  StoreDownloadRequest(aURL, aSuggestedName, nullptr, 0);
}

// --- Authentication ----------------------------------------------------------------------------------

void TPopUpBrowserCEFFrm::StoreAuthInfo(const QString& aURL, const QString& aHost, const QString& aRealm,
                                        const QString& aUsername, const QString& aPassword, bool aPending) {
  TInfoLock Lock(BrowserInfoLock());
  if (Lock) FAuth.Store(aURL, aHost, aRealm, aUsername, aPassword, aPending);
}

bool TPopUpBrowserCEFFrm::SameAuthInfo(const QString& aURL, const QString& aHost, const QString& aRealm,
                                       const QString& aUsername, const QString& aPassword) {
  TInfoLock Lock(BrowserInfoLock());
  return Lock && FAuth.Same(aURL, aHost, aRealm, aUsername, aPassword);
}

bool TPopUpBrowserCEFFrm::AuthPending() {
  TInfoLock Lock(BrowserInfoLock());
  return Lock && FAuth.Pending;
}

void TPopUpBrowserCEFFrm::SetAuthPending(bool aValue) {
  TInfoLock Lock(BrowserInfoLock());
  if (Lock) FAuth.Pending = aValue;
}

// --- Certificates ------------------------------------------------------------------------------------

bool TPopUpBrowserCEFFrm::StoreCertErrorInfo(int aCertError, const QString& aRequestURL,
                                             const TRefPtr<ICefSslInfo>& aSSLInfo,
                                             const TRefPtr<ICefCallback>& aCallback) {
  TCEFCertErrorRecord::TRead Read;
  if (!aCallback || !TCEFCertErrorRecord::Read(aSSLInfo, Read)) return false;
  {
    TInfoLock Lock(BrowserInfoLock());
    if (!Lock || !FCertErrors.Store(aCertError, aRequestURL, Read, aCallback)) return false;
  }
  if (PostToSelf(CEF_CERTIFICATE_ERROR)) return true;
  // Nobody would ask: the caller answers the runtime itself.
  TInfoLock Lock(BrowserInfoLock());
  if (Lock) FCertErrors.Clear();
  return false;
}

bool TPopUpBrowserCEFFrm::CopyCertErrorInfo(TCEFCertErrorInfo& aInfo, std::vector<std::unique_ptr<QBuffer>>& aStreams) {
  TInfoLock Lock(BrowserInfoLock());
  return Lock && FCertErrors.Copy(aInfo, aStreams);
}

bool TPopUpBrowserCEFFrm::AnswerCertError(bool aContinue) {
  TInfoLock Lock(BrowserInfoLock());
  return Lock && FCertErrors.Answer(aContinue);
}

int TPopUpBrowserCEFFrm::CaptureServerCertificate(const TRefPtr<ICefNavigationEntry>& aEntry) {
  // The lock follows the verified connection only, never the scheme alone; the
  // engine may verify a page without handing out its certificate.
  const bool Verified = VerifiedCEFConnection(aEntry);
  QByteArray Bytes;
  if (Verified) Bytes = CEFCertificateDerBytes(aEntry->GetSSLStatus()->GetX509Certificate());
  TInfoLock Lock(BrowserInfoLock());
  if (!Lock) return 0;
  const bool Shown = Verified && !FCertErrors.Accepted();
  if (Shown && !Bytes.isEmpty())
    FCertificate = std::make_unique<QByteArray>(std::move(Bytes));
  else
    FCertificate.reset();
  return Shown ? kLockShown : 0;
}

bool TPopUpBrowserCEFFrm::CopyServerCertificate(QByteArray& aBytes) {
  aBytes.clear();
  TInfoLock Lock(BrowserInfoLock());
  if (!Lock || !FCertificate || FCertificate->isEmpty()) return false;
  aBytes = *FCertificate;
  return true;
}

// --- Response headers and blocked popups -------------------------------------------------------------

bool TPopUpBrowserCEFFrm::StoreServerInfoHeaders(const QStringList& aNames, const QStringList& aValues) {
  if (aNames.isEmpty() || aValues.isEmpty()) return false;
  TCSGuard Guard(FServerInfoCS.get());
  if (!Guard) return false;
  FLastHeaderNames = aNames;
  FLastHeaderValues = aValues;
  return true;
}

bool TPopUpBrowserCEFFrm::CopyServerInfoHeaders(QStringList& aNames, QStringList& aValues) {
  TCSGuard Guard(FServerInfoCS.get());
  if (!Guard || FLastHeaderNames.isEmpty() || FLastHeaderValues.isEmpty()) return false;
  aNames += FLastHeaderNames;
  aValues += FLastHeaderValues;
  return true;
}

QString TPopUpBrowserCEFFrm::BlockedPopUpURL() { return FBlockedPopUp.Address(); }

void TPopUpBrowserCEFFrm::SetBlockedPopUpURL(const QString& aValue) { FBlockedPopUp.SetAddress(aValue); }

bool TPopUpBrowserCEFFrm::CheckBlockedPopUpURL(const QString& aURL) { return FBlockedPopUp.CheckAndForget(aURL); }

// --- Requests ----------------------------------------------------------------------------------------

void TPopUpBrowserCEFFrm::ApplyDynamicUserAgent(const TRefPtr<ICefRequest>& aRequest) {
  TDMSettings* Settings = ManagerSettings(DownloadManager());
  if (!aRequest || Settings == nullptr || !Settings->UseDynamicUA() || !FCalls) return;
  const QString Agent = FCalls->DynamicUserAgent(aRequest->GetUrl());
  if (!Agent.isEmpty()) (void)ReplaceCEFRequestHeader(aRequest, QStringLiteral("User-Agent"), Agent);
}

bool TPopUpBrowserCEFFrm::RequestCEFPopupParams(const QString& aTargetURL, const QString& aTargetFrameName,
                                                TCefWindowOpenDisposition aTargetDisposition,
                                                const TCustomPopupFeatures& aFeatures,
                                                ICefWindowInfoLink& aWindowInfo,
                                                std::shared_ptr<ICefClientLink>& aClient,
                                                ICefBrowserSettingsLink& aSettings) {
  auto* Module = dynamic_cast<ICEFPanelModule*>(MainDataModule());
  if (Module == nullptr) return false;
  return Module->RequestCEFPopupParams(aTargetURL, aTargetFrameName, static_cast<int>(aTargetDisposition),
                                       PopupFeaturesLink(aFeatures), aWindowInfo, aClient, aSettings,
                                       PrivateMode());
}

bool TPopUpBrowserCEFFrm::RequestCEFTabParams(const TCustomPopupFeatures& aFeatures, ICefWindowInfoLink& aWindowInfo,
                                              std::shared_ptr<ICefClientLink>& aClient, int& aPageID) {
  auto* Module = dynamic_cast<ICEFPopupTabModule*>(MainDataModule());
  return Module != nullptr && Module->RequestCEFTabParams(PopupFeaturesLink(aFeatures), aWindowInfo, aClient, aPageID,
                                                          ParentPageType(), PrivateMode());
}

bool TPopUpBrowserCEFFrm::ShowDictionarySelector() { return PostToMainDataModule(kShowDictSelectorMsg, 0, 0); }

// --- Page state --------------------------------------------------------------------------------------

bool TPopUpBrowserCEFFrm::BeforeNavigation(const QString& aURI, bool aLock) {
  if (aLock) {
    {
      TInfoLock Lock(BrowserInfoLock());
      if (Lock) ResetPageState(aURI);
    }
    PendingTaskURI();
    return true;
  }
  ResetPageState(aURI);
  return true;
}

void TPopUpBrowserCEFFrm::ResetPageState(const QString& aURI) {
  FStatusText.clear();
  SetCurrentTitle(QString());
  FFirstCompleted = true;
  SetCurrentURI(aURI);
  FLastSearch.clear();
  SetBlockedPopUpURL(QString());
  FSavingHTML = false;
  SetShowLock(false);
  FDownloads.Clear();
  FAuth.Clear();
  FCertErrors.Clear();
  FCertErrors.ForgetAccepted();
  FCertificate.reset();
  if (FCertSelectionInfo) FCertSelectionInfo->Clear();
}

bool TPopUpBrowserCEFFrm::CanLoadChromeScheme() {
  TInfoLock Lock(BrowserInfoLock());
  return Lock && FCanLoadChromeScheme;
}

void TPopUpBrowserCEFFrm::SetCanLoadChromeScheme(bool aValue) {
  TInfoLock Lock(BrowserInfoLock());
  if (Lock) FCanLoadChromeScheme = aValue;
}

void TPopUpBrowserCEFFrm::UpdateLoadStartState(const QString& aURL) {
  bool Ran = false;
  {
    TInfoLock Lock(BrowserInfoLock());
    if (Lock && !FInitializing) {
      SetPendingURI(QString());
      if (aURL != CurrentURI()) (void)BeforeNavigation(aURL, false);
      Ran = true;
    }
  }
  if (!Ran) return;
  PendingTaskStatus();
  PendingTaskURI();
  // The lock waits for the verified status at the load's end: https alone never shows it.
  PendingTaskLock(0);
}

void TPopUpBrowserCEFFrm::UpdateLoadEndState(const TRefPtr<ICefBrowser>& aBrowser, const QString& aURL) {
  (void)CheckInitialLoad(true);
  {
    TInfoLock Lock(BrowserInfoLock());
    if (!Lock || !FFirstCompleted || aURL != CurrentURI()) return;
    if (!IsAboutBlank(aURL)) FCanLoadChromeScheme = true;
    FFirstCompleted = false;
  }
  const TRefPtr<ICefBrowserHost> Host = aBrowser ? aBrowser->GetHost() : nullptr;
  if (Host) PendingTaskLock(CaptureServerCertificate(Host->GetVisibleNavigationEntry()));
}

void TPopUpBrowserCEFFrm::AcceptNavigationURI(const QString& aURL) {
  {
    TInfoLock Lock(BrowserInfoLock());
    if (Lock && aURL != CurrentURI()) (void)BeforeNavigation(aURL, false);
  }
  PendingTaskURI();
}

// --- Text helpers ------------------------------------------------------------------------------------

bool TPopUpBrowserCEFFrm::IsLinkText(const QString& aText) { return LooksLikeAddress(aText); }

bool TPopUpBrowserCEFFrm::LooksLikeHostName(const QString& aText) { return LooksLikeHost(aText); }

bool TPopUpBrowserCEFFrm::IsEmailText(const QString& aText) { return LooksLikeEmail(aText); }

QString TPopUpBrowserCEFFrm::GetDecodedHost(const QString& aURL) {
  return QUrl(aURL.trimmed()).host(QUrl::FullyDecoded);
}

QString TPopUpBrowserCEFFrm::GetSuggestedFileName(const QString& aURL, int aCommand) {
  return CEFSuggestedFileName(aURL, QString(), aCommand);
}

bool TPopUpBrowserCEFFrm::IsAboutBlank(const QString& aText) { return IsAboutBlankURI(aText); }

bool TPopUpBrowserCEFFrm::IsInternalPageURI(const QString& aText) { return IsCEFInternalPageURI(aText); }

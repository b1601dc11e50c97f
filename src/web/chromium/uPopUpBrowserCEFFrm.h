#pragma once
// The stand-alone window that shows one Chromium browser: the window a page
// opens when popups do not become tabs, and the few windows the program opens
// on an address of its own. The main data module keeps one such window unshown
// as its spare, so that the runtime can put a page's new browser into it at
// once (CreateClientHandler, on the runtime's thread).
//
// The window adds to the popup base's chrome the browser container, a find
// bar, and the developer-tools panel with its button row and grip splitter.
// Commands never come from buttons of its own: they arrive as the base's
// command messages.
//
// The files: uPopUpBrowserCEFFrm.cpp construction, the spare's preparation,
// showing and closing; uPopUpBrowserCEFFrmCommands.cpp navigation, browser
// commands, zoom, wheel, snapshot and settings; uPopUpBrowserCEFFrmTools.cpp the
// developer-tools panel and the find bar; uPopUpBrowserCEFFrmHandOver.cpp the
// records through which the runtime's threads hand data to the main thread.
//
// Main thread, except the members marked "any thread". Locks: the base's
// BrowserInfoMutex may be held while FBlockedPopUp's section is taken; the base's
// PendingTaskMutex is never taken while BrowserInfoMutex is held (the page-state
// updates raise their bits after releasing it); FServerInfoCS is taken alone.
// A runtime callback is released under the lock that stores it. The user is
// never asked while a lock is held: the main thread copies a record out first.
#include <QString>
#include <QStringList>
#include <atomic>
#include <climits>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "chromium/wrappers/uCEFChromiumEvents.h"  // the requests, input and menu events
#include "chromium/wrappers/uCEFInterfaces.h"
#include "chromium/wrappers/uCEFTypes.h"
#include "foundation/uBrowserRecords.h"
#include "web/chromium/uCEFAuthRequest.h"
#include "web/chromium/uCEFAutoFill.h"  // saved logins
#include "web/chromium/uCEFBlockedPopUpRecord.h"
#include "web/chromium/uCEFCertErrorRecord.h"
#include "web/chromium/uCEFClientCertChoice.h"
#include "web/chromium/uCEFContextMenuCommands.h"
#include "web/chromium/uCEFDevToolsPanel.h"
#include "web/chromium/uCEFDialogRecords.h"
#include "web/chromium/uCEFDownloadRecord.h"
#include "web/chromium/uCEFFindBar.h"
#include "web/chromium/uCEFHandedCalls.h"  // work the runtime threads hand to this window
#include "web/chromium/uCEFPendingTaskBits.h"
#include "web/chromium/uCEFWindowMessages.h"
#include "web/chromium/uCEFWindowSteps.h"
#include "web/common/uPopUpBrowserFrm.h"

class ICefBeforeDownloadCallback;
struct TCEFKeyEventHost;
class ICefBrowser;
class ICefCallback;
class ICefFileDialogCallback;
class ICefFrame;
class ICefJsDialogCallback;
class ICefNavigationEntry;
class ICefRequest;
class ICefSslInfo;
class IHTTPCEFPanelCalls;
class QBuffer;
class TCEFCertSelectionInfo;
class TCEFFileDialogInfo;
class TCEFLinkedWindowParent;
class TCEFWindowParent;
class TChromium;
class TComboBox;
class TCriticalSectionWrapper;
class TGripSplitter;
class TKeyMouseGestureEngine;
class TLabel;
class TPanel;
class TPanelEx;
class TSpeedButton;

// The popup's own messages beyond those it shares with the Chromium tab
// (uCEFWindowMessages.h).
constexpr win::UINT CEF_POPUP_SHOW = 0x836E;             // from the main data module: apply the features, show
constexpr win::UINT CEF_POPUP_BRING_TO_FRONT = 0x836F;   // the page took the focus behind another window
// The main data module's developer-tools switch, which the tab hears too.
constexpr win::UINT CEF_POPUP_SWITCH_DEVTOOLS = WEB_SWITCH_DEVTOOLS;

// The developer-tools layouts: 0 left, 1 right, 2 bottom; hidden.
constexpr int kPopupDevToolsHidden = INT_MAX;
// The runtime's zoom step of 100 %.
constexpr std::uint8_t kDefaultZoomStep = 6;
// The smallest browser a page's popup gets, each way.
constexpr int kMinPopupBrowserSize = 100;

class TPopUpBrowserCEFFrm : public TPopUpBrowserFrm, public ICEFPopupBrowserForm, public ICEFMenuWindow,
                            public ICEFAuthWindow, public ICEFClientCertWindow {
 public:
  explicit TPopUpBrowserCEFFrm(TComponent* AOwner);
  ~TPopUpBrowserCEFFrm() override;
  void AfterConstruction() override;
  // The base's (caption, CreateObjects), then the window's and the container's windows.
  void AfterCreation() override;
  // The base's, as public as there, and the shared steps' answers too.
  QString CurrentURI() override { return TPopUpBrowserFrm::CurrentURI(); }
  void PendingTaskStatus() override { TPopUpBrowserFrm::PendingTaskStatus(); }
  void PendingTaskErrorMsg(const QString& aTitle, const QString& aText, const QString& aFailedURL) override {
    TPopUpBrowserFrm::PendingTaskErrorMsg(aTitle, aText, aFailedURL);
  }

  // --- ICEFPopupBrowserForm (uPopUpBrowserCEFFrm.cpp)
  bool NotifyKeyUp(int aKey) override;
  bool NotifyKeyDown(int aKey) override;
  bool HasClientHandler() const override;
  // Runtime thread, under the main data module's popup mutex: once per window.
  bool CreateClientHandler(const QString& aTargetUrl, const QString& aTargetFrameName, int aTargetDisposition,
                           const TCefPopupFeaturesLink& aFeatures, ICefWindowInfoLink& aWindowInfo,
                           std::shared_ptr<ICefClientLink>& aClient, ICefBrowserSettingsLink& aSettings,
                           bool aPrivateMode) override;
  void CopyOwnPopUpInfo(TPopUpInfo& aPopUpInfo) override;
  bool OpenURI(const QString& aURI) override { return TPopUpBrowserFrm::OpenURI(aURI); }
  // False (aContext untouched) unless this private window's browser can share its context.
  bool SharePrivateContext(std::shared_ptr<ICefRequestContextLink>& aContext,
                           const std::shared_ptr<ICefRequestContextHandlerLink>& aHandler) override;
  void SetDefaultURL(const QString& aURL) override { FDefaultURL = aURL; }
  void SetMustCreateBrowser(bool aValue) override { FMustCreateBrowser = aValue; }
  void SetCanLoadChromeScheme(bool aValue) override;

  // --- The base's operations this window fills
  void UpdateCfg() override;
  void UpdateTranslation() override;
  void BrowserRefresh(bool aIgnoreCache) override;
  void IncZoomStep() override;
  void DecZoomStep() override;
  void IncZoomPct() override;
  void DecZoomPct() override;
  bool ResetZoomStep() override;
  void HandleMouseWheelMsg(TMessage& aMessage, bool& aHandled) override;
  // The close query: true lets the window close; otherwise the browser is asked to close first.
  bool CanCloseForm(bool aMustClose) override;
  // The Chromium tab's classification, over this window's service calls.
  int GetExternalProtocolAction(const QString& aURI, QString& aPath) override;

  // --- Properties
  TChromium* WebBrowser() const { return FWebBrowser; }
  TCEFLinkedWindowParent* WebBrowserContainer() const { return FWebBrowserContainer; }
  TKeyMouseGestureEngine* GestureEngine() const { return FGestureEngine.get(); }
  bool UseGestures() const { return FUseGestures; }
  bool InitializedBrowser() const;
  bool MustCreateBrowser() const { return FMustCreateBrowser; }
  QString DefaultURL() const { return FDefaultURL; }
  bool CanLoadChromeScheme();                    // any thread
  bool FirstCompleted() const { return FFirstCompleted; }
  // From creation until the runtime reported the browser and its first address loaded.
  bool Initializing();
  bool BlockUnknownProtocols() const { return FBlockUnknownProtocols; }
  bool DevToolsVisible() const;
  bool SearchPnlVisible() const;
  int DevToolsLayout() const { return FDevToolsLayout; }
  int LastDevToolsLayout() const { return FLastDevToolsLayout; }
  void SetDevToolsLayout(int aValue);
  QString DocumentHost();
  std::uint8_t ZoomStep();
  void SetZoomStep(std::uint8_t aValue);
  bool HasDocument();
  bool HasValidMainFrame();
  TCustomPopupFeatures OwnPopUpInfo() const { return FOwnPopUpInfo; }
  bool ShowingSearchResults() const { return FShowingSearchResults; }
  QString LastSearch() const { return FLastSearch; }
  void SetLastReqMethodPOST(bool aValue) override { FLastReqMethodPOST = aValue; }

  // --- Developer tools and find bar (uPopUpBrowserCEFFrmTools.cpp)
  // Needs a valid main frame; (INT_MIN, INT_MIN) inspects nothing.
  void ShowDevTools(const TPoint& aPoint);
  void HideDevTools();
  bool SwitchDevTools();
  void ShowSearchBar(bool aAddToHistory);
  void FindNext(bool aAddToHistory);
  void FindPrevious(bool aAddToHistory);
  void StopFinding();
  void ShowFindResult(const TCefFindResult& aResult);
  void CloseSearchBar();
  // Docks the bar above (the CEFWBSearchBarLayout setting 0) or below the browser.
  void ShowSearchPanel();
  TPanelEx* DevPanel() const { return FDevToolsPanel.Panel(); }
  TCEFWindowParent* DevTools() const { return FDevToolsPanel.Window(); }
  TGripSplitter* GripSplitter() const { return FGripSplitter; }
  // 0 left, 1 right, 2 bottom; nullptr for another value.
  TSpeedButton* LayoutButton(int aLayout) const;
  TPanel* SearchPnl() const { return FFindBar.Panel(); }
  TComboBox* SearchCb() const { return FFindBar.Box(); }
  TLabel* SearchInfoLbl() const { return FFindBar.InfoLabel(); }
  TSpeedButton* SearchCloseBtn() const { return FFindBar.Button(TCEFFindBar::Close); }
  TSpeedButton* FindPrevBtn() const { return FFindBar.Button(TCEFFindBar::Previous); }

  // --- Other commands (uPopUpBrowserCEFFrmCommands.cpp)
  void SaveAsImage();
  [[nodiscard]] bool SaveAsPNG(const QString& aFileName);
  void ShowServerInfo();
  // The handler of CEF_POPUP_SHOW, before the window shows: the opener's position and size.
  void ApplyOwnPopUpInfo();
  void ApplyBrowserConfig(bool aUpdate);
  void ApplyGestureSettings();

  // --- Hand-over: raisers (any thread; uPopUpBrowserCEFFrmHandOver.cpp)
  void PendingTaskURI() { RaisePendingTask(PT_URI, nullptr); }
  void PendingTaskOpenURI(const QString& aURI, TCefWindowOpenDisposition aDisposition, bool aForcedPrivateMode,
                          int aShowPageID) override;
  void PendingTaskOpenURI(const QString& aURI, const QString& aFrameName, TCefWindowOpenDisposition aDisposition,
                          const TCustomPopupFeatures& aPopUpInfo, int aShowPageID) override;
  void PendingTaskShowDevTools(int aX, int aY) override;
  void PendingTaskSendEmail(const QString& aEmail) override;
  void PendingTaskIncZoom() override { RaisePendingTask(PT_INC_ZOOM, nullptr); }
  void PendingTaskDecZoom() override { RaisePendingTask(PT_DEC_ZOOM, nullptr); }
  void PendingTaskResetZoom() override { RaisePendingTask(PT_RESET_ZOOM, nullptr); }
  void PendingTaskFullScreen() override { RaisePendingTask(PT_FULL_SCREEN, nullptr); }
  void PendingTaskSaveAsImage() override { RaisePendingTask(PT_SAVE_AS_IMAGE, nullptr); }
  void PendingTaskFindResult(const TCefFindResult& aResult);

  // --- The TAB_PENDING_TASK handler (uPopUpBrowserCEFFrmTasks.cpp): copies and
  // clears the mask with its data, then does the visible work. Nothing while
  // the session ends: the mask stays as it is.
  void HandlePendingTasks();

  // --- Hand-over: dialogs (runtime threads store, the main thread takes and answers)
  // False (nothing stored, nothing posted) while one waits.
  bool StoreJSDialogInfo(const QString& aOriginUrl, TCefJsDialogType aDialogType, const QString& aMessageText,
                         const QString& aDefaultPromptText, const TRefPtr<ICefJsDialogCallback>& aCallback);
  bool GetJSDialogInfo(QString& aOriginUrl, TCefJsDialogType& aDialogType, QString& aMessageText,
                       QString& aDefaultPromptText);
  void AnswerJSDialog(bool aSuccess, const QString& aUserInput);
  bool StoreBeforeUnloadInfo(const QString& aMessageText, bool aIsReload,
                             const TRefPtr<ICefJsDialogCallback>& aCallback);
  bool GetBeforeUnloadInfo(QString& aMessageText);
  void AnswerBeforeUnloadDialog(bool aProceed);
  // A new request replaces a waiting one, whose chooser is cancelled.
  bool StoreFileDialogInfo(std::uint32_t aMode, const QString& aTitle, const QString& aDefaultFilePath,
                           const QStringList& aAcceptFilters, const TRefPtr<ICefFileDialogCallback>& aCallback);
  using TFileDialogRequest = TCEFFileDialogRequest;
  // Moves the waiting request out; false when none waits.
  bool TakeFileDialogInfo(TFileDialogRequest& aRequest);

  // --- Hand-over: downloads
  // With a callback or an id the runtime downloads it (CEF_SAVE_DOWNLOAD), else
  // the download manager does (CEF_DOWNLOAD_URL).
  void StoreDownloadRequest(const QString& aURL, const QString& aSuggestedName,
                            const TRefPtr<ICefBeforeDownloadCallback>& aCallback, quint32 aDownloadID) override;
  bool GetDownloadInfo(QString& aURL, QString& aSuggestedName);
  bool GetBlobDownloadInfo(QString& aURL, QString& aSuggestedName, quint32& aDownloadID);
  // Into aFilePath, without the runtime's own dialog; an empty path cancels the download.
  void ContinueBlobDownload(const QString& aFilePath);
  void SaveLinkAs(const QString& aURL, const QString& aSuggestedName) override;

  // --- Hand-over: authentication
  void StoreAuthInfo(const QString& aURL, const QString& aHost, const QString& aRealm, const QString& aUsername,
                     const QString& aPassword, bool aPending) override;
  bool SameAuthInfo(const QString& aURL, const QString& aHost, const QString& aRealm, const QString& aUsername,
                    const QString& aPassword) override;
  bool AuthPending();
  void SetAuthPending(bool aValue) override;
  void AuthCredentialsRefused(const std::shared_ptr<ICefAuthCallback>& aCallback) override;
  void AuthStatusChanged() override;

  // --- Hand-over: certificates
  // One error waits at a time; true when it was stored and CEF_CERTIFICATE_ERROR posted.
  bool StoreCertErrorInfo(int aCertError, const QString& aRequestURL, const TRefPtr<ICefSslInfo>& aSSLInfo,
                          const TRefPtr<ICefCallback>& aCallback);
  // A copy of the waiting error without its callback; false when none waits.
  bool CopyCertErrorInfo(TCEFCertErrorInfo& aInfo, std::vector<std::unique_ptr<QBuffer>>& aStreams);
  bool CertErrorContinue() { return AnswerCertError(true); }
  bool CertErrorCancel() { return AnswerCertError(false); }
  // The lock value of the visible entry: 6 when its verified certificate without
  // error bits was kept (and no error was let through on this page), else 0.
  int CaptureServerCertificate(const TRefPtr<ICefNavigationEntry>& aEntry);
  bool CopyServerCertificate(QByteArray& aBytes);

  // --- Hand-over: response headers and blocked popups
  bool StoreServerInfoHeaders(const QStringList& aNames, const QStringList& aValues);
  bool CopyServerInfoHeaders(QStringList& aNames, QStringList& aValues);
  QString BlockedPopUpURL();
  void SetBlockedPopUpURL(const QString& aValue) override;
  // True when aURL is the address the blocker refused last; forgotten in every case.
  bool CheckBlockedPopUpURL(const QString& aURL);

  // --- Hand-over: requests and page state
  void ApplyDynamicUserAgent(const TRefPtr<ICefRequest>& aRequest);
  bool RequestCEFPopupParams(const QString& aTargetURL, const QString& aTargetFrameName,
                             TCefWindowOpenDisposition aTargetDisposition, const TCustomPopupFeatures& aFeatures,
                             ICefWindowInfoLink& aWindowInfo, std::shared_ptr<ICefClientLink>& aClient,
                             ICefBrowserSettingsLink& aSettings) override;
  // Runtime thread: the main data module's hidden Chromium tab of this window's
  // page type takes the page's new browser.
  bool RequestCEFTabParams(const TCustomPopupFeatures& aFeatures, ICefWindowInfoLink& aWindowInfo,
                           std::shared_ptr<ICefClientLink>& aClient, int& aPageID) override;
  bool ShowDictionarySelector() override;
  void UpdateLoadStartState(const QString& aURL);
  // The first completed load of the current address: the chrome scheme opens
  // (unless it was about:blank) and the lock follows aBrowser's visible entry.
  void UpdateLoadEndState(const TRefPtr<ICefBrowser>& aBrowser, const QString& aURL);
  void AcceptNavigationURI(const QString& aURL);
  // The first load end while initialising: true; the window stops initialising
  // when the runtime already reported its browser (aLock: take BrowserInfoMutex).
  bool CheckInitialLoad(bool aLock);

  // --- Helpers the context-menu events use
  static void ClearPopUpFeatures(TCustomPopupFeatures& aInfo) { aInfo = TCustomPopupFeatures{}; }
  static bool IsLinkText(const QString& aText);
  static bool LooksLikeHostName(const QString& aText);
  static bool IsEmailText(const QString& aText);
  static QString GetDecodedHost(const QString& aURL);
  static QString GetSuggestedFileName(const QString& aURL, int aCommand);
  static bool IsAboutBlank(const QString& aText);
  static bool IsInternalPageURI(const QString& aText);

 protected:
  void WndProc(TMessage& aMessage) override;
  // Asks the runtime to close the browser; with aForceClose under the Chrome
  // runtime the container goes at once.
  virtual void CloseBrowser(bool aForceClose);
  // The base's flag, for the runtime's close event.
  using TPopUpBrowserFrm::MarkClosingBrowser;

  QString GetDocumentURL() override;
  bool GetBrowserVisible() override;
  bool GetBrowserEnabled() override;
  bool GetCanUnload() override { return FCanUnload || !FInitializedPopup; }
  int GetParentPageType() override;
  bool GetSelectedPageIsCEFBrowser() override { return true; }
  bool GetSelectedPageCanShowDevTools() override { return true; }
  bool GetSelectedPageCanZoom() override { return true; }
  void SetBrowserVisible(bool aValue) override;
  void SetBrowserEnabled(bool aValue) override;
  void CreateObjects() override;
  void DestroyObjects() override;
  void DisableWebBrowser() override;
  bool LoadNewURI(const QString& aURI) override;
  bool BrowserLoadURL(const QString& aURL) override;
  void StopNavigation() override;
  void StopLoad() override;
  bool BeforeNavigation(const QString& aURI, bool aLock) override;
  void UpdateStatus() override;
  void PendingTaskOpenURI(const QString& aURI) override;
  void ClosePopup(TObject* aSender, TCloseAction& aAction) override;
  void HideWebBrowser() override;
  void ShowWebBrowser() override;
  void BrowserPrint() override;
  void BrowserSearch() override;
  void BrowserSearchNext() override;
  void BrowserBack() override;
  void BrowserForward() override;
  void BrowserStop() override;
  void BrowserHome() override;

  // --- uPopUpBrowserCEFFrmEvents.cpp: the runtime's events (its threads)
  void AssignBrowserEvents();
  void WebBrowserAfterCreated();
  void WebBrowserLoadStart(const TRefPtr<ICefFrame>& aFrame);
  void WebBrowserLoadEnd(const TRefPtr<ICefBrowser>& aBrowser, const TRefPtr<ICefFrame>& aFrame);
  void WebBrowserLoadingStateChange();
  void WebBrowserAddressChange(const QString& aURL);
  void WebBrowserTitleChange(const QString& aTitle);
  void WebBrowserJsdialog(const TRefPtr<ICefBrowser>& aBrowser, const QString& aOriginUrl,
                          TCefJsDialogType aDialogType, const QString& aMessageText,
                          const QString& aDefaultPromptText, const TRefPtr<ICefJsDialogCallback>& aCallback,
                          bool& aSuppressMessage, bool& aResult);
  void WebBrowserBeforeUnloadDialog(const TRefPtr<ICefBrowser>& aBrowser, const QString& aMessageText,
                                    bool aIsReload, const TRefPtr<ICefJsDialogCallback>& aCallback, bool& aResult);
  void WebBrowserResetDialogState();
  void WebBrowserCertificateError(int aCertError, const QString& aRequestUrl, const TRefPtr<ICefSslInfo>& aSslInfo,
                                  const TRefPtr<ICefCallback>& aCallback, bool& aResult);
  // The address asked for while the window initialised loads now (WEB_PENDING_ACTION).
  void RunPendingAction();
  bool IsOwnBrowser(const TRefPtr<ICefBrowser>& aBrowser);

  // Set by the runtime's close event (its thread); the window may close.
  std::atomic<bool> FCanUnload{false};
  // Set by the window's close query: a page's popup shows before the runtime has
  // made its browser, and a close asked then reached no browser. The browser's
  // creation (the runtime's thread) asks for the close again.
  std::atomic<bool> FCloseAsked{false};

 private:
  // --- uPopUpBrowserCEFFrm.cpp
  void CreateWebBrowser();
  void FormShow();
  [[nodiscard]] bool InstallGestureEngine();
  void FreeWebBrowser();
  // The runtime's two close events (its UI thread) and the container's end.
  void AssignCloseEvents();
  void WebBrowserClose(const TRefPtr<ICefBrowser>& aBrowser, TCefCloseBrowserAction& aAction);
  void WebBrowserBeforeClose();
  void DestroyContainerMsg();
  // --- uPopUpBrowserCEFFrmTools.cpp
  void CreateSearchPanel();
  void CreateDevToolsPanel();
  void UpdateDevToolsLayout();
  void LayoutBtnClick(TObject* aSender);
  void FindText(bool aNewSearch, bool aForward);
  void AddSearchToHistory();
  // 0 above the browser, 1 below; the setting is the program's.
  void SetSearchBarLayout(int aLayout);
  // The CEFWBSearchBarLayout setting puts the find bar above the browser.
  bool SearchBarAtTop() const;
  void HideSearchPanel();
  void TranslateControls();
  // --- uPopUpBrowserCEFFrmTasks.cpp
  struct TOpenRequest {
    QString URI, FrameName;
    TCefWindowOpenDisposition Disposition = WOD_UNKNOWN;
    TCustomPopupFeatures PopUpInfo;
    bool ForcedPrvMode = false;
    int ShowPageID = -1;
  };
  void OpenPendingURI(const TOpenRequest& aRequest);
  bool OpenInNewTabbedForm(const QString& aURL, bool aPrivateMode);
  bool OpenInDefaultApp(const QString& aURI);
  void BlockedURIWarningMsg(quint32 aType);
  void DownloadURLMsg();
  void JSDialogMsg();
  void BeforeUnloadDialogMsg();
  void CertificateErrorMsg();
  void PdfPrintFinishedMsg(bool aSuccess);
  void BringToFrontMsg();
  // The window's own menu (wParam 0) runs a modal loop the runtime must know of.
  void MenuLoopMsg(const TMessage& aMessage);
  // --- uPopUpBrowserCEFFrmHandOver.cpp
  bool AnswerCertError(bool aContinue);
  void ResetPageState(const QString& aURI);
  bool PostToSelf(win::UINT aMsg);

  TChromium* FWebBrowser = nullptr;                         // owned as a component
  TCEFLinkedWindowParent* FWebBrowserContainer = nullptr;   // owned as a component
  TCEFDevToolsPanel FDevToolsPanel;
  TCEFFindBar FFindBar;
  TGripSplitter* FGripSplitter = nullptr;
  std::unique_ptr<TKeyMouseGestureEngine> FGestureEngine;
  std::unique_ptr<IHTTPCEFPanelCalls> FCalls;
  bool FInitializing = true;                                // under BrowserInfoMutex
  bool FComponentCreated = false;                           // under BrowserInfoMutex
  bool FDefaultURLLoaded = false;                           // under BrowserInfoMutex
  bool FShowingSearchResults = false;
  bool FUseGestures = false;
  bool FLastReqMethodPOST = false;
  bool FCanLoadChromeScheme = false;                        // under BrowserInfoMutex
  bool FBlockUnknownProtocols = false;
  bool FMustCreateBrowser = false;
  bool FSavingHTML = false;
  QString FLastSearch;
  QString FDefaultURL;
  // Pending-task data, under PendingTaskMutex.
  QString FPendingNewTabURL, FPendingOpenURI, FPendingFrameName, FPendingEmail;
  TPoint FPendingPoint;
  TCefFindResult FSearchRslt;
  TCefWindowOpenDisposition FDisposition{};
  TCustomPopupFeatures FNewPopUpInfo;
  bool FForcedPrvMode = false;
  int FShowPageID = -1;
  TCustomPopupFeatures FOwnPopUpInfo;
  std::unique_ptr<TCriticalSectionWrapper> FServerInfoCS;       // FLastHeaderNames, FLastHeaderValues
  TCEFBlockedPopUpRecord FBlockedPopUp;
  QStringList FLastHeaderNames, FLastHeaderValues;
  // Under BrowserInfoMutex from here on.
  TCEFAuthRecord FAuth;
  TCEFCertErrorRecord FCertErrors;
  std::unique_ptr<QByteArray> FCertificate;
  std::unique_ptr<TCEFCertSelectionInfo> FCertSelectionInfo;
  std::unique_ptr<TCEFFileDialogInfo> FFileDialogInfo;
  TCEFDownloadRecord FDownloads;
  TCEFScriptDialogRecord FJSDialog, FBeforeUnload;
  int FLastDevToolsLayout = 2;
  int FDevToolsLayout = kPopupDevToolsHidden;

  // ==== Runtime events: requests, input, menus and results (uPopUpBrowserCEFFrmEvents*.cpp, uPopUpBrowserCEFFrmClientCerts.cpp) ====
 public:
  // The shared messages (uCEFWindowMessages.h, uHTTPCEFPanelAutoFill.h) under
  // the window's name too, as its tests name them.
  static constexpr win::UINT CEF_COOKIES_DELETED = ::CEF_COOKIES_DELETED;
  static constexpr win::UINT CEF_SELECT_CLIENT_CERT = ::CEF_SELECT_CLIENT_CERT;
  static constexpr win::UINT CEF_AUTOFILL_ARROW_KEY = ::CEF_AUTOFILL_ARROW_KEY;
  static constexpr win::UINT CEF_RUN_HANDED_CALLS = ::CEF_RUN_HANDED_CALLS;
  // The client-certificate request, under BrowserInfoMutex; the chooser works on a copy.
  bool StoreCertSelection(const QString& aHost, int aPort, bool aProxy, const TCefX509CertificateArray& aCertArray,
                          const TRefPtr<ICefSelectClientCertificateCallback>& aCallBack);
  bool CopyCertSelection(QString& aHost, QStringList& aNames, QStringList& aIssuers,
                         QStringList& aValidities) override;
  bool SelectClientCertificate(int aIndex) override;
  bool CancelClientCertificate() override;
  void ClearCertSelection() override;

 protected:
  void AssignRequestEvents();
  void WebBrowserBeforeBrowse(const TRefPtr<ICefFrame>& aFrame, const TRefPtr<ICefRequest>& aRequest,
                              bool aUserGesture, bool& aCancel);
  void WebBrowserBeforePopup(const QString& aTargetUrl, const QString& aTargetFrameName,
                             TCefWindowOpenDisposition aDisposition, bool aUserGesture,
                             const TCefPopupFeatures& aFeatures, TCefWindowInfo& aWindowInfo,
                             TRefPtr<ICefClient>& aClient, TCefBrowserSettings& aSettings, bool& aCancel);
  void WebBrowserLoadError(const TRefPtr<ICefBrowser>& aBrowser, const TRefPtr<ICefFrame>& aFrame, int aErrorCode,
                           const QString& aErrorText, const QString& aFailedUrl);
  void WebBrowserBeforeResourceLoad(const TRefPtr<ICefBrowser>& aBrowser, const TRefPtr<ICefFrame>& aFrame,
                                    const TRefPtr<ICefRequest>& aRequest, const TRefPtr<ICefCallback>& aCallback,
                                    TCefReturnValue& aResult);
  void WebBrowserResourceResponse(const TRefPtr<ICefBrowser>& aBrowser, const TRefPtr<ICefFrame>& aFrame,
                                  const TRefPtr<ICefResponse>& aResponse);
  void WebBrowserProtocolExecution(const TRefPtr<ICefBrowser>& aBrowser, const TRefPtr<ICefRequest>& aRequest,
                                   bool& aAllowOsExecution);
  void WebBrowserBeforeDownload(const TRefPtr<ICefDownloadItem>& aItem, const QString& aSuggestedName,
                                const TRefPtr<ICefBeforeDownloadCallback>& aCallback);
  void WebBrowserSelectClientCertificate(const QString& aHost, int aPort, bool aIsProxy,
                                         const TCefX509CertificateArray& aCertificates,
                                         const TRefPtr<ICefSelectClientCertificateCallback>& aCallback,
                                         bool& aHandled);
  void WebBrowserFullScreenModeChange(bool aFullscreen);
  void WebBrowserRenderProcessTerminated(const TRefPtr<ICefBrowser>& aBrowser, TCefTerminationStatus aStatus);
  // The login-form report, the saved-login list going, and script errors.
  void WebBrowserProcessMessageReceived(const TRefPtr<ICefFrame>& aFrame, const TRefPtr<ICefProcessMessage>& aMessage,
                                        bool& aHandled);
  void AssignUserEvents();
  void WebBrowserPreKeyEvent(const TCefKeyEvent* aEvent, bool& aIsKeyboardShortcut, bool& aHandled);
  void WebBrowserKeyEvent(const TCefKeyEvent* aEvent, TCefEventHandle aOsEvent, bool& aHandled);
  // What the shared key events use of the popup window.
  TCEFKeyEventHost KeyEventHost();
  void WebBrowserCursorChange(TCefCursorType aCursorType, bool& aResult);
  void WebBrowserDownloadImageFinished(int aHttpStatusCode, const TRefPtr<ICefImage>& aImage);
  void WebBrowserGetAuthCredentials(const QString& aOriginUrl, bool aIsProxy, const QString& aHost, int aPort,
                                    const QString& aRealm, const std::shared_ptr<ICefAuthCallback>& aCallback,
                                    bool& aHandled);
  void WebBrowserFileDialog(const TRefPtr<ICefBrowser>& aBrowser, std::uint32_t aMode, const QString& aTitle,
                            const QString& aDefaultFilePath, const QStringList& aAcceptFilters,
                            const TRefPtr<ICefFileDialogCallback>& aCallback, bool& aHandled);
  void AssignMenuEvents();
  void WebBrowserBeforeContextMenu(const TRefPtr<ICefContextMenuParams>& aParams, const TRefPtr<ICefMenuModel>& aModel);
  void WebBrowserContextMenuCommand(const TRefPtr<ICefContextMenuParams>& aParams, int aCommandId, bool& aHandled);
  // The shared context menu's questions (uPopUpBrowserCEFFrmEventsMenu.cpp).
  void EndFindSession() override;
  QString DecodedSourceHost(const QString& aSourceURL) override { return GetDecodedHost(aSourceURL); }
  bool AddPageItems(ICefMenuModel& aModel) override;
  // No speed-dial submenu here.
  bool AddSpeedDialMenu(ICefMenuModel& /*aModel*/) override { return true; }
  bool DevToolsShown() const override { return FDevToolsLayout != kPopupDevToolsHidden; }
  QString SelectionSearchURL(const QString& aSelection) override { return BuildSearchURL(aSelection); }
  QString SuggestedFileName(const QString& aURL, const QString& /*aTitle*/, int aCommand) override {
    return GetSuggestedFileName(aURL, aCommand);
  }
  void PostShowFindBar() override;
  // No speed-dial cells here: their ids stay the runtime's.
  bool UpdateSpeedDialCell(int /*aCell*/) override { return false; }
  // The container's resize and the gesture engine's gestures (main thread).
  void AssignContainerEvents();
  void WebBrowserContainerGesture(int aGestureID);
  // The base's pictures, then those of the find bar and the developer-tools row.
  void LoadImages() override;
  // Any thread: aCall runs on the main thread, in order, when the window's message comes.
  void HandToMainThread(std::function<void()> aCall) override;
  QWidget* BrowserWidget() const override;
  bool OwnsBrowser(const TRefPtr<ICefBrowser>& aBrowser) override { return IsOwnBrowser(aBrowser); }
  void ApplyUserAgent(const TRefPtr<ICefRequest>& aRequest) override { ApplyDynamicUserAgent(aRequest); }
  // The shared popup step's answers (uPopUpBrowserCEFFrmEventsNav.cpp): the new
  // tab is a prepared tab page, as large as this window, that the runtime
  // creates the browser into; a refused popup leaves no status text (the window
  // has no status bar).
  int PopupBlockerSetting() override { return PopUpBlocker(); }
  bool OpensPopupsAsTabs() override { return PopUpsAsTabs(); }
  bool OpenPopupInTab(const QString& aURL, const QString& aFrameName, TCefWindowOpenDisposition aDisposition,
                      const TCustomPopupFeatures& aFeatures, TCefWindowInfo& aWindowInfo,
                      TRefPtr<ICefClient>& aClient) override;
  void PopupRefused(const QString& /*aURL*/) override {}
  void ForgetPendingURI() override {
    SetPendingURI(QString());
    PendingTaskStatus();
  }
  // The shared failed-page steps' answers (uPopUpBrowserCEFFrmEventsResults.cpp):
  // a reload says so in the window's info panel.
  bool ForgetFailedLoad(bool aWithAddress, QString& aCurrentURI) override;
  void RefreshFailedPage(const QString& aTitle, const QString& aText, const QString& aStatusText) override;

 private:
  void SelectClientCertMsg();
  // uPopUpBrowserCEFFrmChoosers.cpp: CEF_FILE_DIALOG and CEF_SAVE_DOWNLOAD.
  void FileDialogMsg();
  void SaveDownloadMsg();
  TCEFHandedCalls FHandedCalls;
  // ==== End of the runtime events: requests, input, menus and results ====

  // ==== Saved logins (uPopUpBrowserCEFFrmAutoFill.cpp): the window's steps of
  // the shared record FAutoFill, which guards itself ====
 public:
  // Runtime thread: "isloginformcefmsg" from aFrame; PT_LOGIN_FORM follows.
  void LoginFormMessage(const TRefPtr<ICefFrame>& aFrame, const QVariantList& aArguments);
  // Runtime thread, before a request loads: true when a login submission is held
  // for the remember question (PT_ASK_SAVE_LOGIN), the runtime waiting for aCallback.
  bool HoldOrStoreLogin(const TRefPtr<ICefRequest>& aRequest, const TRefPtr<ICefCallback>& aCallback) override;
  // Any thread: a main-frame load starts (aLoadEnded false) or ends.
  void ForgetLoginForm(bool aLoadEnded) { FAutoFill.Forget(aLoadEnded); }
  // Copies, for what shows them.
  TCEFFormInfo FormInfo() const { return FAutoFill.Form(); }
  THostAutoFillResultItem HostAutoFill() const { return FAutoFill.Host(); }
  // Main thread: PT_LOGIN_FORM asks the web database for the host's logins; its
  // answer (WEBDB_CHECK_AUTOFILL_DONE_MSG) offers them under the field; the
  // arrow keys (CEF_AUTOFILL_ARROW_KEY) pick and fill one; PT_ASK_SAVE_LOGIN asks
  // whether to remember a submission and lets it go on.
  void CheckAutoFill();
  void AutoFillCheckedMsg(bool aStored, int aReqID);
  void AutoFillArrowKeyMsg(int aKey);
  void AskSaveLogin();

 protected:
  void AutoFillListClick() override;

 private:
  TCEFAutoFill FAutoFill;
  // ==== End of saved logins ====
};

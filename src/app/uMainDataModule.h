#pragma once
// The hidden main module: the spine of the program, one per main process. The
// hidden main form makes it (as owner and parent) and calls AfterCreation, which
// checks the required libraries and brings up, in a fixed order, the central
// service object and everything else the running program needs; its window is
// where the service object's start-up reports, the module's own messages and
// its windows' notices arrive (uMainDataModuleMessages.cpp). It keeps the
// registry of the open windows (TFormRegistry) and the command-line parameters
// (TParameterList), and reaches the collaborators that later work builds
// through their interfaces (TMainModuleServices).
//
// The hidden Chromium browser comes from the engines' bindings; without it the
// start-up fails. Without a WebView2 loader the module counts WebView2 as failed
// to load, whose path reports both WebView2 bits at once.
//
// Main thread only, except the lookups of the registry, BrowserStatus and the
// parameters, which any thread may call.
#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "app/uFormRegistry.h"
#include "app/uMainMenuManager.h"
#include "app/uMainModuleMessages.h"
#include "app/uMainModuleServices.h"
#include "app/uParameterList.h"
#include "foundation/uBrowserRecords.h"
#include "foundation/uEnums.h"
#include "platform/vcl/TrayIcon.h"
#include "service/manager/uMainModuleLink.h"
#include "ui/controls/uWinControlEx.h"
#include "ui/dialogs/uMainDataModuleLink.h"
#include "ui/pages/uPageModuleLinks.h"
#include "platform/vcl/Gestures.h"
#include "web/chromium/uHTTPCEFPanelKeys.h"
#include "web/chromium/uHTTPCEFPanelLinks.h"
#include "web/common/uCookieViewerJobs.h"
#include "web/common/uPopUpModuleLinks.h"

class IBkgBrowser;
class IBookmarkHTMLParser;
class ICefAuthCallback;
class ICefBeforeDownloadCallbackLink;
class ICefDownloadItemCallback;
class IBrowserEngines;
class ICEFBkgBrowser;
class ICefBrowserSettingsLink;
class ICefClientLink;
class ICefRequestContextHandlerLink;
class ICefRequestContextLink;
class ICefWindowInfoLink;
class ICEFPopupBrowserForm;
class IMainMenuManager;
class IWebBrowserDispatchLink;
class IWV2NewWindowArgsLink;
struct TCefPopupFeaturesLink;
struct TPopUpInfo;
class ITorControl;
class IRequestHeaders;
class IURLRequest;
class IURLRequestClient;
class IWV2BkgBrowser;
struct TCEFDownloadReport;
struct TWV2Cookie;
class TCriticalSectionWrapper;
class TEventThread;
class TLoaderForm;
class TMouseHookThread;
class TMutexWrapper;
class TTabPage;
class TTabbedForm;

// Read by the program's entry after the message loop ended: start again with "/w".
bool MustRestart();
void SetMustRestart(bool aValue);

class TMainDataModule final : public TWinControlEx,
                              public IMainModuleLink,
                              public IMainDataModule,
                              public IPageModule,
                              public ICEFPanelModule,
                              public ICEFPopupTabModule,
                              public ICEFPanelKeyModule,
                              public IMainMenuOwner,
                              public ICookieViewerJobs,
                              public IPopupModule {
 public:
  static constexpr const char* kCEFPopUpMutexName = "Quillmere_thpu_mutex";
  // The hand-over record's marker, in all 64 bits of dwData.
  static constexpr std::uintptr_t kHandOverMarker = 0xCACACACA;
  // What CreateTabbedForm opens besides a page type: the start-up pages, or
  // the kept parameters.
  static constexpr int kStartUpPages = -2;
  static constexpr int kParameterPages = -1;
  static constexpr int kServiceBalloonTimeout = 2000;  // milliseconds

  TMainDataModule(TComponent* AOwner, TMainModuleServices aServices);
  // Frees what it made, last made first: the central service object goes last.
  ~TMainDataModule() override;

  // Called once by the hidden main form after it parented the module.
  void AfterCreation();

  // --- IMainModuleLink and IMainDataModule
  win::HWND Handle() const override { return TWinControlEx::Handle(); }
  win::HWND ActiveFormHandle() const override { return FForms.ActiveFormHandle(); }
  void StartDownload(const QString& aURL) override;
  bool PostBrowserTabBodyMessage(win::UINT aMsg, win::WPARAM aWParam, win::LPARAM aLParam) override;
  bool DestroyingBrowser() const override { return FDestroyingBrowser; }
  bool StyleTextColors(TStyleTextColors& aColors) const override;
  // The service object's balloon: no icon, 2,000 ms.
  void ShowBalloon(const QString& aTitle, const QString& aText) override {
    ShowBalloon(aTitle, aText, TTrayIcon::TBalloonFlags::bfNone, kServiceBalloonTimeout);
  }
  void ShowBalloon(const QString& aTitle, const QString& aText, TTrayIcon::TBalloonFlags aFlags, int aTimeout);
  // Presented through the notification centre, which lands with the desktop
  // notifications; until then nothing is presented, as without a centre.
  void ShowNotification(const QString& aTitle, const QString& aText, int aNotificationType) override;
  [[nodiscard]] bool PresentNotification(const QString& aTitle, const QString& aText, int aNotificationType);
  TDownloadManager* DownloadManager() const override { return FDownloadManager.get(); }

  // --- The registry and the parameters
  TFormRegistry& Forms() { return FForms; }
  const TFormRegistry& Forms() const { return FForms; }
  TParameterList& Parameters() { return FParameters; }
  int NextFormID() { return FForms.NextFormID(); }
  int NextPageID() { return FForms.NextPageID(); }
  int LastPageID() const { return FForms.LastPageID(); }
  void IncPageIDGen() { FForms.IncPageIDGen(); }
  int LastFormID() const { return FForms.LastFormID(); }
  void SetLastFormID(int aValue) override { FForms.SetLastFormID(aValue); }
  // The gestures every window's controls take (the web tabs' mouse gestures).
  TGestureManager* GestureManager() const override { return const_cast<TGestureManager*>(&FGestureManager); }
  win::HWND ModuleHandle() const override { return HandleAllocated() ? Handle() : win::HWND{}; }
  TCustomForm* ActiveForm() const { return FForms.ActiveForm(); }
  bool SearchTabbedFormByID(int aFormID, TTabbedForm*& aForm) const {
    return FForms.SearchTabbedFormByID(aFormID, aForm);
  }
  QString GetParameters(int aIndex) const override { return FParameters.GetParameters(aIndex); }
  int ParameterCount() const override { return FParameters.ParameterCount(); }
  bool UsedParameters() const override { return FParameters.UsedParameters(); }
  void SetUsedParameters(bool aValue) override { FParameters.SetUsedParameters(aValue); }
  void CopyParameters(const QString& aText) { FParameters.CopyParameters(aText); }
  void CopyParameters(const QStringList& aLines) { FParameters.CopyParameters(aLines); }
  // The process's own arguments after the program's path.
  void CopyParameters();

  // --- State
  TBkgBrowserStatus BrowserStatus() const;
  void SetBrowserStatus(TBkgBrowserStatus aValue);
  // bsClosingTabs goes back to bsLoaded, so that closing starts afresh.
  void ResetBrowserStatus();
  bool GetBkgBrowserLoaded() const { return BrowserStatus() == TBkgBrowserStatus::bsLoaded; }
  // The Chromium runtime is loaded in this process.
  bool ChromiumAvailable() const;
  quint32 NextWebBrowserID() const override;
  // 27 (private WebView2) when WebView2 is the default engine, else 25.
  int GetPrivateWebPageType() const;
  bool DefaultStyle() const;
  int DragThreshold() const { return FDragThreshold; }
  bool CreationComplete() const { return FCreationComplete; }
  bool ForcedClose() const { return FForcedClose; }
  bool EndingSession() const override { return FEndingSession; }
  void SetEndingSession(bool aValue) { FEndingSession = aValue; }
  // The start-up showed its tabbed window, or told why it did not (a failure's
  // box), or was ended by the session before it could: a start that ends with
  // none of these ended without a word.
  bool StartUpAccountedFor() const { return FStartUpWindowShown || FStartUpFailureTold || FEndingSession; }
  bool ClosingTrayBarIcon() const { return FClosingTrayBarIcon; }
  void SetClosingTrayBarIcon(bool aValue) override { FClosingTrayBarIcon = aValue; }
  bool HasTorConnectionWarnings() const;
  // --- Tor (nothing, or false, without the Tor collaborator)
  void StartTor() override;
  void ShutdownTor() override;
  bool ChangeIPTor();
  bool ShowTorConnectionLog();
  bool ShowTorConnectionWarnings();
  bool TorConnected() const;
  ITorControl* TorControl() const { return FTorControl.get(); }
  // The text viewer, modal over aParentForm; false when it could not be shown.
  bool ShowTextViewer(const QString& aTextString, const QString& aFromCaption, TCustomForm* aParentForm);
  win::UINT MozURLFormat() const { return FMozURLFormat; }
  win::UINT AnsiURLFormat() const { return FAnsiURLFormat; }
  win::UINT UnicodeURLFormat() const { return FUnicodeURLFormat; }
  // The state of the WebView2 loader.
  bool WVInitialized() const override;
  bool WVInitializationError() const;
  QString WVInitializationErrorMsg() const;
  bool WVSupportsControllerOptions() const override;
  // --- What the main menu asks besides
  bool LastFormIsFullScreenTabbed() const override;
  bool HasOpenTabbedForms() const override { return FForms.HasOpenTabbedForms(); }
  bool CloseCurrentTabbedForm() const override { return FForms.CloseCurrentTabbedForm(); }
  // The menu manager while it exists.
  IMainMenuManager* MainMenuManager() const { return FMainMenuManager.get(); }
  TLoaderForm* LoaderForm() const { return FLoaderForm; }
  TTrayIcon* TrayIcon() const { return FTrayIcon; }
  // The hidden browsers (nullptr while missing).
  ICEFBkgBrowser* CEFWebBrowser() const { return FCEFWebBrowser.get(); }
  IWV2BkgBrowser* WV2WebBrowser() const { return FWV2WebBrowser.get(); }
  IWV2BkgBrowser* WV2WebBrowserPM() const { return FWV2WebBrowserPM.get(); }
  TEventThread* BrowserTimer() const { return FBrowserTimer.get(); }
  unsigned ProcessCheckCount() const { return FProcessCheckCount; }

  // --- Creation steps, each making its object only when it is missing
  void CreateBkgBrowsers();
  void CreateBkgCEFBrowser();
  void CreateBkgWV2Browser();
  void CreateBkgWV2PMBrowser();
  void CreateBrowserTimer();
  // The program-wide hook thread, made and started when there is none.
  void CreateMouseHookThread();
  // Marked terminating, told to quit, waited for, then freed.
  void DestroyMouseHookThread();

  // --- Messages to the module's own window and to the main form
  bool SendCompMessage(win::UINT aMsg, win::WPARAM aWParam, win::LPARAM aLParam) override;
  bool PostMainFormMessage(win::UINT aMsg, win::WPARAM aWParam, win::LPARAM aLParam);
  void CloseMainApplicationForm() override;
  void ShowModuleError(const QString& aTitle, const QString& aText);
  // True only when the user chose Yes.
  bool AskModuleQuestion(const QString& aTitle, const QString& aText);
  // The main form's window for the module's boxes; 0 before it has one.
  win::HWND ModuleBoxOwner() const;
  bool SendPopupDestroyed() override;
  void ForgetPopup(const TCustomForm& aForm) override;
  bool SendTabbedFormDestroyed();
  bool SendDestroyForm(int aFormID) override;

  // --- Windows
  // -2: the start-up pages, -1: the kept parameters, 1 to 27: a blank page of
  // that type; false for any other value or when the window could not be listed.
  bool CreateTabbedForm(int aPageType);
  // A new window around a page of another window, which it adopts with the
  // tab's colour (clNone: none of its own).
  bool CreateTabbedForm(TTabPage* aPage, TColor aColor);
  bool AddToFormList(TCustomForm* aForm) { return FForms.AddToFormList(aForm); }
  bool DestroyFormByID(int aFormID) { return FForms.DestroyFormByID(aFormID); }
  // The program ends when no tab, popup or download window is left and the
  // tray icon need not keep it running.
  void CloseIfIdle();
  void HandleChildFormDestroyed(const TMessage& aMessage);
  void CreateLoaderForm();
  void CloseLoaderForm();
  void ShowLoaderMessage(const QString& aText);
  // A new window with the address (private: "/p " and the address).
  bool RequestNewTabbedForm_URL(const QString& aURL, bool aPrivateMode) override;

  // --- Broadcasts
  // The hidden browsers and Tor, then (with aUpdate) nothing more.
  void UpdateCfg(bool aUpdate);
  // UpdateCfg(true), then every popup and tabbed window.
  void UpdateAllCfg() override;
  void RefreshAllBrowsers() override { FForms.RefreshAllBrowsers(); }
  void UpdateTranslation();
  void RefreshWebBookmarkExplorers();
  void RefreshSpeedDials();

  // --- Popup windows (uMainDataModulePopups.cpp)
  // The notice a window shows when it enters full screen.
  void ShowFullScreenWarning();
  // Prepares the spare Chromium popup window that the next page popup takes;
  // callers that hold the popup mutex pass false. True when it was listed.
  bool CreateCEFPopup(bool aUseMutex);
  // A Chromium popup that shows the address by itself, of that size, centred
  // on the screen; true when it was listed (and shown).
  bool CreateCEFPopup(const QString& aDefaultURL, const TSize& aSize);
  // Runtime thread: the spare takes the page's new browser; false without a
  // spare or when one already took a request.
  bool RequestCEFPopupParams(const QString& aTargetUrl, const QString& aTargetFrameName, int aTargetDisposition,
                             const TCefPopupFeaturesLink& aFeatures, ICefWindowInfoLink& aWindowInfo,
                             std::shared_ptr<ICefClientLink>& aClient, ICefBrowserSettingsLink& aSettings,
                             bool aPrivateMode) override;
  // Runtime thread: a hidden Chromium tab of the tabbed window in front (else of
  // the one a popup's new tab opens in) takes a popup window's page's new
  // browser; false without one.
  bool RequestCEFTabParams(const TCefPopupFeaturesLink& aFeatures, ICefWindowInfoLink& aWindowInfo,
                           std::shared_ptr<ICefClientLink>& aClient, int& aPageID, int aPageType,
                           bool aPrivateMode) override;
  // The spare shows itself (opening aURI itself when the runtime did not take
  // it) and a new spare is made; aReferer and aWindowName are not used.
  bool RequestNewPopup_Web_CEF(const QString& aURI, const QString& aReferer, const QString& aWindowName,
                               TPopUpInfo& aPopUpInfo) override;
  bool RequestNewPopup_Web_IE(std::shared_ptr<IWebBrowserDispatchLink>& ppDisp, bool aPrivateMode) override;
  bool RequestNewPopup_Web_WV2(std::shared_ptr<IWV2NewWindowArgsLink> aArgs, bool aPrivateMode) override;
  // MDM_SHOW_WV2_POPUP: the listed WebView2 popup with the id placed and shown.
  void ShowWV2Popup(int aFormID);
  // The private request context all private Chromium tabs and popups share:
  // an open one of any window, else a new one.
  bool CreateSharedPrvCtxt(std::shared_ptr<ICefRequestContextLink>& aContext,
                           const std::shared_ptr<ICefRequestContextHandlerLink>& aHandler) override;
  bool SharePopupPrivateContext(std::shared_ptr<ICefRequestContextLink>& aContext,
                                const std::shared_ptr<ICefRequestContextHandlerLink>& aHandler);
  bool ShareTabbedFormPrivateContext(std::shared_ptr<ICefRequestContextLink>& aContext,
                                     const std::shared_ptr<ICefRequestContextHandlerLink>& aHandler);
  // The spare while it is listed, else nullptr.
  TCustomForm* CEFPopUpForm() const;

  // --- Menus; nothing without the menu manager
  void ShowTabbedFormMenu(const TPoint& aPoint);
  void ShowTrayIconMenu(const TPoint& aPoint);
  void HideMenu();

  // --- The hand-over from a second instance (WM_COPYDATA of the main form)
  bool HandleWMCopyData(TMessage& aMessage);
  // --- Notifications and background URL requests (uMainDataModuleRequests.cpp)
  // The name a notification of a kind gets: its channel and the tick count.
  static QString NotificationName(int aNotificationType, quint64 aTickCount);
  // A click on a notification of the program, by its name.
  void NotificationClicked(const QString& aName);
  // Flashes a window that shows a page of the type, else opens one.
  void ShowOrOpenPageType(int aPageType);
  // The application was minimised or restored; both count only once the
  // module is made.
  void ApplicationMinimized();
  void ApplicationRestored();
  bool AppMinimized() const { return FAppMinimized; }
  // 1 when the address is on the phishing list and the user did not allow it.
  quint32 AllowedURI(const QString& aURI) override;
  bool AddAllowedURI(const QString& aURI) override;
  // Every header of that name (ignoring case) gets aValue; appended when none.
  static bool ReplaceRequestHeader(IRequestHeaders* aRequest, const QString& aName, const QString& aValue);
  // Queues an address for the page; a newer one replaces (and cancels) an older.
  bool RequestURL(const QString& aURL, int aPageID) override;
  bool GetURLRequestResult(QString& aText, int& aPageID);
  bool CancelURLRequest();
  int URLRequestStatus() const;
  // The client's events (runtime thread).
  void URLRequestCreate();
  void URLRequestData(const QByteArray& aData);
  void URLRequestProgress();
  void URLRequestComplete(bool aSuccess);
  IURLRequestClient* URLReqClient() const { return FURLReqClient.get(); }
  void DestroyURLRequest();
  // The hidden browser's runtime refused the configured proxy: no request goes
  // out through it (logged).
  bool RuntimeNetworkClosed() const;

  // --- Menu commands and new-tab requests (uMainDataModuleCommands.cpp)
  bool ShowDownloadsFolder();
  bool ShowInstallWebView2Warning();
  bool ShowDownloadWebView2Question();
  void DownloadWebView2Installer();
  void OpenWebView2InstallerWebPage();
  bool RequestNewTab_Web(int aPageType, const QString& aURI, const QString& aReferer, const QString& aFrameName,
                         bool aBkgTab, bool aAsk, bool aDelayed, int aShowPageID) override;
  // In the popup's tabbed window, as a legacy tab that takes the page's new window.
  bool RequestNewTab_Web_IE(std::shared_ptr<IWebBrowserDispatchLink>& ppDisp, bool aBkgTab,
                            bool aPrivateMode) override;
  // In the popup's tabbed window, as a WebView2 tab that takes the page's new window.
  bool RequestNewTab_Web_WV2(const std::shared_ptr<IWV2NewWindowArgsLink>& aArgs, bool aBkgTab,
                             bool aPrivateMode) override;
  bool RequestNewTab_Whois(const QString& aDomain) override;
  bool RequestNewTab_DNS(const QString& aDomain) override;
  bool RequestNewTab_URL(const QString& aURL) override;
  bool RequestNewTab_EmailMessageEditor(const QString& aURI, bool aAsk) override;
  bool RequestNewTab_Text(const QStringList& aStrings, const QString& aTabCaption) override;
  void ReopenClosedTab() override;
  // A web tab with the page, in the default engine's page type.
  bool OpenWebPage(const QString& aURL);
  // The main menu's events.
  void NewTabType(int aTabType);
  void NewTabPosition(int aValue);
  void FullScreen();
  void About();
  void LanguagesMgr();
  void LanguageItem(int aLangID);
  void Appearance();
  // What the About box's page numbers open; empty for none.
  static QString AboutPageAddress(int aShowWebPage);
  // Opens the page the About box chose (206: the Chromium runtime's version
  // page in a popup of its own); false when nothing was opened.
  bool ShowAboutPage(int aShowWebPage);
  bool ShowWebView2Warning() const { return FShowWebView2Warning; }

  // --- Closing (uMainDataModuleClosing.cpp)
  // The hidden main form's close query: true lets the program end now.
  bool CloseQuery(bool aMustClose);
  // The question before closing several tabs; true when closing may go on.
  bool ConfirmExit();
  bool GetHasActiveDownloads() const;
  int GetIEActiveFileDownloads() const;
  bool GetDownloadFormShowing() const;
  bool GetKeepTrayBarIconRunning() const;
  // The tabbed windows' close queries, the last window first; the answer of
  // the last one asked (true when none was).
  bool CloseAllTabbedForms(bool aMustClose);
  void SetAllClosingTabs();
  // The watchdog that ends the program 6,000 ms after every window agreed to
  // close, whatever the hidden browsers are doing; stopped when the close is
  // given up.
  void CreateCloseTimer();
  void DestroyCloseTimer();
  TEventThread* CloseTimer() const { return FCloseTimer.get(); }
  // The watchdog's tick (its own thread).
  void CloseWatchdogTick();
  bool MustTerminateChildProcs() const { return FMustTerminateChildProcs.load(); }
  void HideAllForms();
  // Asks every popup window on the screen to close (posted: each closes its browser
  // first); for a close that must happen.
  void CloseShownPopups();
  void HideTrayIcon();
  void HideTrayIconAndForms();
  void DestroyDownloadForm();
  // Asks the runtime to close the hidden Chromium browser; false without one.
  bool CloseWebBrowser();
  bool BeginBkgBrowserClosing();
  void FreeBkgCEFBrowser();
  // One step of the hidden browsers' cookie jobs (MDM_COOKIE_JOBS).
  void CookieJobs();

  // --- The hidden browsers (uMainDataModuleBkgBrowsers.cpp). The cookie
  // viewer's requests, each false when refused by state.
  bool VisitAllCookies(win::HWND aHandle) override;
  bool DeleteCookies(win::HWND aHandle, const TCEFCustomCookieArray& aCookieArray) override;
  bool CopyToCookieArray(TCEFCustomCookieArray& aDstCookieArray) override;
  bool CopyFromCookieArray(const TCEFCustomCookieArray* aSrcCookieArray);
  bool DeleteAllCookies();
  bool FilterCookies();
  bool FlushCookieStore(bool aFlushImmediately) override;
  TCookieVisitorStatus CookieVisitorStatus() const;
  win::UINT CookiesVisitedMsg() const override { return COOKIE_VIEWER_VISITED_MSG; }
  win::UINT CookiesDeletedMsg() const override { return COOKIE_VIEWER_DELETED_MSG; }
  // The browsers' events, raised by the bindings on the runtimes' threads.
  void CEFAfterCreated();
  void CEFLoadEnd();
  void CEFLoadError(const QString& aFailedURL);
  void CEFResourceResponse(const QString& aURL, int aStatus);
  // An HTTP status that marks the download of that address failed.
  static bool ResponseFailsDownload(int aStatus);
  // aAction 1 delays the close; aIsThisBrowser: the closing browser is ours.
  void CEFClose(bool aIsThisBrowser, int& aAction);
  void CEFBeforeClose();
  void CEFCookiesVisited(const TCookie& aCookie, int aCount, int aTotal, bool& aDeleteCookie, bool& aResult);
  void CEFCookieVisitorDestroyed();
  void CEFCookiesDeleted();
  void CEFCookiesFlushed();
  void WV2AfterCreated();
  void WV2InitializationError();
  void WV2GetCookiesCompleted(bool aResult, const std::vector<TWV2Cookie>& aCookies);
  void WV2PMAfterCreated();
  void WV2PMInitializationError();
  void WV2PMClearDataForOriginCompleted();
  // Downloads and log-ins through the hidden Chromium browser
  // (uMainDataModuleDownloads.cpp, runtime threads). The item's id, address
  // and address before redirects find the path of a download the download
  // list expects.
  bool SearchCEFDownloadItem(const QString& aURL, const QString& aOriginalURL, quint32 aID, QString& aPath);
  // True, with the file's name, once the download finished.
  bool UpdateCEFDownloadItem(const TCEFDownloadReport& aReport, std::shared_ptr<ICefDownloadItemCallback> aCallBack,
                             QString& aFileName);
  void CEFBeforeDownload(const TCEFDownloadReport& aItem, ICefBeforeDownloadCallbackLink* aCallback);
  void CEFDownloadUpdated(const TCEFDownloadReport& aItem, std::shared_ptr<ICefDownloadItemCallback> aCallback);
  // True when the runtime is to wait for the callback.
  bool CEFGetAuthCredentials(const QString& aOriginUrl, bool aIsProxy, const QString& aHost, int aPort,
                             const QString& aRealm, const QString& aScheme,
                             std::shared_ptr<ICefAuthCallback> aCallback);
  // The per-domain user agent; always the runtime's continue value (1).
  int CEFBeforeResourceLoad(IRequestHeaders* aRequest);
  // Whether the WebView2 cache is due for clearing: aFrequency as the
  // WV2WBDeleteCacheFreq setting, the times as day counts in UTC.
  static bool CacheClearingDue(int aFrequency, double aLastClearing, double aNow);
  // The creation attempts of each hidden browser so far.
  int CEFBrowserTimerCnt() const { return FCEFBrowserTimerCnt; }

  // A ready bit of the module's own, reported to the central service object.
  void ReportReadyBit(unsigned aBit, bool aOK);

  // --- Keyboard, wheel and file drops (uMainDataModuleInput.cpp). Each sets
  // aHandled only when the module took the message.
  // Key-down only marks the shortcuts the module owns; key-up acts.
  void HandleKeyDownMsg(TMessage& aMessage, bool& aHandled) override;
  void HandleKeyUpMsg(TMessage& aMessage, bool& aHandled) override;
  void HandleMouseWheelMsg(TMessage& aMessage, bool& aHandled);
  void HandleDropFiles(TMessage& aMessage, bool& aHandled);
  // The application's message filter: keys, the wheel and drops go above.
  void ApplicationMessage(win::MSG& aMsg, bool& aHandled);
  // The foreground tabbed window opens a tab; false without one.
  bool SendOpenNewTab(int aType, bool aClosePresentTab) override;
  // The default engine's page type (24 without a service object).
  int GetDefaultWebPageType() const;
  bool KeyTargetIsBrowser() const;
  bool KeyTargetIsMediaPlayer() const;
  bool KeyTargetIsChromium() const;
  bool KeyTargetCanShowDevTools() const;
  bool KeyTargetCanZoom() const;
  // Feed the mouse-gesture engines; false while gestures are off.
  bool SendBrowserNotifyKeyUp(int aKey);
  bool SendBrowserNotifyKeyDown(int aKey);

 protected:
  void WndProc(TMessage& aMessage) override;

 private:
  void RegisterURLFormats();
  void InitializeModule();
  bool RequiredLibrariesLoaded();
  void CreateDownloadManager();
  void CreateTrayIcon();

  // Message handlers.
  void InitProgress(unsigned aMask);
  void InitFailed(unsigned aBit);
  void DMReady();
  void FlashActiveForm(bool aForce) { FForms.FlashActiveForm(aForce); }
  void UILanguageLoaded(bool aLoaded);
  void RestartApplication();
  void BkgBrowserDestroyed();
  // MDM_SHOW_EXTERNAL_IP and MDM_ADD_URL_REQUEST.
  void ShowExternalIP();
  void NextURLRequest();
  void ProcessCheckPulse();
  void DestroyCEFContainer();
  void OpenParameters();
  // A hand-over that arrived before the module was ready, opened now.
  void OpenPendingHandOvers();
  // A creation attempt of a hidden browser's runtime browser, retried 100 ms
  // later up to 30 times; the last failure reports the bit as failed.
  void CreateRuntimeBrowser(IBkgBrowser* aBrowser, int& aCounter, win::UINT aMessage, unsigned aBit);
  // The owner of the windows the module makes: the application's main form,
  // or the module itself where there is none.
  TComponent& WindowOwner();
  // A popup of an engine, named, given its id and set up; nullptr when the
  // engine has none. aSetUp runs before AfterCreation.
  template <class TPopup>
  TPopup* MakePopup(TCustomForm* aForm, const std::function<void(TPopup&)>& aSetUp);
  // Steps of both CreateTabbedForm: the window made, its pages added by
  // aAddPages, then listed and shown (freed when it cannot be listed).
  bool MakeTabbedForm(const std::function<void(TTabbedForm&)>& aAddPages);
  // The mouse hook's messages.
  void MouseHookCtrlWheel(const TMessage& aMessage, bool aPercent);
  void MouseHookWheel(const TMessage& aMessage);

  TMainModuleServices FServices;
  // The bookmark manager's reader of bookmark HTML files; the service object's
  // manager window uses it, so it outlives the service object.
  std::unique_ptr<IBookmarkHTMLParser> FBookmarkHTMLParser;
  // The central service object; freed last.
  std::unique_ptr<TDownloadManager> FDownloadManager;
  std::unique_ptr<ITorControl> FTorControl;
  std::unique_ptr<ICEFBkgBrowser> FCEFWebBrowser;
  std::unique_ptr<IWV2BkgBrowser> FWV2WebBrowser;
  std::unique_ptr<IWV2BkgBrowser> FWV2WebBrowserPM;
  int FCEFBrowserTimerCnt = 0;
  int FWV2BrowserTimerCnt = 0;
  int FWV2PMBrowserTimerCnt = 0;
  std::unique_ptr<IURLRequestClient> FURLReqClient;
  // Guards the background URL request fields below.
  std::unique_ptr<TCriticalSectionWrapper> FURLRequestCS;
  QString FPendingRequest;
  int FURLRequestPageID = 0;
  int FURLRequestStatus = 0;  // 0 idle, 1 creating, 2 receiving, 3 cancelling
  std::unique_ptr<IURLRequest> FURLRequest;
  int FURLRequestID = 0;
  int FURLRequestIDGen = 0;
  QByteArray FURLRequestStream;
  std::unique_ptr<TEventThread> FCloseTimer;
  win::DWORD FCloseTimerID = 0;
  std::atomic<bool> FMustTerminateChildProcs{false};
  // Guards FCookieArray, FCookieVisitorStatus and FCookieViewerHandle.
  std::unique_ptr<TCriticalSectionWrapper> FCookieVisitorCS;
  TCEFCustomCookieArray FCookieArray;
  TCookieVisitorStatus FCookieVisitorStatus = TCookieVisitorStatus::cvIdle;
  win::HWND FCookieViewerHandle = 0;
  std::unique_ptr<TEventThread> FBrowserTimer;
  win::DWORD FBrowserTimerID = 0;
  // The hook thread this module made (the program-wide one), while it runs.
  std::unique_ptr<TMouseHookThread> FMouseHookThread;
  std::unique_ptr<IMainMenuManager> FMainMenuManager;
  TTrayIcon* FTrayIcon = nullptr;      // owned as a component
  TLoaderForm* FLoaderForm = nullptr;  // owned as a component

  std::unique_ptr<TMutexWrapper> FCEFPopUpMutex;
  // The spare Chromium popup (owned as a component, listed); replaced, under
  // FCEFPopUpMutex, each time one is taken.
  TCustomForm* FCEFPopUpForm = nullptr;
  std::unique_ptr<TCriticalSectionWrapper> FBrowserStatusCS;
  TBkgBrowserStatus FBrowserStatus = TBkgBrowserStatus::bsUninitialized;  // under FBrowserStatusCS
  TFormRegistry FForms;
  TParameterList FParameters;
  // Hand-overs that came before DM_READY_MSG, in order (main thread).
  QStringList FPendingHandOvers;
  bool FStartUpDone = false;
  bool FStartUpWindowShown = false;
  bool FStartUpFailureTold = false;

  win::UINT FMozURLFormat = 0;
  win::UINT FAnsiURLFormat = 0;
  win::UINT FUnicodeURLFormat = 0;
  int FDragThreshold = 10;
  unsigned FProcessCheckCount = 0;
  bool FCreationComplete = false;
  bool FAppMinimized = false;
  // Until the first WebView2 prompt of the run was shown.
  bool FShowWebView2Warning = true;
  bool FForcedClose = false;
  bool FEndingSession = false;
  TGestureManager FGestureManager;
  bool FClosingTrayBarIcon = false;
  // The application's message filter is this module's.
  bool FFilterInstalled = false;
  // Set by nothing yet: the hidden browsers' handlers skip their work while it holds.
  bool FDestroyingBrowser = false;
};

// The text of a hand-over record: the UTF-16 code units it carries, or "/w"
// when it carries none; nullopt for a record with another marker.
std::optional<QString> HandOverText(const win::COPYDATASTRUCT& aData);

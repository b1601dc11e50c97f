#pragma once
// The browser component: the program drives one runtime browser (or several, in
// multi-browser mode) through it. It creates the browser in a parent window or
// off-screen, keeps the list of its browsers, hands the runtime a client whose
// callbacks come back as its Do… entries (its own processing, then the published
// event), picks the handler families from the events its owner assigned, and closes
// and frees in order. Events are raised on the runtime thread of the callback; only
// the preferences' result and the drag loop go through the component's message
// window to the thread that made it.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "chromium/component/uCEFBrowserInfoList.h"
#include "chromium/component/uCEFChromiumCoreEvents.h"
#include "chromium/component/uCEFChromiumFontOptions.h"
#include "chromium/component/uCEFChromiumOptions.h"
#include "chromium/component/uCEFPDFPrintOptions.h"
#include "chromium/component/uCEFWindowHooks.h"
#include "chromium/wrappers/uCEFBrowser.h"
#include "chromium/wrappers/uCEFBrowserHost.h"
#include "chromium/wrappers/uCEFEventsCell.h"
#include "chromium/wrappers/uCEFWindowInfo.h"
#include "foundation/uChromiumTypes.h"
#include "platform/win/Types.h"
#include "platform/win/WinTypes.h"

class TCustomMediaObserver;
class TCustomDevToolsMessageObserver;
class ICefStringMultimap;
class ICefRequestContextHandler;
class ICefExtensionHandler;
class ICefCookieManager;
class ICefRequestContext;
class ICefValue;
class ICefDictionaryValue;
class ICefMediaObserver;
class ICefDevToolsMessageObserver;
class ICefRegistration;
class ICefBrowserHost;
class ICefFrame;
class ICefMediaRouter;
class ICefUrlRequest;
class ICefUrlrequestClient;
class TCEFBrowserViewComponent;
class TCEFDragAndDropMgr;

// The component's message window's own messages.
inline constexpr std::uint32_t COMPWND_PREFS_SAVED = 0x8A00;
inline constexpr std::uint32_t COMPWND_START_DRAGGING = 0x8A02;

// The runtime's referrer policy that sends no referrer.
inline constexpr int CEF_REFERRER_POLICY_NO_REFERRER = 7;

// What a browser's context is told about cookies.
enum TCefCookiePref : std::uint8_t { cpDefault, cpAllow, cpBlock };
// The stored data ClearDataForOrigin clears.
enum TCefClearDataStorageTypes : std::uint8_t {
  cdstAppCache,
  cdstCookies,
  cdstFileSystems,
  cdstIndexeddb,
  cdstLocalStorage,
  cdstShaderCache,
  cdstWebsql,
  cdstServiceWorkers,
  cdstCacheStorage,
  cdstAll
};

// The runtime object's hyperlink auditing when it exists, else true.
[[nodiscard]] bool DefaultHyperlinkAuditing();

// The values the component writes into its browsers' request contexts, and the
// proxy login it answers the proxy with.
struct TChromiumPreferences {
  bool DoNotTrack = true;
  bool SendReferrer = true;
  bool HyperlinkAuditing = DefaultHyperlinkAuditing();
  bool AllowOutdatedPlugins = false;
  bool AlwaysAuthorizePlugins = false;
  bool SpellChecking = true;
  QString SpellCheckerDicts;
  bool SafeSearch = false;
  int YouTubeRestrict = 0;
  bool PrintingEnabled = true;
  QString AcceptLanguageList;
  TCefCookiePref AcceptCookies = cpAllow;
  bool Block3rdPartyCookies = false;
  int MaxConnectionsPerProxy = 32;
  TCefWebRTCHandlingPolicy WebRTCIPHandlingPolicy = TCefWebRTCHandlingPolicy::hpDefault;
  TCefState WebRTCMultipleRoutes = TCefState::STATE_DEFAULT;
  TCefState WebRTCNonproxiedUDP = TCefState::STATE_DEFAULT;
  TCefNetworkPredictionOptions NetworkPredictions = TCefNetworkPredictionOptions::CEF_NETWORK_PREDICTION_WIFI_ONLY;
  bool QuicAllowed = true;
  bool JavascriptEnabled = true;
  bool LoadImagesAutomatically = true;
  int ProxyType = 2;
  TCefProxyScheme ProxyScheme = psHTTP;
  QString ProxyServer;
  int ProxyPort = 80;
  QString ProxyByPassList;
  QString ProxyScriptURL;
  QString ProxyUsername;
  QString ProxyPassword;
};

// Which of the browser's frames an operation acts on: the main frame (an empty name,
// identifier 0, or nothing given), the frame of that name or identifier, or a given
// frame. Implicit on purpose: callers pass a name, an identifier or a frame.
struct TCefFrameChoice {
  TCefFrameChoice() = default;
  TCefFrameChoice(QString aName) : Name(std::move(aName)) {}
  TCefFrameChoice(std::int64_t aIdentifier) : Identifier(aIdentifier) {}
  TCefFrameChoice(TRefPtr<ICefFrame> aFrame) : Frame(std::move(aFrame)), Given(true) {}
  QString Name;
  std::int64_t Identifier = 0;
  TRefPtr<ICefFrame> Frame;
  bool Given = false;
};

// A settings record with the runtime's defaults: empty, the windowless frame rate 30.
void ResetBrowserSettings(TCefBrowserSettings& aSettings);

class TChromiumCore : public IChromiumEvents {
 public:
  TChromiumCore();
  TChromiumCore(const TChromiumCore&) = delete;
  TChromiumCore& operator=(const TChromiumCore&) = delete;
  // Neither closes the browsers nor waits for them: the owner frees the component
  // after OnBeforeClose. A callback already running on a runtime thread is waited for.
  virtual ~TChromiumCore();

  // --- Creation -------------------------------------------------------------
  // The first browser, in aParentHandle over aParentRect, or off-screen for parent 0.
  // True when the runtime took the request; the browser joins the list (and
  // Initialized turns true) when the runtime reports it created.
  [[nodiscard]] bool CreateBrowser(TCefWindowHandle aParentHandle = 0, const TCefWindowRect& aParentRect = {},
                                   const QString& aWindowName = {}, const TRefPtr<ICefRequestContext>& aContext = {},
                                   const TRefPtr<ICefDictionaryValue>& aExtraInfo = {}, bool aForceAsPopup = false);
  // The first browser, at aURL inside the browser view aBrowserViewComp creates; what
  // that component answers (it creates only on the runtime's UI thread).
  [[nodiscard]] bool CreateBrowser(const QString& aURL, TCEFBrowserViewComponent* aBrowserViewComp,
                                   const TRefPtr<ICefRequestContext>& aContext = {},
                                   const TRefPtr<ICefDictionaryValue>& aExtraInfo = {});
  // False when the component has a client already.
  [[nodiscard]] bool CreateClientHandler(bool aIsOSR);
  // The same, and the component's own handlers; the client for a browser the caller adopts.
  [[nodiscard]] bool CreateClientHandler(TRefPtr<ICefClient>& aClient, bool aIsOSR);
  // A new context sharing storage with the current browser's, with aHandler.
  [[nodiscard]] bool ShareRequestContext(TRefPtr<ICefRequestContext>& aContext,
                                         const TRefPtr<ICefRequestContextHandler>& aHandler);

  // --- Closing ----------------------------------------------------------------
  void CloseBrowser(bool aForceClose);
  // True without a browser.
  [[nodiscard]] bool TryCloseBrowser();
  void CloseAllBrowsers();

  // --- The browser list ---------------------------------------------------------
  [[nodiscard]] TRefPtr<ICefBrowser> Browser() const;
  [[nodiscard]] int BrowserCount() const;
  [[nodiscard]] int BrowserId() const;
  [[nodiscard]] bool Initialized() const;
  [[nodiscard]] TRefPtr<ICefBrowser> GetBrowserById(int aID) const;
  // 0 for an index outside the list.
  [[nodiscard]] int GetBrowserIdByIndex(int aIndex) const;
  [[nodiscard]] bool HasBrowser() const { return static_cast<bool>(Browser()); }
  [[nodiscard]] bool HasClientHandler() const;
  [[nodiscard]] TRefPtr<ICefClient> CefClient() const;
  [[nodiscard]] TRefPtr<ICefRequestContextHandler> ReqContextHandler() const;
  [[nodiscard]] TRefPtr<ICefResourceRequestHandler> ResourceRequestHandler() const;
  [[nodiscard]] TRefPtr<ICefExtensionHandler> ExtensionHandler() const;
  [[nodiscard]] const TCefWindowInfo& CefWindowInfo() const { return FWindowInfo; }
  [[nodiscard]] bool IsOSR() const { return FIsOSR.load(); }
  // The runtime's browser window, its widget window and its render window as the
  // last DoRenderViewReady found them; 0 for none.
  [[nodiscard]] win::HWND BrowserHandle() const;
  [[nodiscard]] win::HWND WidgetHandle() const;
  [[nodiscard]] win::HWND RenderHandle() const;

  // --- Work on the runtime's threads ------------------------------------------------
  // Each posts one task while Initialized; the task calls the component on that
  // thread, or nothing when the component went away before it ran.
  void UpdatePreferences();
  // An empty name posts nothing and keeps the stored one.
  void SavePreferences(const QString& aFileName);
  [[nodiscard]] QString PrefsFileName() const;
  // OnExecuteTaskOnCefThread later gets aTaskID on aCefThreadId; a delay of 0 posts
  // at once. True when the runtime took the task.
  [[nodiscard]] bool ExecuteTaskOnCefThread(TCefThreadId aCefThreadId, std::uint32_t aTaskID,
                                            std::int64_t aDelayMs = 0);

  // --- Properties -----------------------------------------------------------------
  // The settings a browser is created with (a change reaches the next browser only)
  // and those of printing to PDF.
  [[nodiscard]] TChromiumOptions& Options() { return *FOptions; }
  [[nodiscard]] TChromiumFontOptions& FontOptions() { return *FFontOptions; }
  [[nodiscard]] TPDFPrintOptions& PDFPrintOptions() { return *FPDFPrintOptions; }
  [[nodiscard]] bool MultiBrowserMode() const { return FMultiBrowserMode.load(); }
  // Ignored while Initialized.
  void SetMultiBrowserMode(bool aValue);
  [[nodiscard]] QString DefaultUrl() const;
  // Trimmed; an empty result stores "about:blank".
  void SetDefaultUrl(const QString& aValue);
  QString DefaultEncoding;
  std::uint32_t DefaultWindowInfoExStyle = 0;
  // The index of the current zoom in the zoom table; 16 when it is no table entry.
  [[nodiscard]] std::uint8_t ZoomStep() const;
  // The host's zoom level as a percentage; 100 without a browser.
  [[nodiscard]] double ZoomPct();
  [[nodiscard]] std::uint32_t DragOperations() const { return FDragOperations.load(); }
  void SetDragOperations(std::uint32_t aValue) { FDragOperations.store(aValue); }

  [[nodiscard]] const QString& CustomHeaderName() const { return FCustomHeaderName; }
  [[nodiscard]] const QString& CustomHeaderValue() const { return FCustomHeaderValue; }
  void SetCustomHeaderName(const QString& aValue);
  void SetCustomHeaderValue(const QString& aValue);

  // --- Preferences, proxy, emulation, cookies and the request context ---------------
  // Each preference setter stores a value that differs and marks the preferences as
  // pending: the next browser created, the next navigation or UpdatePreferences writes
  // them into the browser's request context.
  [[nodiscard]] bool DoNotTrack() const { return Pref(&TChromiumPreferences::DoNotTrack); }
  void SetDoNotTrack(bool aValue) { SetPref(&TChromiumPreferences::DoNotTrack, aValue); }
  // False also clears each request's referrer.
  [[nodiscard]] bool SendReferrer() const { return Pref(&TChromiumPreferences::SendReferrer); }
  void SetSendReferrer(bool aValue) { SetPref(&TChromiumPreferences::SendReferrer, aValue); }
  [[nodiscard]] bool HyperlinkAuditing() const { return Pref(&TChromiumPreferences::HyperlinkAuditing); }
  void SetHyperlinkAuditing(bool aValue) { SetPref(&TChromiumPreferences::HyperlinkAuditing, aValue); }
  [[nodiscard]] bool AllowOutdatedPlugins() const { return Pref(&TChromiumPreferences::AllowOutdatedPlugins); }
  void SetAllowOutdatedPlugins(bool aValue) { SetPref(&TChromiumPreferences::AllowOutdatedPlugins, aValue); }
  [[nodiscard]] bool AlwaysAuthorizePlugins() const { return Pref(&TChromiumPreferences::AlwaysAuthorizePlugins); }
  void SetAlwaysAuthorizePlugins(bool aValue) { SetPref(&TChromiumPreferences::AlwaysAuthorizePlugins, aValue); }
  [[nodiscard]] bool SpellChecking() const { return Pref(&TChromiumPreferences::SpellChecking); }
  void SetSpellChecking(bool aValue) { SetPref(&TChromiumPreferences::SpellChecking, aValue); }
  // Dictionary names separated by commas.
  [[nodiscard]] QString SpellCheckerDicts() const { return Pref(&TChromiumPreferences::SpellCheckerDicts); }
  void SetSpellCheckerDicts(const QString& aValue) { SetPref(&TChromiumPreferences::SpellCheckerDicts, aValue); }
  [[nodiscard]] bool SafeSearch() const { return Pref(&TChromiumPreferences::SafeSearch); }
  void SetSafeSearch(bool aValue) { SetPref(&TChromiumPreferences::SafeSearch, aValue); }
  [[nodiscard]] int YouTubeRestrict() const { return Pref(&TChromiumPreferences::YouTubeRestrict); }
  void SetYouTubeRestrict(int aValue) { SetPref(&TChromiumPreferences::YouTubeRestrict, aValue); }
  [[nodiscard]] bool PrintingEnabled() const { return Pref(&TChromiumPreferences::PrintingEnabled); }
  void SetPrintingEnabled(bool aValue) { SetPref(&TChromiumPreferences::PrintingEnabled, aValue); }
  // Empty: the options' list, then the runtime object's, then "en-US,en".
  [[nodiscard]] QString AcceptLanguageList() const { return Pref(&TChromiumPreferences::AcceptLanguageList); }
  void SetAcceptLanguageList(const QString& aValue) { SetPref(&TChromiumPreferences::AcceptLanguageList, aValue); }
  [[nodiscard]] TCefCookiePref AcceptCookies() const { return Pref(&TChromiumPreferences::AcceptCookies); }
  void SetAcceptCookies(TCefCookiePref aValue) { SetPref(&TChromiumPreferences::AcceptCookies, aValue); }
  [[nodiscard]] bool Block3rdPartyCookies() const { return Pref(&TChromiumPreferences::Block3rdPartyCookies); }
  void SetBlock3rdPartyCookies(bool aValue) { SetPref(&TChromiumPreferences::Block3rdPartyCookies, aValue); }
  [[nodiscard]] int MaxConnectionsPerProxy() const { return Pref(&TChromiumPreferences::MaxConnectionsPerProxy); }
  // Only 7 to 99; any other value is ignored.
  void SetMaxConnectionsPerProxy(int aValue);
  [[nodiscard]] TCefWebRTCHandlingPolicy WebRTCIPHandlingPolicy() const {
    return Pref(&TChromiumPreferences::WebRTCIPHandlingPolicy);
  }
  void SetWebRTCIPHandlingPolicy(TCefWebRTCHandlingPolicy aValue) {
    SetPref(&TChromiumPreferences::WebRTCIPHandlingPolicy, aValue);
  }
  [[nodiscard]] TCefState WebRTCMultipleRoutes() const { return Pref(&TChromiumPreferences::WebRTCMultipleRoutes); }
  void SetWebRTCMultipleRoutes(TCefState aValue) { SetPref(&TChromiumPreferences::WebRTCMultipleRoutes, aValue); }
  [[nodiscard]] TCefState WebRTCNonproxiedUDP() const { return Pref(&TChromiumPreferences::WebRTCNonproxiedUDP); }
  void SetWebRTCNonproxiedUDP(TCefState aValue) { SetPref(&TChromiumPreferences::WebRTCNonproxiedUDP, aValue); }
  [[nodiscard]] TCefNetworkPredictionOptions NetworkPredictions() const {
    return Pref(&TChromiumPreferences::NetworkPredictions);
  }
  void SetNetworkPredictions(TCefNetworkPredictionOptions aValue) {
    SetPref(&TChromiumPreferences::NetworkPredictions, aValue);
  }
  [[nodiscard]] bool QuicAllowed() const { return Pref(&TChromiumPreferences::QuicAllowed); }
  void SetQuicAllowed(bool aValue) { SetPref(&TChromiumPreferences::QuicAllowed, aValue); }
  [[nodiscard]] bool JavascriptEnabled() const { return Pref(&TChromiumPreferences::JavascriptEnabled); }
  void SetJavascriptEnabled(bool aValue) { SetPref(&TChromiumPreferences::JavascriptEnabled, aValue); }
  [[nodiscard]] bool LoadImagesAutomatically() const { return Pref(&TChromiumPreferences::LoadImagesAutomatically); }
  void SetLoadImagesAutomatically(bool aValue) { SetPref(&TChromiumPreferences::LoadImagesAutomatically, aValue); }
  // 0 direct, 1 auto-detect, 2 system settings, 3 fixed servers, 4 PAC script; any
  // other value is written as direct.
  [[nodiscard]] int ProxyType() const { return Pref(&TChromiumPreferences::ProxyType); }
  void SetProxyType(int aValue) { SetPref(&TChromiumPreferences::ProxyType, aValue); }
  [[nodiscard]] TCefProxyScheme ProxyScheme() const { return Pref(&TChromiumPreferences::ProxyScheme); }
  void SetProxyScheme(TCefProxyScheme aValue) { SetPref(&TChromiumPreferences::ProxyScheme, aValue); }
  [[nodiscard]] QString ProxyServer() const { return Pref(&TChromiumPreferences::ProxyServer); }
  void SetProxyServer(const QString& aValue) { SetPref(&TChromiumPreferences::ProxyServer, aValue); }
  [[nodiscard]] int ProxyPort() const { return Pref(&TChromiumPreferences::ProxyPort); }
  void SetProxyPort(int aValue) { SetPref(&TChromiumPreferences::ProxyPort, aValue); }
  [[nodiscard]] QString ProxyByPassList() const { return Pref(&TChromiumPreferences::ProxyByPassList); }
  void SetProxyByPassList(const QString& aValue) { SetPref(&TChromiumPreferences::ProxyByPassList, aValue); }
  [[nodiscard]] QString ProxyScriptURL() const { return Pref(&TChromiumPreferences::ProxyScriptURL); }
  void SetProxyScriptURL(const QString& aValue) { SetPref(&TChromiumPreferences::ProxyScriptURL, aValue); }
  // The login the component gives the configured proxy itself; never written as a
  // preference, never logged.
  [[nodiscard]] QString ProxyUsername() const { return Pref(&TChromiumPreferences::ProxyUsername); }
  void SetProxyUsername(const QString& aValue) { SetPref(&TChromiumPreferences::ProxyUsername, aValue, false); }
  [[nodiscard]] QString ProxyPassword() const { return Pref(&TChromiumPreferences::ProxyPassword); }
  void SetProxyPassword(const QString& aValue) { SetPref(&TChromiumPreferences::ProxyPassword, aValue, false); }
  // Whether the runtime took the last "proxy" preference written: false before the
  // first write and after a refusal (which is logged). Owners read it in
  // OnPrefsUpdated: a refused proxy means the traffic would not go through it.
  [[nodiscard]] bool ProxyPrefsAccepted() const { return FProxyPrefsAccepted.load(); }
  // Applied at once through the DevTools protocol when it changes and a browser
  // exists; stored in any case.
  [[nodiscard]] bool Offline() const { return FOffline.load(); }
  void SetOffline(bool aValue);
  // DevTools protocol methods; nothing while not Initialized. Empty language and
  // platform texts are left out.
  void SetUserAgentOverride(const QString& aUserAgent, const QString& aAcceptLanguage = {},
                            const QString& aPlatform = {});
  void ClearDataForOrigin(const QString& aOrigin, TCefClearDataStorageTypes aStorageTypes = cdstAll);
  void ClearCache();
  // The cookie operations: false while not Initialized or without a cookie manager,
  // else the runtime's answer. The immediate forms hand the runtime no callback and
  // raise no event; the others raise theirs once the runtime is done.
  [[nodiscard]] bool DeleteCookies(const QString& url = {}, const QString& cookieName = {},
                                   bool aDeleteImmediately = false);
  // OnCookiesVisited per cookie, then OnCookieVisitorDestroyed(aID).
  [[nodiscard]] bool VisitAllCookies(int aID = 0);
  [[nodiscard]] bool VisitURLCookies(const QString& url, bool includeHttpOnly = false, int aID = 0);
  [[nodiscard]] bool SetCookie(const QString& url, const QString& name, const QString& value, const QString& domain,
                               const QString& path, bool secure, bool httponly, bool hasExpires, TDateTime creation,
                               TDateTime lastAccess, TDateTime expires, TCefCookieSameSite same_site, int priority,
                               bool aSetImmediately = true, int aID = 0);
  [[nodiscard]] bool FlushCookieStore(bool aFlushImmediately = true);
  // The request context's maintenance: true when the request was made.
  [[nodiscard]] bool ClearCertificateExceptions(bool aClearImmediately = true);
  [[nodiscard]] bool ClearHttpAuthCredentials(bool aClearImmediately = true);
  [[nodiscard]] bool CloseAllConnections(bool aCloseImmediately = true);

  // --- Loading, history and page commands ------------------------------------------
  // Each acts on the current browser and does nothing while not Initialized, nor
  // when the chosen frame is missing or invalid.
  void LoadURL(const QString& aURL, const TCefFrameChoice& aFrame = {});
  // The text as a "text/html" data address in UTF-8; an empty text loads nothing.
  void LoadString(const QString& aHTML, const TCefFrameChoice& aFrame = {});
  // The bytes as a data address of aMimeType (and aCharset when given); no bytes,
  // nothing loaded.
  void LoadResource(const QByteArray& aStream, const QString& aMimeType, const QString& aCharset,
                    const TCefFrameChoice& aFrame = {});
  void LoadRequest(const TRefPtr<ICefRequest>& aRequest);
  // These always go to the runtime's UI thread as a task, also from there; GoBack and
  // GoForward do nothing where the history has no such step.
  void GoBack();
  void GoForward();
  void Reload();
  void ReloadIgnoreCache();
  void StopLoad();
  void Find(const QString& aSearchText, bool aForward, bool aMatchCase, bool aFindNext);
  void StopFinding(bool aClearSelection);
  void Print();
  // The page as a PDF file laid out by PDFPrintOptions; OnPdfPrintFinished tells the end.
  void PrintToPDF(const QString& aFilePath, const QString& aTitle, const QString& aURL);
  // The focused frame's editing commands; the main frame's without a focused frame.
  void ClipboardCopy();
  void ClipboardPaste();
  void ClipboardCut();
  void ClipboardUndo();
  void ClipboardRedo();
  void ClipboardDel();
  void SelectAll();
  void StartDownload(const QString& aURL);
  // OnDownloadImageFinished brings the image.
  void DownloadImage(const QString& imageUrl, bool isFavicon, std::uint32_t maxImageSize, bool bypassCache);
  // A wheel turn at (0, 0) with no modifiers.
  void SimulateMouseWheel(int aDeltaX, int aDeltaY);

  // --- Zoom ---------------------------------------------------------------------------
  // The changes and ReadZoom run at once on the runtime's UI thread; from any other
  // thread they go there as a task (while Initialized). OnZoomPctAvailable tells the
  // result, on the UI thread.
  // The host's zoom level; 0 without a browser.
  [[nodiscard]] double ZoomLevel();
  void SetZoomLevel(double aValue);
  void SetZoomPct(double aValue);
  void SetZoomStep(std::uint8_t aValue);
  void ResetZoomLevel();
  void ResetZoomPct();
  void ResetZoomStep();
  void IncZoomStep();
  void DecZoomStep();
  void IncZoomPct();
  void DecZoomPct();
  void ReadZoom();

  // --- The browser's state (defaults while not Initialized) ------------------------
  [[nodiscard]] bool IsLoading();
  [[nodiscard]] bool HasDocument();
  [[nodiscard]] bool HasView();
  [[nodiscard]] bool HasDevTools();
  [[nodiscard]] static bool MultithreadApp();
  [[nodiscard]] bool CanGoBack();
  [[nodiscard]] bool CanGoForward();
  [[nodiscard]] bool IsPopUp();
  [[nodiscard]] TCefWindowHandle WindowHandle();
  [[nodiscard]] TCefWindowHandle OpenerWindowHandle();
  // Moves the browser's window into aNewParentHwnd; false without a browser window
  // or when the window layer refuses the new parent.
  [[nodiscard]] bool SetNewBrowserParent(TCefWindowHandle aNewParentHwnd);
  [[nodiscard]] bool FrameIsFocused();
  // The main frame's address; empty without a valid main frame.
  [[nodiscard]] QString DocumentURL();
  [[nodiscard]] bool HasValidMainFrame();
  [[nodiscard]] std::uint64_t FrameCount();
  [[nodiscard]] TRefPtr<ICefNavigationEntry> VisibleNavigationEntry();
  [[nodiscard]] TRefPtr<ICefRequestContext> RequestContext();
  // The browser's context's cache; before a browser exists the runtime object's.
  [[nodiscard]] QString RequestContextCache();
  [[nodiscard]] bool RequestContextIsGlobal();
  [[nodiscard]] TRefPtr<ICefMediaRouter> MediaRouter();
  [[nodiscard]] bool AudioMuted();
  void SetAudioMuted(bool aValue);
  [[nodiscard]] int WindowlessFrameRate();
  void SetWindowlessFrameRate(int aValue);

  // --- Page text, scripting and process messages ------------------------------------
  // OnTextResultAvailable brings the frame's source or its text.
  void RetrieveHTML(const TCefFrameChoice& aFrame = {});
  void RetrieveText(const TCefFrameChoice& aFrame = {});
  // OnNavigationVisitorResultAvailable once per history entry.
  void GetNavigationEntries(bool currentOnly);
  // Appends the frames' names; false for no list or while not Initialized.
  [[nodiscard]] bool GetFrameNames(QStringList* aFrameNames);
  // aFrameCount identifiers asked, the number filled comes back; false for 0 or while
  // not Initialized (the arguments are then untouched).
  [[nodiscard]] bool GetFrameIdentifiers(std::size_t& aFrameCount, TCefFrameIdentifierArray& aFrameIdentifierArray);
  void ExecuteJavaScript(const QString& aCode, const QString& aScriptURL, const TCefFrameChoice& aFrame = {},
                         int aStartLine = 0);
  // The other side's answer comes as OnProcessMessageReceived.
  void SendProcessMessage(TCefProcessId targetProcess, const TRefPtr<ICefProcessMessage>& ProcMessage,
                          const TCefFrameChoice& aFrame = {});
  // OnResolvedHostAvailable brings the addresses; an empty address asks nothing.
  void ResolveHost(const QString& aURL);
  [[nodiscard]] bool IsSameBrowser(const TRefPtr<ICefBrowser>& aBrowser);

  // --- Host operations -------------------------------------------------------------
  // Each hands the owner's request to the current browser's host (or its request
  // context) and does nothing while not Initialized; a function then answers false,
  // 0, -1 or null.
  // Multi-browser mode: the browser of that identifier becomes the current one; false
  // (the selection kept) for an unknown one or with the mode off.
  [[nodiscard]] bool SelectBrowser(int aID);
  // The place of that browser in the list; -1 when it is not there.
  [[nodiscard]] int IndexOfBrowserID(int aID) const;
  void WasResized();
  void WasHidden(bool hidden);
  void NotifyScreenInfoChanged();
  void NotifyMoveOrResizeStarted();
  void SendExternalBeginFrame();
  void SendCaptureLostEvent();
  // Input for a windowless browser.
  void SendKeyEvent(const TCefKeyEvent* event);
  void SendMouseClickEvent(const TCefMouseEvent* event, TCefMouseButtonType type_, bool mouseUp, int clickCount);
  void SendMouseMoveEvent(const TCefMouseEvent* event, bool mouseLeave);
  void SendMouseWheelEvent(const TCefMouseEvent* event, int deltaX, int deltaY);
  void SendTouchEvent(const TCefTouchEvent* event);
  void SetFocus(bool focus);
  void SetAccessibilityState(TCefState accessibilityState);
  // A windowless browser repaints aType; a windowed one's render window (or, before
  // it is known, its browser window) is invalidated without erasing.
  void Invalidate(TCefPaintElementType type_ = PET_VIEW);
  // The drag and drop manager's calls while something is dragged over the page, and
  // the end of a drag the page started.
  void DragTargetDragEnter(const TRefPtr<ICefDragData>& dragData, const TCefMouseEvent* event,
                           TCefDragOperations allowedOps);
  void DragTargetDragOver(const TCefMouseEvent* event, TCefDragOperations allowedOps);
  void DragTargetDragLeave();
  void DragTargetDrop(const TCefMouseEvent* event);
  void DragSourceEndedAt(int x, int y, TCefDragOperations op);
  void DragSourceSystemDragEnded();
  // A windowless browser's drag and drop with the system: once, over a window that
  // is not 0, a drag-and-drop manager whose drop target is registered for
  // aDropTargetWnd; the page's drags then run through it. Main thread.
  void InitializeDragAndDrop(win::HWND aDropTargetWnd);
  // Revokes the drop target's registration when there is one.
  void ShutdownDragAndDrop();
  // Input-method composition.
  void IMESetComposition(const QString& text, const std::vector<TCefCompositionUnderline>& underlines,
                         const TCefRange* replacement_range, const TCefRange* selection_range);
  void IMECommitText(const QString& text, const TCefRange* replacement_range, int relative_cursor_pos);
  void IMEFinishComposingText(bool keep_selection);
  void IMECancelComposition();
  // Spelling: the misspelled word under the caret, and the user's dictionary.
  void ReplaceMisspelling(const QString& aWord);
  void AddWordToDictionary(const QString& aWord);

  // DevTools in aWindowInfo's window (null: a popup titled "DevTools" owned by the
  // browser window), inspecting the element at inspectElementAt unless a coordinate
  // is the smallest integer.
  void ShowDevTools(const TPoint& inspectElementAt, const TCefWindowInfo* aWindowInfo);
  void CloseDevTools();
  // The same, after the DevTools browser left aDevToolsWnd (0: none).
  void CloseDevTools(TCefWindowHandle aDevToolsWnd);
  [[nodiscard]] bool SendDevToolsMessage(const QString& message_);
  // The message identifier the host assigned, or 0; the result comes as
  // OnDevToolsMethodResult (or its raw form).
  [[nodiscard]] int ExecuteDevToolsMethod(int message_id, const QString& method,
                                          const TRefPtr<ICefDictionaryValue>& params);
  [[nodiscard]] TRefPtr<ICefRegistration> AddDevToolsMessageObserver(
      const TRefPtr<ICefDevToolsMessageObserver>& observer);
  // A request bound to the chosen frame; null when that frame is missing or invalid.
  [[nodiscard]] TRefPtr<ICefUrlRequest> CreateUrlRequest(const TRefPtr<ICefRequest>& request,
                                                         const TRefPtr<ICefUrlrequestClient>& client,
                                                         const TCefFrameChoice& aFrame = {});

  // The media router of the browser's context; nothing (or null) without one.
  [[nodiscard]] TRefPtr<ICefRegistration> AddObserver(const TRefPtr<ICefBaseRefCounted>& observer);
  [[nodiscard]] TRefPtr<ICefMediaSource> GetSource(const QString& urn);
  // OnSinks and OnRoutes bring them.
  void NotifyCurrentSinks();
  void NotifyCurrentRoutes();
  // OnMediaRouteCreateFinished tells the outcome.
  void CreateRoute(const TRefPtr<ICefMediaSource>& source, const TRefPtr<ICefMediaSink>& sink);
  // OnMediaSinkDeviceInfo brings the answer; also without a browser.
  void GetDeviceInfo(const TRefPtr<ICefMediaSink>& aMediaSink);

  // Extensions load before the browser exists: false once it does. A null context
  // is the global one, a null handler the component's (OnExtensionLoaded or
  // OnExtensionLoadFailed then tell the outcome).
  [[nodiscard]] bool LoadExtension(const QString& root_directory, const TRefPtr<ICefDictionaryValue>& manifest = {},
                                   const TRefPtr<ICefExtensionHandler>& handler = {},
                                   const TRefPtr<ICefRequestContext>& requestContext = {});
  [[nodiscard]] bool DidLoadExtension(const QString& extension_id);
  [[nodiscard]] bool HasExtension(const QString& extension_id);
  [[nodiscard]] bool GetExtensions(QStringList* extension_ids);
  [[nodiscard]] TRefPtr<ICefExtension> GetExtension(const QString& extension_id);

  // --- The published events ---------------------------------------------------------
  TOnProcessMessageReceived OnProcessMessageReceived;
  TOnLoadingStateChange OnLoadingStateChange;
  TOnLoadStart OnLoadStart;
  TOnLoadEnd OnLoadEnd;
  TOnLoadError OnLoadError;
  TOnTakeFocus OnTakeFocus;
  TOnSetFocus OnSetFocus;
  TOnBrowserEvent OnGotFocus;
  TOnBeforeContextMenu OnBeforeContextMenu;
  TOnRunContextMenu OnRunContextMenu;
  TOnContextMenuCommand OnContextMenuCommand;
  TOnContextMenuDismissed OnContextMenuDismissed;
  TOnPreKeyEvent OnPreKeyEvent;
  TOnKeyEvent OnKeyEvent;
  TOnAddressChange OnAddressChange;
  TOnTitleChange OnTitleChange;
  TOnFavIconUrlChange OnFavIconUrlChange;
  TOnFullScreenModeChange OnFullScreenModeChange;
  TOnTooltip OnTooltip;
  TOnStatusMessage OnStatusMessage;
  TOnConsoleMessage OnConsoleMessage;
  TOnAutoResize OnAutoResize;
  TOnLoadingProgressChange OnLoadingProgressChange;
  TOnCursorChange OnCursorChange;
  TOnCanDownload OnCanDownload;
  TOnBeforeDownload OnBeforeDownload;
  TOnDownloadUpdated OnDownloadUpdated;
  TOnJsdialog OnJsdialog;
  TOnBeforeUnloadDialog OnBeforeUnloadDialog;
  TOnBrowserEvent OnResetDialogState;
  TOnBrowserEvent OnDialogClosed;
  TOnBeforePopup OnBeforePopup;
  TOnBrowserEvent OnAfterCreated;
  TOnBrowserEvent OnBeforeClose;
  TOnClose OnClose;
  TOnBeforeBrowse OnBeforeBrowse;
  TOnOpenUrlFromTab OnOpenUrlFromTab;
  TOnGetResourceRequestHandler OnGetResourceRequestHandler_ReqHdlr;
  TOnGetAuthCredentials OnGetAuthCredentials;
  TOnQuotaRequest OnQuotaRequest;
  TOnCertificateError OnCertificateError;
  TOnSelectClientCertificate OnSelectClientCertificate;
  TOnBrowserEvent OnRenderViewReady;
  TOnRenderProcessTerminated OnRenderProcessTerminated;
  TOnBrowserEvent OnDocumentAvailableInMainFrame;
  TOnBeforeResourceLoad OnBeforeResourceLoad;
  TOnGetResourceHandler OnGetResourceHandler;
  TOnResourceRedirect OnResourceRedirect;
  TOnResourceResponse OnResourceResponse;
  TOnGetResourceResponseFilter OnGetResourceResponseFilter;
  TOnResourceLoadComplete OnResourceLoadComplete;
  TOnProtocolExecution OnProtocolExecution;
  TOnCanSendCookie OnCanSendCookie;
  TOnCanSaveCookie OnCanSaveCookie;
  TOnFileDialog OnFileDialog;
  TOnGetAccessibilityHandler OnGetAccessibilityHandler;
  TOnGetRootScreenRect OnGetRootScreenRect;
  TOnGetViewRect OnGetViewRect;
  TOnGetScreenPoint OnGetScreenPoint;
  TOnGetScreenInfo OnGetScreenInfo;
  TOnPopupShow OnPopupShow;
  TOnPopupSize OnPopupSize;
  TOnPaint OnPaint;
  TOnAcceleratedPaint OnAcceleratedPaint;
  TOnStartDragging OnStartDragging;
  TOnUpdateDragCursor OnUpdateDragCursor;
  TOnScrollOffsetChanged OnScrollOffsetChanged;
  TOnIMECompositionRangeChanged OnIMECompositionRangeChanged;
  TOnTextSelectionChanged OnTextSelectionChanged;
  TOnVirtualKeyboardRequested OnVirtualKeyboardRequested;
  TOnDragEnter OnDragEnter;
  TOnDraggableRegionsChanged OnDraggableRegionsChanged;
  TOnFindResult OnFindResult;
  TOnRequestContextInitialized OnRequestContextInitialized;
  TOnGetResourceRequestHandler OnGetResourceRequestHandler_ReqCtxHdlr;
  TOnSinks OnSinks;
  TOnRoutes OnRoutes;
  TOnRouteStateChanged OnRouteStateChanged;
  TOnRouteMessageReceived OnRouteMessageReceived;
  TOnGetAudioParameters OnGetAudioParameters;
  TOnAudioStreamStarted OnAudioStreamStarted;
  TOnAudioStreamPacket OnAudioStreamPacket;
  TOnBrowserEvent OnAudioStreamStopped;
  TOnAudioStreamError OnAudioStreamError;
  TOnDevToolsMessage OnDevToolsMessage;
  TOnDevToolsRawMessage OnDevToolsRawMessage;
  TOnDevToolsMethodResult OnDevToolsMethodResult;
  TOnDevToolsMethodRawResult OnDevToolsMethodRawResult;
  TOnDevToolsEvent OnDevToolsEvent;
  TOnDevToolsEventRaw OnDevToolsRawEvent;
  TOnBrowserEvent OnDevToolsAgentAttached;
  TOnBrowserEvent OnDevToolsAgentDetached;
  TOnExtensionLoadFailed OnExtensionLoadFailed;
  TOnExtensionEvent OnExtensionLoaded;
  TOnExtensionEvent OnExtensionUnloaded;
  TOnExtensionBeforeBackgroundBrowser OnExtensionBeforeBackgroundBrowser;
  TOnExtensionBeforeBrowser OnExtensionBeforeBrowser;
  TOnExtensionGetActiveBrowser OnExtensionGetActiveBrowser;
  TOnExtensionCanAccessBrowser OnExtensionCanAccessBrowser;
  TOnExtensionGetExtensionResource OnExtensionGetExtensionResource;
  TOnFrameEvent OnFrameCreated;
  TOnFrameAttached OnFrameAttached;
  TOnFrameEvent OnFrameDetached;
  TOnMainFrameChanged OnMainFrameChanged;
  TOnChromeCommand OnChromeCommand;
  TOnCookiesDeleted OnCookiesDeleted;
  TOnPdfPrintFinished OnPdfPrintFinished;
  TOnTextResultAvailable OnTextResultAvailable;
  TOnResolvedHostAvailable OnResolvedHostAvailable;
  TOnNavigationVisitorResultAvailable OnNavigationVisitorResultAvailable;
  TOnDownloadImageFinished OnDownloadImageFinished;
  TCefNotifyEvent OnCookiesFlushed;
  TCefNotifyEvent OnCertificateExceptionsCleared;
  TCefNotifyEvent OnHttpAuthCredentialsCleared;
  TCefNotifyEvent OnAllConnectionsClosed;
  TOnExecuteTaskOnCefThread OnExecuteTaskOnCefThread;
  TOnCookiesVisited OnCookiesVisited;
  TOnCookieVisitorDestroyed OnCookieVisitorDestroyed;
  TOnCookieSet OnCookieSet;
  TOnZoomPctAvailable OnZoomPctAvailable;
  TOnMediaRouteCreateFinished OnMediaRouteCreateFinished;
  TOnMediaSinkDeviceInfo OnMediaSinkDeviceInfo;
  TOnPrefsAvailableEvent OnPrefsAvailable;
  TCefNotifyEvent OnPrefsUpdated;
  // The runtime's browser, widget and render windows' messages, once DoRenderViewReady
  // hooked them (assigned later, they wait for the next DoRenderViewReady).
  TOnCompMsgEvent OnBrowserCompMsg;
  TOnCompMsgEvent OnWidgetCompMsg;
  TOnCompMsgEvent OnRenderCompMsg;
  // The print events have no published property; nothing in the program assigns them.
  TOnBrowserEvent FOnPrintStart;
  TOnPrintSettingsEvent FOnPrintSettings;
  TOnPrintDialogEvent FOnPrintDialog;
  TOnPrintJobEvent FOnPrintJob;
  TOnBrowserEvent FOnPrintReset;
  TOnGetPDFPaperSizeEvent FOnGetPDFPaperSize;

  // --- The events interface (entries 3 to 157) ------------------------------------
  void FillBrowserSettings(TCefBrowserSettings& aSettings) override;
  bool DoProcessMessageReceived(TCefBrowserArg browser, TCefFrameArg frame, TCefProcessId sourceProcess,
                                const TRefPtr<ICefProcessMessage>& message) override;
  void DoLoadingStateChange(TCefBrowserArg browser, bool isLoading, bool canGoBack, bool canGoForward) override;
  void DoLoadStart(TCefBrowserArg browser, TCefFrameArg frame, std::uint32_t transitionType) override;
  void DoLoadEnd(TCefBrowserArg browser, TCefFrameArg frame, int httpStatusCode) override;
  void DoLoadError(TCefBrowserArg browser, TCefFrameArg frame, int errorCode, const QString& errorText,
                   const QString& failedUrl) override;
  void DoTakeFocus(TCefBrowserArg browser, bool next) override;
  bool DoSetFocus(TCefBrowserArg browser, TCefFocusSource source) override;
  void DoGotFocus(TCefBrowserArg browser) override;
  void DoBeforeContextMenu(TCefBrowserArg browser, TCefFrameArg frame, const TRefPtr<ICefContextMenuParams>& params,
                           const TRefPtr<ICefMenuModel>& model) override;
  bool DoRunContextMenu(TCefBrowserArg browser, TCefFrameArg frame, const TRefPtr<ICefContextMenuParams>& params,
                        const TRefPtr<ICefMenuModel>& model,
                        const TRefPtr<ICefRunContextMenuCallback>& callback) override;
  bool DoContextMenuCommand(TCefBrowserArg browser, TCefFrameArg frame, const TRefPtr<ICefContextMenuParams>& params,
                            int commandId, std::uint32_t eventFlags) override;
  void DoContextMenuDismissed(TCefBrowserArg browser, TCefFrameArg frame) override;
  bool DoPreKeyEvent(TCefBrowserArg browser, const TCefKeyEvent* event, TCefEventHandle osEvent,
                     bool& isKeyboardShortcut) override;
  bool DoKeyEvent(TCefBrowserArg browser, const TCefKeyEvent* event, TCefEventHandle osEvent) override;
  void DoAddressChange(TCefBrowserArg browser, TCefFrameArg frame, const QString& url) override;
  void DoTitleChange(TCefBrowserArg browser, const QString& title) override;
  void DoFavIconUrlChange(TCefBrowserArg browser, const QStringList& iconUrls) override;
  void DoFullScreenModeChange(TCefBrowserArg browser, bool fullscreen) override;
  bool DoTooltip(TCefBrowserArg browser, QString& text) override;
  void DoStatusMessage(TCefBrowserArg browser, const QString& value) override;
  bool DoConsoleMessage(TCefBrowserArg browser, std::uint32_t level, const QString& message, const QString& source,
                        int line) override;
  bool DoAutoResize(TCefBrowserArg browser, const TCefSize* new_size) override;
  void DoLoadingProgressChange(TCefBrowserArg browser, double progress) override;
  void DoCursorChange(TCefBrowserArg browser, TCefCursorHandle cursor_, TCefCursorType cursorType,
                      const TCefCursorInfo* customCursorInfo, bool& aResult) override;
  bool DoCanDownload(TCefBrowserArg browser, const QString& url, const QString& request_method) override;
  void DoBeforeDownload(TCefBrowserArg browser, const TRefPtr<ICefDownloadItem>& downloadItem,
                        const QString& suggestedName, const TRefPtr<ICefBeforeDownloadCallback>& callback) override;
  void DoDownloadUpdated(TCefBrowserArg browser, const TRefPtr<ICefDownloadItem>& downloadItem,
                         const std::shared_ptr<ICefDownloadItemCallback>& callback) override;
  bool DoJsdialog(TCefBrowserArg browser, const QString& originUrl, TCefJsDialogType dialogType,
                  const QString& messageText, const QString& defaultPromptText,
                  const TRefPtr<ICefJsDialogCallback>& callback, bool& suppressMessage) override;
  bool DoBeforeUnloadDialog(TCefBrowserArg browser, const QString& messageText, bool isReload,
                            const TRefPtr<ICefJsDialogCallback>& callback) override;
  void DoResetDialogState(TCefBrowserArg browser) override;
  void DoDialogClosed(TCefBrowserArg browser) override;
  bool DoBeforePopup(TCefBrowserArg browser, TCefFrameArg frame, const QString& targetUrl,
                     const QString& targetFrameName, TCefWindowOpenDisposition targetDisposition, bool userGesture,
                     const TCefPopupFeatures& popupFeatures, TCefWindowInfo& windowInfo, TRefPtr<ICefClient>& client,
                     TCefBrowserSettings& settings, TRefPtr<ICefDictionaryValue>& extra_info,
                     bool& noJavascriptAccess) override;
  void DoAfterCreated(TCefBrowserArg browser) override;
  void DoBeforeClose(TCefBrowserArg browser) override;
  bool DoClose(TCefBrowserArg browser) override;
  bool DoBeforeBrowse(TCefBrowserArg browser, TCefFrameArg frame, TCefRequestArg request, bool user_gesture,
                      bool isRedirect) override;
  bool DoOpenUrlFromTab(TCefBrowserArg browser, TCefFrameArg frame, const QString& targetUrl,
                        TCefWindowOpenDisposition targetDisposition, bool userGesture) override;
  void DoGetResourceRequestHandler_ReqHdlr(TCefBrowserArg browser, TCefFrameArg frame, TCefRequestArg request,
                                           bool is_navigation, bool is_download, const QString& request_initiator,
                                           bool& disable_default_handling,
                                           TRefPtr<ICefResourceRequestHandler>& aResourceRequestHandler) override;
  bool DoGetAuthCredentials(TCefBrowserArg browser, const QString& originUrl, bool isProxy, const QString& host,
                            int port, const QString& realm, const QString& scheme,
                            const std::shared_ptr<ICefAuthCallback>& callback) override;
  bool DoQuotaRequest(TCefBrowserArg browser, const QString& originUrl, std::int64_t newSize,
                      const TRefPtr<ICefCallback>& callback) override;
  bool DoCertificateError(TCefBrowserArg browser, int certError, const QString& requestUrl,
                          const TRefPtr<ICefSslInfo>& sslInfo, const TRefPtr<ICefCallback>& callback) override;
  bool DoSelectClientCertificate(TCefBrowserArg browser, bool isProxy, const QString& host, int port,
                                 const TCefX509CertificateArray& certificates,
                                 const TRefPtr<ICefSelectClientCertificateCallback>& callback) override;
  void DoRenderViewReady(TCefBrowserArg browser) override;
  void DoRenderProcessTerminated(TCefBrowserArg browser, TCefTerminationStatus status) override;
  void DoDocumentAvailableInMainFrame(TCefBrowserArg browser) override;
  TCefReturnValue DoBeforeResourceLoad(TCefBrowserArg browser, TCefFrameArg frame, TCefRequestArg request,
                                       const TRefPtr<ICefCallback>& callback) override;
  void DoGetResourceHandler(TCefBrowserArg browser, TCefFrameArg frame, TCefRequestArg request,
                            TRefPtr<ICefResourceHandler>& aResourceHandler) override;
  void DoResourceRedirect(TCefBrowserArg browser, TCefFrameArg frame, TCefRequestArg request,
                          TCefResponseArg response, QString& newUrl) override;
  bool DoResourceResponse(TCefBrowserArg browser, TCefFrameArg frame, TCefRequestArg request,
                          TCefResponseArg response) override;
  TRefPtr<ICefResponseFilter> DoGetResourceResponseFilter(TCefBrowserArg browser, TCefFrameArg frame,
                                                          TCefRequestArg request, TCefResponseArg response) override;
  void DoResourceLoadComplete(TCefBrowserArg browser, TCefFrameArg frame, TCefRequestArg request,
                              TCefResponseArg response, TCefUrlRequestStatus status,
                              std::int64_t receivedContentLength) override;
  void DoProtocolExecution(TCefBrowserArg browser, TCefFrameArg frame, TCefRequestArg request,
                           bool& allowOsExecution) override;
  bool DoCanSendCookie(TCefBrowserArg browser, TCefFrameArg frame, TCefRequestArg request,
                       const cef_cookie_t* cookie) override;
  bool DoCanSaveCookie(TCefBrowserArg browser, TCefFrameArg frame, TCefRequestArg request, TCefResponseArg response,
                       const cef_cookie_t* cookie) override;
  bool DoFileDialog(TCefBrowserArg browser, std::uint32_t mode, const QString& title, const QString& defaultFilePath,
                    const QStringList& acceptFilters, const TRefPtr<ICefFileDialogCallback>& callback) override;
  void DoGetAccessibilityHandler(TRefPtr<ICefAccessibilityHandler>& aAccessibilityHandler) override;
  bool DoGetRootScreenRect(TCefBrowserArg browser, TCefRect& rect) override;
  void DoGetViewRect(TCefBrowserArg browser, TCefRect& rect) override;
  bool DoGetScreenPoint(TCefBrowserArg browser, int viewX, int viewY, int& screenX, int& screenY) override;
  bool DoGetScreenInfo(TCefBrowserArg browser, TCefScreenInfo& screenInfo) override;
  void DoPopupShow(TCefBrowserArg browser, bool show) override;
  void DoPopupSize(TCefBrowserArg browser, const TCefRect* rect) override;
  void DoPaint(TCefBrowserArg browser, TCefPaintElementType type_, std::size_t dirtyRectsCount,
               const TCefRect* dirtyRects, const void* buffer, int width, int height) override;
  void DoAcceleratedPaint(TCefBrowserArg browser, TCefPaintElementType type_, std::size_t dirtyRectsCount,
                          const TCefRect* dirtyRects, void* shared_handle) override;
  bool DoStartDragging(TCefBrowserArg browser, const TRefPtr<ICefDragData>& dragData, std::uint32_t allowedOps, int x,
                       int y) override;
  void DoUpdateDragCursor(TCefBrowserArg browser, std::uint32_t operation) override;
  void DoScrollOffsetChanged(TCefBrowserArg browser, double x, double y) override;
  void DoIMECompositionRangeChanged(TCefBrowserArg browser, const TCefRange* selected_range,
                                    std::size_t character_boundsCount, const TCefRect* character_bounds) override;
  void DoTextSelectionChanged(TCefBrowserArg browser, const QString& selected_text,
                              const TCefRange* selected_range) override;
  void DoVirtualKeyboardRequested(TCefBrowserArg browser, TCefTextInpuMode input_mode) override;
  bool DoDragEnter(TCefBrowserArg browser, const TRefPtr<ICefDragData>& dragData, std::uint32_t mask) override;
  void DoDraggableRegionsChanged(TCefBrowserArg browser, TCefFrameArg frame, std::size_t regionsCount,
                                 const TCefDraggableRegion* regions) override;
  void DoFindResult(TCefBrowserArg browser, int identifier, int count, const TCefRect* selectionRect,
                    int activeMatchOrdinal, bool finalUpdate) override;
  void DoRequestContextInitialized(const TRefPtr<ICefRequestContext>& request_context) override;
  void DoGetResourceRequestHandler_ReqCtxHdlr(TCefBrowserArg browser, TCefFrameArg frame, TCefRequestArg request,
                                              bool is_navigation, bool is_download, const QString& request_initiator,
                                              bool& disable_default_handling,
                                              TRefPtr<ICefResourceRequestHandler>& aResourceRequestHandler) override;
  void DoSinks(const TCefMediaSinkArray& sinks) override;
  void DoRoutes(const TCefMediaRouteArray& routes) override;
  void DoRouteStateChanged(const TRefPtr<ICefMediaRoute>& route, TCefMediaRouteConnectionState state) override;
  void DoRouteMessageReceived(const TRefPtr<ICefMediaRoute>& route, const QString& message_) override;
  void DoGetAudioParameters(TCefBrowserArg browser, TCefAudioParameters& params, bool& aResult) override;
  void DoAudioStreamStarted(TCefBrowserArg browser, const TCefAudioParameters& params, int channels) override;
  void DoAudioStreamPacket(TCefBrowserArg browser, const float** data, int frames, std::int64_t pts) override;
  void DoAudioStreamStopped(TCefBrowserArg browser) override;
  void DoAudioStreamError(TCefBrowserArg browser, const QString& message_) override;
  void DoDevToolsMessage(TCefBrowserArg browser, const void* message, std::size_t messageSize,
                         bool& aHandled) override;
  void DoDevToolsMethodResult(TCefBrowserArg browser, int message_id, bool success, const void* result,
                              std::size_t resultSize) override;
  void DoDevToolsEvent(TCefBrowserArg browser, const QString& method, const void* params,
                       std::size_t paramsSize) override;
  void DoDevToolsAgentAttached(TCefBrowserArg browser) override;
  void DoDevToolsAgentDetached(TCefBrowserArg browser) override;
  void DoExtensionLoadFailed(int result) override;
  void DoExtensionLoaded(TCefExtensionArg extension) override;
  void DoExtensionUnloaded(TCefExtensionArg extension) override;
  bool DoExtensionBeforeBackgroundBrowser(TCefExtensionArg extension, const QString& url, TRefPtr<ICefClient>& client,
                                          TCefBrowserSettings& settings) override;
  bool DoExtensionBeforeBrowser(TCefExtensionArg extension, TCefBrowserArg browser, TCefBrowserArg active_browser,
                                int index, const QString& url, bool active, TCefWindowInfo& windowInfo,
                                TRefPtr<ICefClient>& client, TCefBrowserSettings& settings) override;
  void DoExtensionGetActiveBrowser(TCefExtensionArg extension, TCefBrowserArg browser, bool include_incognito,
                                   TRefPtr<ICefBrowser>& aRsltBrowser) override;
  bool DoExtensionCanAccessBrowser(TCefExtensionArg extension, TCefBrowserArg browser, bool include_incognito,
                                   TCefBrowserArg target_browser) override;
  bool DoExtensionGetExtensionResource(TCefExtensionArg extension, TCefBrowserArg browser, const QString& file_,
                                       const TRefPtr<ICefGetExtensionResourceCallback>& callback) override;
  void DoPrintStart(TCefBrowserArg browser) override;
  void DoPrintSettings(TCefBrowserArg browser, const TRefPtr<ICefPrintSettings>& settings,
                       bool getDefaults) override;
  bool DoPrintDialog(TCefBrowserArg browser, bool hasSelection,
                     const TRefPtr<ICefPrintDialogCallback>& callback) override;
  bool DoPrintJob(TCefBrowserArg browser, const QString& documentName, const QString& PDFFilePath,
                  const TRefPtr<ICefPrintJobCallback>& callback) override;
  void DoPrintReset(TCefBrowserArg browser) override;
  TCefSize DoGetPDFPaperSize(TCefBrowserArg browser, int deviceUnitsPerInch) override;
  void DoFrameCreated(TCefBrowserArg browser, TCefFrameArg frame) override;
  void DoFrameAttached(TCefBrowserArg browser, TCefFrameArg frame, bool reattached) override;
  void DoFrameDetached(TCefBrowserArg browser, TCefFrameArg frame) override;
  void DoMainFrameChanged(TCefBrowserArg browser, TCefFrameArg old_frame, TCefFrameArg new_frame) override;
  bool DoChromeCommand(TCefBrowserArg browser, int command_id, TCefWindowOpenDisposition disposition) override;
  void DoCookiesDeleted(int numDeleted) override;
  void DoPdfPrintFinished(bool aResultOK) override;
  void DoTextResultAvailable(const QString& aText) override;
  void DoUpdatePreferences(TCefBrowserArg browser) override;
  void DoUpdateOwnPreferences() override;
  void DoSavePreferences() override;
  void DoResolvedHostAvailable(int result, const QStringList& resolvedIps) override;
  bool DoNavigationVisitorResultAvailable(const TRefPtr<ICefNavigationEntry>& entry, bool current, int index,
                                          int total) override;
  void DoDownloadImageFinished(const QString& imageUrl, int httpStatusCode, const TRefPtr<ICefImage>& image) override;
  void DoCookiesFlushed() override;
  void DoCertificateExceptionsCleared() override;
  void DoHttpAuthCredentialsCleared() override;
  void DoAllConnectionsClosed() override;
  void DoExecuteTaskOnCefThread(std::uint32_t aTaskID) override;
  void DoCookiesVisited(const TCookie& aCookie, int count, int total, int aID, bool& aDeleteCookie,
                        bool& aResult) override;
  void DoCookieVisitorDestroyed(int aID) override;
  void DoCookieSet(bool aSuccess, int aID) override;
  void DoUpdateZoomStep(bool aInc) override;
  void DoUpdateZoomPct(bool aInc) override;
  void DoSetZoomLevel(double aValue) override;
  void DoSetZoomPct(double aValue) override;
  void DoSetZoomStep(std::uint8_t aValue) override;
  void DoReadZoom() override;
  void DoMediaRouteCreateFinished(int result, const QString& error, const TRefPtr<ICefMediaRoute>& route) override;
  void DoMediaSinkDeviceInfo(const QString& ip_address, int port, const QString& model_name) override;
  void DoBrowserNavigation(TCefBrowserNavigation aTask) override;
  bool MustCreateAudioHandler() override;
  bool MustCreateCommandHandler() override;
  bool MustCreateLoadHandler() override;
  bool MustCreateFocusHandler() override;
  bool MustCreateContextMenuHandler() override;
  bool MustCreateDialogHandler() override;
  bool MustCreateKeyboardHandler() override;
  bool MustCreateDisplayHandler() override;
  bool MustCreateDownloadHandler() override;
  bool MustCreateJsDialogHandler() override;
  bool MustCreateLifeSpanHandler() override;
  bool MustCreateRenderHandler() override;
  bool MustCreateRequestHandler() override;
  bool MustCreateDragHandler() override;
  bool MustCreateFindHandler() override;
  bool MustCreateResourceRequestHandler() override;
  bool MustCreateCookieAccessFilter() override;
  bool MustCreateMediaObserver() override;
  bool MustCreatePrintHandler() override;
  bool MustCreateFrameHandler() override;
  // Asked by the component itself, not through the interface.
  virtual bool MustCreateDevToolsMessageObserver();
  virtual bool MustCreateExtensionHandler();

  // Raised through the message window on the thread that made the component.
  virtual void DoPrefsAvailable(bool aResultOK);

 protected:
  // The window of the form that owns the component; 0 here.
  [[nodiscard]] virtual TCefWindowHandle GetParentFormHandle() const { return 0; }
  // The four factories: each makes its object once, when its question says so.
  virtual void CreateResourceRequestHandler();
  virtual void CreateMediaObserver();
  virtual void CreateDevToolsMessageObserver();
  virtual void CreateExtensionHandler();
  // An empty runtime header map for the custom header; without one the header is
  // not added.
  [[nodiscard]] virtual TRefPtr<ICefStringMultimap> CreateHeaderMap();
  virtual void InitializeWindowInfo(TCefWindowHandle aParentHandle, const TCefWindowRect& aParentRect,
                                    const QString& aWindowName);
  // True when the message window exists and took the message.
  bool PostCompMessage(std::uint32_t aMsg, win::WPARAM aWParam, win::LPARAM aLParam);
  // Releases every handler, observer and registration, each told first to forget
  // the component, then the client; a callback arriving later reaches no component.
  // A derived class calls it first in its destructor, so that no runtime thread calls
  // into the object while its type changes.
  void DestroyAllHandlersAndObservers();
  // The cell every handler, observer, callback, visitor and task made for the
  // component holds; null before the first client, cleared once the handlers went.
  [[nodiscard]] TCefEventsCellRef EventsCell() const;

  TCefWindowInfo FWindowInfo{};
  // The name FWindowInfo views.
  QString FWindowName;
  TCefBrowserSettings FBrowserSettings{};
  TCefWindowInfo FDevWindowInfo{};
  TCefBrowserSettings FDevBrowserSettings{};
  // The name FDevWindowInfo views.
  QString FDevWindowName;

 private:
  void CreateReqContextHandler();
  void CreateWindowWithWndProc();
  [[nodiscard]] win::LRESULT MessageWndProc(win::UINT aMsg, win::WPARAM aWParam, win::LPARAM aLParam);
  void DelayedStartDragging();
  void RunOptionalCreators();
  // Registers the observers not registered yet with aBrowser's media router and host.
  void RegisterObservers(TCefBrowserArg aBrowser);
  [[nodiscard]] bool DoCreateBrowser(const TRefPtr<ICefRequestContext>& aContext,
                                     const TRefPtr<ICefDictionaryValue>& aExtraInfo);
  // A new context sharing storage with aContext (or the global one), with the
  // component's request-context handler.
  [[nodiscard]] TRefPtr<ICefRequestContext> OwnSharedContext(const TRefPtr<ICefRequestContext>& aContext) const;
  [[nodiscard]] bool ProxyAnswersLogin(bool aIsProxy, const QString& aHost, int aPort,
                                       const std::shared_ptr<ICefAuthCallback>& aCallback) const;
  void AddCustomHeader(const TRefPtr<ICefRequest>& aRequest);
  template <class T>
  [[nodiscard]] T Pref(T TChromiumPreferences::*aField) const {
    const std::lock_guard lock(FPrefsCS);
    return FPrefs.*aField;
  }
  template <class T, class TValue>
  void SetPref(T TChromiumPreferences::*aField, const TValue& aValue, bool aPending = true) {
    const std::lock_guard lock(FPrefsCS);
    if (FPrefs.*aField == aValue) return;
    FPrefs.*aField = aValue;
    if (aPending) FUpdatePreferences.store(true);
  }
  // aBrowser's host's request context, or null.
  [[nodiscard]] static TRefPtr<ICefRequestContext> ContextOf(TCefBrowserArg aBrowser);
  // Sets one preference when the context can set it; false (traced) when refused.
  bool UpdatePreference(TCefBrowserArg aBrowser, const QString& aName, const TRefPtr<ICefValue>& aValue);
  void UpdateProxyPrefs(TCefBrowserArg aBrowser, const TChromiumPreferences& aPrefs);
  // The current browser's cookie manager while Initialized, else null.
  [[nodiscard]] TRefPtr<ICefCookieManager> CookieManager();
  template <class TEvent, class... TArgs>
  void Raise(const TEvent& aEvent, TArgs&&... aArgs) {
    if (aEvent) aEvent(*this, std::forward<TArgs>(aArgs)...);
  }
  // Raises a question whose answer starts as aDefault and returns the answer.
  template <class TEvent, class... TArgs>
  bool Ask(bool aDefault, const TEvent& aEvent, TArgs&&... aArgs) {
    bool result = aDefault;
    Raise(aEvent, std::forward<TArgs>(aArgs)..., result);
    return result;
  }
  // The zoom entries' common end: the event with aPct, after the zoom lock is released.
  void ZoomPctAvailable(double aPct);
  [[nodiscard]] TRefPtr<ICefBrowserHost> InitializedHost();
  // The browser while Initialized, else null.
  [[nodiscard]] TRefPtr<ICefBrowser> InitializedBrowser() const;
  // The chosen frame when it exists and is valid, else null (also while not Initialized).
  [[nodiscard]] TRefPtr<ICefFrame> ChosenFrame(const TCefFrameChoice& aFrame) const;
  // The focused frame, else the main frame, when valid.
  [[nodiscard]] TRefPtr<ICefFrame> EditingFrame() const;
  // Runs aNow when called on the runtime's UI thread, else posts a TTask made over
  // the events cell and aArgs there (while Initialized).
  template <class TTask, class TNow, class... TArgs>
  void OnCefUiThread(TNow&& aNow, TArgs... aArgs);
  void PostBrowserNavigation(TCefBrowserNavigation aNavigation);

  // The three runtime windows the component watches for its owner.
  enum TCompWindowKind : std::uint8_t { cwBrowser, cwWidget, cwRender, cwCount };
  struct TCompWindow {
    win::HWND Handle = 0;
    std::unique_ptr<ICefWindowHook> Hook;
  };
  [[nodiscard]] const TOnCompMsgEvent& CompMsgEvent(TCompWindowKind aKind) const;
  // Takes the window's hook off when it no longer is the window's of aHandle, then
  // hooks aHandle when its event is assigned.
  void WatchCompWindow(ICefWindowHooks* aHooks, TCompWindowKind aKind, win::HWND aHandle);
  // The procedure of a watched window: the owner's event first, then the window
  // unless the event handled the message.
  void CompWndProc(TCompWindowKind aKind, TMessage& aMessage, bool& aHandled);
  void RestoreCompWndProcs();
  [[nodiscard]] win::HWND CompHandle(TCompWindowKind aKind) const;

  std::unique_ptr<TChromiumOptions> FOptions;
  std::unique_ptr<TChromiumFontOptions> FFontOptions;
  std::unique_ptr<TPDFPrintOptions> FPDFPrintOptions;

  // Guards FBrowsers and FBrowserId; held only for the list operation and the
  // runtime's answers about one browser, never while an event is raised.
  mutable std::mutex FBrowsersCS;
  TBrowserInfoList FBrowsers;
  int FBrowserId = 0;

  // Guards the handler references and the events cell below: they are made on the
  // owner's thread and released on the runtime's UI thread. Never held with
  // FBrowsersCS, never while a handler is told to forget the component.
  mutable std::mutex FHandlersCS;
  TCefEventsCellRef FEventsCell;
  TRefPtr<ICefClient> FHandler;
  TRefPtr<ICefRequestContextHandler> FReqContextHandler;
  TRefPtr<ICefResourceRequestHandler> FResourceRequestHandler;
  TRefPtr<ICefExtensionHandler> FExtensionHandler;
  // The observers live until the handlers go; releasing a registration ends the
  // runtime's calls of its observer.
  TRefPtr<TCustomMediaObserver> FMediaObserver;
  TRefPtr<ICefRegistration> FMediaObserverReg;
  TRefPtr<TCustomDevToolsMessageObserver> FDevToolsMsgObserver;
  TRefPtr<ICefRegistration> FDevToolsMsgObserverReg;

  // Guards FZoomStep; held for a whole change of the zoom, never while an event is
  // raised, never with another lock.
  mutable std::mutex FZoomStepCS;
  std::uint8_t FZoomStep = 6;

  // Guards FDefaultUrl.
  mutable std::mutex FDefaultUrlCS;
  QString FDefaultUrl = QStringLiteral("about:blank");
  QString FCustomHeaderName;
  QString FCustomHeaderValue;
  std::atomic<bool> FAddCustomHeader{false};
  std::atomic<bool> FMultiBrowserMode{false};
  std::atomic<bool> FIsOSR{false};
  std::atomic<std::uint32_t> FDragOperations{0};
  std::atomic<bool> FDragAndDropInitialized{false};
  // Made once, before FDragAndDropInitialized is set, and kept until the component
  // goes, so that the runtime's thread may use it once the flag is seen.
  std::unique_ptr<TCEFDragAndDropMgr> FDragDropManager;
  win::HWND FDropTargetWnd = 0;  // main thread
  std::atomic<bool> FUpdatePreferences{false};
  // Guards FPrefs and FPrefsWrittenAway: set on the owner's thread, read on the
  // runtime's threads; never held while the runtime is called.
  mutable std::mutex FPrefsCS;
  TChromiumPreferences FPrefs;
  // The preferences this component wrote away from the runtime's default (bits of
  // TPrefWrittenAway), which are written back once the value returns to it.
  std::uint32_t FPrefsWrittenAway = 0;
  std::atomic<bool> FProxyPrefsAccepted{false};
  std::atomic<bool> FOffline{false};
  // Guards FPrefsFileName: set by the owner, read on the runtime's UI thread.
  mutable std::mutex FPrefsFileNameCS;
  QString FPrefsFileName;
  win::HWND FCompHandle = 0;

  // Guards FCompWindows; never held while a hook is made or taken off (taking one
  // off waits for its procedure) nor while an event is raised.
  mutable std::mutex FCompWindowsCS;
  TCompWindow FCompWindows[cwCount];
};

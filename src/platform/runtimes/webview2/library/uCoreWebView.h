#pragma once
// The runtime's core web view: one browser's page, its history and navigations, its
// settings and profile, and the registrations of its 28 events. It belongs to the
// thread that made its controller; every event reaches that thread's loop later,
// never inside the call that caused it.
#include "platform/runtimes/com/uComObject.h"
#include "platform/runtimes/engine/uBrowserData.h"
#include "platform/runtimes/engine/uScenarioPages.h"
#include "platform/runtimes/webview2/api/uWebView2CoreWebView.h"
#include "platform/runtimes/webview2/api/uWebView2Environment.h"
#include "platform/runtimes/webview2/library/uCookies.h"
#include "platform/runtimes/webview2/library/uDeferral.h"
#include "platform/runtimes/webview2/library/uDelivery.h"
#include "platform/runtimes/webview2/library/uDevToolsReceiver.h"
#include "platform/runtimes/webview2/library/uEventRegistry.h"
#include "platform/runtimes/webview2/library/uPageEngine.h"
#include "platform/runtimes/webview2/library/uProfile.h"
#include "platform/runtimes/webview2/library/uRuntimeHost.h"
#include "platform/runtimes/webview2/library/uScenarioAnswers.h"
#include "platform/runtimes/webview2/library/uScenarioSteps.h"
#include "platform/runtimes/webview2/library/uSettings.h"
#include "platform/runtimes/webview2/library/uVersionOffer.h"

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace webview2::runtime {

class TController;
class TDownloadOperation;

struct TCoreWebViewSetup {
  std::uint64_t ownerThread = 0;
  com::TComPtr<ICoreWebView2Environment> environment;
  TProfileSetup profile;
  std::shared_ptr<TCookieJar> cookies;  // the profile's
  TPageStart page;  // where a real page starts (the scripted copy has none)
};

class TCoreWebView final : public com::TComObject<TCoreWebView, ICoreWebView2_14>, private IPageEvents {
 public:
  explicit TCoreWebView(TCoreWebViewSetup aSetup);
  ~TCoreWebView();
  // Why the view has no page although this copy shows real ones (S_OK otherwise).
  [[nodiscard]] HRESULT PageFailure() const { return fPageFailure; }
  // Its controller's bounds (the size a capture pictures), visibility, zoom and parent.
  void SetViewBounds(const RECT& aBounds);
  void SetViewVisible(bool aVisible);
  void SetViewZoom(double aFactor);
  [[nodiscard]] HRESULT SetViewParent(HWND aParent);

  HRESULT QueryInterface(REFIID aIid, void** aObject) override;

  // Its controller closed: every registration goes, later calls fail with the
  // invalid-state code and nothing more is delivered.
  void Close();
  // The user follows a link to aUri (a navigation the user started).
  [[nodiscard]] HRESULT FollowLink(LPCWSTR aUri);

  HRESULT get_Settings(ICoreWebView2Settings** aSettings) override;
  HRESULT get_Source(LPWSTR* aUri) override;
  HRESULT Navigate(LPCWSTR aUri) override;
  HRESULT NavigateToString(LPCWSTR aHtmlContent) override;
  HRESULT AddScriptToExecuteOnDocumentCreated(
      LPCWSTR aJavaScript, ICoreWebView2AddScriptToExecuteOnDocumentCreatedCompletedHandler* aHandler) override;
  HRESULT RemoveScriptToExecuteOnDocumentCreated(LPCWSTR aId) override;
  HRESULT ExecuteScript(LPCWSTR aJavaScript, ICoreWebView2ExecuteScriptCompletedHandler* aHandler) override;
  HRESULT CapturePreview(COREWEBVIEW2_CAPTURE_PREVIEW_IMAGE_FORMAT aImageFormat, com::IStream* aImageStream,
                         ICoreWebView2CapturePreviewCompletedHandler* aHandler) override;
  HRESULT Reload() override;
  HRESULT PostWebMessageAsJson(LPCWSTR aWebMessageAsJson) override;
  HRESULT PostWebMessageAsString(LPCWSTR aWebMessageAsString) override;
  HRESULT CallDevToolsProtocolMethod(LPCWSTR aMethodName, LPCWSTR aParametersAsJson,
                                     ICoreWebView2CallDevToolsProtocolMethodCompletedHandler* aHandler) override;
  HRESULT get_BrowserProcessId(std::uint32_t* aValue) override;
  HRESULT get_CanGoBack(BOOL* aCanGoBack) override;
  HRESULT get_CanGoForward(BOOL* aCanGoForward) override;
  HRESULT GoBack() override;
  HRESULT GoForward() override;
  HRESULT GetDevToolsProtocolEventReceiver(LPCWSTR aEventName,
                                           ICoreWebView2DevToolsProtocolEventReceiver** aReceiver) override;
  HRESULT Stop() override;
  HRESULT get_DocumentTitle(LPWSTR* aTitle) override;
  HRESULT AddHostObjectToScript(LPCWSTR aName, VARIANT* aObject) override;
  HRESULT RemoveHostObjectFromScript(LPCWSTR aName) override;
  HRESULT OpenDevToolsWindow() override;
  HRESULT get_ContainsFullScreenElement(BOOL* aContainsFullScreenElement) override;
  HRESULT AddWebResourceRequestedFilter(LPCWSTR aUri, COREWEBVIEW2_WEB_RESOURCE_CONTEXT aResourceContext) override;
  HRESULT RemoveWebResourceRequestedFilter(LPCWSTR aUri, COREWEBVIEW2_WEB_RESOURCE_CONTEXT aResourceContext) override;
  HRESULT NavigateWithWebResourceRequest(ICoreWebView2WebResourceRequest* aRequest) override;
  HRESULT get_CookieManager(ICoreWebView2CookieManager** aCookieManager) override;
  HRESULT get_Environment(ICoreWebView2Environment** aEnvironment) override;
  HRESULT TrySuspend(ICoreWebView2TrySuspendCompletedHandler* aHandler) override;
  HRESULT Resume() override;
  HRESULT get_IsSuspended(BOOL* aIsSuspended) override;
  HRESULT SetVirtualHostNameToFolderMapping(LPCWSTR aHostName, LPCWSTR aFolderPath,
                                            COREWEBVIEW2_HOST_RESOURCE_ACCESS_KIND aAccessKind) override;
  HRESULT ClearVirtualHostNameToFolderMapping(LPCWSTR aHostName) override;
  HRESULT OpenTaskManagerWindow() override;
  HRESULT PrintToPdf(LPCWSTR aResultFilePath, ICoreWebView2PrintSettings* aPrintSettings,
                     ICoreWebView2PrintToPdfCompletedHandler* aHandler) override;
  HRESULT get_IsMuted(BOOL* aValue) override;
  HRESULT put_IsMuted(BOOL aValue) override;
  HRESULT get_IsDocumentPlayingAudio(BOOL* aValue) override;
  HRESULT get_IsDefaultDownloadDialogOpen(BOOL* aValue) override;
  HRESULT OpenDefaultDownloadDialog() override;
  HRESULT CloseDefaultDownloadDialog() override;
  HRESULT get_DefaultDownloadDialogCornerAlignment(
      COREWEBVIEW2_DEFAULT_DOWNLOAD_DIALOG_CORNER_ALIGNMENT* aValue) override;
  HRESULT put_DefaultDownloadDialogCornerAlignment(
      COREWEBVIEW2_DEFAULT_DOWNLOAD_DIALOG_CORNER_ALIGNMENT aValue) override;
  HRESULT get_DefaultDownloadDialogMargin(POINT* aValue) override;
  HRESULT put_DefaultDownloadDialogMargin(POINT aValue) override;
  HRESULT CallDevToolsProtocolMethodForSession(
      LPCWSTR aSessionId, LPCWSTR aMethodName, LPCWSTR aParametersAsJson,
      ICoreWebView2CallDevToolsProtocolMethodCompletedHandler* aHandler) override;
  HRESULT get_StatusBarText(LPWSTR* aValue) override;
  HRESULT get_Profile(ICoreWebView2Profile** aValue) override;
  HRESULT ClearServerCertificateErrorActions(
      ICoreWebView2ClearServerCertificateErrorActionsCompletedHandler* aHandler) override;

  HRESULT add_NavigationStarting(ICoreWebView2NavigationStartingEventHandler* aHandler,
                                 EventRegistrationToken* aToken) override;
  HRESULT remove_NavigationStarting(EventRegistrationToken aToken) override;
  HRESULT add_ContentLoading(ICoreWebView2ContentLoadingEventHandler* aHandler,
                             EventRegistrationToken* aToken) override;
  HRESULT remove_ContentLoading(EventRegistrationToken aToken) override;
  HRESULT add_SourceChanged(ICoreWebView2SourceChangedEventHandler* aHandler, EventRegistrationToken* aToken) override;
  HRESULT remove_SourceChanged(EventRegistrationToken aToken) override;
  HRESULT add_HistoryChanged(ICoreWebView2HistoryChangedEventHandler* aHandler,
                             EventRegistrationToken* aToken) override;
  HRESULT remove_HistoryChanged(EventRegistrationToken aToken) override;
  HRESULT add_NavigationCompleted(ICoreWebView2NavigationCompletedEventHandler* aHandler,
                                  EventRegistrationToken* aToken) override;
  HRESULT remove_NavigationCompleted(EventRegistrationToken aToken) override;
  HRESULT add_FrameNavigationStarting(ICoreWebView2NavigationStartingEventHandler* aHandler,
                                      EventRegistrationToken* aToken) override;
  HRESULT remove_FrameNavigationStarting(EventRegistrationToken aToken) override;
  HRESULT add_FrameNavigationCompleted(ICoreWebView2NavigationCompletedEventHandler* aHandler,
                                       EventRegistrationToken* aToken) override;
  HRESULT remove_FrameNavigationCompleted(EventRegistrationToken aToken) override;
  HRESULT add_ScriptDialogOpening(ICoreWebView2ScriptDialogOpeningEventHandler* aHandler,
                                  EventRegistrationToken* aToken) override;
  HRESULT remove_ScriptDialogOpening(EventRegistrationToken aToken) override;
  HRESULT add_PermissionRequested(ICoreWebView2PermissionRequestedEventHandler* aHandler,
                                  EventRegistrationToken* aToken) override;
  HRESULT remove_PermissionRequested(EventRegistrationToken aToken) override;
  HRESULT add_ProcessFailed(ICoreWebView2ProcessFailedEventHandler* aHandler, EventRegistrationToken* aToken) override;
  HRESULT remove_ProcessFailed(EventRegistrationToken aToken) override;
  HRESULT add_WebMessageReceived(ICoreWebView2WebMessageReceivedEventHandler* aHandler,
                                 EventRegistrationToken* aToken) override;
  HRESULT remove_WebMessageReceived(EventRegistrationToken aToken) override;
  HRESULT add_NewWindowRequested(ICoreWebView2NewWindowRequestedEventHandler* aHandler,
                                 EventRegistrationToken* aToken) override;
  HRESULT remove_NewWindowRequested(EventRegistrationToken aToken) override;
  HRESULT add_DocumentTitleChanged(ICoreWebView2DocumentTitleChangedEventHandler* aHandler,
                                   EventRegistrationToken* aToken) override;
  HRESULT remove_DocumentTitleChanged(EventRegistrationToken aToken) override;
  HRESULT add_ContainsFullScreenElementChanged(ICoreWebView2ContainsFullScreenElementChangedEventHandler* aHandler,
                                               EventRegistrationToken* aToken) override;
  HRESULT remove_ContainsFullScreenElementChanged(EventRegistrationToken aToken) override;
  HRESULT add_WebResourceRequested(ICoreWebView2WebResourceRequestedEventHandler* aHandler,
                                   EventRegistrationToken* aToken) override;
  HRESULT remove_WebResourceRequested(EventRegistrationToken aToken) override;
  HRESULT add_WindowCloseRequested(ICoreWebView2WindowCloseRequestedEventHandler* aHandler,
                                   EventRegistrationToken* aToken) override;
  HRESULT remove_WindowCloseRequested(EventRegistrationToken aToken) override;
  HRESULT add_WebResourceResponseReceived(ICoreWebView2WebResourceResponseReceivedEventHandler* aHandler,
                                          EventRegistrationToken* aToken) override;
  HRESULT remove_WebResourceResponseReceived(EventRegistrationToken aToken) override;
  HRESULT add_DOMContentLoaded(ICoreWebView2DOMContentLoadedEventHandler* aHandler,
                               EventRegistrationToken* aToken) override;
  HRESULT remove_DOMContentLoaded(EventRegistrationToken aToken) override;
  HRESULT add_FrameCreated(ICoreWebView2FrameCreatedEventHandler* aHandler, EventRegistrationToken* aToken) override;
  HRESULT remove_FrameCreated(EventRegistrationToken aToken) override;
  HRESULT add_DownloadStarting(ICoreWebView2DownloadStartingEventHandler* aHandler,
                               EventRegistrationToken* aToken) override;
  HRESULT remove_DownloadStarting(EventRegistrationToken aToken) override;
  HRESULT add_ClientCertificateRequested(ICoreWebView2ClientCertificateRequestedEventHandler* aHandler,
                                         EventRegistrationToken* aToken) override;
  HRESULT remove_ClientCertificateRequested(EventRegistrationToken aToken) override;
  HRESULT add_IsMutedChanged(ICoreWebView2IsMutedChangedEventHandler* aHandler,
                             EventRegistrationToken* aToken) override;
  HRESULT remove_IsMutedChanged(EventRegistrationToken aToken) override;
  HRESULT add_IsDocumentPlayingAudioChanged(ICoreWebView2IsDocumentPlayingAudioChangedEventHandler* aHandler,
                                            EventRegistrationToken* aToken) override;
  HRESULT remove_IsDocumentPlayingAudioChanged(EventRegistrationToken aToken) override;
  HRESULT add_IsDefaultDownloadDialogOpenChanged(ICoreWebView2IsDefaultDownloadDialogOpenChangedEventHandler* aHandler,
                                                 EventRegistrationToken* aToken) override;
  HRESULT remove_IsDefaultDownloadDialogOpenChanged(EventRegistrationToken aToken) override;
  HRESULT add_BasicAuthenticationRequested(ICoreWebView2BasicAuthenticationRequestedEventHandler* aHandler,
                                           EventRegistrationToken* aToken) override;
  HRESULT remove_BasicAuthenticationRequested(EventRegistrationToken aToken) override;
  HRESULT add_ContextMenuRequested(ICoreWebView2ContextMenuRequestedEventHandler* aHandler,
                                   EventRegistrationToken* aToken) override;
  HRESULT remove_ContextMenuRequested(EventRegistrationToken aToken) override;
  HRESULT add_StatusBarTextChanged(ICoreWebView2StatusBarTextChangedEventHandler* aHandler,
                                   EventRegistrationToken* aToken) override;
  HRESULT remove_StatusBarTextChanged(EventRegistrationToken aToken) override;
  HRESULT add_ServerCertificateErrorDetected(ICoreWebView2ServerCertificateErrorDetectedEventHandler* aHandler,
                                             EventRegistrationToken* aToken) override;
  HRESULT remove_ServerCertificateErrorDetected(EventRegistrationToken aToken) override;

  // Scenario steps: what a scenario's step raises on this browser, each false
  // when the view has closed or the step's arguments are unusable. They live in the
  // step modules of their kind (uPageSteps, uNewWindowSteps, uDownloadSteps,
  // uResourceSteps, uContextMenuSteps).
  [[nodiscard]] int ScenarioBrowser() const;
  [[nodiscard]] bool StartScenarioSteps();
  bool StepNavigate(TStepCall& aCall);
  bool StepFrameNavigation(TStepCall& aCall);
  bool StepNavigationError(TStepCall& aCall);
  bool StepStatusBarText(TStepCall& aCall);
  bool StepAudio(TStepCall& aCall);
  bool StepFullScreen(TStepCall& aCall);
  bool StepWindowClose(TStepCall& aCall);
  bool StepProcessFailed(TStepCall& aCall);
  bool StepNewWindow(TStepCall& aCall);
  bool StepDownload(TStepCall& aCall);
  // A download the owner let go on moves until its transfer ends (the dialog opened
  // unless the owner handles it), then the view lets it go.
  void KeepTransfer(const com::TComPtr<TDownloadOperation>& aOperation, bool aHandled);
  void ForgetTransfer(const TDownloadOperation* aOperation);
  bool StepWebResource(TStepCall& aCall);
  bool StepContextMenu(TStepCall& aCall);
  // An answer step: looked up when the owner calls, so delivering it does nothing more.
  bool StepAnswer(TStepCall& aCall);
  // The step's event, named by its member, raised on the view, its controller or its
  // environment with arguments that carry nothing the owner reads.
  bool StepPageEvent(TStepCall& aCall);
  bool StepControllerEvent(TStepCall& aCall);
  bool StepEnvironmentEvent(TStepCall& aCall);
  // The controller the view sits in, until it closes the view.
  void AttachController(TController* aController) { fController = aController; }
  // The page goes to aUri as the runtime's own doing (a page's script, a new window).
  HRESULT Open(const QString& aUri, bool aUserInitiated);
  // A navigation to aUri that ends failed with aError (after NavigationStarting).
  HRESULT OpenFailing(const QString& aUri, COREWEBVIEW2_WEB_ERROR_STATUS aError, std::int32_t aHttpStatus);
  [[nodiscard]] static std::uint64_t TakeNavigationId();
  // How a navigation ended, as a step's record notes it.
  [[nodiscard]] static QJsonObject NavigationEndNote(bool aSuccess, COREWEBVIEW2_WEB_ERROR_STATUS aError,
                                                     std::int32_t aHttpStatus);
  // The navigation just begun tells aNote how it ended.
  void NoteNavigationEnd(std::function<void(const QJsonObject&)> aNote);
  // Holds aArgs until the answer of their event is final, then runs aThen from the
  // loop (never inside the owner's Complete), unless the view has closed by then.
  void AwaitAnswer(com::TComPtr<IUnknown> aArgs, TDeferrals& aDeferrals, std::function<void()> aThen);
  // Raises an event whose arguments carry nothing, now (a step already runs from the loop).
  template <typename Handler>
  void RaiseEmpty(TEventRegistry<Handler>& aRegistry) {
    aRegistry.Raise([this](Handler* aHandler) { (void)aHandler->Invoke(this, nullptr); });
  }

 private:
  // One navigation on its way through its events, each step posted by the one before.
  struct TNavigationRun {
    std::uint64_t id = 0;
    engine::TPageLoad load;
    bool userInitiated = false;
    bool newEntry = true;  // false for a move in the history or a reload
    // A navigation that fails without reaching a page (a scenario's error), or 0.
    COREWEBVIEW2_WEB_ERROR_STATUS failure = COREWEBVIEW2_WEB_ERROR_STATUS_UNKNOWN;
    std::int32_t failureHttpStatus = 0;
  };
  enum class TNavigationStep {
    Starting,
    ContentLoading,
    SourceChanged,
    HistoryChanged,
    DOMContentLoaded,
    Title,
    Completed
  };

  // Raises aRaise on the owner's loop later, unless the browser has closed by then.
  template <typename Raise>
  HRESULT Later(Raise aRaise);

  HRESULT Begin(engine::TPageLoad aLoad, bool aUserInitiated, bool aNewEntry);
  // A real page (uCoreWebViewPages.cpp): the call goes to the engine from the loop,
  // with the settings the next document runs with.
  HRESULT EngineCall(std::function<void(IPageEngine&)> aCall);
  // The DevTools methods of a real page, emulated from what the engine shows: no
  // protocol call reaches it.
  HRESULT EngineDevTools(const QString& aMethod, const QJsonObject& aParameters,
                         ICoreWebView2CallDevToolsProtocolMethodCompletedHandler* aHandler);
  // "Storage.clearDataForOrigin" on a real page: the origin's cookies from the jar, its
  // other stores in the page; what could not be cleared is the handler's error.
  void ClearOrigin(const QJsonObject& aParameters,
                   const com::TComPtr<ICoreWebView2CallDevToolsProtocolMethodCompletedHandler>& aHandler);
  // A DevTools key event on a real page: what the browser itself does with it.
  void RunKeyEvent(const QJsonObject& aParameters);
  bool PageNavigationStarting(const TPageNavigation& aNavigation) override;
  bool PageFrameNavigationStarting(const TPageNavigation& aNavigation) override;
  void PageCommitted(const QString& aUri, const TPageHistory& aHistory) override;
  void PageTitleChanged(const QString& aTitle) override;
  void PageLoadEnded(const TPageLoadEnd& aEnd, const TPageHistory& aHistory) override;
  void PageStatusText(const QString& aText) override;
  void PageAudible(bool aAudible) override;
  void PageFullScreen(bool aOn) override;
  void PageCloseRequested() override;
  void PageProcessEnded(bool aCrashed) override;
  void PageCertificateRefused() override;
  void PageNewWindow(const TPageNewWindow& aRequest, std::shared_ptr<IHeldPage> aPage) override;
  void PageDownloadStarting(const TPageDownloadStart& aStart, std::shared_ptr<IPageDownload> aDownload) override;
  bool PageResourceBlocked(const QString& aUri, const QString& aMethod,
                           COREWEBVIEW2_WEB_RESOURCE_CONTEXT aContext) override;
  // A real page's context menu (uCoreWebViewMenus.cpp): the owner edits it, shows its
  // own or lets the runtime show it; the entry chosen is the owner's or the engine's.
  void PageContextMenu(const TPageContextMenu& aRequest) override;
  // The event of a question a real page asks (uOtherEventSteps.cpp).
  void PageQuestion(TPageQuestion aQuestion) override;
  void RunMenuChoice(const TContextMenuItemCollection& aItems, std::int32_t aCommandId);
  // Whether one of the owner's resource filters takes the address and kind.
  [[nodiscard]] bool FiltersTake(const QString& aUri, COREWEBVIEW2_WEB_RESOURCE_CONTEXT aContext) const;
  // This view is the new window the owner named: the held page becomes its own and
  // goes to the address the opener asked for.
  void AdoptNewWindow(const std::shared_ptr<IHeldPage>& aPage, const TPageNewWindow& aRequest);
  void NoteHistory(const TPageHistory& aHistory);
  // The navigation in flight reaches its new document: content, source and history.
  void RaiseCommitted(const QString& aUri);
  HRESULT PostStep(TNavigationRun aRun, TNavigationStep aStep, qsizetype aHop = 0);
  void RunStep(const TNavigationRun& aRun, TNavigationStep aStep, qsizetype aHop);
  // Raises NavigationCompleted for the navigation in flight as given up, if there is one.
  void AbandonNavigation();
  void RaiseCompleted(std::uint64_t aNavigationId, bool aSuccess, COREWEBVIEW2_WEB_ERROR_STATUS aError,
                      std::int32_t aHttpStatus);
  // Raises a change event whose arguments are empty.
  template <typename Handler>
  HRESULT RaiseChanged(TEventRegistry<Handler>& aRegistry);

  TLiveObject fLive;
  const TVersionOffer fVersions;
  TDelivery fDelivery;
  // The real page, or null for the scripted pages.
  std::unique_ptr<IPageEngine> fEngine;
  HRESULT fPageFailure = com::S_OK;
  bool fCommitted = false;  // the navigation in flight has reached its document
  QString fStartedUri;      // the address the navigation in flight started with
  const com::TComPtr<ICoreWebView2Environment> fEnvironment;
  const com::TComPtr<TSettings> fSettings;
  const com::TComPtr<TProfile> fProfile;
  const com::TComPtr<TCookieManager> fCookieManager;
  bool fClosed = false;

  // The page: what the engine keeps of a browser (its history above all).
  engine::TBrowserData fPage;
  QString fSource = QStringLiteral("about:blank");
  QString fTitle;
  std::uint64_t fNavigation = 0;  // the navigation in flight, or 0
  bool fMuted = false;
  bool fSuspended = false;
  bool fDownloadDialogOpen = false;
  // The downloads moving now: the runtime keeps each until its transfer ends or the
  // view closes, whether or not the owner still holds its operation.
  std::vector<com::TComPtr<TDownloadOperation>> fTransfers;
  COREWEBVIEW2_DEFAULT_DOWNLOAD_DIALOG_CORNER_ALIGNMENT fDownloadDialogCorner = 0;
  POINT fDownloadDialogMargin;
  QMap<QString, QString> fDocumentScripts;  // id -> script
  std::uint64_t fLastScriptId = 0;
  QList<QPair<QString, COREWEBVIEW2_WEB_RESOURCE_CONTEXT>> fResourceFilters;
  QMap<QString, QString> fVirtualHosts;  // host name -> folder
  QSet<QString> fHostObjects;
  QMap<QString, com::TComPtr<TDevToolsReceiver>> fDevToolsReceivers;  // by event name
  TBrowserAnswers fAnswers;  // what the page answers its scripts, DevTools calls and messages with
  RECT fViewBounds;
  TController* fController = nullptr;
  HRESULT PostWebMessage(const QJsonValue& aMessage);
  HRESULT CallDevTools(const QString& aMethod, const QString& aParameters,
                       ICoreWebView2CallDevToolsProtocolMethodCompletedHandler* aHandler);

  TEventRegistry<ICoreWebView2NavigationStartingEventHandler> fNavigationStarting;
  TEventRegistry<ICoreWebView2ContentLoadingEventHandler> fContentLoading;
  TEventRegistry<ICoreWebView2SourceChangedEventHandler> fSourceChanged;
  TEventRegistry<ICoreWebView2HistoryChangedEventHandler> fHistoryChanged;
  TEventRegistry<ICoreWebView2NavigationCompletedEventHandler> fNavigationCompleted;
  TEventRegistry<ICoreWebView2NavigationStartingEventHandler> fFrameNavigationStarting;
  TEventRegistry<ICoreWebView2NavigationCompletedEventHandler> fFrameNavigationCompleted;
  TEventRegistry<ICoreWebView2ScriptDialogOpeningEventHandler> fScriptDialogOpening;
  TEventRegistry<ICoreWebView2PermissionRequestedEventHandler> fPermissionRequested;
  TEventRegistry<ICoreWebView2ProcessFailedEventHandler> fProcessFailed;
  TEventRegistry<ICoreWebView2WebMessageReceivedEventHandler> fWebMessageReceived;
  TEventRegistry<ICoreWebView2NewWindowRequestedEventHandler> fNewWindowRequested;
  TEventRegistry<ICoreWebView2DocumentTitleChangedEventHandler> fDocumentTitleChanged;
  TEventRegistry<ICoreWebView2ContainsFullScreenElementChangedEventHandler> fContainsFullScreenElementChanged;
  TEventRegistry<ICoreWebView2WebResourceRequestedEventHandler> fWebResourceRequested;
  TEventRegistry<ICoreWebView2WindowCloseRequestedEventHandler> fWindowCloseRequested;
  TEventRegistry<ICoreWebView2WebResourceResponseReceivedEventHandler> fWebResourceResponseReceived;
  TEventRegistry<ICoreWebView2DOMContentLoadedEventHandler> fDOMContentLoaded;
  TEventRegistry<ICoreWebView2FrameCreatedEventHandler> fFrameCreated;
  TEventRegistry<ICoreWebView2DownloadStartingEventHandler> fDownloadStarting;
  TEventRegistry<ICoreWebView2ClientCertificateRequestedEventHandler> fClientCertificateRequested;
  TEventRegistry<ICoreWebView2IsMutedChangedEventHandler> fIsMutedChanged;
  TEventRegistry<ICoreWebView2IsDocumentPlayingAudioChangedEventHandler> fIsDocumentPlayingAudioChanged;
  TEventRegistry<ICoreWebView2IsDefaultDownloadDialogOpenChangedEventHandler> fIsDefaultDownloadDialogOpenChanged;
  TEventRegistry<ICoreWebView2BasicAuthenticationRequestedEventHandler> fBasicAuthenticationRequested;
  TEventRegistry<ICoreWebView2ContextMenuRequestedEventHandler> fContextMenuRequested;
  TEventRegistry<ICoreWebView2StatusBarTextChangedEventHandler> fStatusBarTextChanged;
  TEventRegistry<ICoreWebView2ServerCertificateErrorDetectedEventHandler> fServerCertificateErrorDetected;

  // What the scenario's steps change.
  int fScenarioBrowser = 0;  // 0: the view plays no scenario browser
  QString fStatusBarText;
  bool fPlayingAudio = false;
  bool fFullScreen = false;
  std::optional<HRESULT> fSettingsFailure;  // injected: Settings gives it and no settings
  QList<com::TComPtr<IUnknown>> fAwaitingAnswer;  // event arguments whose answer is still to come
  std::shared_ptr<int> fStepsAlive = std::make_shared<int>(0);  // gone once the view closes
  // Steps' navigations by id: told how each ended.
  QHash<std::uint64_t, std::function<void(const QJsonObject&)>> fNavigationNotes;
};

}  // namespace webview2::runtime

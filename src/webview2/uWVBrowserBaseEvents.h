#pragma once
// The browser component's events: one assignable event per runtime event or
// completion the component passes on, raised by its virtual Fire... member with the
// component as sender, and only when the owner assigned it. The runtime's objects
// reach the owner unwrapped, valid during the call. The creation sequence and the
// completions routed by execution id belong to TWVBrowserBase; every other callback
// of IWVBrowserEvents is answered here. Main thread only, like the runtime's calls.
#include <cstdint>
#include <functional>
#include <map>

#include "platform/runtimes/com/uUnknown.h"
#include "platform/runtimes/webview2/api/uWebView2.h"
#include "platform/win/WindowMessage.h"
#include "webview2/uWVCoreWebView2Delegates.h"
#include "webview2/uWVEvents.h"
#include "webview2/uWVInterfaces.h"
#include "webview2/uWVTypes.h"

// A message of one of the runtime's child windows, before that window sees it.
using TOnCompMsgEvent = TWVBrowserEvent<TMessage&, bool&>;

class TWVBrowserEvents : public IWVBrowserEvents {
 public:
  TWVBrowserEvents() = default;
  TWVBrowserEvents(const TWVBrowserEvents&) = delete;
  TWVBrowserEvents& operator=(const TWVBrowserEvents&) = delete;
  // Tells whoever asked that the component goes, then cuts the shared custom-item
  // handler off, so that a menu entry outliving the component calls nothing.
  virtual ~TWVBrowserEvents();

  // The text of aJSON's "data" member: false for an empty text, one that is no JSON
  // object, or an object without the member.
  [[nodiscard]] virtual bool ExtractJSONData(const wvstring& aJSON, wvstring& aData);

  // True from a navigation's start to its completion.
  [[nodiscard]] bool IsNavigating() const { return FIsNavigating; }
  // The runtime's child windows under the parent window; this runtime makes none
  // there, so each is always 0 and no window is ever watched.
  [[nodiscard]] webview2::HWND Widget0CompHWND() const { return 0; }
  [[nodiscard]] webview2::HWND Widget1CompHWND() const { return 0; }
  [[nodiscard]] webview2::HWND RenderCompHWND() const { return 0; }
  [[nodiscard]] webview2::HWND D3DWindowCompHWND() const { return 0; }

  // The one handler every custom context-menu entry of this browser registers, made
  // on first use; its pick raises OnCustomItemSelected.
  [[nodiscard]] webview2::ICoreWebView2CustomItemSelectedEventHandler* CustomItemSelectedEventHandler();

  // aNotify runs once as the component goes (the component is no longer usable
  // then), unless aKey's notification was removed first.
  void FreeNotification(const void* aKey, std::function<void()> aNotify);
  void RemoveFreeNotification(const void* aKey);

  TOnInitializationErrorEvent OnInitializationError;
  TWVNotifyEvent OnEnvironmentCompleted;
  TWVNotifyEvent OnControllerCompleted;
  TWVNotifyEvent OnAfterCreated;
  TOnExecuteScriptCompletedEvent OnExecuteScriptCompleted;
  TOnCapturePreviewCompletedEvent OnCapturePreviewCompleted;
  TOnNavigationStartingEvent OnNavigationStarting;
  TOnNavigationCompletedEvent OnNavigationCompleted;
  TOnNavigationStartingEvent OnFrameNavigationStarting;
  TOnNavigationCompletedEvent OnFrameNavigationCompleted;
  TOnSourceChangedEvent OnSourceChanged;
  TWVNotifyEvent OnHistoryChanged;
  TOnContentLoadingEvent OnContentLoading;
  TWVNotifyEvent OnDocumentTitleChanged;
  TOnNewWindowRequestedEvent OnNewWindowRequested;
  TOnWebResourceRequestedEvent OnWebResourceRequested;
  TOnScriptDialogOpeningEvent OnScriptDialogOpening;
  TOnPermissionRequestedEvent OnPermissionRequested;
  TOnProcessFailedEvent OnProcessFailed;
  TOnWebMessageReceivedEvent OnWebMessageReceived;
  TWVNotifyEvent OnContainsFullScreenElementChanged;
  TWVNotifyEvent OnWindowCloseRequested;
  TOnDevToolsProtocolEventReceivedEvent OnDevToolsProtocolEventReceived;
  TWVNotifyEvent OnZoomFactorChanged;
  TOnMoveFocusRequestedEvent OnMoveFocusRequested;
  TOnAcceleratorKeyPressedEvent OnAcceleratorKeyPressed;
  TWVNotifyEvent OnGotFocus;
  TWVNotifyEvent OnLostFocus;
  TWVNotifyEvent OnCompositionControllerCompleted;
  TWVNotifyEvent OnCursorChanged;
  TOnBrowserProcessExitedEvent OnBrowserProcessExited;
  TWVNotifyEvent OnRasterizationScaleChanged;
  TOnWebResourceResponseReceivedEvent OnWebResourceResponseReceived;
  TOnDOMContentLoadedEvent OnDOMContentLoaded;
  TOnWebResourceResponseViewGetContentCompletedEvent OnWebResourceResponseViewGetContentCompleted;
  TOnGetCookiesCompletedEvent OnGetCookiesCompleted;
  TOnTrySuspendCompletedEvent OnTrySuspendCompleted;
  TOnFrameCreatedEvent OnFrameCreated;
  TOnDownloadStartingEvent OnDownloadStarting;
  TOnClientCertificateRequestedEvent OnClientCertificateRequested;
  TOnPrintToPdfCompletedEvent OnPrintToPdfCompleted;
  TOnBytesReceivedChangedEvent OnBytesReceivedChanged;
  TOnEstimatedEndTimeChangedEvent OnEstimatedEndTimeChanged;
  TOnDownloadStateChangedEvent OnDownloadStateChanged;
  TOnFrameNameChangedEvent OnFrameNameChanged;
  TOnFrameDestroyedEvent OnFrameDestroyed;
  TOnCallDevToolsProtocolMethodCompletedEvent OnCallDevToolsProtocolMethodCompleted;
  TOnAddScriptToExecuteOnDocumentCreatedCompletedEvent OnAddScriptToExecuteOnDocumentCreatedCompleted;
  // The child-window watch's messages; never raised here (no runtime child windows).
  TOnCompMsgEvent OnWidget0CompMsg;
  TOnCompMsgEvent OnWidget1CompMsg;
  TOnCompMsgEvent OnRenderCompMsg;
  TOnCompMsgEvent OnD3DWindowCompMsg;
  TOnPrintCompletedEvent OnPrintCompleted;
  TOnRetrieveHTMLCompletedEvent OnRetrieveHTMLCompleted;
  TOnRetrieveTextCompletedEvent OnRetrieveTextCompleted;
  TOnRetrieveMHTMLCompletedEvent OnRetrieveMHTMLCompleted;
  TOnClearCacheCompletedEvent OnClearCacheCompleted;
  TOnClearDataForOriginCompletedEvent OnClearDataForOriginCompleted;
  TOnOfflineCompletedEvent OnOfflineCompleted;
  TOnIgnoreCertificateErrorsCompletedEvent OnIgnoreCertificateErrorsCompleted;
  TOnRefreshIgnoreCacheCompletedEvent OnRefreshIgnoreCacheCompleted;
  TOnSimulateKeyEventCompletedEvent OnSimulateKeyEventCompleted;
  TOnIsMutedChangedEvent OnIsMutedChanged;
  TOnIsDocumentPlayingAudioChangedEvent OnIsDocumentPlayingAudioChanged;
  TOnIsDefaultDownloadDialogOpenChangedEvent OnIsDefaultDownloadDialogOpenChanged;
  TOnProcessInfosChangedEvent OnProcessInfosChanged;
  TOnFrameNavigationStartingEvent OnFrameNavigationStarting2;
  TOnFrameNavigationCompletedEvent OnFrameNavigationCompleted2;
  TOnFrameContentLoadingEvent OnFrameContentLoading;
  TOnFrameDOMContentLoadedEvent OnFrameDOMContentLoaded;
  TOnFrameWebMessageReceivedEvent OnFrameWebMessageReceived;
  TOnBasicAuthenticationRequestedEvent OnBasicAuthenticationRequested;
  TOnContextMenuRequestedEvent OnContextMenuRequested;
  TOnCustomItemSelectedEvent OnCustomItemSelected;
  TOnStatusBarTextChangedEvent OnStatusBarTextChanged;
  TOnFramePermissionRequestedEvent OnFramePermissionRequested;
  TOnClearBrowsingDataCompletedEvent OnClearBrowsingDataCompleted;
  TOnServerCertificateErrorActionsCompletedEvent OnServerCertificateErrorActionsCompleted;
  TOnServerCertificateErrorDetectedEvent OnServerCertificateErrorDetected;

  // IWVBrowserEvents: every callback besides the creation and the routed completions.
  webview2::HRESULT HandleCapturePreviewCompleted(webview2::HRESULT aErrorCode) override;
  webview2::HRESULT HandleNavigationStarting(webview2::ICoreWebView2* aSender,
                                             webview2::ICoreWebView2NavigationStartingEventArgs* aArgs) override;
  webview2::HRESULT HandleNavigationCompleted(webview2::ICoreWebView2* aSender,
                                              webview2::ICoreWebView2NavigationCompletedEventArgs* aArgs) override;
  webview2::HRESULT HandleSourceChanged(webview2::ICoreWebView2* aSender,
                                        webview2::ICoreWebView2SourceChangedEventArgs* aArgs) override;
  webview2::HRESULT HandleHistoryChanged(webview2::ICoreWebView2* aSender, webview2::IUnknown* aArgs) override;
  webview2::HRESULT HandleContentLoading(webview2::ICoreWebView2* aSender,
                                         webview2::ICoreWebView2ContentLoadingEventArgs* aArgs) override;
  webview2::HRESULT HandleDocumentTitleChanged(webview2::ICoreWebView2* aSender, webview2::IUnknown* aArgs) override;
  webview2::HRESULT HandleNewWindowRequested(webview2::ICoreWebView2* aSender,
                                             webview2::ICoreWebView2NewWindowRequestedEventArgs* aArgs) override;
  webview2::HRESULT HandleFrameNavigationStarting(webview2::ICoreWebView2* aSender,
                                                  webview2::ICoreWebView2NavigationStartingEventArgs* aArgs) override;
  webview2::HRESULT HandleFrameNavigationCompleted(webview2::ICoreWebView2* aSender,
                                                   webview2::ICoreWebView2NavigationCompletedEventArgs* aArgs) override;
  webview2::HRESULT HandleWebResourceRequested(webview2::ICoreWebView2* aSender,
                                               webview2::ICoreWebView2WebResourceRequestedEventArgs* aArgs) override;
  webview2::HRESULT HandleScriptDialogOpening(webview2::ICoreWebView2* aSender,
                                              webview2::ICoreWebView2ScriptDialogOpeningEventArgs* aArgs) override;
  webview2::HRESULT HandlePermissionRequested(webview2::ICoreWebView2* aSender,
                                              webview2::ICoreWebView2PermissionRequestedEventArgs* aArgs) override;
  webview2::HRESULT HandleProcessFailed(webview2::ICoreWebView2* aSender,
                                        webview2::ICoreWebView2ProcessFailedEventArgs* aArgs) override;
  webview2::HRESULT HandleWebMessageReceived(webview2::ICoreWebView2* aSender,
                                             webview2::ICoreWebView2WebMessageReceivedEventArgs* aArgs) override;
  webview2::HRESULT HandleContainsFullScreenElementChanged(webview2::ICoreWebView2* aSender,
                                                           webview2::IUnknown* aArgs) override;
  webview2::HRESULT HandleWindowCloseRequested(webview2::ICoreWebView2* aSender, webview2::IUnknown* aArgs) override;
  webview2::HRESULT HandleZoomFactorChanged(webview2::ICoreWebView2Controller* aSender,
                                            webview2::IUnknown* aArgs) override;
  webview2::HRESULT HandleMoveFocusRequested(webview2::ICoreWebView2Controller* aSender,
                                             webview2::ICoreWebView2MoveFocusRequestedEventArgs* aArgs) override;
  webview2::HRESULT HandleAcceleratorKeyPressed(webview2::ICoreWebView2Controller* aSender,
                                                webview2::ICoreWebView2AcceleratorKeyPressedEventArgs* aArgs) override;
  webview2::HRESULT HandleGotFocus(webview2::ICoreWebView2Controller* aSender, webview2::IUnknown* aArgs) override;
  webview2::HRESULT HandleLostFocus(webview2::ICoreWebView2Controller* aSender, webview2::IUnknown* aArgs) override;
  webview2::HRESULT HandleDevToolsProtocolEventReceived(
      webview2::ICoreWebView2* aSender, webview2::ICoreWebView2DevToolsProtocolEventReceivedEventArgs* aArgs,
      const wvstring& aEventName, std::int32_t aEventID) override;
  webview2::HRESULT HandleCursorChanged(webview2::ICoreWebView2CompositionController* aSender,
                                        webview2::IUnknown* aArgs) override;
  webview2::HRESULT HandleBrowserProcessExited(webview2::ICoreWebView2Environment* aSender,
                                               webview2::ICoreWebView2BrowserProcessExitedEventArgs* aArgs) override;
  webview2::HRESULT HandleRasterizationScaleChanged(webview2::ICoreWebView2Controller* aSender,
                                                    webview2::IUnknown* aArgs) override;
  webview2::HRESULT HandleWebResourceResponseReceived(
      webview2::ICoreWebView2* aSender, webview2::ICoreWebView2WebResourceResponseReceivedEventArgs* aArgs) override;
  webview2::HRESULT HandleDOMContentLoaded(webview2::ICoreWebView2* aSender,
                                           webview2::ICoreWebView2DOMContentLoadedEventArgs* aArgs) override;
  webview2::HRESULT HandleWebResourceResponseViewGetContentCompleted(webview2::HRESULT aErrorCode,
                                                                     com::IStream* aContent) override;
  webview2::HRESULT HandleGetCookiesCompleted(webview2::HRESULT aErrorCode,
                                              webview2::ICoreWebView2CookieList* aCookieList) override;
  webview2::HRESULT HandleTrySuspendCompleted(webview2::HRESULT aErrorCode, webview2::BOOL aIsSuccessful) override;
  webview2::HRESULT HandleFrameCreated(webview2::ICoreWebView2* aSender,
                                       webview2::ICoreWebView2FrameCreatedEventArgs* aArgs) override;
  webview2::HRESULT HandleDownloadStarting(webview2::ICoreWebView2* aSender,
                                           webview2::ICoreWebView2DownloadStartingEventArgs* aArgs) override;
  webview2::HRESULT HandleClientCertificateRequested(
      webview2::ICoreWebView2* aSender, webview2::ICoreWebView2ClientCertificateRequestedEventArgs* aArgs) override;
  webview2::HRESULT HandlePrintToPdfCompleted(webview2::HRESULT aErrorCode, webview2::BOOL aIsSuccessful) override;
  webview2::HRESULT HandleBytesReceivedChanged(webview2::ICoreWebView2DownloadOperation* aSender,
                                               webview2::IUnknown* aArgs, std::int32_t aDownloadID) override;
  webview2::HRESULT HandleEstimatedEndTimeChanged(webview2::ICoreWebView2DownloadOperation* aSender,
                                                  webview2::IUnknown* aArgs, std::int32_t aDownloadID) override;
  webview2::HRESULT HandleDownloadStateChanged(webview2::ICoreWebView2DownloadOperation* aSender,
                                               webview2::IUnknown* aArgs, std::int32_t aDownloadID) override;
  webview2::HRESULT HandleFrameNameChanged(webview2::ICoreWebView2Frame* aSender, webview2::IUnknown* aArgs) override;
  webview2::HRESULT HandleFrameDestroyed(webview2::ICoreWebView2Frame* aSender, webview2::IUnknown* aArgs) override;
  webview2::HRESULT HandleAddScriptToExecuteOnDocumentCreatedCompleted(webview2::HRESULT aErrorCode,
                                                                       webview2::LPCWSTR aID) override;
  webview2::HRESULT HandleIsMutedChanged(webview2::ICoreWebView2* aSender, webview2::IUnknown* aArgs) override;
  webview2::HRESULT HandleIsDocumentPlayingAudioChanged(webview2::ICoreWebView2* aSender,
                                                        webview2::IUnknown* aArgs) override;
  webview2::HRESULT HandleIsDefaultDownloadDialogOpenChanged(webview2::ICoreWebView2* aSender,
                                                             webview2::IUnknown* aArgs) override;
  webview2::HRESULT HandleProcessInfosChanged(webview2::ICoreWebView2Environment* aSender,
                                              webview2::IUnknown* aArgs) override;
  webview2::HRESULT HandleFrameNavigationStarting2(webview2::ICoreWebView2Frame* aSender,
                                                   webview2::ICoreWebView2NavigationStartingEventArgs* aArgs) override;
  webview2::HRESULT HandleFrameNavigationCompleted2(
      webview2::ICoreWebView2Frame* aSender, webview2::ICoreWebView2NavigationCompletedEventArgs* aArgs) override;
  webview2::HRESULT HandleFrameContentLoading(webview2::ICoreWebView2Frame* aSender,
                                              webview2::ICoreWebView2ContentLoadingEventArgs* aArgs) override;
  webview2::HRESULT HandleFrameDOMContentLoaded(webview2::ICoreWebView2Frame* aSender,
                                                webview2::ICoreWebView2DOMContentLoadedEventArgs* aArgs) override;
  webview2::HRESULT HandleFrameWebMessageReceived(webview2::ICoreWebView2Frame* aSender,
                                                  webview2::ICoreWebView2WebMessageReceivedEventArgs* aArgs) override;
  webview2::HRESULT HandleBasicAuthenticationRequested(
      webview2::ICoreWebView2* aSender, webview2::ICoreWebView2BasicAuthenticationRequestedEventArgs* aArgs) override;
  webview2::HRESULT HandleContextMenuRequested(webview2::ICoreWebView2* aSender,
                                               webview2::ICoreWebView2ContextMenuRequestedEventArgs* aArgs) override;
  webview2::HRESULT HandleCustomItemSelected(webview2::ICoreWebView2ContextMenuItem* aSender,
                                             webview2::IUnknown* aArgs) override;
  webview2::HRESULT HandleStatusBarTextChanged(webview2::ICoreWebView2* aSender, webview2::IUnknown* aArgs) override;
  webview2::HRESULT HandleFramePermissionRequested(webview2::ICoreWebView2Frame* aSender,
                                                   webview2::ICoreWebView2PermissionRequestedEventArgs* aArgs) override;
  webview2::HRESULT HandleClearBrowsingDataCompleted(webview2::HRESULT aErrorCode) override;
  webview2::HRESULT HandleServerCertificateErrorActionsCompleted(webview2::HRESULT aErrorCode) override;
  webview2::HRESULT HandleServerCertificateErrorDetected(
      webview2::ICoreWebView2* aSender, webview2::ICoreWebView2ServerCertificateErrorDetectedEventArgs* aArgs) override;

 protected:
  // The raisers, in the events' order. Each calls its event when assigned.
  virtual void FireInitializationError(webview2::HRESULT aErrorCode, const wvstring& aErrorMessage);
  virtual void FireEnvironmentCompleted();
  virtual void FireControllerCompleted();
  virtual void FireAfterCreated();
  virtual void FireExecuteScriptCompleted(webview2::HRESULT aErrorCode, const wvstring& aResultObjectAsJson,
                                          std::int32_t aExecutionID);
  virtual void FireCapturePreviewCompleted(webview2::HRESULT aErrorCode);
  virtual void FireNavigationStarting(webview2::ICoreWebView2* aWebView,
                                      webview2::ICoreWebView2NavigationStartingEventArgs* aArgs);
  virtual void FireNavigationCompleted(webview2::ICoreWebView2* aWebView,
                                       webview2::ICoreWebView2NavigationCompletedEventArgs* aArgs);
  virtual void FireFrameNavigationStarting(webview2::ICoreWebView2* aWebView,
                                           webview2::ICoreWebView2NavigationStartingEventArgs* aArgs);
  virtual void FireFrameNavigationCompleted(webview2::ICoreWebView2* aWebView,
                                            webview2::ICoreWebView2NavigationCompletedEventArgs* aArgs);
  virtual void FireSourceChanged(webview2::ICoreWebView2* aWebView,
                                 webview2::ICoreWebView2SourceChangedEventArgs* aArgs);
  virtual void FireHistoryChanged();
  virtual void FireContentLoading(webview2::ICoreWebView2* aWebView,
                                  webview2::ICoreWebView2ContentLoadingEventArgs* aArgs);
  virtual void FireDocumentTitleChanged();
  virtual void FireNewWindowRequested(webview2::ICoreWebView2* aWebView,
                                      webview2::ICoreWebView2NewWindowRequestedEventArgs* aArgs);
  virtual void FireWebResourceRequested(webview2::ICoreWebView2* aWebView,
                                        webview2::ICoreWebView2WebResourceRequestedEventArgs* aArgs);
  virtual void FireScriptDialogOpening(webview2::ICoreWebView2* aWebView,
                                       webview2::ICoreWebView2ScriptDialogOpeningEventArgs* aArgs);
  virtual void FirePermissionRequested(webview2::ICoreWebView2* aWebView,
                                       webview2::ICoreWebView2PermissionRequestedEventArgs* aArgs);
  virtual void FireProcessFailed(webview2::ICoreWebView2* aWebView,
                                 webview2::ICoreWebView2ProcessFailedEventArgs* aArgs);
  virtual void FireWebMessageReceived(webview2::ICoreWebView2* aWebView,
                                      webview2::ICoreWebView2WebMessageReceivedEventArgs* aArgs);
  virtual void FireContainsFullScreenElementChanged();
  virtual void FireWindowCloseRequested();
  virtual void FireDevToolsProtocolEventReceived(webview2::ICoreWebView2* aWebView,
                                                 webview2::ICoreWebView2DevToolsProtocolEventReceivedEventArgs* aArgs,
                                                 const wvstring& aEventName, std::int32_t aEventID);
  virtual void FireZoomFactorChanged();
  virtual void FireMoveFocusRequested(webview2::ICoreWebView2Controller* aController,
                                      webview2::ICoreWebView2MoveFocusRequestedEventArgs* aArgs);
  virtual void FireAcceleratorKeyPressed(webview2::ICoreWebView2Controller* aController,
                                         webview2::ICoreWebView2AcceleratorKeyPressedEventArgs* aArgs);
  virtual void FireGotFocus();
  virtual void FireLostFocus();
  virtual void FireCompositionControllerCompleted();
  virtual void FireCursorChanged();
  virtual void FireBrowserProcessExited(webview2::ICoreWebView2Environment* aEnvironment,
                                        webview2::ICoreWebView2BrowserProcessExitedEventArgs* aArgs);
  virtual void FireRasterizationScaleChanged();
  virtual void FireWebResourceResponseReceived(webview2::ICoreWebView2* aWebView,
                                               webview2::ICoreWebView2WebResourceResponseReceivedEventArgs* aArgs);
  virtual void FireDOMContentLoaded(webview2::ICoreWebView2* aWebView,
                                    webview2::ICoreWebView2DOMContentLoadedEventArgs* aArgs);
  virtual void FireWebResourceResponseViewGetContentCompleted(webview2::HRESULT aErrorCode, com::IStream* aContents,
                                                              std::int32_t aResourceID);
  virtual void FireGetCookiesCompleted(webview2::HRESULT aResult, webview2::ICoreWebView2CookieList* aCookieList);
  virtual void FireTrySuspendCompleted(webview2::HRESULT aErrorCode, bool aIsSuccessful);
  virtual void FireFrameCreated(webview2::ICoreWebView2* aWebView, webview2::ICoreWebView2FrameCreatedEventArgs* aArgs);
  virtual void FireDownloadStarting(webview2::ICoreWebView2* aWebView,
                                    webview2::ICoreWebView2DownloadStartingEventArgs* aArgs);
  virtual void FireClientCertificateRequested(webview2::ICoreWebView2* aWebView,
                                              webview2::ICoreWebView2ClientCertificateRequestedEventArgs* aArgs);
  virtual void FirePrintToPdfCompleted(webview2::HRESULT aErrorCode, bool aIsSuccessful);
  virtual void FireBytesReceivedChanged(webview2::ICoreWebView2DownloadOperation* aDownloadOperation,
                                        std::int32_t aDownloadID);
  virtual void FireEstimatedEndTimeChanged(webview2::ICoreWebView2DownloadOperation* aDownloadOperation,
                                           std::int32_t aDownloadID);
  virtual void FireDownloadStateChanged(webview2::ICoreWebView2DownloadOperation* aDownloadOperation,
                                        std::int32_t aDownloadID);
  virtual void FireFrameNameChanged(webview2::ICoreWebView2Frame* aFrame, std::int32_t aFrameID);
  virtual void FireFrameDestroyed(webview2::ICoreWebView2Frame* aFrame, std::int32_t aFrameID);
  virtual void FireCallDevToolsProtocolMethodCompleted(webview2::HRESULT aErrorCode,
                                                       const wvstring& aReturnObjectAsJson, std::int32_t aExecutionID);
  virtual void FireAddScriptToExecuteOnDocumentCreatedCompleted(webview2::HRESULT aErrorCode, const wvstring& aID);
  virtual void FirePrintCompleted(webview2::HRESULT aErrorCode, const wvstring& aResultObjectAsJson);
  // The three below decode their result only when their event is assigned.
  virtual void FireRetrieveHTMLCompleted(webview2::HRESULT aErrorCode, const wvstring& aResultObjectAsJson);
  virtual void FireRetrieveTextCompleted(webview2::HRESULT aErrorCode, const wvstring& aResultObjectAsJson);
  virtual void FireRetrieveMHTMLCompleted(webview2::HRESULT aErrorCode, const wvstring& aReturnObjectAsJson);
  virtual void FireClearCacheCompleted(bool aResult);
  virtual void FireClearDataForOriginCompleted(bool aResult);
  virtual void FireOfflineCompleted(bool aResult);
  virtual void FireIgnoreCertificateErrorsCompleted(bool aResult);
  virtual void FireRefreshIgnoreCacheCompleted(webview2::HRESULT aErrorCode, const wvstring& aResultObjectAsJson);
  virtual void FireSimulateKeyEventCompleted(bool aResult);
  virtual void FireIsMutedChanged(webview2::ICoreWebView2* aWebView);
  virtual void FireIsDocumentPlayingAudioChanged(webview2::ICoreWebView2* aWebView);
  virtual void FireIsDefaultDownloadDialogOpenChanged(webview2::ICoreWebView2* aWebView);
  virtual void FireProcessInfosChanged(webview2::ICoreWebView2Environment* aEnvironment);
  virtual void FireFrameNavigationStarting2(webview2::ICoreWebView2Frame* aFrame,
                                            webview2::ICoreWebView2NavigationStartingEventArgs* aArgs,
                                            std::int32_t aFrameID);
  virtual void FireFrameNavigationCompleted2(webview2::ICoreWebView2Frame* aFrame,
                                             webview2::ICoreWebView2NavigationCompletedEventArgs* aArgs,
                                             std::int32_t aFrameID);
  virtual void FireFrameContentLoading(webview2::ICoreWebView2Frame* aFrame,
                                       webview2::ICoreWebView2ContentLoadingEventArgs* aArgs, std::int32_t aFrameID);
  virtual void FireFrameDOMContentLoaded(webview2::ICoreWebView2Frame* aFrame,
                                         webview2::ICoreWebView2DOMContentLoadedEventArgs* aArgs,
                                         std::int32_t aFrameID);
  virtual void FireFrameWebMessageReceived(webview2::ICoreWebView2Frame* aFrame,
                                           webview2::ICoreWebView2WebMessageReceivedEventArgs* aArgs,
                                           std::int32_t aFrameID);
  virtual void FireBasicAuthenticationRequested(webview2::ICoreWebView2* aWebView,
                                                webview2::ICoreWebView2BasicAuthenticationRequestedEventArgs* aArgs);
  virtual void FireContextMenuRequested(webview2::ICoreWebView2* aWebView,
                                        webview2::ICoreWebView2ContextMenuRequestedEventArgs* aArgs);
  virtual void FireCustomItemSelected(webview2::ICoreWebView2ContextMenuItem* aMenuItem);
  virtual void FireStatusBarTextChanged(webview2::ICoreWebView2* aWebView);
  virtual void FireFramePermissionRequested(webview2::ICoreWebView2Frame* aFrame,
                                            webview2::ICoreWebView2PermissionRequestedEventArgs* aArgs,
                                            std::int32_t aFrameID);
  virtual void FireClearBrowsingDataCompleted(webview2::HRESULT aErrorCode);
  virtual void FireServerCertificateErrorActionsCompleted(webview2::HRESULT aErrorCode);
  virtual void FireServerCertificateErrorDetected(
      webview2::ICoreWebView2* aWebView, webview2::ICoreWebView2ServerCertificateErrorDetectedEventArgs* aArgs);

  // Gives up the shared custom-item handler: its link to the component is cut and the
  // component's reference dropped; the entries that still hold it call nothing, and
  // the next CustomItemSelectedEventHandler makes a fresh one.
  void DestroyMenuItemHandler() noexcept;

 private:
  // The component itself, the sender of every event.
  [[nodiscard]] TWVBrowserBase& Self();

  bool FIsNavigating = false;
  com::TComPtr<TCoreWebView2CustomItemSelectedEventHandler> FMenuItemHandler;
  std::map<const void*, std::function<void()>> FFreeNotifications;
};

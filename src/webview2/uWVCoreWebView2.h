#pragma once
// The binding's wrapper over the runtime's core web view: the page of one browser,
// its navigation, scripts, web messages, DevTools calls and events, printing,
// suspension, download dialog, audio and virtual host names. It holds the versions 1
// to 14 of the object that the runtime offers (asked for in order, up to the first
// refused), registers the view's 28 events for a browser component and removes them,
// and its DevTools event subscriptions, when it goes. A wrapper over nullptr is valid
// and does nothing. No member raises: a failure of the runtime is a default read-out
// or a false result. Main thread only, like the runtime objects.
#include "platform/runtimes/com/uUnknown.h"
#include "platform/runtimes/webview2/api/uWebView2.h"
#include "foundation/uEngineSettingTypes.h"
#include "webview2/uWVCoreWebView2Delegates.h"
#include "webview2/uWVInterfaces.h"
#include "webview2/uWVTypes.h"
#include "webview2/uWVWrapperCalls.h"

#include <QStringList>
#include <cstdint>
#include <span>
#include <vector>

// The runtime's enumerations the core web view takes and gives, unchanged both ways (the
// resource context is the program's own type in the runtime's numbering).
using TWVCapturePreviewImageFormat = webview2::COREWEBVIEW2_CAPTURE_PREVIEW_IMAGE_FORMAT;
using TWVDefaultDownloadDialogCornerAlignment = webview2::COREWEBVIEW2_DEFAULT_DOWNLOAD_DIALOG_CORNER_ALIGNMENT;
using TWVHostResourceAcccessKind = webview2::COREWEBVIEW2_HOST_RESOURCE_ACCESS_KIND;

class TCoreWebView2 {
 public:
  explicit TCoreWebView2(webview2::ICoreWebView2* aBaseIntf);
  TCoreWebView2(const TCoreWebView2&) = delete;
  TCoreWebView2& operator=(const TCoreWebView2&) = delete;
  // Removes every registration and subscription, then lets go of every version.
  ~TCoreWebView2();

  [[nodiscard]] bool Initialized() const { return static_cast<bool>(FBaseIntf); }
  [[nodiscard]] webview2::ICoreWebView2* BaseIntf() const { return FBaseIntf.Get(); }

  // Read through the second version, as the settings of a browser always were.
  [[nodiscard]] com::TComPtr<webview2::ICoreWebView2Settings> Settings() const;
  [[nodiscard]] std::uint32_t BrowserProcessID() const;
  [[nodiscard]] bool CanGoBack() const;
  [[nodiscard]] bool CanGoForward() const;
  [[nodiscard]] bool ContainsFullScreenElement() const;
  [[nodiscard]] wvstring DocumentTitle() const;
  // The address shown.
  [[nodiscard]] wvstring Source() const;
  [[nodiscard]] com::TComPtr<webview2::ICoreWebView2CookieManager> CookieManager() const;
  [[nodiscard]] com::TComPtr<webview2::ICoreWebView2Environment> Environment() const;
  [[nodiscard]] bool IsSuspended() const;
  [[nodiscard]] bool IsMuted() const;
  void SetIsMuted(bool aValue);
  [[nodiscard]] bool IsDocumentPlayingAudio() const;
  [[nodiscard]] bool IsDefaultDownloadDialogOpen() const;
  [[nodiscard]] TWVDefaultDownloadDialogCornerAlignment DefaultDownloadDialogCornerAlignment() const;
  void SetDefaultDownloadDialogCornerAlignment(TWVDefaultDownloadDialogCornerAlignment aValue);
  // (0, 0) when it cannot be read.
  [[nodiscard]] webview2::POINT DefaultDownloadDialogMargin() const;
  void SetDefaultDownloadDialogMargin(webview2::POINT aValue);
  [[nodiscard]] wvstring StatusBarText() const;
  [[nodiscard]] com::TComPtr<webview2::ICoreWebView2Profile> Profile() const;

  // The view's 28 events for aBrowserEvents, in a fixed order that follows the
  // versions; it stops at the first that cannot be registered (its version missing, or
  // registered already) and is true only when all were.
  [[nodiscard]] bool AddAllBrowserEvents(IWVBrowserEvents* aBrowserEvents);

  // The operations below are true only when the runtime accepted the call. Those that
  // finish later do so through a delegate for aBrowserEvents (nobody hears the answer
  // when it is nullptr); aOutstanding, when given, keeps the delegate the runtime took
  // so that the browser can detach it when it goes before the answer.
  [[nodiscard]] bool AddWebResourceRequestedFilter(const wvstring& aURI, TWVWebResourceContext aResourceContext);
  [[nodiscard]] bool RemoveWebResourceRequestedFilter(const wvstring& aURI, TWVWebResourceContext aResourceContext);
  [[nodiscard]] bool CapturePreview(TWVCapturePreviewImageFormat aImageFormat, com::IStream* aImageStream,
                                    IWVBrowserEvents* aBrowserEvents, TWVDelegateList* aOutstanding = nullptr);
  // Subscribes once to the DevTools event aEventName (letter case does not tell two
  // names apart); its arrivals reach aBrowserEvents with aEventID.
  [[nodiscard]] bool SubscribeToDevToolsProtocolEvent(const wvstring& aEventName, std::int32_t aEventID,
                                                      IWVBrowserEvents* aBrowserEvents);
  // False without asking the runtime for an empty script; the answer carries aExecutionID.
  [[nodiscard]] bool ExecuteScript(const wvstring& aJavaScript, std::int32_t aExecutionID,
                                   IWVBrowserEvents* aBrowserEvents, TWVDelegateList* aOutstanding = nullptr);
  // False without asking the runtime when there is nowhere to go.
  [[nodiscard]] bool GoBack();
  [[nodiscard]] bool GoForward();
  [[nodiscard]] bool Navigate(const wvstring& aURI);
  [[nodiscard]] bool NavigateToString(const wvstring& aHTMLContent);
  [[nodiscard]] bool NavigateWithWebResourceRequest(webview2::ICoreWebView2WebResourceRequest* aRequest);
  [[nodiscard]] bool Reload();
  [[nodiscard]] bool Stop();
  // The caller gives the handler of the answer.
  [[nodiscard]] bool TrySuspend(webview2::ICoreWebView2TrySuspendCompletedHandler* aHandler);
  [[nodiscard]] bool Resume();
  [[nodiscard]] bool SetVirtualHostNameToFolderMapping(const wvstring& aHostName, const wvstring& aFolderPath,
                                                       TWVHostResourceAcccessKind aAccessKind);
  [[nodiscard]] bool ClearVirtualHostNameToFolderMapping(const wvstring& aHostName);
  [[nodiscard]] bool OpenTaskManagerWindow();
  // False without asking the runtime for an empty path or without settings or handler.
  [[nodiscard]] bool PrintToPdf(const wvstring& aResultFilePath, webview2::ICoreWebView2PrintSettings* aPrintSettings,
                                webview2::ICoreWebView2PrintToPdfCompletedHandler* aHandler);
  [[nodiscard]] bool OpenDevToolsWindow();
  [[nodiscard]] bool PostWebMessageAsJson(const wvstring& aWebMessageAsJson);
  [[nodiscard]] bool PostWebMessageAsString(const wvstring& aWebMessageAsString);
  // The answer carries aExecutionID.
  [[nodiscard]] bool CallDevToolsProtocolMethod(const wvstring& aMethodName, const wvstring& aParametersAsJson,
                                                std::int32_t aExecutionID, IWVBrowserEvents* aBrowserEvents,
                                                TWVDelegateList* aOutstanding = nullptr);
  [[nodiscard]] bool CallDevToolsProtocolMethodForSession(const wvstring& aSessionId, const wvstring& aMethodName,
                                                          const wvstring& aParametersAsJson, std::int32_t aExecutionID,
                                                          IWVBrowserEvents* aBrowserEvents,
                                                          TWVDelegateList* aOutstanding = nullptr);
  [[nodiscard]] bool AddHostObjectToScript(const wvstring& aName, webview2::VARIANT* aObject);
  [[nodiscard]] bool RemoveHostObjectFromScript(const wvstring& aName);
  // The answer carries the script's id.
  [[nodiscard]] bool AddScriptToExecuteOnDocumentCreated(const wvstring& aJavaScript,
                                                         IWVBrowserEvents* aBrowserEvents,
                                                         TWVDelegateList* aOutstanding = nullptr);
  [[nodiscard]] bool RemoveScriptToExecuteOnDocumentCreated(const wvstring& aID);
  [[nodiscard]] bool OpenDefaultDownloadDialog();
  [[nodiscard]] bool CloseDefaultDownloadDialog();
  [[nodiscard]] bool ClearServerCertificateErrorActions(IWVBrowserEvents* aBrowserEvents,
                                                        TWVDelegateList* aOutstanding = nullptr);

 private:
  // The rows of the 28 events, in registration order.
  [[nodiscard]] static std::span<const wvcall::TEventStep<TCoreWebView2>> EventSteps();
  void RemoveAllEvents();
  void UnsubscribeAllDevToolsProtocolEvents();

  com::TComPtr<webview2::ICoreWebView2> FBaseIntf;
  com::TComPtr<webview2::ICoreWebView2_2> FBaseIntf2;
  com::TComPtr<webview2::ICoreWebView2_3> FBaseIntf3;
  com::TComPtr<webview2::ICoreWebView2_4> FBaseIntf4;
  com::TComPtr<webview2::ICoreWebView2_5> FBaseIntf5;
  com::TComPtr<webview2::ICoreWebView2_6> FBaseIntf6;
  com::TComPtr<webview2::ICoreWebView2_7> FBaseIntf7;
  com::TComPtr<webview2::ICoreWebView2_8> FBaseIntf8;
  com::TComPtr<webview2::ICoreWebView2_9> FBaseIntf9;
  com::TComPtr<webview2::ICoreWebView2_10> FBaseIntf10;
  com::TComPtr<webview2::ICoreWebView2_11> FBaseIntf11;
  com::TComPtr<webview2::ICoreWebView2_12> FBaseIntf12;
  com::TComPtr<webview2::ICoreWebView2_13> FBaseIntf13;
  com::TComPtr<webview2::ICoreWebView2_14> FBaseIntf14;

  EventRegistrationToken FContainsFullScreenElementChangedToken{};
  EventRegistrationToken FContentLoadingToken{};
  EventRegistrationToken FDocumentTitleChangedToken{};
  EventRegistrationToken FFrameNavigationStartingToken{};
  EventRegistrationToken FFrameNavigationCompletedToken{};
  EventRegistrationToken FHistoryChangedToken{};
  EventRegistrationToken FNavigationStartingToken{};
  EventRegistrationToken FNavigationCompletedToken{};
  EventRegistrationToken FNewWindowRequestedToken{};
  EventRegistrationToken FPermissionRequestedToken{};
  EventRegistrationToken FProcessFailedToken{};
  EventRegistrationToken FScriptDialogOpeningToken{};
  EventRegistrationToken FSourceChangedToken{};
  EventRegistrationToken FWebResourceRequestedToken{};
  EventRegistrationToken FWebMessageReceivedToken{};
  EventRegistrationToken FWindowCloseRequestedToken{};
  EventRegistrationToken FWebResourceResponseReceivedToken{};
  EventRegistrationToken FDOMContentLoadedToken{};
  EventRegistrationToken FFrameCreatedToken{};
  EventRegistrationToken FDownloadStartingToken{};
  EventRegistrationToken FClientCertificateRequestedToken{};
  EventRegistrationToken FIsMutedChangedToken{};
  EventRegistrationToken FIsDocumentPlayingAudioChangedToken{};
  EventRegistrationToken FIsDefaultDownloadDialogOpenChangedToken{};
  EventRegistrationToken FBasicAuthenticationRequestedToken{};
  EventRegistrationToken FContextMenuRequestedToken{};
  EventRegistrationToken FStatusBarTextChangedToken{};
  EventRegistrationToken FServerCertificateErrorDetectedToken{};

  // The DevTools events subscribed here and their tokens, entry i of one belonging
  // to entry i of the other.
  QStringList FDevToolsEventNames;
  std::vector<EventRegistrationToken> FDevToolsEventTokens;
  // The event and DevTools delegates this wrapper registered: detached when it goes,
  // so that an event the runtime still raises after that reaches no owner.
  TWVDelegateList FEventDelegates;
};

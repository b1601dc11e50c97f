#pragma once
// The binding's wrapper over the runtime's environment, the root from which
// controllers and most runtime objects are made. It holds the versions 1 to 10 of
// the object that the runtime offers (asked for in order, up to the first refused),
// registers the environment's three events for the loader or a browser component,
// and removes its registrations when it goes. No operation raises: a failure of the
// runtime is a false result. Main thread only, like the runtime objects.
#include "platform/runtimes/com/uUnknown.h"
#include "platform/runtimes/webview2/api/uWebView2.h"
#include "webview2/uWVCoreWebView2Delegates.h"
#include "webview2/uWVInterfaces.h"
#include "webview2/uWVTypes.h"

class TCoreWebView2Environment {
 public:
  explicit TCoreWebView2Environment(webview2::ICoreWebView2Environment* aBaseIntf);
  TCoreWebView2Environment(const TCoreWebView2Environment&) = delete;
  TCoreWebView2Environment& operator=(const TCoreWebView2Environment&) = delete;
  // Removes this wrapper's registrations, then lets go of every version.
  ~TCoreWebView2Environment();

  [[nodiscard]] bool Initialized() const { return static_cast<bool>(FBaseIntf); }

  // The new-browser-version, browser-process-exited and process-infos events for the
  // loader, in that order; true only when all three were registered (it stops at the
  // first failure).
  [[nodiscard]] bool AddAllLoaderEvents(IWVLoaderEvents* aLoaderEvents);
  // The browser-process-exited and process-infos events for a browser component.
  [[nodiscard]] bool AddAllBrowserEvents(IWVBrowserEvents* aBrowserEvents);

  // Starts making a controller in aParentWindow whose completion reaches
  // aBrowserEvents later; aResult is the runtime's answer (E_FAIL when it was not
  // asked). The completion's delegate goes into aOutstanding when one is given, so
  // that its owner can detach it when it goes first.
  [[nodiscard]] bool CreateCoreWebView2Controller(webview2::HWND aParentWindow, IWVBrowserEvents* aBrowserEvents,
                                                  webview2::HRESULT& aResult,
                                                  TWVDelegateList* aOutstanding = nullptr);
  [[nodiscard]] bool CreateCoreWebView2CompositionController(webview2::HWND aParentWindow,
                                                             IWVBrowserEvents* aBrowserEvents,
                                                             webview2::HRESULT& aResult,
                                                             TWVDelegateList* aOutstanding = nullptr);
  [[nodiscard]] bool CreateCoreWebView2ControllerWithOptions(webview2::HWND aParentWindow,
                                                             webview2::ICoreWebView2ControllerOptions* aOptions,
                                                             IWVBrowserEvents* aBrowserEvents,
                                                             webview2::HRESULT& aResult,
                                                             TWVDelegateList* aOutstanding = nullptr);
  [[nodiscard]] bool CreateCoreWebView2CompositionControllerWithOptions(
      webview2::HWND aParentWindow, webview2::ICoreWebView2ControllerOptions* aOptions,
      IWVBrowserEvents* aBrowserEvents, webview2::HRESULT& aResult, TWVDelegateList* aOutstanding = nullptr);

  [[nodiscard]] bool CreateWebResourceResponse(com::IStream* aContent, std::int32_t aStatusCode,
                                               const wvstring& aReasonPhrase, const wvstring& aHeaders,
                                               com::TComPtr<webview2::ICoreWebView2WebResourceResponse>& aResponse);
  [[nodiscard]] bool CreateWebResourceRequest(const wvstring& aURI, const wvstring& aMethod, com::IStream* aPostData,
                                              const wvstring& aHeaders,
                                              com::TComPtr<webview2::ICoreWebView2WebResourceRequest>& aRequest);
  [[nodiscard]] bool CreateCoreWebView2PointerInfo(com::TComPtr<webview2::ICoreWebView2PointerInfo>& aPointerInfo);
  [[nodiscard]] bool GetAutomationProviderForWindow(webview2::HWND aHandle, com::TComPtr<com::IUnknown>& aProvider);
  [[nodiscard]] bool CreatePrintSettings(com::TComPtr<webview2::ICoreWebView2PrintSettings>& aPrintSettings);
  [[nodiscard]] bool CreateContextMenuItem(const wvstring& aLabel, com::IStream* aIconStream, TWVMenuItemKind aKind,
                                           com::TComPtr<webview2::ICoreWebView2ContextMenuItem>& aMenuItem);
  [[nodiscard]] bool CreateCoreWebView2ControllerOptions(
      com::TComPtr<webview2::ICoreWebView2ControllerOptions>& aOptions);

  [[nodiscard]] webview2::ICoreWebView2Environment* BaseIntf() const { return FBaseIntf.Get(); }
  // The runtime's version text; empty when it cannot be read.
  [[nodiscard]] wvstring BrowserVersionInfo() const;
  [[nodiscard]] bool SupportsCompositionController() const { return static_cast<bool>(FBaseIntf3); }
  [[nodiscard]] bool SupportsControllerOptions() const { return static_cast<bool>(FBaseIntf10); }
  [[nodiscard]] wvstring UserDataFolder() const;
  // nullptr unless the runtime gives a list.
  [[nodiscard]] com::TComPtr<webview2::ICoreWebView2ProcessInfoCollection> ProcessInfos() const;

 private:
  void RemoveAllEvents();

  com::TComPtr<webview2::ICoreWebView2Environment> FBaseIntf;
  com::TComPtr<webview2::ICoreWebView2Environment2> FBaseIntf2;
  com::TComPtr<webview2::ICoreWebView2Environment3> FBaseIntf3;
  com::TComPtr<webview2::ICoreWebView2Environment4> FBaseIntf4;
  com::TComPtr<webview2::ICoreWebView2Environment5> FBaseIntf5;
  com::TComPtr<webview2::ICoreWebView2Environment6> FBaseIntf6;
  com::TComPtr<webview2::ICoreWebView2Environment7> FBaseIntf7;
  com::TComPtr<webview2::ICoreWebView2Environment8> FBaseIntf8;
  com::TComPtr<webview2::ICoreWebView2Environment9> FBaseIntf9;
  com::TComPtr<webview2::ICoreWebView2Environment10> FBaseIntf10;
  EventRegistrationToken FNewBrowserVersionAvailableEventToken{};
  EventRegistrationToken FBrowserProcessExitedEventToken{};
  EventRegistrationToken FProcessInfosChangedEventToken{};
  // The event delegates this wrapper registered: detached when it goes, so that an
  // event the runtime still raises after that reaches no owner.
  TWVDelegateList FEventDelegates;
};

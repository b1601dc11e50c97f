#pragma once
// The small objects the runtime calls for every event and every finished asynchronous
// call. Our components never implement the runtime's handler interfaces themselves:
// each delegate forwards its one Invoke to its owner's callback interface and owns
// nothing else. The runtime holds the delegate (the owner only lends it its address),
// so a delegate can outlive its owner; Detach cuts that link, and TWVDelegateList
// does it for every delegate an owner handed out when the owner goes.
#include "platform/runtimes/com/uComObject.h"
#include "platform/runtimes/webview2/api/uWebView2.h"
#include "platform/runtimes/webview2/api/uWebView2Download.h"
#include "webview2/uWVInterfaces.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

// The owner link every delegate shares. Most delegates serve one kind of owner and set
// one of the two pointers (the Part's FEvents); three serve either a browser or the
// loader and have both constructors. Neither pointer counts: the delegate never keeps
// its owner alive. Both are read and cleared on the thread that made the runtime
// object, the only one the runtime calls Invoke on, so they need no lock.
class TWVDelegate {
 public:
  TWVDelegate(const TWVDelegate&) = delete;
  TWVDelegate& operator=(const TWVDelegate&) = delete;

  // Forgets the owner: every later Invoke answers E_FAIL and calls nothing.
  void Detach() noexcept;
  [[nodiscard]] bool Attached() const noexcept { return FBrowserEvents || FLoaderEvents; }
  // The delegate as the runtime sees it, for TWVDelegateList's reference.
  [[nodiscard]] virtual com::IUnknown* Unknown() noexcept = 0;

 protected:
  explicit TWVDelegate(IWVBrowserEvents* aBrowserEvents) noexcept : FBrowserEvents(aBrowserEvents) {}
  explicit TWVDelegate(IWVLoaderEvents* aLoaderEvents) noexcept : FLoaderEvents(aLoaderEvents) {}
  ~TWVDelegate();

  // Calls aCall on the browser owner and answers its result; E_FAIL without an owner.
  // An exception from the owner stops here, reported as "aClass.Invoke error : ...".
  [[nodiscard]] com::HRESULT ToBrowser(const char* aClass,
                                       const std::function<com::HRESULT(IWVBrowserEvents&)>& aCall) noexcept;
  [[nodiscard]] com::HRESULT ToLoader(const char* aClass,
                                      const std::function<com::HRESULT(IWVLoaderEvents&)>& aCall) noexcept;

  IWVBrowserEvents* FBrowserEvents = nullptr;
  IWVLoaderEvents* FLoaderEvents = nullptr;
};

// The delegates an owner handed out and still lends its address to. The owner adds a
// delegate once the runtime accepted it (a refused one is freed at once by the
// creator's release); the list then holds one reference of its own, drops the
// delegates the runtime let go whenever one is added, and detaches every delegate
// still held when it is cleared or destroyed, so that a completion arriving after the
// owner went answers E_FAIL instead of calling freed memory. Owner's thread only.
class TWVDelegateList {
 public:
  TWVDelegateList() = default;
  TWVDelegateList(const TWVDelegateList&) = delete;
  TWVDelegateList& operator=(const TWVDelegateList&) = delete;
  ~TWVDelegateList();

  void Add(TWVDelegate& aDelegate);
  // Detaches and lets go of every delegate held.
  void DetachAll() noexcept;
  // The delegates the runtime still holds besides this list.
  [[nodiscard]] int Outstanding();

 private:
  void DropReleased();

  struct TEntry {
    com::TComPtr<com::IUnknown> reference;
    TWVDelegate* delegate = nullptr;
  };
  std::vector<TEntry> FEntries;
};

// A delegate class: counted as COM objects are, answering IUnknown and its one handler
// interface, with the owner constructor(s) given.
#define QUILL_WV_DELEGATE_CLASS(Class, Interface, Owners, ...)                                 \
  class Class final : public com::TComObject<Class, webview2::Interface>, public TWVDelegate { \
   public:                                                                                    \
    Owners(Class)                                                                             \
    com::HRESULT Invoke(__VA_ARGS__) override;                                                \
    [[nodiscard]] com::IUnknown* Unknown() noexcept override {                                \
      return static_cast<webview2::Interface*>(this);                                         \
    }                                                                                         \
  };
#define QUILL_WV_BROWSER_OWNER(Class) \
  explicit Class(IWVBrowserEvents* aEvents) noexcept : TWVDelegate(aEvents) {}
#define QUILL_WV_LOADER_OWNER(Class) \
  explicit Class(IWVLoaderEvents* aEvents) noexcept : TWVDelegate(aEvents) {}
#define QUILL_WV_EITHER_OWNER(Class)                                                              \
  explicit Class(IWVBrowserEvents* aBrowserEvents) noexcept : TWVDelegate(aBrowserEvents) {}     \
  explicit Class(IWVLoaderEvents* aLoaderEvents) noexcept : TWVDelegate(aLoaderEvents) {}
#define QUILL_WV_BROWSER_DELEGATE(Class, Interface, ...) \
  QUILL_WV_DELEGATE_CLASS(Class, Interface, QUILL_WV_BROWSER_OWNER, __VA_ARGS__)

// The events of the windowed and the visual-hosting controller.
QUILL_WV_BROWSER_DELEGATE(TCoreWebView2AcceleratorKeyPressedEventHandler,
                          ICoreWebView2AcceleratorKeyPressedEventHandler, webview2::ICoreWebView2Controller*,
                          webview2::ICoreWebView2AcceleratorKeyPressedEventArgs*)
// Got and lost focus share the runtime's interface; the class picks the callback.
QUILL_WV_BROWSER_DELEGATE(TCoreWebView2GotFocusEventHandler, ICoreWebView2FocusChangedEventHandler,
                          webview2::ICoreWebView2Controller*, com::IUnknown*)
QUILL_WV_BROWSER_DELEGATE(TCoreWebView2LostFocusEventHandler, ICoreWebView2FocusChangedEventHandler,
                          webview2::ICoreWebView2Controller*, com::IUnknown*)
QUILL_WV_BROWSER_DELEGATE(TCoreWebView2MoveFocusRequestedEventHandler, ICoreWebView2MoveFocusRequestedEventHandler,
                          webview2::ICoreWebView2Controller*, webview2::ICoreWebView2MoveFocusRequestedEventArgs*)
QUILL_WV_BROWSER_DELEGATE(TCoreWebView2ZoomFactorChangedEventHandler, ICoreWebView2ZoomFactorChangedEventHandler,
                          webview2::ICoreWebView2Controller*, com::IUnknown*)
QUILL_WV_BROWSER_DELEGATE(TCoreWebView2RasterizationScaleChangedEventHandler,
                          ICoreWebView2RasterizationScaleChangedEventHandler, webview2::ICoreWebView2Controller*,
                          com::IUnknown*)
QUILL_WV_BROWSER_DELEGATE(TCoreWebView2CursorChangedEventHandler, ICoreWebView2CursorChangedEventHandler,
                          webview2::ICoreWebView2CompositionController*, com::IUnknown*)

// The environment's completions and events; three of them serve a browser or the loader.
QUILL_WV_DELEGATE_CLASS(TCoreWebView2EnvironmentCompletedHandler,
                        ICoreWebView2CreateCoreWebView2EnvironmentCompletedHandler, QUILL_WV_EITHER_OWNER,
                        com::HRESULT, webview2::ICoreWebView2Environment*)
QUILL_WV_BROWSER_DELEGATE(TCoreWebView2CreateCoreWebView2ControllerCompletedHandler,
                          ICoreWebView2CreateCoreWebView2ControllerCompletedHandler, com::HRESULT,
                          webview2::ICoreWebView2Controller*)
QUILL_WV_BROWSER_DELEGATE(TCoreWebView2CreateCoreWebView2CompositionControllerCompletedHandler,
                          ICoreWebView2CreateCoreWebView2CompositionControllerCompletedHandler, com::HRESULT,
                          webview2::ICoreWebView2CompositionController*)
QUILL_WV_DELEGATE_CLASS(TCoreWebView2NewBrowserVersionAvailableEventHandler,
                        ICoreWebView2NewBrowserVersionAvailableEventHandler, QUILL_WV_LOADER_OWNER,
                        webview2::ICoreWebView2Environment*, com::IUnknown*)
QUILL_WV_DELEGATE_CLASS(TCoreWebView2BrowserProcessExitedEventHandler, ICoreWebView2BrowserProcessExitedEventHandler,
                        QUILL_WV_EITHER_OWNER, webview2::ICoreWebView2Environment*,
                        webview2::ICoreWebView2BrowserProcessExitedEventArgs*)
QUILL_WV_DELEGATE_CLASS(TCoreWebView2ProcessInfosChangedEventHandler, ICoreWebView2ProcessInfosChangedEventHandler,
                        QUILL_WV_EITHER_OWNER, webview2::ICoreWebView2Environment*, com::IUnknown*)

// The core web view's events. The frame navigation pair shares the page's interfaces.
#define QUILL_WV_VIEW_DELEGATE(Class, Interface, Args) \
  QUILL_WV_BROWSER_DELEGATE(Class, Interface, webview2::ICoreWebView2*, Args*)
QUILL_WV_VIEW_DELEGATE(TCoreWebView2ContainsFullScreenElementChangedEventHandler,
                       ICoreWebView2ContainsFullScreenElementChangedEventHandler, com::IUnknown)
QUILL_WV_VIEW_DELEGATE(TCoreWebView2ContentLoadingEventHandler, ICoreWebView2ContentLoadingEventHandler,
                       webview2::ICoreWebView2ContentLoadingEventArgs)
QUILL_WV_VIEW_DELEGATE(TCoreWebView2DocumentTitleChangedEventHandler, ICoreWebView2DocumentTitleChangedEventHandler,
                       com::IUnknown)
QUILL_WV_VIEW_DELEGATE(TCoreWebView2FrameNavigationCompletedEventHandler, ICoreWebView2NavigationCompletedEventHandler,
                       webview2::ICoreWebView2NavigationCompletedEventArgs)
QUILL_WV_VIEW_DELEGATE(TCoreWebView2FrameNavigationStartingEventHandler, ICoreWebView2NavigationStartingEventHandler,
                       webview2::ICoreWebView2NavigationStartingEventArgs)
QUILL_WV_VIEW_DELEGATE(TCoreWebView2HistoryChangedEventHandler, ICoreWebView2HistoryChangedEventHandler, com::IUnknown)
QUILL_WV_VIEW_DELEGATE(TCoreWebView2NavigationCompletedEventHandler, ICoreWebView2NavigationCompletedEventHandler,
                       webview2::ICoreWebView2NavigationCompletedEventArgs)
QUILL_WV_VIEW_DELEGATE(TCoreWebView2NavigationStartingEventHandler, ICoreWebView2NavigationStartingEventHandler,
                       webview2::ICoreWebView2NavigationStartingEventArgs)
QUILL_WV_VIEW_DELEGATE(TCoreWebView2NewWindowRequestedEventHandler, ICoreWebView2NewWindowRequestedEventHandler,
                       webview2::ICoreWebView2NewWindowRequestedEventArgs)
QUILL_WV_VIEW_DELEGATE(TCoreWebView2PermissionRequestedEventHandler, ICoreWebView2PermissionRequestedEventHandler,
                       webview2::ICoreWebView2PermissionRequestedEventArgs)
QUILL_WV_VIEW_DELEGATE(TCoreWebView2ProcessFailedEventHandler, ICoreWebView2ProcessFailedEventHandler,
                       webview2::ICoreWebView2ProcessFailedEventArgs)
QUILL_WV_VIEW_DELEGATE(TCoreWebView2ScriptDialogOpeningEventHandler, ICoreWebView2ScriptDialogOpeningEventHandler,
                       webview2::ICoreWebView2ScriptDialogOpeningEventArgs)
QUILL_WV_VIEW_DELEGATE(TCoreWebView2SourceChangedEventHandler, ICoreWebView2SourceChangedEventHandler,
                       webview2::ICoreWebView2SourceChangedEventArgs)
QUILL_WV_VIEW_DELEGATE(TCoreWebView2WebMessageReceivedEventHandler, ICoreWebView2WebMessageReceivedEventHandler,
                       webview2::ICoreWebView2WebMessageReceivedEventArgs)
QUILL_WV_VIEW_DELEGATE(TCoreWebView2WebResourceRequestedEventHandler, ICoreWebView2WebResourceRequestedEventHandler,
                       webview2::ICoreWebView2WebResourceRequestedEventArgs)
QUILL_WV_VIEW_DELEGATE(TCoreWebView2WindowCloseRequestedEventHandler, ICoreWebView2WindowCloseRequestedEventHandler,
                       com::IUnknown)
QUILL_WV_VIEW_DELEGATE(TCoreWebView2WebResourceResponseReceivedEventHandler,
                       ICoreWebView2WebResourceResponseReceivedEventHandler,
                       webview2::ICoreWebView2WebResourceResponseReceivedEventArgs)
QUILL_WV_VIEW_DELEGATE(TCoreWebView2DOMContentLoadedEventHandler, ICoreWebView2DOMContentLoadedEventHandler,
                       webview2::ICoreWebView2DOMContentLoadedEventArgs)
QUILL_WV_VIEW_DELEGATE(TCoreWebView2FrameCreatedEventHandler, ICoreWebView2FrameCreatedEventHandler,
                       webview2::ICoreWebView2FrameCreatedEventArgs)
QUILL_WV_VIEW_DELEGATE(TCoreWebView2DownloadStartingEventHandler, ICoreWebView2DownloadStartingEventHandler,
                       webview2::ICoreWebView2DownloadStartingEventArgs)
QUILL_WV_VIEW_DELEGATE(TCoreWebView2ClientCertificateRequestedEventHandler,
                       ICoreWebView2ClientCertificateRequestedEventHandler,
                       webview2::ICoreWebView2ClientCertificateRequestedEventArgs)
QUILL_WV_VIEW_DELEGATE(TCoreWebView2IsMutedChangedEventHandler, ICoreWebView2IsMutedChangedEventHandler, com::IUnknown)
QUILL_WV_VIEW_DELEGATE(TCoreWebView2IsDocumentPlayingAudioChangedEventHandler,
                       ICoreWebView2IsDocumentPlayingAudioChangedEventHandler, com::IUnknown)
QUILL_WV_VIEW_DELEGATE(TCoreWebView2IsDefaultDownloadDialogOpenChangedEventHandler,
                       ICoreWebView2IsDefaultDownloadDialogOpenChangedEventHandler, com::IUnknown)
QUILL_WV_VIEW_DELEGATE(TCoreWebView2BasicAuthenticationRequestedEventHandler,
                       ICoreWebView2BasicAuthenticationRequestedEventHandler,
                       webview2::ICoreWebView2BasicAuthenticationRequestedEventArgs)
QUILL_WV_VIEW_DELEGATE(TCoreWebView2ContextMenuRequestedEventHandler, ICoreWebView2ContextMenuRequestedEventHandler,
                       webview2::ICoreWebView2ContextMenuRequestedEventArgs)
QUILL_WV_VIEW_DELEGATE(TCoreWebView2StatusBarTextChangedEventHandler, ICoreWebView2StatusBarTextChangedEventHandler,
                       com::IUnknown)
QUILL_WV_VIEW_DELEGATE(TCoreWebView2ServerCertificateErrorDetectedEventHandler,
                       ICoreWebView2ServerCertificateErrorDetectedEventHandler,
                       webview2::ICoreWebView2ServerCertificateErrorDetectedEventArgs)
#undef QUILL_WV_VIEW_DELEGATE

// A DevTools event subscription: the event's name and the id the subscriber gave.
class TCoreWebView2DevToolsProtocolEventReceivedEventHandler final
    : public com::TComObject<TCoreWebView2DevToolsProtocolEventReceivedEventHandler,
                             webview2::ICoreWebView2DevToolsProtocolEventReceivedEventHandler>,
      public TWVDelegate {
 public:
  TCoreWebView2DevToolsProtocolEventReceivedEventHandler(IWVBrowserEvents* aEvents, const QString& aEventName,
                                                         std::int32_t aEventID)
      : TWVDelegate(aEvents), FEventName(aEventName), FEventID(aEventID) {}
  com::HRESULT Invoke(webview2::ICoreWebView2* aSender,
                      webview2::ICoreWebView2DevToolsProtocolEventReceivedEventArgs* aArgs) override;
  [[nodiscard]] com::IUnknown* Unknown() noexcept override {
    return static_cast<webview2::ICoreWebView2DevToolsProtocolEventReceivedEventHandler*>(this);
  }

 private:
  QString FEventName;
  std::int32_t FEventID;
};

// The core web view's and the browser's asynchronous calls, each finished once.
QUILL_WV_BROWSER_DELEGATE(TCoreWebView2CapturePreviewCompletedHandler, ICoreWebView2CapturePreviewCompletedHandler,
                          com::HRESULT)
QUILL_WV_BROWSER_DELEGATE(TCoreWebView2GetCookiesCompletedHandler, ICoreWebView2GetCookiesCompletedHandler,
                          com::HRESULT, webview2::ICoreWebView2CookieList*)
QUILL_WV_BROWSER_DELEGATE(TCoreWebView2TrySuspendCompletedHandler, ICoreWebView2TrySuspendCompletedHandler,
                          com::HRESULT, com::BOOL)
QUILL_WV_BROWSER_DELEGATE(TCoreWebView2PrintToPdfCompletedHandler, ICoreWebView2PrintToPdfCompletedHandler,
                          com::HRESULT, com::BOOL)
QUILL_WV_BROWSER_DELEGATE(TCoreWebView2AddScriptToExecuteOnDocumentCreatedCompletedHandler,
                          ICoreWebView2AddScriptToExecuteOnDocumentCreatedCompletedHandler, com::HRESULT,
                          com::LPCWSTR)
QUILL_WV_BROWSER_DELEGATE(TCoreWebView2ClearBrowsingDataCompletedHandler,
                          ICoreWebView2ClearBrowsingDataCompletedHandler, com::HRESULT)
QUILL_WV_BROWSER_DELEGATE(TCoreWebView2ClearServerCertificateErrorActionsCompletedHandler,
                          ICoreWebView2ClearServerCertificateErrorActionsCompletedHandler, com::HRESULT)
QUILL_WV_BROWSER_DELEGATE(TCoreWebView2CustomItemSelectedEventHandler, ICoreWebView2CustomItemSelectedEventHandler,
                          webview2::ICoreWebView2ContextMenuItem*, com::IUnknown*)

// A script or DevTools method call: the execution id the caller gave it.
#define QUILL_WV_EXECUTION_DELEGATE(Class, Interface)                                            \
  class Class final : public com::TComObject<Class, webview2::Interface>, public TWVDelegate { \
   public:                                                                                    \
    Class(IWVBrowserEvents* aEvents, std::int32_t aExecutionID) noexcept                      \
        : TWVDelegate(aEvents), FID(aExecutionID) {}                                          \
    com::HRESULT Invoke(com::HRESULT aErrorCode, com::LPCWSTR aResult) override;              \
    [[nodiscard]] com::IUnknown* Unknown() noexcept override {                                \
      return static_cast<webview2::Interface*>(this);                                         \
    }                                                                                         \
                                                                                              \
   private:                                                                                   \
    std::int32_t FID;                                                                         \
  };
QUILL_WV_EXECUTION_DELEGATE(TCoreWebView2ExecuteScriptCompletedHandler, ICoreWebView2ExecuteScriptCompletedHandler)
QUILL_WV_EXECUTION_DELEGATE(TCoreWebView2CallDevToolsProtocolMethodCompletedHandler,
                            ICoreWebView2CallDevToolsProtocolMethodCompletedHandler)
#undef QUILL_WV_EXECUTION_DELEGATE

// A download operation's events: the id its wrapper gave the download.
#define QUILL_WV_DOWNLOAD_DELEGATE(Class, Interface)                                              \
  class Class final : public com::TComObject<Class, webview2::Interface>, public TWVDelegate {  \
   public:                                                                                     \
    Class(IWVBrowserEvents* aEvents, std::int32_t aDownloadID) noexcept                        \
        : TWVDelegate(aEvents), FDownloadID(aDownloadID) {}                                    \
    com::HRESULT Invoke(webview2::ICoreWebView2DownloadOperation* aSender,                     \
                        com::IUnknown* aArgs) override;                                        \
    [[nodiscard]] com::IUnknown* Unknown() noexcept override {                                 \
      return static_cast<webview2::Interface*>(this);                                          \
    }                                                                                          \
                                                                                               \
   private:                                                                                    \
    std::int32_t FDownloadID;                                                                  \
  };
QUILL_WV_DOWNLOAD_DELEGATE(TCoreWebView2BytesReceivedChangedEventHandler, ICoreWebView2BytesReceivedChangedEventHandler)
QUILL_WV_DOWNLOAD_DELEGATE(TCoreWebView2EstimatedEndTimeChangedEventHandler,
                           ICoreWebView2EstimatedEndTimeChangedEventHandler)
QUILL_WV_DOWNLOAD_DELEGATE(TCoreWebView2StateChangedEventHandler, ICoreWebView2StateChangedEventHandler)
#undef QUILL_WV_DOWNLOAD_DELEGATE

#undef QUILL_WV_BROWSER_DELEGATE
#undef QUILL_WV_EITHER_OWNER
#undef QUILL_WV_LOADER_OWNER
#undef QUILL_WV_BROWSER_OWNER
#undef QUILL_WV_DELEGATE_CLASS

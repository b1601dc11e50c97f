/*
 * Declares the COM interfaces from which a WebView2 session starts. The application supplies an
 * options object and a completion handler, receives the environment in that handler, and from it
 * creates controllers, again through completion handlers, as well as requests, responses, menu
 * items and print settings, which are returned directly. The numbered environment versions form
 * one chain of inheritance, each adding its methods behind the earlier ones, so the order within a
 * class and along the chain is the vtable layout and must stay as it is.
 */
#pragma once
// The environment (versions 1 to 10): the root every controller and most runtime
// objects are made from; its options (implemented by the caller, read by the
// runtime); and the handlers of its completion and its three events.
#include "platform/runtimes/com/uComStream.h"
#include "platform/runtimes/webview2/api/uWebView2ContextMenu.h"
#include "platform/runtimes/webview2/api/uWebView2EnvironmentObjects.h"
#include "platform/runtimes/webview2/api/uWebView2Later.h"
#include "platform/runtimes/webview2/api/uWebView2Settings.h"
#include "platform/runtimes/webview2/api/uWebView2Types.h"
#include "platform/runtimes/webview2/api/uWebView2WebResource.h"

namespace webview2 {

// Used here through pointers alone, so a declaration is enough. Code that calls a controller or
// implements these completion handlers needs the full definitions.
class ICoreWebView2Controller;
class ICoreWebView2CreateCoreWebView2ControllerCompletedHandler;
class ICoreWebView2CreateCoreWebView2CompositionControllerCompletedHandler;
class ICoreWebView2Environment;

// The environment that raises this keeps running the version it started with. Picking up the new
// one takes releasing this environment and its views, then creating another environment.
class ICoreWebView2NewBrowserVersionAvailableEventHandler : public IUnknown {
 public:
  static constexpr com::IID kIid = InterfaceId(14);
  virtual HRESULT Invoke(ICoreWebView2Environment* aSender, IUnknown* aArgs) = 0;

 protected:
  ~ICoreWebView2NewBrowserVersionAvailableEventHandler() = default;
};

// Tells when the browser process behind the environment has ended, which is the time to delete or
// move its user data folder: until then the process can hold files in it open.
class ICoreWebView2BrowserProcessExitedEventHandler : public IUnknown {
 public:
  static constexpr com::IID kIid = InterfaceId(15);
  virtual HRESULT Invoke(ICoreWebView2Environment* aSender, ICoreWebView2BrowserProcessExitedEventArgs* aArgs) = 0;

 protected:
  ~ICoreWebView2BrowserProcessExitedEventHandler() = default;
};

// Carries no data. The handler calls GetProcessInfos for the current list, and as that belongs to
// version 8 while the sender is typed as version 1, it has to query the sender for
// ICoreWebView2Environment8 first.
class ICoreWebView2ProcessInfosChangedEventHandler : public IUnknown {
 public:
  static constexpr com::IID kIid = InterfaceId(16);
  virtual HRESULT Invoke(ICoreWebView2Environment* aSender, IUnknown* aArgs) = 0;

 protected:
  ~ICoreWebView2ProcessInfosChangedEventHandler() = default;
};

// Fills slots 3 to 7 after IUnknown; version 2 continues at 8 and version 10 ends at 22. An
// insertion here would shift the methods of the nine later versions as well.
class ICoreWebView2Environment : public IUnknown {
 public:
  static constexpr com::IID kIid = InterfaceId(1);
  // Returns before the controller exists. The return value covers the start of the request; the
  // controller, or the error that prevented it, comes to aHandler later.
  virtual HRESULT CreateCoreWebView2Controller(HWND aParentWindow,
                                               ICoreWebView2CreateCoreWebView2ControllerCompletedHandler* aHandler) = 0;
  // Builds the answer a web resource handler can give in place of a network reply. aHeaders is one
  // raw header text with a line for each header, such as Content-Type: text/html. The caller owns
  // the reference returned in aResponse.
  virtual HRESULT CreateWebResourceResponse(com::IStream* aContent, std::int32_t aStatusCode, LPCWSTR aReasonPhrase,
                                            LPCWSTR aHeaders, ICoreWebView2WebResourceResponse** aResponse) = 0;
  // A task-allocator text the caller frees.
  virtual HRESULT get_BrowserVersionString(LPWSTR* aVersionInfo) = 0;
  virtual HRESULT add_NewBrowserVersionAvailable(ICoreWebView2NewBrowserVersionAvailableEventHandler* aHandler,
                                                 EventRegistrationToken* aToken) = 0;
  virtual HRESULT remove_NewBrowserVersionAvailable(EventRegistrationToken aToken) = 0;

 protected:
  ~ICoreWebView2Environment() = default;
};

// From here on, get each version with QueryInterface and its own kIid. An older runtime answers
// that it lacks the interface, which lets the caller go without the feature; a cast would instead
// call past the end of the object's vtable.
class ICoreWebView2Environment2 : public ICoreWebView2Environment {
 public:
  static constexpr com::IID kIid = InterfaceId(2);
  virtual HRESULT CreateWebResourceRequest(LPCWSTR aUri, LPCWSTR aMethod, com::IStream* aPostData, LPCWSTR aHeaders,
                                           ICoreWebView2WebResourceRequest** aRequest) = 0;

 protected:
  ~ICoreWebView2Environment2() = default;
};

class ICoreWebView2Environment3 : public ICoreWebView2Environment2 {
 public:
  static constexpr com::IID kIid = InterfaceId(3);
  // The windowless counterpart of CreateCoreWebView2Controller: the application places the view in
  // its own visual tree and has to forward pointer input to it, which is what the object made by
  // the next method describes.
  virtual HRESULT CreateCoreWebView2CompositionController(
      HWND aParentWindow, ICoreWebView2CreateCoreWebView2CompositionControllerCompletedHandler* aHandler) = 0;
  virtual HRESULT CreateCoreWebView2PointerInfo(ICoreWebView2PointerInfo** aPointerInfo) = 0;

 protected:
  ~ICoreWebView2Environment3() = default;
};

class ICoreWebView2Environment4 : public ICoreWebView2Environment3 {
 public:
  static constexpr com::IID kIid = InterfaceId(4);
  // Returns the UI Automation provider as a plain IUnknown, so the caller queries it for the
  // automation interface it needs.
  virtual HRESULT GetAutomationProviderForWindow(HWND aWindow, IUnknown** aProvider) = 0;

 protected:
  ~ICoreWebView2Environment4() = default;
};

class ICoreWebView2Environment5 : public ICoreWebView2Environment4 {
 public:
  static constexpr com::IID kIid = InterfaceId(5);
  virtual HRESULT add_BrowserProcessExited(ICoreWebView2BrowserProcessExitedEventHandler* aHandler,
                                           EventRegistrationToken* aToken) = 0;
  virtual HRESULT remove_BrowserProcessExited(EventRegistrationToken aToken) = 0;

 protected:
  ~ICoreWebView2Environment5() = default;
};

class ICoreWebView2Environment6 : public ICoreWebView2Environment5 {
 public:
  static constexpr com::IID kIid = InterfaceId(6);
  virtual HRESULT CreatePrintSettings(ICoreWebView2PrintSettings** aPrintSettings) = 0;

 protected:
  ~ICoreWebView2Environment6() = default;
};

class ICoreWebView2Environment7 : public ICoreWebView2Environment6 {
 public:
  static constexpr com::IID kIid = InterfaceId(7);
  // A task-allocator text the caller frees.
  virtual HRESULT get_UserDataFolder(LPWSTR* aValue) = 0;

 protected:
  ~ICoreWebView2Environment7() = default;
};

class ICoreWebView2Environment8 : public ICoreWebView2Environment7 {
 public:
  static constexpr com::IID kIid = InterfaceId(8);
  virtual HRESULT add_ProcessInfosChanged(ICoreWebView2ProcessInfosChangedEventHandler* aHandler,
                                          EventRegistrationToken* aToken) = 0;
  virtual HRESULT remove_ProcessInfosChanged(EventRegistrationToken aToken) = 0;
  // Gives the list as it is at the time of the call. Ask again after a change event rather than
  // keeping an old collection.
  virtual HRESULT GetProcessInfos(ICoreWebView2ProcessInfoCollection** aValue) = 0;

 protected:
  ~ICoreWebView2Environment8() = default;
};

class ICoreWebView2Environment9 : public ICoreWebView2Environment8 {
 public:
  static constexpr com::IID kIid = InterfaceId(9);
  // aKind settles at creation what sort of item this is, for instance a command or a submenu. The
  // finished item appears once it is inserted into a menu's item collection.
  virtual HRESULT CreateContextMenuItem(LPCWSTR aLabel, com::IStream* aIconStream,
                                        COREWEBVIEW2_CONTEXT_MENU_ITEM_KIND aKind,
                                        ICoreWebView2ContextMenuItem** aItem) = 0;

 protected:
  ~ICoreWebView2Environment9() = default;
};

class ICoreWebView2Environment10 : public ICoreWebView2Environment9 {
 public:
  static constexpr com::IID kIid = InterfaceId(10);
  // First step of three: create the options, set them, then pass them to one of the two creation
  // methods below. The settings have to be in place before that call, since the controller is
  // created from them.
  virtual HRESULT CreateCoreWebView2ControllerOptions(ICoreWebView2ControllerOptions** aOptions) = 0;
  // Completes through the same handler type as the version 1 method, so one handler class serves
  // both ways of creating a controller.
  virtual HRESULT CreateCoreWebView2ControllerWithOptions(
      HWND aParentWindow, ICoreWebView2ControllerOptions* aOptions,
      ICoreWebView2CreateCoreWebView2ControllerCompletedHandler* aHandler) = 0;
  virtual HRESULT CreateCoreWebView2CompositionControllerWithOptions(
      HWND aParentWindow, ICoreWebView2ControllerOptions* aOptions,
      ICoreWebView2CreateCoreWebView2CompositionControllerCompletedHandler* aHandler) = 0;

 protected:
  ~ICoreWebView2Environment10() = default;
};

// Implemented by the caller of environment creation; the runtime reads its getters
// during the call. Text getters give task-allocator texts (nullptr for empty) that
// the runtime frees.
class ICoreWebView2EnvironmentOptions : public IUnknown {
 public:
  static constexpr com::IID kIid = InterfaceId(11);
  // Here the roles are reversed: the application allocates the text and the runtime frees it. The
  // text must therefore come from CoTaskMemAlloc, and a fresh copy is needed on each call; a
  // pointer to a literal or to a member's buffer would be freed by the wrong allocator.
  virtual HRESULT get_AdditionalBrowserArguments(LPWSTR* aValue) = 0;
  virtual HRESULT put_AdditionalBrowserArguments(LPCWSTR aValue) = 0;
  virtual HRESULT get_Language(LPWSTR* aValue) = 0;
  virtual HRESULT put_Language(LPCWSTR aValue) = 0;
  virtual HRESULT get_TargetCompatibleBrowserVersion(LPWSTR* aValue) = 0;
  virtual HRESULT put_TargetCompatibleBrowserVersion(LPCWSTR aValue) = 0;
  virtual HRESULT get_AllowSingleSignOnUsingOSPrimaryAccount(BOOL* aAllow) = 0;
  virtual HRESULT put_AllowSingleSignOnUsingOSPrimaryAccount(BOOL aAllow) = 0;

 protected:
  ~ICoreWebView2EnvironmentOptions() = default;
};

// Derives from IUnknown and not from the first options interface, so its two methods sit in slots
// 3 and 4. An options object offering both implements them side by side and answers QueryInterface
// for either kIid.
class ICoreWebView2EnvironmentOptions2 : public IUnknown {
 public:
  static constexpr com::IID kIid = InterfaceId(12);
  virtual HRESULT get_ExclusiveUserDataFolderAccess(BOOL* aValue) = 0;
  virtual HRESULT put_ExclusiveUserDataFolderAccess(BOOL aValue) = 0;

 protected:
  ~ICoreWebView2EnvironmentOptions2() = default;
};

// Environment creation ends here. The call arrives through the message loop of the thread that
// asked for the environment, so a thread that blocks without pumping messages holds it up. Check
// aErrorCode before touching aResult.
class ICoreWebView2CreateCoreWebView2EnvironmentCompletedHandler : public IUnknown {
 public:
  static constexpr com::IID kIid = InterfaceId(13);
  // aResult is the environment on success (the handler adds its own reference to keep it).
  virtual HRESULT Invoke(HRESULT aErrorCode, ICoreWebView2Environment* aResult) = 0;

 protected:
  ~ICoreWebView2CreateCoreWebView2EnvironmentCompletedHandler() = default;
};

}  // namespace webview2

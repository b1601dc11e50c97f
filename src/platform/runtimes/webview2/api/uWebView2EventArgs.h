#pragma once
// The arguments of the events a binding answers, some of them later: a new window,
// a page's request, a download and a context menu; the deferral that lets an answer
// come after the handler has returned; and the features a new window asked for.
#include "platform/runtimes/webview2/api/uWebView2ContextMenu.h"
#include "platform/runtimes/webview2/api/uWebView2Download.h"
#include "platform/runtimes/webview2/api/uWebView2Later.h"
#include "platform/runtimes/webview2/api/uWebView2WebResource.h"

namespace webview2 {

// Taken from event arguments: the runtime goes on only once every deferral taken
// from them is completed. Completing one twice is 0x8007139F.
class ICoreWebView2Deferral : public IUnknown {
 public:
  static constexpr com::IID kIid = InterfaceId(105);
  virtual HRESULT Complete() = 0;

 protected:
  ~ICoreWebView2Deferral() = default;
};

class ICoreWebView2WindowFeatures : public IUnknown {
 public:
  static constexpr com::IID kIid = InterfaceId(106);
  virtual HRESULT get_HasPosition(BOOL* aValue) = 0;
  virtual HRESULT get_HasSize(BOOL* aValue) = 0;
  virtual HRESULT get_Left(std::uint32_t* aValue) = 0;
  virtual HRESULT get_Top(std::uint32_t* aValue) = 0;
  virtual HRESULT get_Height(std::uint32_t* aValue) = 0;
  virtual HRESULT get_Width(std::uint32_t* aValue) = 0;
  virtual HRESULT get_ShouldDisplayMenuBar(BOOL* aValue) = 0;
  virtual HRESULT get_ShouldDisplayStatus(BOOL* aValue) = 0;
  virtual HRESULT get_ShouldDisplayToolbar(BOOL* aValue) = 0;
  virtual HRESULT get_ShouldDisplayScrollBars(BOOL* aValue) = 0;

 protected:
  ~ICoreWebView2WindowFeatures() = default;
};

class ICoreWebView2NewWindowRequestedEventArgs : public IUnknown {
 public:
  static constexpr com::IID kIid = InterfaceId(107);
  virtual HRESULT get_Uri(LPWSTR* aUri) = 0;
  // The core web view that shows the new window; the runtime keeps a reference.
  virtual HRESULT put_NewWindow(ICoreWebView2* aNewWindow) = 0;
  virtual HRESULT get_NewWindow(ICoreWebView2** aNewWindow) = 0;
  virtual HRESULT put_Handled(BOOL aHandled) = 0;
  virtual HRESULT get_Handled(BOOL* aHandled) = 0;
  virtual HRESULT get_IsUserInitiated(BOOL* aIsUserInitiated) = 0;
  // A new deferral per call.
  virtual HRESULT GetDeferral(ICoreWebView2Deferral** aDeferral) = 0;
  virtual HRESULT get_WindowFeatures(ICoreWebView2WindowFeatures** aValue) = 0;

 protected:
  ~ICoreWebView2NewWindowRequestedEventArgs() = default;
};

class ICoreWebView2NewWindowRequestedEventArgs2 : public ICoreWebView2NewWindowRequestedEventArgs {
 public:
  static constexpr com::IID kIid = InterfaceId(108);
  // The window name the page asked for.
  virtual HRESULT get_Name(LPWSTR* aValue) = 0;

 protected:
  ~ICoreWebView2NewWindowRequestedEventArgs2() = default;
};

class ICoreWebView2WebResourceRequestedEventArgs : public IUnknown {
 public:
  static constexpr com::IID kIid = InterfaceId(111);
  virtual HRESULT get_Request(ICoreWebView2WebResourceRequest** aRequest) = 0;
  // nullptr until a handler answers the request.
  virtual HRESULT get_Response(ICoreWebView2WebResourceResponse** aResponse) = 0;
  virtual HRESULT put_Response(ICoreWebView2WebResourceResponse* aResponse) = 0;
  virtual HRESULT GetDeferral(ICoreWebView2Deferral** aDeferral) = 0;
  virtual HRESULT get_ResourceContext(COREWEBVIEW2_WEB_RESOURCE_CONTEXT* aContext) = 0;

 protected:
  ~ICoreWebView2WebResourceRequestedEventArgs() = default;
};

class ICoreWebView2DownloadStartingEventArgs : public IUnknown {
 public:
  static constexpr com::IID kIid = InterfaceId(116);
  virtual HRESULT get_DownloadOperation(ICoreWebView2DownloadOperation** aValue) = 0;
  virtual HRESULT get_Cancel(BOOL* aCancel) = 0;
  virtual HRESULT put_Cancel(BOOL aCancel) = 0;
  virtual HRESULT get_ResultFilePath(LPWSTR* aValue) = 0;
  // An absolute path; E_INVALIDARG for any other.
  virtual HRESULT put_ResultFilePath(LPCWSTR aValue) = 0;
  virtual HRESULT get_Handled(BOOL* aHandled) = 0;
  // True hides the runtime's own download interface.
  virtual HRESULT put_Handled(BOOL aHandled) = 0;
  virtual HRESULT GetDeferral(ICoreWebView2Deferral** aDeferral) = 0;

 protected:
  ~ICoreWebView2DownloadStartingEventArgs() = default;
};

class ICoreWebView2ContextMenuRequestedEventArgs : public IUnknown {
 public:
  static constexpr com::IID kIid = InterfaceId(121);
  // The menu the runtime would show, as its owner may edit it.
  virtual HRESULT get_MenuItems(ICoreWebView2ContextMenuItemCollection** aValue) = 0;
  virtual HRESULT get_ContextMenuTarget(ICoreWebView2ContextMenuTarget** aValue) = 0;
  virtual HRESULT get_Location(POINT* aValue) = 0;
  // -1 until an owner that shows its own menu says which entry was picked.
  virtual HRESULT put_SelectedCommandId(std::int32_t aValue) = 0;
  virtual HRESULT get_SelectedCommandId(std::int32_t* aValue) = 0;
  virtual HRESULT put_Handled(BOOL aValue) = 0;
  virtual HRESULT get_Handled(BOOL* aValue) = 0;
  virtual HRESULT GetDeferral(ICoreWebView2Deferral** aDeferral) = 0;

 protected:
  ~ICoreWebView2ContextMenuRequestedEventArgs() = default;
};

}  // namespace webview2

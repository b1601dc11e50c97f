#pragma once
// The binding's wrappers over the arguments the runtime hands with its events, as
// their owner reads and answers them: a navigation's start and end, a new window, a
// page's resource request, a download's start and a context menu. Each holds its
// arguments until it is freed, so that an owner can keep them to answer later.
// Main thread only.
#include "foundation/uEngineSettingTypes.h"
#include "platform/runtimes/com/uUnknown.h"
#include "platform/runtimes/webview2/api/uWebView2CoreWebViewEvents.h"
#include "webview2/uWVTypes.h"

#include <climits>
#include <cstdint>

// The runtime's values unchanged.
using TWVWebErrorStatus = webview2::COREWEBVIEW2_WEB_ERROR_STATUS;

class TCoreWebView2NavigationCompletedEventArgs {
 public:
  explicit TCoreWebView2NavigationCompletedEventArgs(webview2::ICoreWebView2NavigationCompletedEventArgs* aArgs);
  TCoreWebView2NavigationCompletedEventArgs(const TCoreWebView2NavigationCompletedEventArgs&) = delete;
  TCoreWebView2NavigationCompletedEventArgs& operator=(const TCoreWebView2NavigationCompletedEventArgs&) = delete;
  ~TCoreWebView2NavigationCompletedEventArgs();

  [[nodiscard]] bool Initialized() const { return static_cast<bool>(FBaseIntf); }
  [[nodiscard]] webview2::ICoreWebView2NavigationCompletedEventArgs* BaseIntf() const { return FBaseIntf.Get(); }

  [[nodiscard]] bool IsSuccess() const;
  [[nodiscard]] TWVWebErrorStatus WebErrorStatus() const;
  [[nodiscard]] std::uint64_t NavigationID() const;
  // Needs the second version.
  [[nodiscard]] std::int32_t HttpStatusCode() const;

 private:
  com::TComPtr<webview2::ICoreWebView2NavigationCompletedEventArgs> FBaseIntf;
  com::TComPtr<webview2::ICoreWebView2NavigationCompletedEventArgs2> FBaseIntf2;
};

class TCoreWebView2NavigationStartingEventArgs {
 public:
  explicit TCoreWebView2NavigationStartingEventArgs(webview2::ICoreWebView2NavigationStartingEventArgs* aArgs);
  TCoreWebView2NavigationStartingEventArgs(const TCoreWebView2NavigationStartingEventArgs&) = delete;
  TCoreWebView2NavigationStartingEventArgs& operator=(const TCoreWebView2NavigationStartingEventArgs&) = delete;
  ~TCoreWebView2NavigationStartingEventArgs();

  [[nodiscard]] bool Initialized() const { return static_cast<bool>(FBaseIntf); }
  [[nodiscard]] webview2::ICoreWebView2NavigationStartingEventArgs* BaseIntf() const { return FBaseIntf.Get(); }

  [[nodiscard]] wvstring URI() const;
  [[nodiscard]] bool IsUserInitiated() const;
  [[nodiscard]] bool IsRedirected() const;
  [[nodiscard]] com::TComPtr<webview2::ICoreWebView2HttpRequestHeaders> RequestHeaders() const;
  [[nodiscard]] bool Cancel() const;
  // True ends the navigation once the handlers have run.
  void SetCancel(bool aValue);
  [[nodiscard]] std::uint64_t NavigationID() const;
  // These two need the second version.
  [[nodiscard]] wvstring AdditionalAllowedFrameAncestors() const;
  void SetAdditionalAllowedFrameAncestors(const wvstring& aValue);

 private:
  com::TComPtr<webview2::ICoreWebView2NavigationStartingEventArgs> FBaseIntf;
  com::TComPtr<webview2::ICoreWebView2NavigationStartingEventArgs2> FBaseIntf2;
};

class TCoreWebView2NewWindowRequestedEventArgs {
 public:
  explicit TCoreWebView2NewWindowRequestedEventArgs(webview2::ICoreWebView2NewWindowRequestedEventArgs* aArgs);
  TCoreWebView2NewWindowRequestedEventArgs(const TCoreWebView2NewWindowRequestedEventArgs&) = delete;
  TCoreWebView2NewWindowRequestedEventArgs& operator=(const TCoreWebView2NewWindowRequestedEventArgs&) = delete;
  ~TCoreWebView2NewWindowRequestedEventArgs();

  [[nodiscard]] bool Initialized() const { return static_cast<bool>(FBaseIntf); }
  [[nodiscard]] webview2::ICoreWebView2NewWindowRequestedEventArgs* BaseIntf() const { return FBaseIntf.Get(); }

  [[nodiscard]] wvstring URI() const;
  [[nodiscard]] com::TComPtr<webview2::ICoreWebView2> NewWindow() const;
  // Hands the runtime the core web view that shows the new window.
  void SetNewWindow(webview2::ICoreWebView2* aValue);
  [[nodiscard]] bool Handled() const;
  void SetHandled(bool aValue);
  [[nodiscard]] bool IsUserInitiated() const;
  // Every read takes a new deferral; each must be completed for the runtime to go on.
  [[nodiscard]] com::TComPtr<webview2::ICoreWebView2Deferral> Deferral() const;
  [[nodiscard]] com::TComPtr<webview2::ICoreWebView2WindowFeatures> WindowFeatures() const;
  // The window name the page asked for; needs the second version.
  [[nodiscard]] wvstring Name() const;

 private:
  com::TComPtr<webview2::ICoreWebView2NewWindowRequestedEventArgs> FBaseIntf;
  com::TComPtr<webview2::ICoreWebView2NewWindowRequestedEventArgs2> FBaseIntf2;
};

class TCoreWebView2WebResourceRequestedEventArgs {
 public:
  explicit TCoreWebView2WebResourceRequestedEventArgs(webview2::ICoreWebView2WebResourceRequestedEventArgs* aArgs);
  TCoreWebView2WebResourceRequestedEventArgs(const TCoreWebView2WebResourceRequestedEventArgs&) = delete;
  TCoreWebView2WebResourceRequestedEventArgs& operator=(const TCoreWebView2WebResourceRequestedEventArgs&) = delete;
  ~TCoreWebView2WebResourceRequestedEventArgs();

  [[nodiscard]] bool Initialized() const { return static_cast<bool>(FBaseIntf); }
  [[nodiscard]] webview2::ICoreWebView2WebResourceRequestedEventArgs* BaseIntf() const { return FBaseIntf.Get(); }

  [[nodiscard]] com::TComPtr<webview2::ICoreWebView2WebResourceRequest> Request() const;
  [[nodiscard]] com::TComPtr<webview2::ICoreWebView2WebResourceResponse> Response() const;
  // Answers the request with aValue in place of the network's answer.
  void SetResponse(webview2::ICoreWebView2WebResourceResponse* aValue);
  // A new deferral per read.
  [[nodiscard]] com::TComPtr<webview2::ICoreWebView2Deferral> Deferral() const;
  [[nodiscard]] TWVWebResourceContext ResourceContext() const;

 private:
  com::TComPtr<webview2::ICoreWebView2WebResourceRequestedEventArgs> FBaseIntf;
};

class TCoreWebView2DownloadStartingEventArgs {
 public:
  explicit TCoreWebView2DownloadStartingEventArgs(webview2::ICoreWebView2DownloadStartingEventArgs* aArgs);
  TCoreWebView2DownloadStartingEventArgs(const TCoreWebView2DownloadStartingEventArgs&) = delete;
  TCoreWebView2DownloadStartingEventArgs& operator=(const TCoreWebView2DownloadStartingEventArgs&) = delete;
  ~TCoreWebView2DownloadStartingEventArgs();

  [[nodiscard]] bool Initialized() const { return static_cast<bool>(FBaseIntf); }
  [[nodiscard]] webview2::ICoreWebView2DownloadStartingEventArgs* BaseIntf() const { return FBaseIntf.Get(); }

  [[nodiscard]] com::TComPtr<webview2::ICoreWebView2DownloadOperation> DownloadOperation() const;
  [[nodiscard]] bool Cancel() const;
  void SetCancel(bool aValue);
  [[nodiscard]] wvstring ResultFilePath() const;
  void SetResultFilePath(const wvstring& aValue);
  [[nodiscard]] bool Handled() const;
  // True hides the runtime's own download interface.
  void SetHandled(bool aValue);
  // A new deferral per read.
  [[nodiscard]] com::TComPtr<webview2::ICoreWebView2Deferral> Deferral() const;

 private:
  com::TComPtr<webview2::ICoreWebView2DownloadStartingEventArgs> FBaseIntf;
};

class TCoreWebView2ContextMenuRequestedEventArgs {
 public:
  // Where the menu opens when the runtime does not say.
  static constexpr webview2::POINT kNoLocation{INT_MIN, INT_MIN};
  // The chosen entry when there is none (or the runtime does not say).
  static constexpr std::int32_t kNoCommandId = -1;

  explicit TCoreWebView2ContextMenuRequestedEventArgs(webview2::ICoreWebView2ContextMenuRequestedEventArgs* aArgs);
  TCoreWebView2ContextMenuRequestedEventArgs(const TCoreWebView2ContextMenuRequestedEventArgs&) = delete;
  TCoreWebView2ContextMenuRequestedEventArgs& operator=(const TCoreWebView2ContextMenuRequestedEventArgs&) = delete;
  ~TCoreWebView2ContextMenuRequestedEventArgs();

  [[nodiscard]] bool Initialized() const { return static_cast<bool>(FBaseIntf); }
  [[nodiscard]] webview2::ICoreWebView2ContextMenuRequestedEventArgs* BaseIntf() const { return FBaseIntf.Get(); }

  [[nodiscard]] com::TComPtr<webview2::ICoreWebView2ContextMenuItemCollection> MenuItems() const;
  [[nodiscard]] com::TComPtr<webview2::ICoreWebView2ContextMenuTarget> ContextMenuTarget() const;
  [[nodiscard]] webview2::POINT Location() const;
  [[nodiscard]] std::int32_t SelectedCommandId() const;
  void SetSelectedCommandId(std::int32_t aValue);
  [[nodiscard]] bool Handled() const;
  void SetHandled(bool aValue);
  // A new deferral per read.
  [[nodiscard]] com::TComPtr<webview2::ICoreWebView2Deferral> Deferral() const;

 private:
  com::TComPtr<webview2::ICoreWebView2ContextMenuRequestedEventArgs> FBaseIntf;
};

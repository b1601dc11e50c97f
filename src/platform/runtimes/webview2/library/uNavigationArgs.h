/*
 * Holds the data of a navigation's start and end and wraps each in a reference-counted object for
 * event handlers. The raiser fills a plain struct, builds the arguments from it and passes them to
 * the handlers. Starting arguments carry answers back, which the raiser reads through Cancelled();
 * completed arguments are read-only.
 */
#pragma once
// The arguments of a navigation's start and end, and those of its other events that
// carry nothing anybody reads.
#include "platform/runtimes/com/uComObject.h"
#include "platform/runtimes/webview2/api/uWebView2CoreWebViewEvents.h"
#include "platform/runtimes/webview2/library/uRuntimeHost.h"
#include "platform/runtimes/webview2/library/uVersionOffer.h"

#include <QString>

namespace webview2::runtime {

// Arguments with nothing in them but the base interface.
template <typename Interface>
class TOpaqueArgs final : public com::TComObject<TOpaqueArgs<Interface>, Interface> {
 private:
  // No method touches this member; it lives exactly as long as the object does.
  TLiveObject fLive;
};

struct TNavigationStart {
  QString uri;
  std::uint64_t navigationId = 0;
  bool userInitiated = false;
  bool redirected = false;
};

// Deriving from the second interface version lets one object serve both; QueryInterface decides by
// the stored offer which of them a caller can get.
class TNavigationStartingArgs final
    : public com::TComObject<TNavigationStartingArgs, ICoreWebView2NavigationStartingEventArgs2> {
 public:
  explicit TNavigationStartingArgs(TNavigationStart aStart);

  HRESULT QueryInterface(REFIID aIid, void** aObject) override;
  // What the handlers said, read once they have all run.
  [[nodiscard]] bool Cancelled() const { return fCancel; }

  HRESULT get_Uri(LPWSTR* aUri) override;
  HRESULT get_IsUserInitiated(BOOL* aIsUserInitiated) override;
  HRESULT get_IsRedirected(BOOL* aIsRedirected) override;
  HRESULT get_RequestHeaders(ICoreWebView2HttpRequestHeaders** aRequestHeaders) override;
  HRESULT get_Cancel(BOOL* aCancel) override;
  HRESULT put_Cancel(BOOL aCancel) override;
  HRESULT get_NavigationId(std::uint64_t* aNavigationId) override;
  HRESULT get_AdditionalAllowedFrameAncestors(LPWSTR* aValue) override;
  HRESULT put_AdditionalAllowedFrameAncestors(LPCWSTR aValue) override;

 private:
  TLiveObject fLive;
  // The facts of the navigation cannot change between handlers; only fCancel and fAncestors can.
  const TNavigationStart fStart;
  const TVersionOffer fVersions;
  const com::TComPtr<TOpaqueArgs<ICoreWebView2HttpRequestHeaders>> fHeaders;
  // Stays false when no handler calls put_Cancel, so silence never cancels.
  bool fCancel = false;
  // Empty until a handler puts a text; the getter then returns the latest one.
  QString fAncestors;
};

// The defaults describe a failure: a struct left unfilled reports no success, an unknown error and
// no server answer.
struct TNavigationEnd {
  std::uint64_t navigationId = 0;
  bool success = false;
  COREWEBVIEW2_WEB_ERROR_STATUS errorStatus = COREWEBVIEW2_WEB_ERROR_STATUS_UNKNOWN;
  std::int32_t httpStatus = 0;  // 0: no answer from a server
};

// Has no setters and no mutable state of its own besides the reference count, so each handler sees
// the same result.
class TNavigationCompletedArgs final
    : public com::TComObject<TNavigationCompletedArgs, ICoreWebView2NavigationCompletedEventArgs2> {
 public:
  explicit TNavigationCompletedArgs(TNavigationEnd aEnd);

  HRESULT QueryInterface(REFIID aIid, void** aObject) override;

  HRESULT get_IsSuccess(BOOL* aIsSuccess) override;
  HRESULT get_WebErrorStatus(COREWEBVIEW2_WEB_ERROR_STATUS* aWebErrorStatus) override;
  HRESULT get_NavigationId(std::uint64_t* aNavigationId) override;
  HRESULT get_HttpStatusCode(std::int32_t* aHttpStatusCode) override;

 private:
  TLiveObject fLive;
  const TNavigationEnd fEnd;
  const TVersionOffer fVersions;
};

}  // namespace webview2::runtime

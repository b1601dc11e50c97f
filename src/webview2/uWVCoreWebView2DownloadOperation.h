#pragma once
// The binding's wrapper over one download: what it fetches, how far it is, and its
// three events, which reach the browser component with the id the caller gave this
// wrapper. The events arrive only while the wrapper lives. Main thread only.
#include "foundation/uRecordTypes.h"
#include "platform/runtimes/com/uUnknown.h"
#include "platform/runtimes/webview2/api/uWebView2Download.h"
#include "webview2/uWVCoreWebView2Delegates.h"
#include "webview2/uWVTypes.h"

#include <cstdint>

class IWVBrowserEvents;

// The runtime's values unchanged.
using TWVDownloadState = webview2::COREWEBVIEW2_DOWNLOAD_STATE;
using TWVDownloadInterruptReason = webview2::COREWEBVIEW2_DOWNLOAD_INTERRUPT_REASON;

class TCoreWebView2DownloadOperation {
 public:
  TCoreWebView2DownloadOperation(webview2::ICoreWebView2DownloadOperation* aBaseIntf, std::int32_t aDownloadID);
  TCoreWebView2DownloadOperation(const TCoreWebView2DownloadOperation&) = delete;
  TCoreWebView2DownloadOperation& operator=(const TCoreWebView2DownloadOperation&) = delete;
  // Removes the registered events before letting go of the download.
  ~TCoreWebView2DownloadOperation();

  [[nodiscard]] bool Initialized() const { return static_cast<bool>(FBaseIntf); }
  [[nodiscard]] webview2::ICoreWebView2DownloadOperation* BaseIntf() const { return FBaseIntf.Get(); }
  [[nodiscard]] std::int32_t DownloadID() const { return FDownloadID; }

  [[nodiscard]] wvstring URI() const;
  [[nodiscard]] wvstring ContentDisposition() const;
  [[nodiscard]] wvstring MimeType() const;
  [[nodiscard]] std::int64_t TotalBytesToReceive() const;
  [[nodiscard]] std::int64_t BytesReceived() const;
  // The runtime's estimate in local time; 0 when it cannot be read or is no ISO 8601
  // date and time.
  [[nodiscard]] TDateTime EstimatedEndTime() const;
  [[nodiscard]] wvstring ResultFilePath() const;
  [[nodiscard]] TWVDownloadState State() const;
  [[nodiscard]] TWVDownloadInterruptReason InterruptReason() const;
  [[nodiscard]] bool CanResume() const;

  // Registers bytes-received, end-time and state changes for aBrowserEvents, in this
  // order, stopping at the first that fails; true when all three are registered.
  [[nodiscard]] bool AddAllBrowserEvents(IWVBrowserEvents* aBrowserEvents);
  [[nodiscard]] bool Cancel();
  [[nodiscard]] bool Pause();
  [[nodiscard]] bool Resume();

 private:
  com::TComPtr<webview2::ICoreWebView2DownloadOperation> FBaseIntf;
  EventRegistrationToken FBytesReceivedChangedToken{};
  EventRegistrationToken FEstimatedEndTimeChangedToken{};
  EventRegistrationToken FStateChangedToken{};
  std::int32_t FDownloadID;
  // The delegates of the registered events, cut from the component once the events
  // are removed, so that nothing the runtime still holds reaches it.
  TWVDelegateList FEventDelegates;
};

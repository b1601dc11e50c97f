/*
 * Declares the COM interface of a running download and the handler types for its events. The
 * application adds handlers to the operation and keeps the tokens; when one is called, it reads
 * the new value from the operation it receives as sender. The same object pauses, resumes or
 * cancels the transfer. Method order is the vtable layout and must not change.
 */
#pragma once
// One download: what it fetches, how far it is, and its three events (each raised
// with the operation as sender and no arguments).
#include "platform/runtimes/webview2/api/uWebView2Handler.h"

namespace webview2 {

// Declared ahead because the handlers take the operation as a parameter while the operation's add
// methods take the handlers.
class ICoreWebView2DownloadOperation;

enum COREWEBVIEW2_DOWNLOAD_STATE : std::int32_t {
  COREWEBVIEW2_DOWNLOAD_STATE_IN_PROGRESS = 0,
  // Not necessarily final: a paused download is in this state too, as is one that was canceled or
  // failed. Ask get_CanResume whether it can go on.
  COREWEBVIEW2_DOWNLOAD_STATE_INTERRUPTED = 1,
  COREWEBVIEW2_DOWNLOAD_STATE_COMPLETED = 2,
};

using COREWEBVIEW2_DOWNLOAD_INTERRUPT_REASON = std::int32_t;
inline constexpr COREWEBVIEW2_DOWNLOAD_INTERRUPT_REASON COREWEBVIEW2_DOWNLOAD_INTERRUPT_REASON_NONE = 0;
inline constexpr COREWEBVIEW2_DOWNLOAD_INTERRUPT_REASON COREWEBVIEW2_DOWNLOAD_INTERRUPT_REASON_USER_CANCELED = 1;
inline constexpr COREWEBVIEW2_DOWNLOAD_INTERRUPT_REASON COREWEBVIEW2_DOWNLOAD_INTERRUPT_REASON_USER_PAUSED = 2;
inline constexpr COREWEBVIEW2_DOWNLOAD_INTERRUPT_REASON COREWEBVIEW2_DOWNLOAD_INTERRUPT_REASON_FILE_FAILED = 3;
inline constexpr COREWEBVIEW2_DOWNLOAD_INTERRUPT_REASON COREWEBVIEW2_DOWNLOAD_INTERRUPT_REASON_NETWORK_FAILED = 4;

class ICoreWebView2BytesReceivedChangedEventHandler
    : public THandlerShape<113, ICoreWebView2DownloadOperation*, IUnknown*> {
 protected:
  ~ICoreWebView2BytesReceivedChangedEventHandler() = default;
};
class ICoreWebView2EstimatedEndTimeChangedEventHandler
    : public THandlerShape<114, ICoreWebView2DownloadOperation*, IUnknown*> {
 protected:
  ~ICoreWebView2EstimatedEndTimeChangedEventHandler() = default;
};
class ICoreWebView2StateChangedEventHandler : public THandlerShape<115, ICoreWebView2DownloadOperation*, IUnknown*> {
 protected:
  ~ICoreWebView2StateChangedEventHandler() = default;
};

// The three add and remove pairs fill slots 3 to 8 after IUnknown, so get_Uri is slot 9 and
// get_CanResume slot 21.
class ICoreWebView2DownloadOperation : public IUnknown {
 public:
  static constexpr com::IID kIid = InterfaceId(112);
  virtual HRESULT add_BytesReceivedChanged(ICoreWebView2BytesReceivedChangedEventHandler* aHandler,
                                           EventRegistrationToken* aToken) = 0;
  virtual HRESULT remove_BytesReceivedChanged(EventRegistrationToken aToken) = 0;
  virtual HRESULT add_EstimatedEndTimeChanged(ICoreWebView2EstimatedEndTimeChangedEventHandler* aHandler,
                                              EventRegistrationToken* aToken) = 0;
  virtual HRESULT remove_EstimatedEndTimeChanged(EventRegistrationToken aToken) = 0;
  virtual HRESULT add_StateChanged(ICoreWebView2StateChangedEventHandler* aHandler,
                                   EventRegistrationToken* aToken) = 0;
  virtual HRESULT remove_StateChanged(EventRegistrationToken aToken) = 0;
  virtual HRESULT get_Uri(LPWSTR* aUri) = 0;
  virtual HRESULT get_ContentDisposition(LPWSTR* aValue) = 0;
  virtual HRESULT get_MimeType(LPWSTR* aValue) = 0;
  // -1 while the size is unknown.
  virtual HRESULT get_TotalBytesToReceive(std::int64_t* aValue) = 0;
  // For a percentage, test the total first: 50 of 200 bytes gives 25, but with an unknown total of
  // -1 the same sum gives -5000, and a total of 0 would divide by zero.
  virtual HRESULT get_BytesReceived(std::int64_t* aValue) = 0;
  // ISO 8601 date and time, a task-allocator text the caller frees.
  virtual HRESULT get_EstimatedEndTime(LPWSTR* aValue) = 0;
  // The path of the file on disk, allocated for the caller like the other texts here.
  virtual HRESULT get_ResultFilePath(LPWSTR* aValue) = 0;
  virtual HRESULT get_State(COREWEBVIEW2_DOWNLOAD_STATE* aValue) = 0;
  virtual HRESULT get_InterruptReason(COREWEBVIEW2_DOWNLOAD_INTERRUPT_REASON* aValue) = 0;
  virtual HRESULT Cancel() = 0;
  // Moves the download to the interrupted state, so a state handler sees a pause as an
  // interruption and has to look at the reason to tell it from a failure.
  virtual HRESULT Pause() = 0;
  // Takes an interrupted download back to in progress, provided get_CanResume reports TRUE.
  virtual HRESULT Resume() = 0;
  virtual HRESULT get_CanResume(BOOL* aValue) = 0;

 protected:
  ~ICoreWebView2DownloadOperation() = default;
};

}  // namespace webview2

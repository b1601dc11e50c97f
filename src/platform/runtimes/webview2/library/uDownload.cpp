/*
 * Carries the owner's side of a download: reading its data, subscribing to its changes,
 * cancelling, pausing and resuming it, and answering the event that announces it. Cancel, Pause
 * and Resume tell the engine first, if there is one, then go through ChangeState, which updates
 * fData at once and raises StateChanged later from the loop. TDownloadStartingArgs keeps the
 * cancel and handled flags itself but writes the result path into the operation, so both objects
 * show the same path.
 */
#include "platform/runtimes/webview2/library/uDownload.h"

#include "platform/runtimes/webview2/library/uValues.h"

#include <QDir>

namespace webview2::runtime {

namespace {
constexpr char kObject[] = "ICoreWebView2DownloadOperation";
constexpr char kArgsObject[] = "ICoreWebView2DownloadStartingEventArgs";
}  // namespace

TDownloadOperation::TDownloadOperation(std::uint64_t aOwnerThread, TDownloadData aData)
    : fDelivery(aOwnerThread), fData(std::move(aData)) {}

HRESULT TDownloadOperation::add_BytesReceivedChanged(ICoreWebView2BytesReceivedChangedEventHandler* aHandler,
                                                     EventRegistrationToken* aToken) {
  return RegisterHandler(false, fBytesReceivedChanged, kObject, "add_BytesReceivedChanged", aHandler, aToken);
}
HRESULT TDownloadOperation::remove_BytesReceivedChanged(EventRegistrationToken aToken) {
  return UnregisterHandler(fBytesReceivedChanged, kObject, "remove_BytesReceivedChanged", aToken);
}
HRESULT TDownloadOperation::add_EstimatedEndTimeChanged(ICoreWebView2EstimatedEndTimeChangedEventHandler* aHandler,
                                                        EventRegistrationToken* aToken) {
  return RegisterHandler(false, fEstimatedEndTimeChanged, kObject, "add_EstimatedEndTimeChanged", aHandler, aToken);
}
HRESULT TDownloadOperation::remove_EstimatedEndTimeChanged(EventRegistrationToken aToken) {
  return UnregisterHandler(fEstimatedEndTimeChanged, kObject, "remove_EstimatedEndTimeChanged", aToken);
}
HRESULT TDownloadOperation::add_StateChanged(ICoreWebView2StateChangedEventHandler* aHandler,
                                             EventRegistrationToken* aToken) {
  return RegisterHandler(false, fStateChanged, kObject, "add_StateChanged", aHandler, aToken);
}
HRESULT TDownloadOperation::remove_StateChanged(EventRegistrationToken aToken) {
  return UnregisterHandler(fStateChanged, kObject, "remove_StateChanged", aToken);
}

// The getters read fData at the time of the call, so they may already show a state whose
// StateChanged has not been raised yet.
HRESULT TDownloadOperation::get_Uri(LPWSTR* aUri) { return GiveText(fData.uri, aUri); }
HRESULT TDownloadOperation::get_ContentDisposition(LPWSTR* aValue) {
  return GiveText(fData.contentDisposition, aValue);
}
HRESULT TDownloadOperation::get_MimeType(LPWSTR* aValue) { return GiveText(fData.mimeType, aValue); }
HRESULT TDownloadOperation::get_TotalBytesToReceive(std::int64_t* aValue) { return GiveValue(fData.totalBytes, aValue); }
HRESULT TDownloadOperation::get_BytesReceived(std::int64_t* aValue) { return GiveValue(fData.bytesReceived, aValue); }
HRESULT TDownloadOperation::get_EstimatedEndTime(LPWSTR* aValue) { return GiveText(fData.estimatedEndTime, aValue); }
HRESULT TDownloadOperation::get_ResultFilePath(LPWSTR* aValue) { return GiveText(fData.resultFilePath, aValue); }
HRESULT TDownloadOperation::get_State(COREWEBVIEW2_DOWNLOAD_STATE* aValue) { return GiveValue(fData.state, aValue); }
HRESULT TDownloadOperation::get_InterruptReason(COREWEBVIEW2_DOWNLOAD_INTERRUPT_REASON* aValue) {
  return GiveValue(fData.interruptReason, aValue);
}
HRESULT TDownloadOperation::get_CanResume(BOOL* aValue) { return GiveFlag(fData.canResume, aValue); }

// One event is posted per change, with no copy of the state: if Pause and Resume both come before
// the loop runs, handlers are called twice and read IN_PROGRESS both times.
HRESULT TDownloadOperation::ChangeState(const char* aMember, COREWEBVIEW2_DOWNLOAD_STATE aState,
                                        COREWEBVIEW2_DOWNLOAD_INTERRUPT_REASON aReason, bool aCanResume) {
  RecordCall(kObject, aMember);
  // The reason is compared too, because paused and cancelled share the INTERRUPTED state:
  // cancelling a paused download must still count as a change.
  if (fData.state == aState && fData.interruptReason == aReason) return com::S_OK;
  fData.state = aState;
  fData.interruptReason = aReason;
  fData.canResume = aCanResume;
  // Capturing plain this is enough: Later runs the task only while the operation lives and holds
  // it until the handlers are done.
  const bool posted = fDelivery.Later(this, [this] {
    fStateChanged.Raise([this](ICoreWebView2StateChangedEventHandler* aHandler) {
      (void)aHandler->Invoke(this, nullptr);
    });
  });
  return posted ? com::S_OK : com::E_FAIL;
}

HRESULT TDownloadOperation::Cancel() {
  // A completed download stays completed: the call is recorded, and neither the engine nor the
  // handlers hear of it.
  if (fData.state == COREWEBVIEW2_DOWNLOAD_STATE_COMPLETED) {
    RecordCall(kObject, "Cancel");
    return com::S_OK;
  }
  if (fEngine) fEngine->Cancel();
  const HRESULT cancelled = ChangeState("Cancel", COREWEBVIEW2_DOWNLOAD_STATE_INTERRUPTED,
                                       COREWEBVIEW2_DOWNLOAD_INTERRUPT_REASON_USER_CANCELED, false);
  // Comes after ChangeState so that the transfer's next step finds the download already cancelled.
  if (fTransferring) PostChunk();
  return cancelled;
}

HRESULT TDownloadOperation::Pause() {
  // Only a download in progress can be paused; otherwise a Pause after Cancel would replace the
  // reason and make the download resumable again.
  if (fData.state != COREWEBVIEW2_DOWNLOAD_STATE_IN_PROGRESS) {
    RecordCall(kObject, "Pause");
    return com::S_OK;
  }
  if (fEngine) fEngine->Pause();
  return ChangeState("Pause", COREWEBVIEW2_DOWNLOAD_STATE_INTERRUPTED,
                     COREWEBVIEW2_DOWNLOAD_INTERRUPT_REASON_USER_PAUSED, true);
}

HRESULT TDownloadOperation::Resume() {
  // Tests canResume and not the state. Pause sets it and the ChangeState below clears it, so a
  // second Resume in a row is only recorded.
  if (!fData.canResume) {
    RecordCall(kObject, "Resume");
    return com::S_OK;
  }
  if (fEngine) fEngine->Resume();
  const HRESULT resumed = ChangeState("Resume", COREWEBVIEW2_DOWNLOAD_STATE_IN_PROGRESS,
                                     COREWEBVIEW2_DOWNLOAD_INTERRUPT_REASON_NONE, false);
  if (fTransferring) PostChunk();
  return resumed;
}

TDownloadStartingArgs::TDownloadStartingArgs(com::TComPtr<TDownloadOperation> aOperation)
    : fOperation(std::move(aOperation)) {}

HRESULT TDownloadStartingArgs::get_DownloadOperation(ICoreWebView2DownloadOperation** aValue) {
  return GiveObject(static_cast<ICoreWebView2DownloadOperation*>(fOperation.Get()), aValue);
}
HRESULT TDownloadStartingArgs::get_Cancel(BOOL* aCancel) { return GiveFlag(fCancel, aCancel); }
HRESULT TDownloadStartingArgs::put_Cancel(BOOL aCancel) { return PutFlag(kArgsObject, "put_Cancel", fCancel, aCancel); }
HRESULT TDownloadStartingArgs::get_ResultFilePath(LPWSTR* aValue) {
  return GiveText(fOperation->Data().resultFilePath, aValue);
}

HRESULT TDownloadStartingArgs::put_ResultFilePath(LPCWSTR aValue) {
  // The runtime writes the file there: only a path that names its place outright.
  const QString path = TextOf(aValue);
  // A bare "report.pdf" is refused; the earlier path then stays and nothing is recorded.
  if (path.isEmpty() || QDir::isRelativePath(path)) return com::E_INVALIDARG;
  // cleanPath resolves the dots: "/a/../b.txt" is stored, and recorded below, as "/b.txt".
  fOperation->SetResultFilePath(QDir::cleanPath(path));
  RecordCall(kArgsObject, "put_ResultFilePath", {{QStringLiteral("value"), fOperation->Data().resultFilePath}});
  return com::S_OK;
}

HRESULT TDownloadStartingArgs::get_Handled(BOOL* aHandled) { return GiveFlag(fHandled, aHandled); }
HRESULT TDownloadStartingArgs::put_Handled(BOOL aHandled) {
  return PutFlag(kArgsObject, "put_Handled", fHandled, aHandled);
}
// Taking a deferral keeps the answer open after the handler returns, so the flags and the path can
// still be set until it is completed.
HRESULT TDownloadStartingArgs::GetDeferral(ICoreWebView2Deferral** aDeferral) { return Deferrals().Take(aDeferral); }

}  // namespace webview2::runtime

#pragma once
// One download and the arguments of the event that announces it. The operation
// belongs to the thread that made it; its events reach that thread's loop later.
#include "platform/runtimes/com/uComObject.h"
#include "platform/runtimes/webview2/api/uWebView2EventArgs.h"
#include "platform/runtimes/webview2/library/uDeferral.h"
#include "platform/runtimes/webview2/library/uDelivery.h"
#include "platform/runtimes/webview2/library/uEventRegistry.h"
#include "platform/runtimes/webview2/library/uPageEngine.h"
#include "platform/runtimes/webview2/library/uRuntimeHost.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <functional>

namespace webview2::runtime {

struct TDownloadData {
  QString uri;
  QString contentDisposition;
  QString mimeType;
  std::int64_t totalBytes = -1;  // -1: not known
  std::int64_t bytesReceived = 0;
  QString estimatedEndTime;  // ISO 8601
  QString resultFilePath;
  COREWEBVIEW2_DOWNLOAD_STATE state = COREWEBVIEW2_DOWNLOAD_STATE_IN_PROGRESS;
  COREWEBVIEW2_DOWNLOAD_INTERRUPT_REASON interruptReason = COREWEBVIEW2_DOWNLOAD_INTERRUPT_REASON_NONE;
  bool canResume = false;
};

class TDownloadOperation final : public com::TComObject<TDownloadOperation, ICoreWebView2DownloadOperation> {
 public:
  TDownloadOperation(std::uint64_t aOwnerThread, TDownloadData aData);

  [[nodiscard]] const TDownloadData& Data() const { return fData; }
  // Where the file goes, as the download's starting arguments were answered.
  void SetResultFilePath(const QString& aPath) { fData.resultFilePath = aPath; }

  HRESULT add_BytesReceivedChanged(ICoreWebView2BytesReceivedChangedEventHandler* aHandler,
                                   EventRegistrationToken* aToken) override;
  HRESULT remove_BytesReceivedChanged(EventRegistrationToken aToken) override;
  HRESULT add_EstimatedEndTimeChanged(ICoreWebView2EstimatedEndTimeChangedEventHandler* aHandler,
                                      EventRegistrationToken* aToken) override;
  HRESULT remove_EstimatedEndTimeChanged(EventRegistrationToken aToken) override;
  HRESULT add_StateChanged(ICoreWebView2StateChangedEventHandler* aHandler, EventRegistrationToken* aToken) override;
  HRESULT remove_StateChanged(EventRegistrationToken aToken) override;
  HRESULT get_Uri(LPWSTR* aUri) override;
  HRESULT get_ContentDisposition(LPWSTR* aValue) override;
  HRESULT get_MimeType(LPWSTR* aValue) override;
  HRESULT get_TotalBytesToReceive(std::int64_t* aValue) override;
  HRESULT get_BytesReceived(std::int64_t* aValue) override;
  HRESULT get_EstimatedEndTime(LPWSTR* aValue) override;
  HRESULT get_ResultFilePath(LPWSTR* aValue) override;
  HRESULT get_State(COREWEBVIEW2_DOWNLOAD_STATE* aValue) override;
  HRESULT get_InterruptReason(COREWEBVIEW2_DOWNLOAD_INTERRUPT_REASON* aValue) override;
  // Cancel ends a download that has not completed; Pause interrupts one in progress
  // so that Resume can go on with it. Each change raises StateChanged later; a call
  // that changes nothing raises nothing.
  HRESULT Cancel() override;
  HRESULT Pause() override;
  HRESULT Resume() override;
  HRESULT get_CanResume(BOOL* aValue) override;

  // The runtime's transfer (uDownloadSteps): the bytes move forward in aChunks steps
  // from the loop, each raising BytesReceivedChanged and EstimatedEndTimeChanged; then
  // the file is written at the result path and the download completes, or is
  // interrupted when the file cannot be written. A paused transfer goes on when
  // resumed; a cancelled one stops. aFinished hears how it ended.
  void StartTransfer(QByteArray aContent, int aChunks, std::function<void(const QJsonObject&)> aFinished);
  // The runtime ends the download before it began (the owner cancelled it).
  void CancelBeforeStart();
  // The view that started the transfer closed: it hears no more of it.
  void StopReporting() {
    fFinished = {};
    if (fEngine) fEngine->Report({}, {});
  }
  // A real page's download (uDownloadEngine.cpp): the engine moves the bytes and
  // saves the file at the result path; the owner's Cancel, Pause and Resume reach it.
  void StartEngineTransfer(std::shared_ptr<IPageDownload> aDownload, std::function<void()> aFinished);

 private:
  void PostChunk();
  void MoveChunk();
  void Finish(COREWEBVIEW2_DOWNLOAD_STATE aState, COREWEBVIEW2_DOWNLOAD_INTERRUPT_REASON aReason);

  // Moves to the state and raises StateChanged from the loop.
  HRESULT ChangeState(const char* aMember, COREWEBVIEW2_DOWNLOAD_STATE aState,
                      COREWEBVIEW2_DOWNLOAD_INTERRUPT_REASON aReason, bool aCanResume);

  TLiveObject fLive;
  TDelivery fDelivery;
  TDownloadData fData;
  TEventRegistry<ICoreWebView2BytesReceivedChangedEventHandler> fBytesReceivedChanged;
  TEventRegistry<ICoreWebView2EstimatedEndTimeChangedEventHandler> fEstimatedEndTimeChanged;
  TEventRegistry<ICoreWebView2StateChangedEventHandler> fStateChanged;

  // The runtime's transfer under way.
  QByteArray fContent;
  int fChunksLeft = 0;
  bool fTransferring = false;
  bool fChunkPosted = false;
  std::function<void(const QJsonObject&)> fFinished;
  std::shared_ptr<IPageDownload> fEngine;
};

class TDownloadStartingArgs final
    : public com::TComObject<TDownloadStartingArgs, ICoreWebView2DownloadStartingEventArgs>,
      public TDeferringArgs {
 public:
  explicit TDownloadStartingArgs(com::TComPtr<TDownloadOperation> aOperation);

  // What the handlers answered, read once the answer is final.
  [[nodiscard]] bool Cancelled() const { return fCancel; }
  [[nodiscard]] bool Handled() const { return fHandled; }

  HRESULT get_DownloadOperation(ICoreWebView2DownloadOperation** aValue) override;
  HRESULT get_Cancel(BOOL* aCancel) override;
  HRESULT put_Cancel(BOOL aCancel) override;
  HRESULT get_ResultFilePath(LPWSTR* aValue) override;
  HRESULT put_ResultFilePath(LPCWSTR aValue) override;
  HRESULT get_Handled(BOOL* aHandled) override;
  HRESULT put_Handled(BOOL aHandled) override;
  HRESULT GetDeferral(ICoreWebView2Deferral** aDeferral) override;

 private:
  TLiveObject fLive;
  const com::TComPtr<TDownloadOperation> fOperation;
  bool fCancel = false;
  bool fHandled = false;
};

}  // namespace webview2::runtime

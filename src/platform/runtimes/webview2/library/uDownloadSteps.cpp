// A page starts a download: the owner may cancel it, take it over (Handled), choose
// where the file goes or answer later through a deferral; then the runtime moves the
// bytes forward and writes the file where the answer said.
#include "platform/runtimes/webview2/library/uCoreWebView.h"
#include "platform/runtimes/webview2/library/uDownload.h"

#include <QDateTime>
#include <QDir>
#include <QSaveFile>
#include <algorithm>

namespace webview2::runtime {
namespace {

// The most a scenario's download may hold, and the most steps it moves in.
constexpr qint64 kMaxDownloadBytes = 16 * 1024 * 1024;
constexpr int kMaxChunks = 100;

[[nodiscard]] QString EndTimeAfter(int aSeconds) {
  return QDateTime::currentDateTimeUtc().addSecs(aSeconds).toString(Qt::ISODate);
}

}  // namespace

void TDownloadOperation::StartTransfer(QByteArray aContent, int aChunks,
                                       std::function<void(const QJsonObject&)> aFinished) {
  fContent = std::move(aContent);
  fData.totalBytes = fContent.size();
  fData.bytesReceived = 0;
  fChunksLeft = std::clamp(aChunks, 1, kMaxChunks);
  fData.estimatedEndTime = EndTimeAfter(fChunksLeft);
  fTransferring = true;
  fFinished = std::move(aFinished);
  PostChunk();
}

void TDownloadOperation::CancelBeforeStart() {
  fFinished = {};
  Finish(COREWEBVIEW2_DOWNLOAD_STATE_INTERRUPTED, COREWEBVIEW2_DOWNLOAD_INTERRUPT_REASON_USER_CANCELED);
}

void TDownloadOperation::PostChunk() {
  if (fChunkPosted) return;
  fChunkPosted = fDelivery.Later(this, [this] {
    fChunkPosted = false;
    MoveChunk();
  });
}

void TDownloadOperation::MoveChunk() {
  if (!fTransferring) return;
  if (fData.state != COREWEBVIEW2_DOWNLOAD_STATE_IN_PROGRESS) {
    // Paused: Resume goes on. Cancelled by the owner: its StateChanged is raised already.
    if (!fData.canResume) Finish(fData.state, fData.interruptReason);
    return;
  }
  const qint64 left = fData.totalBytes - fData.bytesReceived;
  fData.bytesReceived += left / fChunksLeft;
  --fChunksLeft;
  fBytesReceivedChanged.Raise(
      [this](ICoreWebView2BytesReceivedChangedEventHandler* aHandler) { (void)aHandler->Invoke(this, nullptr); });
  if (const QString endTime = EndTimeAfter(fChunksLeft); endTime != fData.estimatedEndTime) {
    fData.estimatedEndTime = endTime;
    fEstimatedEndTimeChanged.Raise(
        [this](ICoreWebView2EstimatedEndTimeChangedEventHandler* aHandler) { (void)aHandler->Invoke(this, nullptr); });
  }
  if (fChunksLeft > 0) {
    PostChunk();
    return;
  }
  // The folder is the owner's choice: the runtime makes none, and a file it cannot
  // write interrupts the download rather than landing somewhere else.
  bool written = false;
  if (!fData.resultFilePath.isEmpty()) {
    QSaveFile file(fData.resultFilePath);
    written = file.open(QIODevice::WriteOnly) && file.write(fContent) == fContent.size() && file.commit();
  }
  Finish(written ? COREWEBVIEW2_DOWNLOAD_STATE_COMPLETED : COREWEBVIEW2_DOWNLOAD_STATE_INTERRUPTED,
         written ? COREWEBVIEW2_DOWNLOAD_INTERRUPT_REASON_NONE : COREWEBVIEW2_DOWNLOAD_INTERRUPT_REASON_FILE_FAILED);
}

void TDownloadOperation::Finish(COREWEBVIEW2_DOWNLOAD_STATE aState, COREWEBVIEW2_DOWNLOAD_INTERRUPT_REASON aReason) {
  fTransferring = false;
  fContent.clear();
  const bool changed = fData.state != aState || fData.interruptReason != aReason;
  fData.state = aState;
  fData.interruptReason = aReason;
  fData.canResume = false;
  if (changed)
    fStateChanged.Raise(
        [this](ICoreWebView2StateChangedEventHandler* aHandler) { (void)aHandler->Invoke(this, nullptr); });
  if (const auto finished = std::move(fFinished))
    finished({{QStringLiteral("callback"), QStringLiteral("download")},
              {QStringLiteral("call"), QStringLiteral("finished")},
              {QStringLiteral("state"), fData.state},
              {QStringLiteral("interrupt_reason"), fData.interruptReason},
              {QStringLiteral("bytes_received"), static_cast<qint64>(fData.bytesReceived)},
              {QStringLiteral("result_file_path"), fData.resultFilePath}});
}

// {"uri", "mime_type", "content_disposition", "content" (the file's text) or
// "total_bytes" (that many zero bytes), "result_file_path", "chunks"}. The later notes
// give the answer (cancel, handled, the path) and then how the transfer ended. Not
// handled: the runtime's own download dialog opens.
void TCoreWebView::KeepTransfer(const com::TComPtr<TDownloadOperation>& aOperation, bool aHandled) {
  // Not handled: the runtime's own download dialog opens.
  if (!aHandled && !fDownloadDialogOpen) {
    fDownloadDialogOpen = true;
    RaiseEmpty(fIsDefaultDownloadDialogOpenChanged);
  }
  fTransfers.push_back(aOperation);
}

void TCoreWebView::ForgetTransfer(const TDownloadOperation* aOperation) {
  std::erase_if(fTransfers, [aOperation](const auto& aHeld) { return aHeld.Get() == aOperation; });
}

bool TCoreWebView::StepDownload(TStepCall& aCall) {
  const QJsonObject& arguments = aCall.Arguments();
  if (fClosed) return false;
  TDownloadData data;
  data.uri = arguments.value(QLatin1String("uri")).toString();
  data.mimeType = arguments.value(QLatin1String("mime_type")).toString(QStringLiteral("application/octet-stream"));
  data.contentDisposition = arguments.value(QLatin1String("content_disposition")).toString();
  QByteArray content = arguments.contains(QLatin1String("content"))
                           ? arguments.value(QLatin1String("content")).toString().toUtf8()
                           : QByteArray(qBound<qint64>(0, arguments.value(QLatin1String("total_bytes")).toInteger(),
                                                       kMaxDownloadBytes),
                                        '\0');
  if (data.uri.isEmpty() || content.size() > kMaxDownloadBytes) return false;
  data.totalBytes = content.size();
  const QString path = arguments.value(QLatin1String("result_file_path")).toString();
  if (!path.isEmpty() && !QDir::isRelativePath(path)) data.resultFilePath = QDir::cleanPath(path);
  const int chunks = arguments.value(QLatin1String("chunks")).toInt(2);

  const auto operation = com::MakeComObject<TDownloadOperation>(fDelivery.Owner(), std::move(data));
  const auto args = com::MakeComObject<TDownloadStartingArgs>(operation);
  fDownloadStarting.Raise(
      [&](ICoreWebView2DownloadStartingEventHandler* aHandler) { (void)aHandler->Invoke(this, args.Get()); });
  aCall.Out(QStringLiteral("open_deferrals"), args->Deferrals().Open());
  TDownloadStartingArgs* const answered = args.Get();
  AwaitAnswer(com::TComPtr<IUnknown>::Retain(static_cast<ICoreWebView2DownloadStartingEventArgs*>(args.Get())),
              args->Deferrals(), [this, answered, operation, later = aCall.Later(), content, chunks] {
                later({{QStringLiteral("callback"), QStringLiteral("deferral")},
                       {QStringLiteral("call"), QStringLiteral("answered")},
                       {QStringLiteral("cancel"), answered->Cancelled()},
                       {QStringLiteral("handled"), answered->Handled()},
                       {QStringLiteral("result_file_path"), operation->Data().resultFilePath}});
                if (answered->Cancelled()) {
                  operation->CancelBeforeStart();
                  return;
                }
                KeepTransfer(operation, answered->Handled());
                operation->StartTransfer(content, chunks,
                                         [this, moving = operation.Get(), later](const QJsonObject& aNote) {
                                           later(aNote);
                                           // The transfer's own delivery holds it while it ends.
                                           ForgetTransfer(moving);
                                         });
              });
  return true;
}

}  // namespace webview2::runtime

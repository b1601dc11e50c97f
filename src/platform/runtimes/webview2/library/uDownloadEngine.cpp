// A real page's download: the engine moves the bytes and saves the file; the
// operation tells its owner of each step as the engine reports it.
#include "platform/runtimes/webview2/library/uCoreWebView.h"
#include "platform/runtimes/webview2/library/uDownload.h"

#include <QDir>

namespace webview2::runtime {

void TDownloadOperation::StartEngineTransfer(std::shared_ptr<IPageDownload> aDownload,
                                             std::function<void()> aFinished) {
  fEngine = std::move(aDownload);
  fEngine->Report(
      [this](std::int64_t aReceived, std::int64_t aTotal) {
        if (aTotal >= 0) fData.totalBytes = aTotal;
        if (aReceived == fData.bytesReceived) return;
        fData.bytesReceived = aReceived;
        fBytesReceivedChanged.Raise(
            [this](ICoreWebView2BytesReceivedChangedEventHandler* aHandler) { (void)aHandler->Invoke(this, nullptr); });
      },
      [this, finished = std::move(aFinished)](bool aCompleted, bool aCancelled) {
        Finish(aCompleted ? COREWEBVIEW2_DOWNLOAD_STATE_COMPLETED : COREWEBVIEW2_DOWNLOAD_STATE_INTERRUPTED,
               aCompleted   ? COREWEBVIEW2_DOWNLOAD_INTERRUPT_REASON_NONE
               : aCancelled ? COREWEBVIEW2_DOWNLOAD_INTERRUPT_REASON_USER_CANCELED
                            : COREWEBVIEW2_DOWNLOAD_INTERRUPT_REASON_NETWORK_FAILED);
        // The view lets the operation go from the loop, never inside the engine's report.
        (void)fDelivery.Later(this, finished);
      });
  fEngine->Accept(fData.resultFilePath);
}

// The owner answers where the file goes (the engine's own folder unless it names
// another), cancels, or takes the download over; the engine holds it until then.
void TCoreWebView::PageDownloadStarting(const TPageDownloadStart& aStart, std::shared_ptr<IPageDownload> aDownload) {
  if (fClosed) {
    aDownload->Cancel();
    return;
  }
  TDownloadData data;
  data.uri = aStart.uri;
  data.mimeType = aStart.mimeType;
  data.totalBytes = aStart.totalBytes;
  data.resultFilePath = aStart.suggestedPath;
  const auto operation = com::MakeComObject<TDownloadOperation>(fDelivery.Owner(), std::move(data));
  const auto args = com::MakeComObject<TDownloadStartingArgs>(operation);
  fDownloadStarting.Raise(
      [&](ICoreWebView2DownloadStartingEventHandler* aHandler) { (void)aHandler->Invoke(this, args.Get()); });
  TDownloadStartingArgs* const answered = args.Get();
  AwaitAnswer(com::TComPtr<IUnknown>::Retain(static_cast<ICoreWebView2DownloadStartingEventArgs*>(args.Get())),
              args->Deferrals(), [this, answered, operation, download = std::move(aDownload)] {
                // The folder is the owner's choice: the runtime makes none.
                const QString path = operation->Data().resultFilePath;
                if (answered->Cancelled() || path.isEmpty() || QDir::isRelativePath(path)) {
                  download->Cancel();
                  operation->CancelBeforeStart();
                  return;
                }
                KeepTransfer(operation, answered->Handled());
                operation->StartEngineTransfer(download, [this, moving = operation.Get()] { ForgetTransfer(moving); });
              });
}

}  // namespace webview2::runtime

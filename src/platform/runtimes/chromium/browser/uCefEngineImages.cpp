/*
 * Fetches an image through the backend's URL requests and hands it to a download callback. The
 * sink collects the status and the bytes under its lock as the request reports them; when the
 * request finishes, a task on the UI thread decodes, scales and wraps the image for the callback.
 * Failed fetches, statuses other than 200, oversized bodies and undecodable bytes are reported
 * too, with a null image.
 */
#include "platform/runtimes/chromium/browser/uCefEngineImages.h"

#include <QImage>
#include <mutex>

#include "platform/runtimes/chromium/browser/uCefBrowserLinks.h"
#include "platform/runtimes/chromium/capi/cef_exports.h"
#include "platform/runtimes/chromium/data/uCefLog.h"
#include "platform/runtimes/chromium/data/uCefStrings.h"
#include "platform/runtimes/chromium/process/uCefThreads.h"
#include "platform/runtimes/chromium/stores/uCefStores.h"
#include "platform/runtimes/engine/uCallbackCoverage.h"

namespace cef {
namespace {

// Larger images are refused rather than decoded.
constexpr qint64 CMaxImageBytes = 32 * 1024 * 1024;

// The image as the runtime hands it out, at most aMaxSize on its longer side (0: as
// it came), or null when the bytes are no image.
cef_image_t* ImageOf(const QByteArray& aBytes, std::uint32_t aMaxSize) {
  QImage image = QImage::fromData(aBytes);
  if (image.isNull()) return nullptr;
  // Only shrinks: with a limit of 100, a 400 by 200 image becomes 100 by 50, while an 80 by 40 one
  // stays as it is.
  if (aMaxSize > 0 && std::uint32_t(std::max(image.width(), image.height())) > aMaxSize)
    image = image.scaled(int(aMaxSize), int(aMaxSize), Qt::KeepAspectRatio, Qt::SmoothTransformation);
  // The pixels must match the premultiplied BGRA layout declared to add_bitmap below; at four
  // bytes a pixel the rows also need no padding.
  image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  cef_image_t* made = cef_image_create();
  if (made != nullptr && made->add_bitmap(made, 1.0f, image.width(), image.height(), CEF_COLOR_TYPE_BGRA_8888,
                                          CEF_ALPHA_TYPE_PREMULTIPLIED, image.constBits(),
                                          size_t(image.sizeInBytes())) == 0) {
    // The image is not handed out, so the reference from its creation is given back here.
    made->base.release(&made->base);
    return nullptr;
  }
  return made;
}

// Gathers the answer; at the end the callback gets it on the UI thread.
class TImageSink final : public engine::IUrlRequestSink {
 public:
  TImageSink(QString aUrl, std::uint32_t aMaxSize, std::shared_ptr<cef_download_image_callback_t> aCallback)
      : FUrl(std::move(aUrl)), FMaxSize(aMaxSize), FCallback(std::move(aCallback)) {}

  void UploadProgress(qint64, qint64) override {}
  // An image behind a login comes back refused.
  void LoginAsked(const engine::TUrlLogin&, std::function<void(std::optional<std::pair<QString, QString>>)> aAnswer) override {
    aAnswer(std::nullopt);
  }
  void Responded(const engine::TUrlResponse& aResponse) override {
    const std::lock_guard lock(FLock);
    FStatus = aResponse.Status;
  }
  void Data(const QByteArray& aChunk, qint64, qint64) override {
    const std::lock_guard lock(FLock);
    // Tested before appending, so the buffer never grows past the limit; a body of exactly 32 MiB
    // still fits.
    if (FBytes.size() + aChunk.size() > CMaxImageBytes)
      FTooLarge = true;
    else
      FBytes += aChunk;
  }
  void Finished(int aError) override {
    int status = 0;
    QByteArray bytes;
    {
      const std::lock_guard lock(FLock);
      // An error overrides a status already received: the callback then gets 0.
      status = aError == 0 ? FStatus : 0;
      if (!FTooLarge) bytes = std::move(FBytes);
    }
    // The task copies all it needs instead of holding the sink, and the lock is already released
    // when it is posted.
    if (!PostToThread(TID_UI, [url = FUrl, maxSize = FMaxSize, callback = FCallback, status, bytes] {
          if (callback->on_download_image_finished == nullptr) return;
          cef_image_t* image = status == 200 ? ImageOf(bytes, maxSize) : nullptr;
          engine::NoteCallbackFired("cef_download_image_callback_t", "on_download_image_finished");
          const cef_string_t view = ViewOf(url);
          callback->on_download_image_finished(callback.get(), &view, status, image);
        }))
      qCWarning(lcRuntimeChromium) << "a downloaded image is dropped: the runtime stops";
  }

 private:
  const QString FUrl;
  const std::uint32_t FMaxSize;
  const std::shared_ptr<cef_download_image_callback_t> FCallback;
  std::mutex FLock;  // guards FStatus, FBytes and FTooLarge
  int FStatus = 0;
  QByteArray FBytes;
  bool FTooLarge = false;
};

}  // namespace

bool DownloadImageOnEngine(int aBrowser, const QString& aUrl, std::uint32_t aMaxSize,
                           std::shared_ptr<cef_download_image_callback_t> aCallback) {
  const std::shared_ptr<engine::IBrowserBackend> backend = Backend();
  if (!backend || !aCallback) return false;
  const std::optional<engine::TBrowserData> data = backend->Browsers().Find(aBrowser);
  engine::TUrlRequestStart start;
  // An unknown browser, or one whose context is 0, fetches in the global context.
  start.Context = data && data->RequestContext != 0 ? data->RequestContext : GlobalContextId();
  start.Url = aUrl;
  start.Credentials = true;  // as the page's own images
  return backend->StartUrlRequest(start, std::make_shared<TImageSink>(aUrl, aMaxSize, std::move(aCallback))) != nullptr;
}

}  // namespace cef

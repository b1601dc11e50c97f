/*
 * Produces pictures and a one-page PDF for a page. Both picture functions check the bounds first,
 * then hand a blank or scaled image to one shared encoder that writes to the caller's stream.
 * Printing takes its page size from the optional settings and leaves the file to the engine's
 * writer.
 */
#include "platform/runtimes/webview2/library/uCaptureSteps.h"

#include "platform/runtimes/engine/uPdfWriter.h"

#include <QBuffer>
#include <QImage>
#include <optional>

namespace webview2::runtime {

namespace {

// Above this many pixels a picture is refused rather than allocated.
constexpr qint64 kMaxCapturePixels = qint64(16384) * 8192;
constexpr COREWEBVIEW2_PRINT_ORIENTATION kLandscape = 1;
constexpr double kPointsPerInch = 72.0;

// The bounds' size, or nothing for a view without area or one too large to picture.
[[nodiscard]] std::optional<QSize> PictureSize(const RECT& aBounds) {
  // Widened before subtracting: edges at -2000000000 and 2000000000 give 4000000000, which 32 bits
  // cannot hold.
  const qint64 width = qint64(aBounds.right) - aBounds.left;
  const qint64 height = qint64(aBounds.bottom) - aBounds.top;
  // The limit is on the area, not on a side: 20000 by 5000 passes.
  if (width <= 0 || height <= 0 || width * height > kMaxCapturePixels) return std::nullopt;
  return QSize(int(width), int(height));
}

[[nodiscard]] HRESULT Write(COREWEBVIEW2_CAPTURE_PREVIEW_IMAGE_FORMAT aFormat, const QImage& aPicture,
                            com::IStream& aStream) {
  // Encoding goes to memory first, so a failed encoding leaves the stream untouched.
  QByteArray bytes;
  QBuffer buffer(&bytes);
  if (!buffer.open(QIODevice::WriteOnly) || !aPicture.save(&buffer, aFormat == kCaptureJpeg ? "JPEG" : "PNG"))
    return com::E_FAIL;
  com::ULONG written = 0;
  const HRESULT wrote = aStream.Write(bytes.constData(), static_cast<com::ULONG>(bytes.size()), &written);
  // A stream that takes fewer bytes than offered counts as failed even when it reports success.
  return com::Failed(wrote) || written != static_cast<com::ULONG>(bytes.size()) ? com::E_FAIL : com::S_OK;
}

}  // namespace

HRESULT CaptureView(COREWEBVIEW2_CAPTURE_PREVIEW_IMAGE_FORMAT aFormat, const RECT& aBounds, com::IStream& aStream) {
  const std::optional<QSize> size = PictureSize(aBounds);
  if (!size) return com::E_FAIL;
  QImage picture(*size, QImage::Format_RGB32);
  // The scripted page draws nothing of its own: its background.
  picture.fill(Qt::white);
  return Write(aFormat, picture, aStream);
}

HRESULT WritePicture(COREWEBVIEW2_CAPTURE_PREVIEW_IMAGE_FORMAT aFormat, const QImage& aPicture, const RECT& aBounds,
                     com::IStream& aStream) {
  const std::optional<QSize> size = PictureSize(aBounds);
  if (!size || aPicture.isNull()) return com::E_FAIL;
  // The bounds win over the proportions: an 800 by 600 picture in 400 by 400 bounds is squeezed.
  const QImage sized = aPicture.size() == *size ? aPicture
                                                 : aPicture.scaled(*size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  return Write(aFormat, sized, aStream);
}

bool PrintPageToPdf(const QString& aPath, const QString& aTitle, ICoreWebView2PrintSettings* aSettings,
                    QString& aError) {
  double width = 8.5;
  double height = 11.0;
  COREWEBVIEW2_PRINT_ORIENTATION orientation = 0;
  if (aSettings && (com::Failed(aSettings->get_PageWidth(&width)) || com::Failed(aSettings->get_PageHeight(&height)) ||
                    com::Failed(aSettings->get_Orientation(&orientation)))) {
    aError = QStringLiteral("the print settings cannot be read");
    return false;
  }
  // The swap also applies to a size from the settings; the default 8.5 by 11 inches becomes 792 by
  // 612 points.
  if (orientation == kLandscape) std::swap(width, height);
  return engine::WriteSmallPdf(aPath, aTitle, width * kPointsPerInch, height * kPointsPerInch, aError);
}

}  // namespace webview2::runtime

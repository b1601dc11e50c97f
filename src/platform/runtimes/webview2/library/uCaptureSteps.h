#pragma once
// What a scripted page makes of itself on request: a picture of the view at its
// bounds' size for capture preview, and a one-page PDF of the page for print-to-PDF.
#include "platform/runtimes/com/uComStream.h"
#include "platform/runtimes/webview2/api/uWebView2CoreWebView.h"
#include "platform/runtimes/webview2/api/uWebView2Settings.h"

#include <QImage>
#include <QString>

namespace webview2::runtime {

inline constexpr COREWEBVIEW2_CAPTURE_PREVIEW_IMAGE_FORMAT kCapturePng = 0;
inline constexpr COREWEBVIEW2_CAPTURE_PREVIEW_IMAGE_FORMAT kCaptureJpeg = 1;

[[nodiscard]] inline bool IsCaptureFormat(COREWEBVIEW2_CAPTURE_PREVIEW_IMAGE_FORMAT aFormat) {
  return aFormat == kCapturePng || aFormat == kCaptureJpeg;
}

// Writes the view's picture (aBounds' size) to aStream; E_FAIL, nothing written, for
// a view without area or one too large to picture, or when the stream refuses it.
[[nodiscard]] HRESULT CaptureView(COREWEBVIEW2_CAPTURE_PREVIEW_IMAGE_FORMAT aFormat, const RECT& aBounds,
                                  com::IStream& aStream);
// Writes aPicture of a real page, scaled to aBounds' size; E_FAIL as above, and for an
// empty picture.
[[nodiscard]] HRESULT WritePicture(COREWEBVIEW2_CAPTURE_PREVIEW_IMAGE_FORMAT aFormat, const QImage& aPicture,
                                   const RECT& aBounds, com::IStream& aStream);

// The page printed to aPath with aSettings' page size and orientation (null: the
// defaults); false, with the reason, when the settings or the file fail.
[[nodiscard]] bool PrintPageToPdf(const QString& aPath, const QString& aTitle, ICoreWebView2PrintSettings* aSettings,
                                  QString& aError);

}  // namespace webview2::runtime

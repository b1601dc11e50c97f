#include "chromium/wrappers/uCEFDownloadImageCallback.h"

#include "chromium/wrappers/uCEFExceptions.h"
#include "chromium/wrappers/uCEFImage.h"
#include "chromium/wrappers/uCEFStrings.h"

namespace {

void CEF_CALLBACK cef_download_image_callback_on_download_image_finished(cef_download_image_callback_t* aSelf,
                                                                         const cef_string_t* aImageUrl,
                                                                         int aHttpStatusCode, cef_image_t* aImage) {
  CefCallbackBoundary("cef_download_image_callback_on_download_image_finished", [&] {
    // The image's reference is the wrapper's from here, so it goes back even when
    // there is no object to hand it to.
    const TRefPtr<ICefImage> image = TCefImageRef::UnWrap(aImage);
    if (auto* object = TCefBaseRefCountedOwn::ObjectAs<TCefDownloadImageCallbackOwn>(aSelf))
      object->OnDownloadImageFinished(CefStringToText(aImageUrl), aHttpStatusCode, image);
  });
}

}  // namespace

TCefDownloadImageCallbackOwn::TCefDownloadImageCallbackOwn()
    : TCefBaseRefCountedOwn(sizeof(cef_download_image_callback_t)) {
  Data<cef_download_image_callback_t>()->on_download_image_finished =
      cef_download_image_callback_on_download_image_finished;
}

TCefCustomDownloadImageCallback::TCefCustomDownloadImageCallback(TCefEventsCellRef aEvents)
    : FEvents(std::move(aEvents), TCefEventsLink::TCalls::Once) {}

void TCefCustomDownloadImageCallback::OnDownloadImageFinished(const QString& aImageUrl, std::int32_t aHttpStatusCode,
                                                              const TRefPtr<ICefImage>& aImage) {
  CefGuarded("TCefCustomDownloadImageCallback.OnDownloadImageFinished", [&] {
    FEvents.Forward(
        [&](IChromiumEvents& aEvents) { aEvents.DoDownloadImageFinished(aImageUrl, aHttpStatusCode, aImage); });
  });
}

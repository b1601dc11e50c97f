#pragma once
// Images a browser's host downloads (download_image) when the engine fetches for
// real: the address is fetched as a URL request of the browser's context, decoded,
// scaled down to the size asked for, and handed to the callback on the UI thread.
#include <QString>
#include <cstdint>
#include <memory>

#include "platform/runtimes/chromium/capi/cef_resource.h"

namespace cef {

// False when no engine fetches (the scripted image follows).
[[nodiscard]] bool DownloadImageOnEngine(int aBrowser, const QString& aUrl, std::uint32_t aMaxSize,
                                         std::shared_ptr<cef_download_image_callback_t> aCallback);

}  // namespace cef

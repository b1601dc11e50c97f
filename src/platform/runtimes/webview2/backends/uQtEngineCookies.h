#pragma once
// A profile's cookie manager over the web engine's cookie store of that profile,
// through the mirror the Chromium runtime's request contexts keep of theirs.
#include "platform/runtimes/webview2/library/uEngineCookies.h"

#include <memory>

class QWebEngineProfile;

namespace webview2::runtime {

// Main thread: follows aProfile's store from now on.
[[nodiscard]] std::shared_ptr<IEngineCookies> FollowEngineCookies(QWebEngineProfile& aProfile);

}  // namespace webview2::runtime

#pragma once
// The engine tells no frame's load of its own: a script of ours in every frame's
// document reports its load event through the page's console, marked with a token
// the page's own script never sees (it runs in a world of its own).
#include "platform/runtimes/webbrowser/library/uPageEngine.h"

#include <functional>

namespace qtengine {
class TQtBrowserPage;
}  // namespace qtengine

namespace webbrowser::runtime {

// aLoaded hears each frame's document loaded, on the page's thread, the frame named by
// an identity of its own.
void WatchFrameLoads(qtengine::TQtBrowserPage& aPage, std::function<void(const TPageFrame&)> aLoaded);

}  // namespace webbrowser::runtime

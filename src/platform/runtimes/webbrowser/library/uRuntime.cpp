#include "platform/runtimes/webbrowser/library/uRuntime.h"

#include <atomic>

namespace webbrowser::runtime {

Q_LOGGING_CATEGORY(lcWebBrowser, "quill.webbrowser.runtime")

namespace {
std::atomic<com::IMessageLoops*> GLoops{nullptr};
}  // namespace

void SetMessageLoops(com::IMessageLoops* aLoops) { GLoops.store(aLoops); }

com::IMessageLoops* MessageLoops() { return GLoops.load(); }

engine::TWindowResolverSlot& WindowResolver() {
  static engine::TWindowResolverSlot slot;
  return slot;
}

}  // namespace webbrowser::runtime

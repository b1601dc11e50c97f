#include "platform/runtimes/webview2/library/uRuntimeHost.h"

#include <atomic>

namespace webview2::runtime {

namespace {
std::atomic<com::IMessageLoops*> GLoops{nullptr};
}  // namespace

void SetMessageLoops(com::IMessageLoops* aLoops) { GLoops.store(aLoops); }

com::IMessageLoops* MessageLoops() { return GLoops.load(); }

}  // namespace webview2::runtime

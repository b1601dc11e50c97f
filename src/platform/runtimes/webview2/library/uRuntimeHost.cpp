#include "platform/runtimes/webview2/library/uRuntimeHost.h"

namespace webview2::runtime {

namespace {
std::atomic<com::IMessageLoops*> GLoops{nullptr};
std::atomic<std::int32_t> GLiveObjects{0};
}  // namespace

void SetMessageLoops(com::IMessageLoops* aLoops) { GLoops.store(aLoops); }

com::IMessageLoops* MessageLoops() { return GLoops.load(); }

TLiveObject::TLiveObject() { GLiveObjects.fetch_add(1); }

TLiveObject::~TLiveObject() { GLiveObjects.fetch_sub(1); }

std::int32_t LiveObjects() { return GLiveObjects.load(); }

}  // namespace webview2::runtime

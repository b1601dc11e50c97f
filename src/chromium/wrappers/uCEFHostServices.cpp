#include "chromium/wrappers/uCEFHostServices.h"

#include <atomic>

namespace {

std::atomic<ICefHostServices*> GServices{nullptr};

}  // namespace

void SetCefHostServices(ICefHostServices* aServices) { GServices.store(aServices, std::memory_order_release); }

ICefHostServices* CefHostServices() { return GServices.load(std::memory_order_acquire); }

#include "platform/runtimes/webview2/library/uRuntimeHost.h"

#include <mutex>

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

engine::TCallLog& CallLog() {
  static engine::TCallLog log;
  return log;
}

namespace {
struct TPages {
  std::mutex lock;  // guards pages
  QList<engine::TScenarioPage> pages;
};
TPages& ServedPages() {
  static TPages served;
  return served;
}
}  // namespace

void SetPages(QList<engine::TScenarioPage> aPages) {
  auto& served = ServedPages();
  const std::lock_guard guard(served.lock);
  served.pages = std::move(aPages);
}

QList<engine::TScenarioPage> Pages() {
  auto& served = ServedPages();
  const std::lock_guard guard(served.lock);
  return served.pages;
}

}  // namespace webview2::runtime

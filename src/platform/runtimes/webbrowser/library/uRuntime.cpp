#include "platform/runtimes/webbrowser/library/uRuntime.h"

#include <atomic>
#include <mutex>

namespace webbrowser::runtime {

Q_LOGGING_CATEGORY(lcWebBrowser, "quill.webbrowser.runtime")

namespace {
std::atomic<com::IMessageLoops*> GLoops{nullptr};
std::atomic<std::int32_t> GLiveObjects{0};

struct TPages {
  std::mutex lock;  // guards pages
  QList<engine::TScenarioPage> pages;
};
TPages& ServedPages() {
  static TPages served;
  return served;
}
}  // namespace

void SetMessageLoops(com::IMessageLoops* aLoops) { GLoops.store(aLoops); }

com::IMessageLoops* MessageLoops() { return GLoops.load(); }

engine::TWindowResolverSlot& WindowResolver() {
  static engine::TWindowResolverSlot slot;
  return slot;
}

TLiveObject::TLiveObject() { GLiveObjects.fetch_add(1); }

TLiveObject::~TLiveObject() { GLiveObjects.fetch_sub(1); }

std::int32_t LiveObjects() { return GLiveObjects.load(); }

engine::TCallLog& CallLog() {
  static engine::TCallLog log;
  return log;
}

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

}  // namespace webbrowser::runtime

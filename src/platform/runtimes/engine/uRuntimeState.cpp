/*
 * Keeps process-wide state behind accessor functions: a live object count that changes atomically,
 * and a call log and page list that are built on first use.
 */
#include "platform/runtimes/engine/uRuntimeState.h"

#include <atomic>
#include <mutex>

namespace engine {

namespace {
std::atomic<std::int32_t> GLiveObjects{0};

struct TPages {
  std::mutex lock;  // guards pages
  QList<TScenarioPage> pages;
};
TPages& ServedPages() {
  static TPages served;
  return served;
}
}  // namespace

TLiveObject::TLiveObject() { GLiveObjects.fetch_add(1); }

TLiveObject::~TLiveObject() { GLiveObjects.fetch_sub(1); }

std::int32_t LiveObjects() { return GLiveObjects.load(); }

TCallLog& CallLog() {
  static TCallLog log;
  return log;
}

void SetPages(QList<TScenarioPage> aPages) {
  auto& served = ServedPages();
  const std::lock_guard guard(served.lock);
  served.pages = std::move(aPages);
}

QList<TScenarioPage> Pages() {
  auto& served = ServedPages();
  const std::lock_guard guard(served.lock);
  // The copy is made under the lock, so a later SetPages leaves the caller's list as it was.
  return served.pages;
}

}  // namespace engine

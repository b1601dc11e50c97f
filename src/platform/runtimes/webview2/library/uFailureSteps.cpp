/*
 * Keeps at most one pending failure code for each site in a single map shared by the whole
 * process, with every access under its lock. A code stays until it is taken, replaced or
 * forgotten.
 */
#include "platform/runtimes/webview2/library/uFailureSteps.h"

#include <QMap>
#include <mutex>

namespace webview2::runtime {
namespace {

struct TInjected {
  std::mutex lock;  // guards codes
  QMap<std::int32_t, HRESULT> codes;  // by site
};

TInjected& Injected() {
  static TInjected injected;
  return injected;
}

}  // namespace

bool InjectFailure(std::int32_t aSite, HRESULT aCode) {
  // SettingsWithheld is the upper bound, so a site numbered after it is refused until this check
  // moves.
  if (aSite < 0 || aSite > static_cast<std::int32_t>(TFailureSite::SettingsWithheld)) return false;
  TInjected& injected = Injected();
  const std::lock_guard guard(injected.lock);
  // A second code for the same site replaces the first; two injections still give one failure.
  injected.codes.insert(aSite, aCode);
  return true;
}

std::optional<HRESULT> TakeFailure(TFailureSite aSite) {
  TInjected& injected = Injected();
  const std::lock_guard guard(injected.lock);
  const auto found = injected.codes.find(static_cast<std::int32_t>(aSite));
  if (found == injected.codes.end()) return std::nullopt;
  // Copied out first, because erasing invalidates the iterator.
  const HRESULT code = *found;
  injected.codes.erase(found);
  return code;
}

void ForgetFailures() {
  TInjected& injected = Injected();
  const std::lock_guard guard(injected.lock);
  injected.codes.clear();
}

}  // namespace webview2::runtime

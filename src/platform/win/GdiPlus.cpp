/*
 * Hands out numbered tokens and remembers which are still live, all under one mutex so that any
 * thread may start, stop or ask. The library counts as active as long as the set of live tokens is
 * not empty.
 */
#include "platform/win/GdiPlus.h"

#include <mutex>
#include <set>

namespace win {
namespace {

struct TGdiplusState {
  std::mutex Lock;
  ULONG_PTR NextToken = 1;
  std::set<ULONG_PTR> LiveTokens;
};

TGdiplusState& State() {
  static TGdiplusState S;
  return S;
}

}  // namespace

GpStatus GdiplusStartup(ULONG_PTR* aToken, const GdiplusStartupInput& aInput) {
  // Both checks come before the lock and the counter: a refused start uses up no token and leaves
  // *aToken unwritten.
  if (!aToken) return GpStatus::InvalidParameter;
  if (aInput.GdiplusVersion != 1) return GpStatus::UnsupportedGdiplusVersion;
  TGdiplusState& S = State();
  const std::lock_guard<std::mutex> Guard(S.Lock);
  *aToken = S.NextToken++;
  S.LiveTokens.insert(*aToken);
  return GpStatus::Ok;
}

void GdiplusShutdown(ULONG_PTR aToken) {
  TGdiplusState& S = State();
  const std::lock_guard<std::mutex> Guard(S.Lock);
  S.LiveTokens.erase(aToken);
}

bool GdiplusActive() {
  TGdiplusState& S = State();
  const std::lock_guard<std::mutex> Guard(S.Lock);
  return !S.LiveTokens.empty();
}

}  // namespace win

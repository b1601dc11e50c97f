/*
 * Holds which interface versions each kind of object offers, in one process-wide table behind a
 * mutex. Objects take a copy through CurrentOffer; SetOffer and ResetOffers change what later
 * copies contain.
 */
#include "platform/runtimes/webview2/library/uVersionOffer.h"

#include <array>
#include <mutex>

namespace webview2::runtime {

namespace {

// In the order of TVersionedKind.
constexpr std::array<std::int32_t, 9> kHighest{10, 4, 2, 14, 7, 2, 2, 2, 2};

struct TOffers {
  std::mutex lock;  // guards offers
  std::array<TVersionOffer, kHighest.size()> offers = AllVersions();

  static std::array<TVersionOffer, kHighest.size()> AllVersions() {
    std::array<TVersionOffer, kHighest.size()> all;
    // The 0 means that no version is missing.
    for (std::size_t i = 0; i < all.size(); ++i) all[i] = TVersionOffer{kHighest[i], 0};
    return all;
  }
};

TOffers& Offers() {
  static TOffers offers;
  return offers;
}

}  // namespace

std::int32_t HighestVersionOf(TVersionedKind aKind) {
  const auto index = static_cast<std::int32_t>(aKind);
  // Gives 0 for an unknown kind, which SetOffer relies on to refuse it.
  return index >= 0 && index < static_cast<std::int32_t>(kHighest.size()) ? kHighest[static_cast<std::size_t>(index)]
                                                                          : 0;
}

TVersionOffer CurrentOffer(TVersionedKind aKind) {
  auto& offers = Offers();
  const std::lock_guard guard(offers.lock);
  // Returned by value, so the caller's copy needs no lock.
  return offers.offers.at(static_cast<std::size_t>(aKind));
}

bool SetOffer(std::int32_t aKind, std::int32_t aHighest, std::int32_t aMissing) {
  const std::int32_t most = HighestVersionOf(static_cast<TVersionedKind>(aKind));
  // Version 1 is the object itself and is always there.
  if (most == 0 || aHighest < 1 || aHighest > most) return false;
  // A gap must lie between 2 and the highest version offered: with a highest of 3, 2 and 3 pass
  // while 1 and 4 are refused.
  if (aMissing != 0 && (aMissing < 2 || aMissing > aHighest)) return false;
  auto& offers = Offers();
  const std::lock_guard guard(offers.lock);
  offers.offers[static_cast<std::size_t>(aKind)] = TVersionOffer{aHighest, aMissing};
  return true;
}

void ResetOffers() {
  auto& offers = Offers();
  const std::lock_guard guard(offers.lock);
  offers.offers = TOffers::AllVersions();
}

}  // namespace webview2::runtime

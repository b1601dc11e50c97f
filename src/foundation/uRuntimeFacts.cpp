/*
 * Publishes the provider pointer with release and reads it with acquire, so readers see a fully
 * built provider.
 */
#include "foundation/uRuntimeFacts.h"

#include <atomic>

namespace {
std::atomic<IRuntimeFacts*> InstalledFacts{nullptr};
}  // namespace

void SetRuntimeFacts(IRuntimeFacts* aFacts) { InstalledFacts.store(aFacts, std::memory_order_release); }

IRuntimeFacts* RuntimeFacts() { return InstalledFacts.load(std::memory_order_acquire); }

#include "html/layout/uInlineStyleReader.h"

#include <atomic>

namespace {
// Written at start-up (and by tests), read by every engine thread.
std::atomic<TInlineStyleReader*> gInlineStyleReader{nullptr};
}  // namespace

void RegisterInlineStyleReader(TInlineStyleReader* aReader) { gInlineStyleReader.store(aReader); }

TInlineStyleReader* RegisteredInlineStyleReader() { return gInlineStyleReader.load(); }

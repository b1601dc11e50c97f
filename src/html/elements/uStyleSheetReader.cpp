#include "html/elements/uStyleSheetReader.h"

#include <atomic>

namespace {
// Written at start-up (and by tests), read by every engine thread.
std::atomic<TStyleSheetReader*> gStyleSheetReader{nullptr};
}  // namespace

void RegisterStyleSheetReader(TStyleSheetReader* aReader) { gStyleSheetReader.store(aReader); }

TStyleSheetReader* RegisteredStyleSheetReader() { return gStyleSheetReader.load(); }

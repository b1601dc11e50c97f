/*
 * Keeps the process-wide converter pointer in an atomic, so registering and asking may happen on
 * different threads.
 */
#include "foundation/uHtmlTextConverter.h"

#include <atomic>

namespace {
std::atomic<IHtmlTextConverter*> GHtmlTextConverter{nullptr};
}  // namespace

void SetHtmlTextConverter(IHtmlTextConverter* aConverter) { GHtmlTextConverter.store(aConverter); }

IHtmlTextConverter* HtmlTextConverter() { return GHtmlTextConverter.load(); }

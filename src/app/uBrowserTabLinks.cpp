/*
 * Keeps one shared factory in a function-local static; after a nullptr is set, the next
 * BrowserTabFactory call makes and stores a new TBrowserTabFactory.
 */
#include "app/uBrowserTabLinks.h"

#include "app/uBrowserTabBody.h"

namespace {

std::shared_ptr<IBrowserTabFactory>& Registered() {
  static std::shared_ptr<IBrowserTabFactory> Factory;
  return Factory;
}

}  // namespace

void SetBrowserTabFactory(std::shared_ptr<IBrowserTabFactory> aFactory) { Registered() = std::move(aFactory); }

std::shared_ptr<IBrowserTabFactory> BrowserTabFactory() {
  if (!Registered()) Registered() = std::make_shared<TBrowserTabFactory>();
  return Registered();
}

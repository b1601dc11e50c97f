#include "web/common/uWebSpeedDial.h"

#include <utility>

namespace {
// Set once at start-up (and by tests), read on the main thread.
TWebSpeedDialFactory& Factory() {
  static TWebSpeedDialFactory Instance;
  return Instance;
}
}  // namespace

void SetWebSpeedDialFactory(TWebSpeedDialFactory aFactory) { Factory() = std::move(aFactory); }

std::unique_ptr<IWebSpeedDial> CreateWebSpeedDial(TWinControl& aPanel, TDownloadManager* aManager,
                                                  const TWebSpeedDialEvents& aEvents) {
  return Factory() ? Factory()(aPanel, aManager, aEvents) : nullptr;
}

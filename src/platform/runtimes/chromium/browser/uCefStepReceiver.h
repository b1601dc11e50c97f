#pragma once
// Turns a scenario step into the runtime's callback: asks the browser's client for
// the step's handler family, as the runtime does, calls the member with the step's
// arguments and keeps the answer in the step's record.
#include "platform/runtimes/engine/uBrowserBackend.h"

namespace cef {

class TCefStepReceiver : public engine::IStepReceiver {
 public:
  [[nodiscard]] bool Deliver(int aBrowser, const engine::TScenarioStep& aStep, engine::TStepRecord& aRecord) override;
};

}  // namespace cef

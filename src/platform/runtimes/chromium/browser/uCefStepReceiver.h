#pragma once
// Turns a scenario step into the runtime's callback: asks the browser's client for
// the step's handler family, as the runtime does, calls the member with the step's
// arguments and keeps the answer in the step's record.
#include "platform/runtimes/chromium/capi/cef_client.h"
#include "platform/runtimes/engine/uBrowserBackend.h"

namespace cef {

class TCefStepReceiver : public engine::IStepReceiver {
 public:
  [[nodiscard]] bool Deliver(int aBrowser, const engine::TScenarioStep& aStep, engine::TStepRecord& aRecord) override;
};

// Plays a handler step into aClient's handlers, as Deliver does into the browser's
// client; false for a step of no handler family or a null client.
[[nodiscard]] bool DeliverStepTo(int aBrowser, cef_client_t* aClient, const engine::TScenarioStep& aStep,
                                 engine::TStepRecord& aRecord);

}  // namespace cef

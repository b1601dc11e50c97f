#pragma once
// Scenario steps for the recording side of the runtime: "answers" (what the browser's
// later host and frame calls answer), "media" (the media router's observers), "views"
// (a Views object's delegate), "extension" (a loaded extension's handler) and
// "windows"."replace" (the browser's native windows replaced by a new set).
#include <optional>

#include "platform/runtimes/engine/uBrowserBackend.h"

namespace cef {

// Nothing when the step's family is none of these; else whether it was delivered.
[[nodiscard]] std::optional<bool> DeliverPeripheryStep(int aBrowser, const engine::TScenarioStep& aStep,
                                                       engine::TStepRecord& aRecord);

// At shutdown, after the runtime's threads ended: lets go of everything the periphery
// holds of the program's (observers, handlers, delegates) and of the answers given.
void ForgetPeriphery();

}  // namespace cef

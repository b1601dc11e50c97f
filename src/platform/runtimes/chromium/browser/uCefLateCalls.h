#pragma once
// Callbacks the runtime had under way when a browser closed: the browser's client is
// taken at once and a handler member called later on its thread, whether the browser
// is still open by then or not, as a runtime thread may still be inside a handler
// while its owner lets the browser go.
#include "platform/runtimes/engine/uScenario.h"

namespace cef {

// Plays aStep into the browser's client aDelayMs later on the step's thread (a handler
// family's member, or a periphery step such as "windows"."replace": so a test plays a
// step at the moment it chooses); false when the browser has no client or the thread
// is gone.
[[nodiscard]] bool FireLate(int aBrowser, engine::TScenarioStep aStep, int aDelayMs);
// How many late calls have run to their end (delivered or not).
[[nodiscard]] int LateCallsDone();

}  // namespace cef

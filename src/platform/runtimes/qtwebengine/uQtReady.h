#pragma once
// Work that waits for the program's event loop: a runtime may start before the
// program has made its application object, and the engine takes nothing before then.
#include <functional>

namespace qtengine {

// Runs aWork on the main thread once the application object exists and its event loop
// has come to the posted events (posted at once when the object exists already).
void RunWhenLoopRuns(std::function<void()> aWork);

}  // namespace qtengine

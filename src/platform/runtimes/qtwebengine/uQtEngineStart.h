#pragma once
// How a runtime's page engine starts the web engine: on the thread of the program's
// widgets only, where the engine's views live and raise their events, its library
// kept loaded once it shows pages, the engine started by the first view of the process.
namespace qtengine {

// Whether the caller runs on the thread of the program's widgets (false without them).
[[nodiscard]] bool OnWidgetsThread();
// Keeps the runtime library holding aLibraryAddress loaded for the process and starts
// the engine with the switches every runtime offered by then (nothing once it runs).
void StartEngine(const void* aLibraryAddress);

}  // namespace qtengine

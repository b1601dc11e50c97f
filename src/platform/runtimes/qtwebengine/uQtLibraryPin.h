#pragma once
// The engine's objects keep connections whose code is a runtime library's, and Qt
// frees the last of them only as the application object goes, after the program has
// closed its libraries: once a runtime library shows pages, it stays mapped until
// the process ends.
namespace qtengine {

// Pins the library holding aAddress (once per library is enough; later calls are
// cheap); false, logged, when it cannot be pinned.
bool KeepLibraryLoaded(const void* aAddress);

}  // namespace qtengine

#pragma once
// The one engine of the test program, started once at its first view with the switches
// of two runtimes (this program's backend, noted before the application object, and a
// second runtime library on the same shared state that starts after it).
#include <QStringList>

#include "support/LogCapture.h"

// The warnings logged while the engine's switches were collected.
[[nodiscard]] const TLogCapture& EngineStartLog();
// The switches the second runtime library offered, and what each got.
[[nodiscard]] QList<int> SecondRuntimeOutcomes();

#pragma once
// The one engine of the test program: started once, before the application object, with
// the switches of two runtimes (this program's backend and a second runtime library on
// the same shared state), as the program's start-up does.
#include <QStringList>

#include "support/LogCapture.h"

// The warnings logged while the engine's switches were collected.
[[nodiscard]] const TLogCapture& EngineStartLog();
// The switches the second runtime library offered, and what each got.
[[nodiscard]] QList<int> SecondRuntimeOutcomes();

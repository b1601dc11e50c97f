#pragma once
// Work a benchmark program must do when its figures are done, before the program's
// statics go: a GUI application ended after Qt's own thread storage crashes the exit.
#include <functional>

// Runs in the reverse order of the calls, once the benchmarks have run.
void AtBenchProgramEnd(std::function<void()> aStep);

#pragma once
// What a benchmark that starts the service object needs before its figures: the
// message layer's main thread, and a private runtime folder for the start-up to
// ask for where the environment names none.
bool StartBenchMainThread();

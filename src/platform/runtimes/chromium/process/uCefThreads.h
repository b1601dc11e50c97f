#pragma once
// The runtime's named threads in this process: in the browser process UI, IO, the
// three file threads and the process launcher; in a render host its renderer main
// thread. Every callback of the runtime arrives on one of them.
#include <initializer_list>
#include <memory>

#include "platform/runtimes/chromium/capi/cef_enums.h"
#include "platform/runtimes/engine/uRunnerThread.h"

namespace cef {

// Starts the threads named; false (with none left running) when one cannot start.
[[nodiscard]] bool StartRuntimeThreads(std::initializer_list<cef_thread_id_t> aIds);
// Refuses tasks from now on and ends every thread (waiting tasks are released unrun).
void StopRuntimeThreads();
// The running thread of that id, or null (unknown id, not started, stopping).
[[nodiscard]] std::shared_ptr<engine::TRunnerThread> RuntimeThread(cef_thread_id_t aId);
// True when aId names a running thread and the caller runs on it.
[[nodiscard]] bool CurrentlyOn(cef_thread_id_t aId);

// Posts a function to a runtime thread; false when refused.
[[nodiscard]] bool PostToThread(cef_thread_id_t aId, std::function<void()> aFunction, std::int64_t aDelayMs = 0);

}  // namespace cef

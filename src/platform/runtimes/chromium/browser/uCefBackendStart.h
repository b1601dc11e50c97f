#pragma once
// The backend the runtime's start brings. Each copy of the library compiles one
// maker: the program's browses through the web engine, the tests' copies keep the
// scripted backend (whose scenario may be loaded before or after the start).
#include <QStringList>
#include <memory>

#include "platform/runtimes/engine/uBrowserBackend.h"

namespace cef {

struct TBackendStart {
  QStringList CommandLine;     // the rewritten command line, the program first
  bool NoSandboxAsked = false;  // the settings' no_sandbox
  QString UserAgent;            // the settings' user_agent; empty: the engine's own
};

// Null when the backend in place stays.
[[nodiscard]] std::shared_ptr<engine::IBrowserBackend> StartedBackend(const TBackendStart& aStart,
                                                                      engine::IStepReceiver& aReceiver,
                                                                      engine::IStepThreads& aThreads);

}  // namespace cef

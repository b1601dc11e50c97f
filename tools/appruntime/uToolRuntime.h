#pragma once
// The program's engines and Chromium runtime in a tool that makes the program's
// main module: registered in every process of the tool and started before the
// application object, as the program's start-up does, over the build's copy of
// the runtime library. The runtime starts the tool's own executable for its
// sub-processes, so a tool's main hands its arguments to RunToolSubProcess
// before anything else.
//
// Main thread only.
#include <QString>
#include <memory>
#include <optional>

#include "app/uQuillmereInitialization.h"

// The program's first steps: the process flags and the engines' registration;
// then, in a runtime sub-process, runs it to its end and answers its exit code,
// otherwise answers nothing.
[[nodiscard]] std::optional<int> RunToolSubProcess(int argc, char** argv);

// The main process's runtime, started; kept until the application object has
// gone. Null, aError saying why, when it could not start.
[[nodiscard]] std::unique_ptr<TQuillmereProcess> StartToolRuntime(QString& aError);

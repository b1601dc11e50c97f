#pragma once
// The words of the process's global command line: its own arguments until the
// runtime's start-up replaces them with the rewritten command line, which the global
// command line reports and render hosts inherit from then on.
#include <QStringList>

#include "platform/runtimes/chromium/capi/cef_command_line.h"

namespace cef {

[[nodiscard]] QStringList GlobalCommandLineWords();
void SetGlobalCommandLineWords(const QStringList& aWords);
// Back to this process's own arguments.
void ResetGlobalCommandLineWords();

// A new, writable command line over the words (program first).
[[nodiscard]] cef_command_line_t* NewCommandLine(const QStringList& aWords);
// The words of a command line of ours, program first (empty for null).
[[nodiscard]] QStringList CommandLineWords(cef_command_line_t* aLine);

}  // namespace cef

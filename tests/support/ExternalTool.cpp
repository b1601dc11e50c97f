#include "support/ExternalTool.h"

#include <chrono>

#include "support/TestChild.h"

namespace {
// Generous for a loaded machine; the tools finish in milliseconds.
constexpr int kToolTimeoutMs = 60000;
// A tool that was killed after its time ran out ends at once.
constexpr int kKilledWaitMs = 5000;
}  // namespace

TToolResult RunTool(const QString& aProgram, const QStringList& aArguments, const QByteArray& aInput) {
  TToolResult result;
  TChildOptions options;
  options.Input = aInput;
  options.CaptureErrors = true;
  options.Environment = QStringList{QStringLiteral("LC_ALL=C.UTF-8")};
  TChildProcess process;
  if (!process.Start(aProgram, aArguments, options)) return result;
  const auto started = std::chrono::steady_clock::now();
  if (!process.ReadToEnd(result.output, result.errors, kToolTimeoutMs)) {
    process.Kill();
    process.Wait(kKilledWaitMs);
    return result;
  }
  const auto spent = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started);
  result.exitCode = process.Wait(qMax(kKilledWaitMs, kToolTimeoutMs - static_cast<int>(spent.count())));
  result.finished = result.exitCode >= 0;
  return result;
}

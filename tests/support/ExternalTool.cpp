#include "support/ExternalTool.h"

#include <QProcess>
#include <QProcessEnvironment>

namespace {
// Generous for a loaded machine; the tools finish in milliseconds.
constexpr int kToolTimeoutMs = 60000;
}  // namespace

TToolResult RunTool(const QString& aProgram, const QStringList& aArguments, const QByteArray& aInput) {
  TToolResult result;
  QProcess process;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
  process.setProcessEnvironment(environment);
  process.start(aProgram, aArguments);
  if (!process.waitForStarted(kToolTimeoutMs)) return result;
  process.write(aInput);
  process.closeWriteChannel();
  if (!process.waitForFinished(kToolTimeoutMs)) {
    process.kill();
    process.waitForFinished();
    return result;
  }
  result.finished = process.exitStatus() == QProcess::NormalExit;
  result.exitCode = process.exitCode();
  result.output = process.readAllStandardOutput();
  result.errors = process.readAllStandardError();
  return result;
}

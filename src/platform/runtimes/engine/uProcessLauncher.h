#pragma once
// Starts the runtime's child processes: our own executable (or the one the settings
// name) with an argument vector, never through a shell, and the environment this
// process has, so that the run marker goes with it. Children are reaped by whoever
// started them.
#include <QString>
#include <QStringList>

#include <sys/types.h>

namespace engine {

// The running executable's path.
[[nodiscard]] QString OwnExecutable();

// Starts aProgram with aArguments (aArguments.first() is what the child sees as its
// name). aInheritedSocket, when 0 or more, stays open in the child under its number.
// The child's id, or -1.
[[nodiscard]] pid_t LaunchProcess(const QString& aProgram, const QStringList& aArguments, int aInheritedSocket = -1);

// Waits up to aWaitMs for the child to end, then ends it (SIGKILL), and reaps it. Its
// exit code, or -1 when it had to be ended or was killed by a signal.
int ReapProcess(pid_t aChild, int aWaitMs);

// Reaps the children started with LaunchProcess that ended meanwhile, without waiting.
void ReapEndedProcesses();

}  // namespace engine

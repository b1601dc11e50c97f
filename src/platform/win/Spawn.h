#pragma once
// Starts a program with posix_spawn: an argument vector, never a shell, found on
// the path when it has no slash, with default signal handling and no blocked
// signals whatever the starting thread has set up. A fork of a program with
// threads would leave the child copies of locks other threads held.
#include <QString>
#include <QStringList>

#include <spawn.h>
#include <sys/types.h>

namespace win {

// Starts aProgram with aArguments, its descriptors arranged by aActions (none when
// null) and aFlags (POSIX_SPAWN_SETSID, say) on top of the signal set-up. The
// child's id, or -1 with the last error set.
[[nodiscard]] pid_t SpawnProgram(const QString& aProgram, const QStringList& aArguments,
                                 const posix_spawn_file_actions_t* aActions, short aFlags = 0);

}  // namespace win

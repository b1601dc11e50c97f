/*
 * Builds a null-ended argv and signal attributes for posix_spawnp, and turns its failure into the
 * last error and -1.
 */
#include "platform/win/Spawn.h"

#include <signal.h>

#include <QFile>
#include <vector>

#include "platform/win/LastError.h"

extern char** environ;

namespace win {

pid_t SpawnProgram(const QString& aProgram, const QStringList& aArguments, const posix_spawn_file_actions_t* aActions,
                   short aFlags) {
  if (aProgram.isEmpty()) {
    SetLastError(ERROR_FILE_NOT_FOUND);
    return -1;
  }
  std::vector<QByteArray> Storage;
  Storage.push_back(QFile::encodeName(aProgram));
  for (const QString& Argument : aArguments) Storage.push_back(Argument.toLocal8Bit());
  // Points into Storage, which must stay unchanged until posix_spawnp returns.
  std::vector<char*> Argv;
  for (QByteArray& S : Storage) Argv.push_back(S.data());
  Argv.push_back(nullptr);

  posix_spawnattr_t Attributes;
  posix_spawnattr_init(&Attributes);
  // Exec keeps ignored signals ignored and blocked ones blocked, so the child gets both reset.
  sigset_t NoSignals;
  sigemptyset(&NoSignals);
  sigset_t AllSignals;
  sigfillset(&AllSignals);
  posix_spawnattr_setsigmask(&Attributes, &NoSignals);
  posix_spawnattr_setsigdefault(&Attributes, &AllSignals);
  // Without these two flags posix_spawnp ignores the two sets above.
  posix_spawnattr_setflags(&Attributes, static_cast<short>(aFlags | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF));
  pid_t Pid = -1;
  const int Result = posix_spawnp(&Pid, Storage[0].constData(), aActions, &Attributes, Argv.data(), environ);
  posix_spawnattr_destroy(&Attributes);
  if (Result != 0) {
    // The error comes as the return value, not in errno; E2BIG, for one, ends as
    // ERROR_INVALID_PARAMETER.
    SetLastError(Result == ENOENT ? ERROR_FILE_NOT_FOUND : Result == EACCES ? ERROR_ACCESS_DENIED
                                                                              : ERROR_INVALID_PARAMETER);
    return -1;
  }
  return Pid;
}

}  // namespace win

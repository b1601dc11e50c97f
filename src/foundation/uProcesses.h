#pragma once
// Finding and ending processes by the file name of their executable: the start-up
// ends orphans left over from earlier runs of our own executable, the shut-down
// ends our own child processes, the Tor controller finds and ends its Tor process.
// Names compare without regard to letter case. Process ids are 32-bit; 0 is none.
// Nothing here ends a process of another user.
#include <QString>
#include <QtGlobal>

// The first process running an executable of that file name (and, when aParentId
// is not 0, whose parent is that process); 0 when none.
quint32 FindProcessByName(const QString& aExeFileName, quint32 aParentId);
// Ends the process; false for 0 and when it could not be ended.
bool TerminateProcessById(quint32 aProcessId);
// Ends the first child of this process that runs an executable of that name.
bool TerminateChildProcessByName(const QString& aExeFileName);
// True for 0; otherwise true while the process runs.
bool IsProcessActive(quint32 aProcessId);
// Ends, up to 257 of them, the still-running processes of our own executable
// (same path, same user) of that file name that have lost their parent: never
// this process, its children or its parent, and never a process whose parent
// still runs. True once the process list was read; false for an empty name.
bool TerminateOrphanProcesses(const QString& aExeFileName);
// Ends, up to 257 of them, this process's running children of that file name.
// True once the process list was read.
bool TerminateChildProcesses(const QString& aExeFileName);

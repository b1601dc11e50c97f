#pragma once
// Finding and ending processes by the file name of their executable: the start-up
// ends the engine sub-processes that earlier runs of our own executable left
// behind, the shut-down ends our own child processes, the Tor controller finds and
// ends its Tor process. Names compare without regard to letter case. Process ids
// are 32-bit; 0 is none. Nothing here ends a process of another user, and a
// process collected from the process list is ended only while its id still names
// that very process.
#include <QByteArray>
#include <QString>
#include <QtGlobal>

// The environment variable that names the run an engine sub-process belongs to:
// the main process's id and start time. Sub-processes inherit it from the main
// process, so it stays with them whichever process adopts them once the main
// process has gone (the first process, or a child subreaper of the session).
inline constexpr char kRunMarkerVariable[] = "QUILLMERE_RUN";

// Sets this run's marker in the environment, for every process started from now
// on. Only a main instance marks: a sub-process (one started with the process-type
// switch) keeps the marker it inherited. Call it at start-up, before any thread
// or engine runs.
void MarkThisRun();

// The first process running an executable of that file name (and, when aParentId
// is not 0, whose parent is that process); 0 when none.
quint32 FindProcessByName(const QString& aExeFileName, quint32 aParentId);
// Ends the process; false for 0 and when it could not be ended.
bool TerminateProcessById(quint32 aProcessId);
// Ends the first child of this process that runs an executable of that name.
bool TerminateChildProcessByName(const QString& aExeFileName);
// True for 0; otherwise true while the process runs.
bool IsProcessActive(quint32 aProcessId);
// Ends, up to 257 of them, the engine sub-processes of our own executable (same
// path, same user, the process-type switch on their command line) of that file
// name whose run has ended: their marker names a main process that no longer
// runs. Never this process or its children, never a process without the switch
// (a main instance, however it was started) and never one without a marker. True
// once the process list was read; false for an empty name.
bool TerminateOrphanProcesses(const QString& aExeFileName);
// Ends, up to 257 of them, this process's running children of that file name.
// True once the process list was read.
bool TerminateChildProcesses(const QString& aExeFileName);

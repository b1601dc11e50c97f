#pragma once
// Runs a small program of the desktop (xdg-mime, say) with an argument vector and
// reads what it writes to standard output. The program is started with
// posix_spawn: a fork of a program with threads leaves the child with copies of
// locks other threads held, and the thread sanitizer loses track of the thread
// that forked.
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace win {

// Runs aProgram (looked up on the path when it has no slash) with aArguments, its
// standard input and error on /dev/null, and waits up to aTimeoutMs for it to end.
// True, with aOutput holding what it wrote, only when it ended on its own in time
// with exit code 0; a program that runs too long is killed. At most the first
// megabyte of its output is kept.
[[nodiscard]] bool ReadProgramOutput(const QString& aProgram, const QStringList& aArguments, int aTimeoutMs,
                                     QByteArray& aOutput);

}  // namespace win

#pragma once
// A file of ours that exists but cannot be read (garbage, a wrong encoding, far
// too large, something other than a file in its place) is never written over:
// whatever it still holds may be all the user has. It is moved aside under a new
// name beside itself, the program starts that store afresh, and the user is told
// once, by the handler the program installs.
#include <QString>
#include <functional>

namespace win {

// Moves what is at aPath to "<aPath>.damaged-<yyyyMMdd-HHmmss>" (local time), with
// "-2", "-3" … added when that name is taken; never over another file. False,
// leaving it where it is, when it cannot be moved.
[[nodiscard]] bool MoveDamagedFileAside(const QString& aPath, QString& aKeptAs);

// Told of every file moved aside, on the thread that found it, with no lock of
// the store held. Without a handler nobody is told.
using TDamagedFileHandler = std::function<void(const QString& aPath, const QString& aKeptAs)>;
// Installs the handler; an empty one removes it. Safe from any thread.
void SetDamagedFileHandler(TDamagedFileHandler aHandler);
void ReportDamagedFile(const QString& aPath, const QString& aKeptAs);

}  // namespace win

#include "webview2/uWVFileChecks.h"

std::optional<TWVFileVersion> ReadFileVersionNote(const QString& aPath) { return com::ReadModuleVersion(aPath); }

std::optional<std::uint16_t> ReadFileMachine(const QString& aPath) { return com::ReadElfMachine(aPath); }

/*
 * Stores an error code per thread, turns codes into fixed English texts and throws them as
 * exceptions.
 */
#include "platform/win/LastError.h"

namespace win {
namespace {
// Per thread, so a failure on one thread does not overwrite the code another is about to read.
thread_local DWORD tLastError = ERROR_SUCCESS;

QString BuildMessage(DWORD code) {
  // An unlisted code such as 99999 gives "System Error.  Code: 99999.", a line break, then
  // "Unknown error 99999."
  return QStringLiteral("System Error.  Code: %1.\r\n%2").arg(code).arg(SysErrorMessage(code));
}
}  // namespace

// Reading does not reset the code, so it keeps the last value set until the next SetLastError on
// this thread.
DWORD GetLastError() { return tLastError; }
void SetLastError(DWORD code) { tLastError = code; }

QString SysErrorMessage(DWORD code) {
  switch (code) {
    case ERROR_SUCCESS: return QStringLiteral("The operation completed successfully.");
    case ERROR_FILE_NOT_FOUND: return QStringLiteral("The system cannot find the file specified.");
    case ERROR_ACCESS_DENIED: return QStringLiteral("Access is denied.");
    case ERROR_INVALID_HANDLE: return QStringLiteral("The handle is invalid.");
    case ERROR_NOT_ENOUGH_MEMORY:
      return QStringLiteral("Not enough memory resources are available to process this command.");
    case ERROR_INVALID_PARAMETER: return QStringLiteral("The parameter is incorrect.");
    case ERROR_ALREADY_EXISTS: return QStringLiteral("Cannot create a file when that file already exists.");
    case ERROR_NOT_OWNER: return QStringLiteral("Attempt to release mutex not owned by caller.");
    case ERROR_ABANDONED_WAIT_0:
      return QStringLiteral("The wait operation completed because a mutex was abandoned by its owner.");
    case ERROR_INVALID_WINDOW_HANDLE: return QStringLiteral("Invalid window handle.");
    case ERROR_INVALID_THREAD_ID: return QStringLiteral("Invalid thread identifier.");
    case ERROR_NOT_ENOUGH_QUOTA: return QStringLiteral("Not enough quota is available to process this command.");
    case ERROR_TIMEOUT: return QStringLiteral("This operation returned because the timeout period expired.");
    default: return QStringLiteral("Unknown error %1.").arg(code);
  }
}

// The text is held twice: as UTF-8 for what() and as a QString for Message().
EOSError::EOSError(DWORD code)
    : std::runtime_error(BuildMessage(code).toStdString()), FErrorCode(code), FMessage(BuildMessage(code)) {}

// Call it on the thread that failed, before anything else sets the code. It throws even when the
// code is ERROR_SUCCESS.
void RaiseLastOSError() { throw EOSError(GetLastError()); }

}  // namespace win

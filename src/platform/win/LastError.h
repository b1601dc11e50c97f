#pragma once
// The calling thread's last error code, its system text, and the exception that
// carries both where a caller expects an operating-system error to be raised.
#include <QString>
#include <stdexcept>

#include "platform/win/WinTypes.h"

namespace win {

DWORD GetLastError();
void SetLastError(DWORD code);

// The system's message for a code, as one line ending in a full stop; codes the
// layer does not know are described as "Unknown error".
QString SysErrorMessage(DWORD code);

class EOSError : public std::runtime_error {
 public:
  explicit EOSError(DWORD code);
  DWORD ErrorCode() const { return FErrorCode; }
  // "System Error.  Code: N.\r\n<message>", the class library's wording.
  QString Message() const { return FMessage; }

 private:
  DWORD FErrorCode;
  QString FMessage;
};

// Throws EOSError for the calling thread's last error.
[[noreturn]] void RaiseLastOSError();

}  // namespace win

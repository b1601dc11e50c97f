#pragma once
// Lines for the runtime's own log (cef_log).
#include <QString>

#include "foundation/uProcessType.h"

// Nothing for an empty file name or message, or without a loaded runtime.
void CefLogMessage(const QString& aFileName, int aLine, int aSeverity, const QString& aMessage);
// "PID: <pid>, TID: <tid><process part> - <text>", under the file name "Morrowkit"
// and line 1; the process part names aProcessType (none for the broker and the
// crash handler).
void LogWithProcessInfo(const QString& aText, int aSeverity, TCefProcessType aProcessType);
// The line LogWithProcessInfo writes, without the runtime.
[[nodiscard]] QString ProcessInfoLine(const QString& aText, qint64 aProcessId, qint64 aThreadId,
                                      TCefProcessType aProcessType);

/*
 * Writes lines to the runtime's own log, optionally with the process, thread and process type put
 * in front. LogWithProcessInfo builds its text with ProcessInfoLine and sends it through
 * CefLogMessage.
 */
#include "chromium/wrappers/uCEFLogging.h"

#include <sys/syscall.h>
#include <unistd.h>

#include "chromium/wrappers/uCEFLibFunctions.h"

void CefLogMessage(const QString& aFileName, int aLine, int aSeverity, const QString& aMessage) {
  if (aFileName.isEmpty() || aMessage.isEmpty() || !CefLibLoaded()) return;
  // The temporary byte arrays live until the end of this statement, so the pointers hold for the
  // whole call.
  GCefExports.cef_log(aFileName.toLocal8Bit().constData(), aLine, aSeverity, aMessage.toLocal8Bit().constData());
}

QString ProcessInfoLine(const QString& aText, qint64 aProcessId, qint64 aThreadId, TCefProcessType aProcessType) {
  QString part;
  switch (aProcessType) {
    case TCefProcessType::ptBrowser: part = QStringLiteral(", PT: Browser"); break;
    case TCefProcessType::ptRenderer: part = QStringLiteral(", PT: Renderer"); break;
    case TCefProcessType::ptZygote: part = QStringLiteral(", PT: Zygote"); break;
    case TCefProcessType::ptGPU: part = QStringLiteral(", PT: GPU"); break;
    case TCefProcessType::ptUtility: part = QStringLiteral(", PT: Utility"); break;
    case TCefProcessType::ptOther: part = QStringLiteral(", PT: Other"); break;
    case TCefProcessType::ptBroker:
    case TCefProcessType::ptCrashpad: break;
  }
  // Process 10, thread 12, ptGPU and the text "x" give "PID: 10, TID: 12, PT: GPU - x". The last
  // two go in with one arg call, so a "%1" inside the text stays as it is.
  return QStringLiteral("PID: %1, TID: %2%3 - %4").arg(aProcessId).arg(aThreadId).arg(part, aText);
}

void LogWithProcessInfo(const QString& aText, int aSeverity, TCefProcessType aProcessType) {
  // Tested here too, so that no line is built for nothing.
  if (!CefLibLoaded()) return;
  const QString line = ProcessInfoLine(aText, getpid(), static_cast<qint64>(syscall(SYS_gettid)), aProcessType);
  CefLogMessage(QStringLiteral("Morrowkit"), 1, aSeverity, line);
}

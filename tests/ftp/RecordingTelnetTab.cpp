#include "RecordingTelnetTab.h"

bool TRecordingTelnetTab::GetConnectionInfo(TTelnetServerInfo& aInfo) {
  const std::lock_guard<std::mutex> Guard(Lock);
  aInfo = Target;
  return true;
}

bool TRecordingTelnetTab::GetCommand(QString& aCommand) {
  const std::lock_guard<std::mutex> Guard(Lock);
  aCommand = Command;
  return true;
}

bool TRecordingTelnetTab::AppendDataString(const QString& aText) {
  const std::lock_guard<std::mutex> Guard(Lock);
  Data += aText;
  return true;
}

QString TRecordingTelnetTab::Received() {
  const std::lock_guard<std::mutex> Guard(Lock);
  return Data;
}

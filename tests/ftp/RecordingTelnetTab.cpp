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
  // A copy of its own: a shared one would let the reader's next append reuse
  // the buffer the test thread lets go of, unseen by the lock.
  return QString(Data.constData(), Data.size());
}

#pragma once
// The Telnet tab as its thread reaches it. The thread calls these from its own
// thread (the data slot also from the connection's reader); the tab guards the
// target and the data slot with its own locks. Each answers false when it has
// nothing to give or take.
#include <QString>

#include "foundation/uTransferRecords.h"
#include "platform/win/WinTypes.h"

class ITelnetThreadPanel {
 public:
  // The tab's window, which receives every reply.
  virtual win::HWND Handle() = 0;
  // The target of the next connection.
  virtual bool GetConnectionInfo(TTelnetServerInfo& aInfo) = 0;
  // The line to send, as the tab built it (its CR included).
  virtual bool GetCommand(QString& aCommand) = 0;
  // Received text: appended to what waits, so that no block is lost while the
  // tab is busy; the tab takes everything waiting when TELNET_DATA_MSG arrives.
  virtual bool AppendDataString(const QString& aText) = 0;

 protected:
  ~ITelnetThreadPanel() = default;
};

#pragma once
// The Telnet tab as its thread sees it: the target and line a test sets, the
// received text (appended as the tab's slot is), and every notice posted to its
// window, kept by a reply window on the main thread.
#include <QString>
#include <mutex>

#include "ftp/uTelnetThreadPanel.h"
#include "support/ReplyWindow.h"

class TRecordingTelnetTab final : public ITelnetThreadPanel {
 public:
  win::HWND Handle() override { return FWindow.Handle(); }
  bool GetConnectionInfo(TTelnetServerInfo& aInfo) override;
  bool GetCommand(QString& aCommand) override;
  bool AppendDataString(const QString& aText) override;

  TReplyWindow& Window() { return FWindow; }
  // Everything received so far.
  QString Received();

  std::mutex Lock;  // guards every field below
  TTelnetServerInfo Target;
  QString Command;
  QString Data;

 private:
  TReplyWindow FWindow;
};

#pragma once
// A message window on the main thread that keeps every message posted or sent
// to it, for tests of threads and objects that answer a window.
#include <vector>

#include "platform/win/Messages.h"

struct TRecordedMessage {
  win::UINT Msg;
  win::WPARAM WParam;
  win::LPARAM LParam;
};

class TReplyWindow {
 public:
  TReplyWindow();
  ~TReplyWindow();
  TReplyWindow(const TReplyWindow&) = delete;
  TReplyWindow& operator=(const TReplyWindow&) = delete;

  win::HWND Handle() const { return FHandle; }
  // Pumps the main thread's messages until a message aMsg has come, then takes
  // the first one out: its WPARAM, or -1 when none came in aTimeoutMs.
  int Await(win::UINT aMsg, win::DWORD aTimeoutMs = 10000);
  // The same, giving the whole message; its Msg is 0 when none came.
  TRecordedMessage AwaitMessage(win::UINT aMsg, win::DWORD aTimeoutMs = 10000);
  const std::vector<TRecordedMessage>& Messages() const { return FMessages; }
  std::vector<TRecordedMessage> MessagesOf(win::UINT aMsg) const;
  int CountOf(win::UINT aMsg) const { return static_cast<int>(MessagesOf(aMsg).size()); }
  void Clear() { FMessages.clear(); }

 private:
  win::HWND FHandle = 0;
  std::vector<TRecordedMessage> FMessages;  // main thread only
};

/*
 * Records what a message window receives and lets a test wait for it. The window's callback
 * appends to FMessages; AwaitMessage, and Await through it, take a match out of that list, while
 * MessagesOf copies matches and leaves them.
 */
#include "support/ReplyWindow.h"

TReplyWindow::TReplyWindow() {
  FHandle = win::CreateMessageWindow([this](win::UINT aMsg, win::WPARAM aWParam, win::LPARAM aLParam) {
    FMessages.push_back({aMsg, aWParam, aLParam});
    return win::LRESULT{0};
  });
}

TReplyWindow::~TReplyWindow() { win::DestroyWindow(FHandle); }

int TReplyWindow::Await(win::UINT aMsg, win::DWORD aTimeoutMs) {
  const TRecordedMessage Message = AwaitMessage(aMsg, aTimeoutMs);
  return Message.Msg == 0 ? -1 : static_cast<int>(Message.WParam);
}

TRecordedMessage TReplyWindow::AwaitMessage(win::UINT aMsg, win::DWORD aTimeoutMs) {
  TRecordedMessage Result{0, 0, 0};
  win::RunUntil(
      [&] {
        // Searches from the oldest message, so one recorded before the call counts too. Erasing
        // invalidates the iterator, hence the return right after it.
        for (auto It = FMessages.begin(); It != FMessages.end(); ++It)
          if (It->Msg == aMsg) {
            Result = *It;
            FMessages.erase(It);
            return true;
          }
        return false;
      },
      aTimeoutMs);
  return Result;
}

std::vector<TRecordedMessage> TReplyWindow::MessagesOf(win::UINT aMsg) const {
  std::vector<TRecordedMessage> Result;
  for (const TRecordedMessage& Message : FMessages)
    if (Message.Msg == aMsg) Result.push_back(Message);
  return Result;
}

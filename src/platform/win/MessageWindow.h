#pragma once
// The window that the message being filtered was sent to. The application's
// filter hands its handlers a TMessage, which names no window; the filter keeps
// the message's window here for the length of its call, so a handler can tell a
// runtime's own windows from ours. Main thread only.
#include "platform/win/WinTypes.h"

namespace win {

// Holds aWindow as the filtered message's window until it goes; nested holds
// give the outer window back.
class TFilteredMessageWindow {
 public:
  explicit TFilteredMessageWindow(HWND aWindow);
  ~TFilteredMessageWindow();
  TFilteredMessageWindow(const TFilteredMessageWindow&) = delete;
  TFilteredMessageWindow& operator=(const TFilteredMessageWindow&) = delete;

 private:
  HWND FOuter;
};

// 0 outside a filter's call.
[[nodiscard]] HWND FilteredMessageWindow();

}  // namespace win

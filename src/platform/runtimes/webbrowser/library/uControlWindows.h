#pragma once
// The control's three windows, registered with the host's window layer through its
// resolver: the control's own, the document view inside it and the document window
// inside that. The two inner ones hand the messages sent to them to the control
// (commands, wheel) for as long as it holds them.
#include "platform/runtimes/webbrowser/api/uWebBrowserTypes.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace webbrowser::runtime {

// A message sent to one of the inner windows; its answer is the message's result.
using TWindowMessageReceiver =
    std::function<std::intptr_t(const char* aClassName, std::uint32_t aMessage, std::uintptr_t aWParam,
                                std::intptr_t aLParam)>;

class TControlWindows {
 public:
  TControlWindows() = default;
  ~TControlWindows();
  TControlWindows(const TControlWindows&) = delete;
  TControlWindows& operator=(const TControlWindows&) = delete;

  // Registers the windows under aParent (a live host window); E_FAIL without a
  // resolver or when the host refuses one, the resolver's failure for a bad parent.
  [[nodiscard]] HRESULT Create(HWND aParent, TWindowMessageReceiver aReceiver);
  // The windows take no more messages to the control (the host removes them).
  void Release();

  [[nodiscard]] HWND Control() const { return fControl; }
  [[nodiscard]] HWND DocumentView() const { return fDocumentView; }
  [[nodiscard]] HWND DocumentWindow() const { return fDocumentWindow; }

 private:
  HWND fControl = 0;
  HWND fDocumentView = 0;
  HWND fDocumentWindow = 0;
  std::shared_ptr<TWindowMessageReceiver> fReceiver;
};

}  // namespace webbrowser::runtime

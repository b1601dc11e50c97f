#pragma once
// The thread of the program's low-level mouse hook: it installs the hook and
// keeps pumping its queue, through which each wheel turn reaches the hook
// procedure, and the procedure turns every vertical turn into one of three
// messages posted to the main module's window (Ctrl, Ctrl + Shift, or neither).
// The window layer's hook sees the turns over the program's own windows; those
// over other programs are not seen.
#include <atomic>
#include <optional>

#include "foundation/uBaseThread.h"
#include "platform/vcl/MouseHook.h"
#include "platform/win/WinTypes.h"

class IWinControlTarget;

// One message of the hook: WParam the pointer (x high word, y low word, each a
// 16-bit two's complement value), LParam the wheel delta.
struct TMouseHookMessage {
  win::UINT Msg = 0;
  win::WPARAM WParam = 0;
  win::LPARAM LParam = 0;
};

// The message for a wheel turn at screen point (aX, aY) whose record carries
// aMouseData; nullopt when the delta (the signed high word) is 0. Coordinates
// are clamped to -32,768 ... 32,767 first.
std::optional<TMouseHookMessage> EncodeMouseHookWheel(int aX, int aY, win::DWORD aMouseData, bool aCtrl,
                                                      bool aShift);

class TMouseHookThread final : public TBaseThread {
 public:
  // Suspended; aControl's window takes the messages (made here when missing).
  explicit TMouseHookThread(IWinControlTarget* aControl);
  // Removes the hook.
  ~TMouseHookThread() override;

  // Posts to the control's window, or to the handle taken at creation when the
  // control is gone; false once terminating or when the post failed.
  bool SendCompMessage(win::UINT aMsg, win::WPARAM aWParam, win::LPARAM aLParam);
  // On the thread itself: false when a hook is installed already or could not be.
  bool InstallHook();
  // False when none is installed.
  bool RemoveHook();
  bool HookInstalled() const { return FHookHandle.load() != 0; }

  // The hook procedure: runs on this thread for each turn.
  static win::LRESULT MouseHookProc(int nCode, win::WPARAM wParam, win::LPARAM lParam);

 protected:
  void Execute() override;
  void BeforeTerminate() override;

 private:
  std::atomic<IWinControlTarget*> FWinControl;
  const win::HWND FCompHandle;
  std::atomic<win::HHOOK> FHookHandle{0};
};

// The program's one hook thread; the hook procedure reaches it here. Set and
// cleared by the main module only (cleared after the thread ended).
extern std::atomic<TMouseHookThread*> GlobalMouseHookThread;

/*
 * Posts a message for each wheel turn a low-level mouse hook reports. Execute installs the hook on
 * its own thread and pumps that thread's queue. MouseHookProc is static, so it finds its object
 * through GlobalMouseHookThread, lets EncodeMouseHookWheel build the message and gives it to
 * SendCompMessage. The hook handle and control pointer are atomics, as teardown may change them
 * while a call reads them.
 */
#include "app/uMouseHookThread.h"

#include <algorithm>
#include <exception>

#include "app/uAppLog.h"
#include "app/uMainModuleMessages.h"
#include "platform/vcl/VclTypes.h"
#include "platform/win/Messages.h"
#include "platform/win/WinControlTarget.h"

std::atomic<TMouseHookThread*> GlobalMouseHookThread{nullptr};

namespace {

win::WPARAM Word16(int aValue) {
  // Going through 16 unsigned bits keeps a negative value's sign out of the upper word: -5 becomes
  // 0xFFFB, and 40000 is clamped to 32767.
  return static_cast<win::WPARAM>(static_cast<std::uint16_t>(std::clamp(aValue, -32768, 32767)));
}

}  // namespace

std::optional<TMouseHookMessage> EncodeMouseHookWheel(int aX, int aY, win::DWORD aMouseData, bool aCtrl,
                                                      bool aShift) {
  // The signed cast restores the direction: 0xFF880000 gives 0xFF88, which is -120.
  const auto Delta = static_cast<std::int16_t>(static_cast<std::uint16_t>(aMouseData >> 16));
  if (Delta == 0) return std::nullopt;
  TMouseHookMessage Message;
  Message.Msg = aCtrl && aShift ? MOUSEHOOK_CTRL_SHIFT_WHEEL : aCtrl ? MOUSEHOOK_CTRL_WHEEL : MOUSEHOOK_WHEEL;
  Message.WParam = (Word16(aX) << 16) | Word16(aY);
  Message.LParam = static_cast<win::LPARAM>(Delta);
  return Message;
}

TMouseHookThread::TMouseHookThread(IWinControlTarget* aControl)
    : TBaseThread(true), FWinControl(aControl), FCompHandle(aControl != nullptr ? aControl->Handle() : 0) {}

TMouseHookThread::~TMouseHookThread() { RemoveHook(); }

void TMouseHookThread::BeforeTerminate() { FWinControl.store(nullptr); }

bool TMouseHookThread::SendCompMessage(win::UINT aMsg, win::WPARAM aWParam, win::LPARAM aLParam) {
  if (Terminated()) return false;
  // Loaded once, so the null test and the calls use the same pointer even if BeforeTerminate
  // clears the field in between.
  if (IWinControlTarget* Control = FWinControl.load(); Control != nullptr && Control->HandleAllocated())
    return win::PostMessage(Control->Handle(), aMsg, aWParam, aLParam);
  return FCompHandle != 0 && win::PostMessage(FCompHandle, aMsg, aWParam, aLParam);
}

bool TMouseHookThread::InstallHook() {
  if (FHookHandle.load() != 0) return false;
  FHookHandle.store(win::SetWindowsHookEx(win::WH_MOUSE_LL, &TMouseHookThread::MouseHookProc, 0, 0));
  return FHookHandle.load() != 0;
}

bool TMouseHookThread::RemoveHook() {
  // The exchange gives the handle to one caller only, so the destructor unhooks nothing after an
  // earlier RemoveHook.
  const win::HHOOK Hook = FHookHandle.exchange(0);
  return Hook != 0 && win::UnhookWindowsHookEx(Hook);
}

void TMouseHookThread::Execute() {
  win::MSG Msg;
  // Peeking makes the system create this thread's message queue before the hook needs it; nothing
  // is removed.
  win::PeekMessage(Msg, 0, win::WM_USER, win::WM_USER, win::PM_NOREMOVE);
  SetPriority(win::TThreadPriority::tpHigher);
  if (!InstallHook()) return;
  // The hook's calls arrive through this queue: the loop must keep running.
  while (!Terminated() && win::GetMessage(Msg, 0, 0, 0)) {
    win::DispatchMessage(Msg);
    if (Msg.message == win::WM_QUIT) break;
  }
}

win::LRESULT TMouseHookThread::MouseHookProc(int nCode, win::WPARAM wParam, win::LPARAM lParam) {
  TMouseHookThread* Thread = GlobalMouseHookThread.load();
  if (nCode == win::HC_ACTION && wParam == win::WM_MOUSEWHEEL && lParam != 0) {
    const auto* Record = reinterpret_cast<const win::MSLLHOOKSTRUCT*>(lParam);
    // A negative result means the high bit is set: the key is down now.
    const bool Ctrl = win::GetAsyncKeyState(win::VK_CONTROL) < 0;
    const bool Shift = win::GetAsyncKeyState(win::VK_SHIFT) < 0;
    const std::optional<TMouseHookMessage> Message =
        EncodeMouseHookWheel(Record->pt.X, Record->pt.Y, Record->mouseData, Ctrl, Shift);
    if (Message && Thread != nullptr) Thread->SendCompMessage(Message->Msg, Message->WParam, Message->LParam);
  }
  // Reached for handled and ignored events alike, so the hook never swallows a wheel turn.
  return win::CallNextHookEx(Thread != nullptr ? Thread->FHookHandle.load() : 0, nCode, wParam, lParam);
}

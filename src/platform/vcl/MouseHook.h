#pragma once
// The low-level mouse hook as the program expects it: a thread installs a hook
// procedure and keeps pumping its message queue, and the procedure is called on
// that thread, through its queue, for each mouse-wheel turn. The desktop offers
// no program a look at another program's input, so the hook sees the wheel
// turns over the program's own windows only: an application-wide filter takes
// each one (before any control acts on it), queues it for every installed hook
// and wakes the hook's thread, whose next GetMessage dispatches the call. The
// turn itself goes on to the window whatever the hook answers.
#include <cstdint>

#include "platform/win/Types.h"
#include "platform/win/WinTypes.h"

namespace win {

constexpr int WH_MOUSE_LL = 14;
constexpr int HC_ACTION = 0;
constexpr UINT WM_MOUSEHWHEEL = 0x020E;

using HHOOK = std::uintptr_t;
using HINSTANCE = std::uintptr_t;

// What a low-level mouse hook is called with (LParam of the call): the pointer
// in screen pixels, the wheel delta in the high word of mouseData (positive
// away from the user), and the time of the event in milliseconds.
struct MSLLHOOKSTRUCT {
  TPoint pt;
  DWORD mouseData = 0;
  DWORD flags = 0;
  DWORD time = 0;
  std::uintptr_t dwExtraInfo = 0;
};

// nCode, then WParam the mouse message (WM_MOUSEWHEEL, WM_MOUSEHWHEEL), LParam
// a pointer to the record, valid during the call.
using HOOKPROC = LRESULT (*)(int nCode, WPARAM wParam, LPARAM lParam);

// Installs a WH_MOUSE_LL hook for the calling thread, whose message loop then
// runs the calls; 0 for any other kind of hook, a missing procedure, or a
// thread without a queue of its own. aInstance is not used.
HHOOK SetWindowsHookEx(int aIdHook, HOOKPROC aProc, HINSTANCE aInstance, DWORD aThreadId);
// Calls that were queued for the hook and not run yet are dropped; false for a
// hook that is not installed.
bool UnhookWindowsHookEx(HHOOK aHook);
// The next hook of the chain; every hook here is called on its own, so the
// answer is 0: the event goes on.
LRESULT CallNextHookEx(HHOOK aHook, int nCode, WPARAM wParam, LPARAM lParam);

// Shift, Ctrl and Alt as the last input event of the program's windows left
// them (within a hook call, as the hooked event had them), negative while
// down; any thread may ask. 0 for other keys.
short GetAsyncKeyState(int aVirtualKey);

}  // namespace win

#include <memory>

class QObject;
class QEvent;
// Each event of the program's windows passes here before it is delivered
// (the window level only, so that no turn counts twice); true when it was a
// wheel turn that the hooks were told of. The event goes on in any case.
bool NotifyMouseHooks(QObject* aReceiver, QEvent* aEvent);
// The application-wide filter that calls NotifyMouseHooks; the application
// installs it on itself and keeps it.
std::unique_ptr<QObject> CreateMouseHookFilter();

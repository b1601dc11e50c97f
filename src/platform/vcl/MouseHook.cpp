#include "platform/vcl/MouseHook.h"

#include <QEvent>
#include <QInputEvent>
#include <QObject>
#include <QWheelEvent>
#include <algorithm>
#include <atomic>
#include <deque>
#include <limits>
#include <mutex>
#include <vector>

#include "platform/vcl/VclTypes.h"
#include "platform/win/Messages.h"

namespace {

// The hook's window hears that calls wait in its queue.
constexpr win::UINT kHookCallsMsg = win::WM_USER + 1;
// Turns waiting for a hook whose thread does not pump: beyond this many the
// newest are dropped, so a stuck hook thread costs bounded memory.
constexpr std::size_t kMaxQueuedCalls = 256;

struct THookCall {
  win::UINT Message = 0;
  win::MSLLHOOKSTRUCT Record;
  // The modifiers as the event had them: during the call the key state is
  // the event's, as the input waits for a hook on Windows.
  int Modifiers = 0;
};

struct TInstalledHook {
  win::HHOOK Id = 0;
  win::HOOKPROC Proc = nullptr;
  win::HWND Window = 0;
  std::mutex CallsLock;  // guards Calls
  std::deque<THookCall> Calls;
};

std::mutex gHooksLock;  // guards gHooks
std::vector<std::shared_ptr<TInstalledHook>>& Hooks() {
  static std::vector<std::shared_ptr<TInstalledHook>> List;
  return List;
}
std::atomic<win::HHOOK> gNextHook{1};
std::atomic<int> gAsyncModifiers{0};
// The modifiers of the event whose hook call runs on this thread; -1 outside one.
thread_local int tCallModifiers = -1;

// Runs on the hook's thread: every call queued so far, in order.
void RunCalls(const std::weak_ptr<TInstalledHook>& aHook) {
  const std::shared_ptr<TInstalledHook> Hook = aHook.lock();
  if (!Hook) return;
  for (;;) {
    THookCall Call;
    {
      std::lock_guard Lock(Hook->CallsLock);
      if (Hook->Calls.empty()) return;
      Call = Hook->Calls.front();
      Hook->Calls.pop_front();
    }
    tCallModifiers = Call.Modifiers;
    Hook->Proc(win::HC_ACTION, Call.Message, reinterpret_cast<win::LPARAM>(&Call.Record));
    tCallModifiers = -1;
  }
}

void Queue(const THookCall& aCall) {
  std::vector<std::shared_ptr<TInstalledHook>> Installed;
  {
    std::lock_guard Lock(gHooksLock);
    Installed = Hooks();
  }
  for (const auto& Hook : Installed) {
    bool Wake = false;
    {
      std::lock_guard Lock(Hook->CallsLock);
      if (Hook->Calls.size() >= kMaxQueuedCalls) continue;
      Wake = Hook->Calls.empty();
      Hook->Calls.push_back(aCall);
    }
    if (Wake && !win::PostMessage(Hook->Window, kHookCallsMsg, 0, 0)) {
      std::lock_guard Lock(Hook->CallsLock);
      Hook->Calls.clear();
    }
  }
}

// A wheel delta as the high word of mouseData carries it.
win::DWORD WheelData(int aDelta) {
  const int Clamped = std::clamp(aDelta, int{std::numeric_limits<std::int16_t>::min()},
                                 int{std::numeric_limits<std::int16_t>::max()});
  return static_cast<win::DWORD>(static_cast<std::uint16_t>(static_cast<std::int16_t>(Clamped))) << 16;
}

class TMouseHookFilter final : public QObject {
 public:
  bool eventFilter(QObject* aWatched, QEvent* aEvent) override {
    NotifyMouseHooks(aWatched, aEvent);
    return false;
  }
};

}  // namespace

namespace win {

HHOOK SetWindowsHookEx(int aIdHook, HOOKPROC aProc, HINSTANCE, DWORD) {
  if (aIdHook != WH_MOUSE_LL || aProc == nullptr) return 0;
  auto Hook = std::make_shared<TInstalledHook>();
  Hook->Id = gNextHook.fetch_add(1);
  Hook->Proc = aProc;
  const std::weak_ptr<TInstalledHook> Weak = Hook;
  Hook->Window = CreateMessageWindow([Weak](UINT aMsg, WPARAM, LPARAM) -> LRESULT {
    if (aMsg == kHookCallsMsg) RunCalls(Weak);
    return 0;
  });
  if (Hook->Window == 0) return 0;
  std::lock_guard Lock(gHooksLock);
  Hooks().push_back(Hook);
  return Hook->Id;
}

bool UnhookWindowsHookEx(HHOOK aHook) {
  std::shared_ptr<TInstalledHook> Removed;
  {
    std::lock_guard Lock(gHooksLock);
    auto& List = Hooks();
    const auto It = std::find_if(List.begin(), List.end(), [aHook](const auto& H) { return H->Id == aHook; });
    if (aHook == 0 || It == List.end()) return false;
    Removed = *It;
    List.erase(It);
  }
  DestroyWindow(Removed->Window);
  return true;
}

LRESULT CallNextHookEx(HHOOK, int, WPARAM, LPARAM) { return 0; }

short GetAsyncKeyState(int aVirtualKey) {
  const int Modifiers = tCallModifiers >= 0 ? tCallModifiers : gAsyncModifiers.load();
  bool Down = false;
  switch (aVirtualKey) {
    case VK_SHIFT: Down = (Modifiers & Qt::ShiftModifier) != 0; break;
    case VK_CONTROL: Down = (Modifiers & Qt::ControlModifier) != 0; break;
    case VK_MENU: Down = (Modifiers & Qt::AltModifier) != 0; break;
    default: break;
  }
  return Down ? static_cast<short>(0x8000) : 0;
}

}  // namespace win

bool NotifyMouseHooks(QObject* aReceiver, QEvent* aEvent) {
  if (aReceiver == nullptr || aEvent == nullptr || !aReceiver->isWindowType()) return false;
  switch (aEvent->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
      gAsyncModifiers.store(static_cast<int>(static_cast<QInputEvent*>(aEvent)->modifiers()));
      return false;
    case QEvent::Wheel: break;
    default: return false;
  }
  const auto* Wheel = static_cast<QWheelEvent*>(aEvent);
  gAsyncModifiers.store(static_cast<int>(Wheel->modifiers()));
  const QPoint Global = Wheel->globalPosition().toPoint();
  const QPoint Angle = Wheel->angleDelta();
  THookCall Call;
  Call.Record.pt = TPoint{Global.x(), Global.y()};
  Call.Record.time = static_cast<win::DWORD>(Wheel->timestamp());
  Call.Modifiers = static_cast<int>(Wheel->modifiers());
  // A sideways turn is a message of its own; a turn with no vertical part is
  // not a vertical turn.
  if (Angle.x() != 0 && Angle.y() == 0) {
    Call.Message = win::WM_MOUSEHWHEEL;
    Call.Record.mouseData = WheelData(Angle.x());
  } else {
    Call.Message = win::WM_MOUSEWHEEL;
    Call.Record.mouseData = WheelData(Angle.y());
  }
  Queue(Call);
  return true;
}

std::unique_ptr<QObject> CreateMouseHookFilter() { return std::make_unique<TMouseHookFilter>(); }

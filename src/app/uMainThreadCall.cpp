/*
 * Lets a thread run a function on the main thread and wait for it. Call files the function under
 * an id and posts that id to a message window; RunPending looks it up, runs it and wakes the
 * waiter. The shared lock settles the race between start and time-out: either Started is set first
 * or the entry is erased first.
 */
#include "app/uMainThreadCall.h"

#include <chrono>
#include <exception>

#include "app/uAppLog.h"
#include "platform/win/Messages.h"

namespace {
constexpr win::UINT kRunPendingCall = 0x8001;  // LParam: the call's id
}  // namespace

TMainThreadCaller::TMainThreadCaller() {
  // The handler holds a weak pointer, so a message arriving after the destructor finds nothing to
  // run.
  std::weak_ptr<TShared> Shared = FShared;
  FShared->Window =
      win::CreateMessageWindow([Shared](win::UINT aMsg, win::WPARAM, win::LPARAM aLParam) -> win::LRESULT {
        if (aMsg == kRunPendingCall)
          if (auto Alive = Shared.lock()) RunPending(Alive, static_cast<quint64>(aLParam));
        return 0;
      });
}

// Started calls stay in the map; RunPending finishes and erases them.
TMainThreadCaller::~TMainThreadCaller() {
  {
    std::lock_guard Guard(FShared->Lock);
    FShared->Closed = true;
    // Calls not started never will be: their callers stop waiting.
    for (auto It = FShared->Calls.begin(); It != FShared->Calls.end();)
      It = It->second->Started ? std::next(It) : FShared->Calls.erase(It);
  }
  FShared->Changed.notify_all();
  if (FShared->Window) (void)win::DestroyWindow(FShared->Window);
}

void TMainThreadCaller::RunPending(const std::shared_ptr<TShared>& aShared, quint64 aID) {
  std::shared_ptr<TPending> Pending;
  {
    std::lock_guard Guard(aShared->Lock);
    const auto Found = aShared->Calls.find(aID);
    if (Found == aShared->Calls.end()) return;  // timed out meanwhile
    Pending = Found->second;
    Pending->Started = true;
  }
  try {
    Pending->Run();
  } catch (const std::exception& E) {
    qCWarning(lcApp, "a call on the main thread failed: %s", E.what());
  } catch (...) {
    qCWarning(lcApp, "a call on the main thread failed");
  }
  {
    std::lock_guard Guard(aShared->Lock);
    // Set even if the function threw, so Call then returns true.
    Pending->Done = true;
    aShared->Calls.erase(aID);
  }
  aShared->Changed.notify_all();
}

bool TMainThreadCaller::Call(const std::function<void()>& aCall, unsigned aTimeoutMs) {
  // Posting and waiting here would block the very thread that must run the call.
  if (win::IsMainThread()) {
    aCall();
    return true;
  }
  // This copy keeps the lock and condition alive if the caller object is destroyed during the
  // wait.
  const std::shared_ptr<TShared> Shared = FShared;
  auto Pending = std::make_shared<TPending>();
  Pending->Run = aCall;
  quint64 ID = 0;
  win::HWND Window{};
  {
    std::lock_guard Guard(Shared->Lock);
    if (Shared->Closed) return false;
    ID = Shared->NextID++;
    Window = Shared->Window;
    Shared->Calls.emplace(ID, Pending);
  }
  if (!win::PostMessage(Window, kRunPendingCall, 0, static_cast<win::LPARAM>(ID))) {
    std::lock_guard Guard(Shared->Lock);
    Shared->Calls.erase(ID);
    return false;
  }
  std::unique_lock Guard(Shared->Lock);
  const bool Finished = Shared->Changed.wait_for(Guard, std::chrono::milliseconds(aTimeoutMs), [&] {
    return Pending->Done || (!Pending->Started && Shared->Closed);
  });
  if (Finished || Pending->Done) return Pending->Done;
  // With a 500 ms time-out, a call not started by then is erased and its late message finds no id;
  // one started at 499 ms is waited for.
  if (!Pending->Started) {
    Shared->Calls.erase(ID);
    return false;
  }
  // Started: it works on what this caller lent it, so it is waited for.
  Shared->Changed.wait(Guard, [&] { return Pending->Done; });
  return true;
}

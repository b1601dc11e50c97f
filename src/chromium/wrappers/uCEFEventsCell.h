#pragma once
// The cell through which every Custom object reaches its browser component. The
// component makes one cell and hands it to each handler, observer, one-shot
// callback, visitor and task; it clears the cell (in RemoveReferences and its
// destructor) before it goes away. Clearing waits for forwards already running on
// runtime threads, so no forward can reach a component that is being freed; a
// forward that finds the cell cleared answers the Own default. A forward on the
// clearing thread itself (the component clearing from inside one of its events) is
// not waited for: that thread is the one running it. The Views components hand
// their delegates a cell of their own events interface in the same way.
#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "chromium/wrappers/uCEFChromiumEvents.h"

template <class TEvents>
class TCefEventsCellOf {
 public:
  explicit TCefEventsCellOf(TEvents* aEvents) : FEvents(aEvents) {}
  TCefEventsCellOf(const TCefEventsCellOf&) = delete;
  TCefEventsCellOf& operator=(const TCefEventsCellOf&) = delete;

  // Runs aForward(events) while the cell holds the component; false, with nothing
  // run, once it is cleared. An exception of aForward passes through.
  template <class TForward>
  bool Use(TForward&& aForward) {
    TEvents* events = Enter();
    if (events == nullptr) return false;
    const TLeave leave{*this};
    std::forward<TForward>(aForward)(*events);
    return true;
  }

  // Empties the cell and waits until no other thread runs a forward through it.
  void Clear() {
    std::unique_lock lock(FLock);
    FEvents = nullptr;
    const std::thread::id self = std::this_thread::get_id();
    FLeft.wait(lock, [&] {
      return std::all_of(FUsers.begin(), FUsers.end(), [&](std::thread::id aUser) { return aUser == self; });
    });
  }
  [[nodiscard]] bool IsCleared() const {
    const std::lock_guard lock(FLock);
    return FEvents == nullptr;
  }

 private:
  struct TLeave {
    TCefEventsCellOf& Cell;
    ~TLeave() { Cell.Leave(); }
  };
  [[nodiscard]] TEvents* Enter() {
    const std::lock_guard lock(FLock);
    if (FEvents != nullptr) FUsers.push_back(std::this_thread::get_id());
    return FEvents;
  }
  void Leave() {
    {
      const std::lock_guard lock(FLock);
      const auto user = std::find(FUsers.begin(), FUsers.end(), std::this_thread::get_id());
      if (user != FUsers.end()) FUsers.erase(user);
    }
    FLeft.notify_all();
  }

  // Guards FEvents and FUsers; nothing else is locked while it is held.
  mutable std::mutex FLock;
  std::condition_variable FLeft;
  TEvents* FEvents;
  // One entry per forward running now, by the thread that runs it.
  std::vector<std::thread::id> FUsers;
};

using TCefEventsCell = TCefEventsCellOf<IChromiumEvents>;
using TCefEventsCellRef = std::shared_ptr<TCefEventsCell>;

[[nodiscard]] inline TCefEventsCellRef MakeCefEventsCell(IChromiumEvents* aEvents) {
  return std::make_shared<TCefEventsCell>(aEvents);
}

// A Custom object's hold on its cell: the forwards answer the default once the
// component cleared the cell, once the object's own RemoveReferences ran, and, for
// a once-called object, after its first delivery.
template <class TEvents>
class TCefEventsLinkOf {
 public:
  using TCellRef = std::shared_ptr<TCefEventsCellOf<TEvents>>;
  enum class TCalls : bool { Repeated, Once };
  explicit TCefEventsLinkOf(TCellRef aCell, TCalls aCalls = TCalls::Repeated)
      : FCell(std::move(aCell)), FOnce(aCalls == TCalls::Once) {}

  // aForward(events) gives the result; aDefault without a component.
  template <class TResult, class TForward>
  TResult Forward(TResult aDefault, TForward&& aForward) {
    TResult result = aDefault;
    if (!Open()) return result;
    (void)FCell->Use([&](TEvents& aEvents) { result = std::forward<TForward>(aForward)(aEvents); });
    return result;
  }
  template <class TForward>
  void Forward(TForward&& aForward) {
    if (Open()) (void)FCell->Use(std::forward<TForward>(aForward));
  }
  void RemoveReferences() { FRemoved.store(true, std::memory_order_release); }
  [[nodiscard]] bool IsRemoved() const { return FRemoved.load(std::memory_order_acquire); }

 private:
  // A once-called object closes on its first call, whether that call then
  // succeeds or throws.
  [[nodiscard]] bool Open() {
    if (FCell == nullptr) return false;
    if (FOnce) return !FRemoved.exchange(true, std::memory_order_acq_rel);
    return !FRemoved.load(std::memory_order_acquire);
  }

  const TCellRef FCell;
  const bool FOnce;
  std::atomic<bool> FRemoved{false};
};

using TCefEventsLink = TCefEventsLinkOf<IChromiumEvents>;

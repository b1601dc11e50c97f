#pragma once
// The cell through which every Custom object reaches its browser component. The
// component makes one cell and hands it to each handler, observer, one-shot
// callback, visitor and task; it clears the cell (in RemoveReferences and its
// destructor) before it goes away. Clearing waits for forwards already running on
// runtime threads, so no forward can reach a component that is being freed; a
// forward that finds the cell cleared answers the Own default. A forward on the
// clearing thread itself (the component clearing from inside one of its events) is
// not waited for: that thread is the one running it.
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "chromium/wrappers/uCEFChromiumEvents.h"

class TCefEventsCell {
 public:
  explicit TCefEventsCell(IChromiumEvents* aEvents) : FEvents(aEvents) {}
  TCefEventsCell(const TCefEventsCell&) = delete;
  TCefEventsCell& operator=(const TCefEventsCell&) = delete;

  // Runs aForward(events) while the cell holds the component; false, with nothing
  // run, once it is cleared. An exception of aForward passes through.
  template <class TForward>
  bool Use(TForward&& aForward) {
    IChromiumEvents* events = Enter();
    if (events == nullptr) return false;
    const TLeave leave{*this};
    std::forward<TForward>(aForward)(*events);
    return true;
  }

  // Empties the cell and waits until no other thread runs a forward through it.
  void Clear();
  [[nodiscard]] bool IsCleared() const;

 private:
  struct TLeave {
    TCefEventsCell& Cell;
    ~TLeave() { Cell.Leave(); }
  };
  [[nodiscard]] IChromiumEvents* Enter();
  void Leave();

  // Guards FEvents and FUsers; nothing else is locked while it is held.
  mutable std::mutex FLock;
  std::condition_variable FLeft;
  IChromiumEvents* FEvents;
  // One entry per forward running now, by the thread that runs it.
  std::vector<std::thread::id> FUsers;
};

using TCefEventsCellRef = std::shared_ptr<TCefEventsCell>;

[[nodiscard]] inline TCefEventsCellRef MakeCefEventsCell(IChromiumEvents* aEvents) {
  return std::make_shared<TCefEventsCell>(aEvents);
}

// A Custom object's hold on its cell: the forwards answer the default once the
// component cleared the cell, once the object's own RemoveReferences ran, and, for
// a once-called object, after its first delivery.
class TCefEventsLink {
 public:
  enum class TCalls : bool { Repeated, Once };
  explicit TCefEventsLink(TCefEventsCellRef aCell, TCalls aCalls = TCalls::Repeated)
      : FCell(std::move(aCell)), FOnce(aCalls == TCalls::Once) {}

  // aForward(events) gives the result; aDefault without a component.
  template <class TResult, class TForward>
  TResult Forward(TResult aDefault, TForward&& aForward) {
    TResult result = aDefault;
    if (!Open()) return result;
    (void)FCell->Use([&](IChromiumEvents& aEvents) { result = std::forward<TForward>(aForward)(aEvents); });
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

  const TCefEventsCellRef FCell;
  const bool FOnce;
  std::atomic<bool> FRemoved{false};
};

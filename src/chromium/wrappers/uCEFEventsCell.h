#pragma once
// The cell through which every Custom object reaches its component (the browser
// component, or another with an events interface of its own, such as the
// URL-request component). The component makes one cell and hands it to each
// handler, observer, one-shot callback, visitor and task; it clears the cell (in
// RemoveReferences and its destructor) before it goes away. Clearing waits for
// forwards already running on runtime threads, so no forward can reach a component
// that is being freed; a forward that finds the cell cleared answers the Own
// default. A forward on the clearing thread itself (the component clearing from
// inside one of its events) is not waited for: that thread is the one running it.
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "chromium/wrappers/uCEFChromiumEvents.h"

// The lock a cell's forwards and its clearing share; the cell's type is the
// component's events interface.
class TCefEventsGate {
 public:
  TCefEventsGate(const TCefEventsGate&) = delete;
  TCefEventsGate& operator=(const TCefEventsGate&) = delete;

  // Empties the cell and waits until no other thread runs a forward through it.
  void Clear();
  [[nodiscard]] bool IsCleared() const;

 protected:
  explicit TCefEventsGate(bool aOpen) : FOpen(aOpen) {}
  ~TCefEventsGate() = default;
  struct TLeave {
    TCefEventsGate& Gate;
    ~TLeave() { Gate.Leave(); }
  };
  // True, with the forward counted as running, while the cell is not cleared.
  [[nodiscard]] bool Enter();
  void Leave();

 private:
  // Guards FOpen and FUsers; nothing else is locked while it is held.
  mutable std::mutex FLock;
  std::condition_variable FLeft;
  bool FOpen;
  // One entry per forward running now, by the thread that runs it.
  std::vector<std::thread::id> FUsers;
};

template <class TEvents>
class TCefEventsCellOf final : public TCefEventsGate {
 public:
  explicit TCefEventsCellOf(TEvents* aEvents) : TCefEventsGate(aEvents != nullptr), FEvents(aEvents) {}

  // Runs aForward(events) while the cell holds the component; false, with nothing
  // run, once it is cleared. An exception of aForward passes through.
  template <class TForward>
  bool Use(TForward&& aForward) {
    if (!Enter()) return false;
    const TLeave leave{*this};
    std::forward<TForward>(aForward)(*FEvents);
    return true;
  }

 private:
  TEvents* const FEvents;
};

template <class TEvents>
using TCefEventsCellRefOf = std::shared_ptr<TCefEventsCellOf<TEvents>>;
using TCefEventsCell = TCefEventsCellOf<IChromiumEvents>;
using TCefEventsCellRef = TCefEventsCellRefOf<IChromiumEvents>;

template <class TEvents>
[[nodiscard]] TCefEventsCellRefOf<TEvents> MakeCefEventsCellOf(TEvents* aEvents) {
  return std::make_shared<TCefEventsCellOf<TEvents>>(aEvents);
}
[[nodiscard]] inline TCefEventsCellRef MakeCefEventsCell(IChromiumEvents* aEvents) {
  return MakeCefEventsCellOf(aEvents);
}

// A Custom object's hold on its cell: the forwards answer the default once the
// component cleared the cell, once the object's own RemoveReferences ran, and, for
// a once-called object, after its first delivery.
enum class TCefEventsCalls : bool { Repeated, Once };

template <class TEvents>
class TCefEventsLinkOf {
 public:
  using TCalls = TCefEventsCalls;
  explicit TCefEventsLinkOf(TCefEventsCellRefOf<TEvents> aCell, TCalls aCalls = TCalls::Repeated)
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

  const TCefEventsCellRefOf<TEvents> FCell;
  const bool FOnce;
  std::atomic<bool> FRemoved{false};
};

using TCefEventsLink = TCefEventsLinkOf<IChromiumEvents>;

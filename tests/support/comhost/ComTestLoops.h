#pragma once
// The message loops a COM-style runtime delivers through, over the window layer, for
// tests to install until the binding's own is there: each thread that asks gets a
// message window of its own, and a posted task runs when that thread pumps
// (win::ProcessMessages, win::RunUntil), never inside Post.
#include "platform/runtimes/com/uMessageLoops.h"

#include <memory>

class TComTestLoops final : public com::IMessageLoops {
 public:
  TComTestLoops();
  ~TComTestLoops();
  TComTestLoops(const TComTestLoops&) = delete;
  TComTestLoops& operator=(const TComTestLoops&) = delete;

  std::uint64_t CurrentThread() override;
  [[nodiscard]] bool Post(std::uint64_t aThread, std::function<void()> aTask) override;

  // Tasks run so far, and tasks posted but not run yet.
  [[nodiscard]] int Delivered() const;
  [[nodiscard]] int Pending() const;

 private:
  struct TState;
  [[nodiscard]] TState& State() const { return *fState; }
  std::unique_ptr<TState> fState;
};

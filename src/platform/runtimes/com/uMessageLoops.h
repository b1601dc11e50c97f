#pragma once
// What a COM-style runtime asks of its host: the message loops of the threads that
// call it. Such a runtime answers on the thread that made an object, from that
// thread's message loop, never inside the call that caused the answer; so the host
// (the binding, or a test) hands the runtime this before it makes its first object.
#include <cstdint>
#include <functional>

namespace com {

class IMessageLoops {
 public:
  // The calling thread, as Post takes it; 0 when it has no message loop.
  virtual std::uint64_t CurrentThread() = 0;
  // Runs aTask later from that thread's message loop. False, with the task destroyed
  // unrun, when the thread or its loop has gone.
  [[nodiscard]] virtual bool Post(std::uint64_t aThread, std::function<void()> aTask) = 0;

 protected:
  ~IMessageLoops() = default;
};

}  // namespace com

#pragma once
// Where the engine asks synchronously (may this navigation go on?), the main thread
// waits in a nested event loop for the runtime thread's answer, up to a time-out; a
// browser closing meanwhile ends the wait too. The answer may come from any thread,
// before, during or after the wait.
#include <QVariant>
#include <memory>
#include <mutex>
#include <optional>

class QEventLoop;

namespace qtengine {

class TNestedAnswer {
 public:
  enum class TEnd { Answered, TimedOut, Cancelled };

  TNestedAnswer();
  ~TNestedAnswer();
  TNestedAnswer(const TNestedAnswer&) = delete;
  TNestedAnswer& operator=(const TNestedAnswer&) = delete;

  // Gives the answer; the first answer or cancel counts, later ones are ignored.
  void Answer(const QVariant& aValue);
  // Ends the wait without an answer (the browser closes).
  void Cancel();
  // Runs on the main thread; the answer is Value() once it returns Answered.
  [[nodiscard]] TEnd Wait(int aTimeoutMs);
  [[nodiscard]] QVariant Value() const;

 private:
  void Finish(std::optional<QVariant> aValue);

  mutable std::mutex FLock;  // guards FEnd, FValue, FLoop
  std::optional<TEnd> FEnd;
  QVariant FValue;
  QEventLoop* FLoop = nullptr;  // the loop waiting, while it waits
};

}  // namespace qtengine

/*
 * Hands one answer from any thread to a wait on the main thread. Whichever of answer, cancel or
 * time-out first sets the end under the lock fixes it for good.
 */
#include "platform/runtimes/qtwebengine/uQtNestedWait.h"

#include <QEventLoop>
#include <QTimer>

#include "platform/runtimes/engine/uQueuedCalls.h"

namespace qtengine {

TNestedAnswer::TNestedAnswer() = default;
TNestedAnswer::~TNestedAnswer() = default;

void TNestedAnswer::Answer(const QVariant& aValue) { Finish(aValue); }

void TNestedAnswer::Cancel() { Finish(std::nullopt); }

void TNestedAnswer::Finish(std::optional<QVariant> aValue) {
  const std::lock_guard lock(FLock);
  if (FEnd) return;
  FEnd = aValue ? TEnd::Answered : TEnd::Cancelled;
  if (aValue) FValue = *aValue;
  // The loop lives on the main thread: quitting it is queued there.
  if (FLoop != nullptr) engine::QueueCall(*FLoop, [loop = FLoop] { loop->quit(); });
}

TNestedAnswer::TEnd TNestedAnswer::Wait(int aTimeoutMs) {
  QEventLoop loop;
  {
    const std::lock_guard lock(FLock);
    // An answer given before the wait returns here; publishing the loop under the same lock lets
    // none slip in between.
    if (FEnd) return *FEnd;
    FLoop = &loop;
  }
  QTimer::singleShot(aTimeoutMs, &loop, &QEventLoop::quit);
  loop.exec(QEventLoop::ExcludeUserInputEvents);
  const std::lock_guard lock(FLock);
  // Cleared under the lock, so a late Finish cannot reach the dead loop.
  FLoop = nullptr;
  if (!FEnd) FEnd = TEnd::TimedOut;
  return *FEnd;
}

QVariant TNestedAnswer::Value() const {
  const std::lock_guard lock(FLock);
  return FValue;
}

}  // namespace qtengine

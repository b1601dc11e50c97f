#include "foundation/uSpreadWork.h"

#include <QThreadPool>
#include <algorithm>
#include <exception>
#include <utility>

#include "foundation/uFoundationLog.h"

#if defined(__SANITIZE_THREAD__)
#include <sanitizer/tsan_interface.h>
#endif

namespace {

// Fewer items than this per worker do not pay for waking one.
constexpr qsizetype kItemsPerWorker = 32;

// Our own workers: the application's global pool may be busy with work
// that waits for other things.
QThreadPool& Workers() {
  static QThreadPool Pool;
  return Pool;
}

// The pool hands a work to its threads under Qt's own lock, which the thread
// sanitizer does not see (Qt is not built for it): the hand-over is told to it, from
// the caller before the pool has the work to the worker before it reads any of it.
void HandOver([[maybe_unused]] TSpreadWork* aWork) {
#if defined(__SANITIZE_THREAD__)
  __tsan_release(aWork);
#endif
}

void TakeOver([[maybe_unused]] TSpreadWork* aWork) {
#if defined(__SANITIZE_THREAD__)
  __tsan_acquire(aWork);
#endif
}

}  // namespace

TSpreadWork::TSpreadWork(qsizetype aCount, std::function<void(qsizetype)> aWork)
    : FCount(aCount), FWork(std::move(aWork)) {
  // The pool runs this object and never deletes it.
  setAutoDelete(false);
  HandOver(this);
  const qsizetype Wanted = std::min<qsizetype>(FCount / kItemsPerWorker, std::max(Workers().maxThreadCount() - 1, 0));
  for (; FStarted < Wanted; ++FStarted)
    if (!Workers().tryStart(this)) break;
}

TSpreadWork::~TSpreadWork() {
  if (FFinished) return;
  FNext.store(FCount);
  AwaitWorkers();
}

void TSpreadWork::run() {
  TakeOver(this);
  try {
    Take();
  } catch (const std::exception& aError) {
    // The items left are taken by the others.
    qCWarning(lcFoundation) << "a worker failed:" << aError.what();
  }
  FWorkersDone.release();
}

void TSpreadWork::Take() {
  for (qsizetype Item = FNext++; Item < FCount; Item = FNext++) FWork(Item);
}

void TSpreadWork::AwaitWorkers() {
  for (int Worker = 0; Worker < FStarted; ++Worker) FWorkersDone.acquire();
}

void TSpreadWork::Finish() {
  if (FFinished) return;
  Take();
  AwaitWorkers();
  FFinished = true;
}

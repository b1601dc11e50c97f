#include "foundation/uSpreadWork.h"

#include <QThreadPool>
#include <algorithm>
#include <exception>
#include <utility>

#include "foundation/uFoundationLog.h"

namespace {

// Fewer items than this per worker do not pay for waking one.
constexpr qsizetype kItemsPerWorker = 32;

// Our own workers: the application's global pool may be busy with work
// that waits for other things.
QThreadPool& Workers() {
  static QThreadPool Pool;
  return Pool;
}

}  // namespace

TSpreadWork::TSpreadWork(qsizetype aCount, std::function<void(qsizetype)> aWork)
    : FCount(aCount), FWork(std::move(aWork)) {
  const qsizetype Wanted = std::min<qsizetype>(FCount / kItemsPerWorker, std::max(Workers().maxThreadCount() - 1, 0));
  for (; FStarted < Wanted; ++FStarted)
    if (!Workers().tryStart([this] {
          try {
            Take();
          } catch (const std::exception& aError) {
            // The items left are taken by the others.
            qCWarning(lcFoundation) << "a worker failed:" << aError.what();
          }
          FWorkersDone.release();
        }))
      break;
}

TSpreadWork::~TSpreadWork() {
  if (FFinished) return;
  FNext.store(FCount);
  FWorkersDone.acquire(FStarted);
}

void TSpreadWork::Take() {
  for (qsizetype Item = FNext++; Item < FCount; Item = FNext++) FWork(Item);
}

void TSpreadWork::Finish() {
  if (FFinished) return;
  Take();
  FWorkersDone.acquire(FStarted);
  FFinished = true;
}

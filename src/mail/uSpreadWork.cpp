#include "mail/uSpreadWork.h"

#include <QSemaphore>
#include <QThreadPool>
#include <algorithm>
#include <atomic>
#include <exception>

#include "mail/uMailLog.h"

namespace {

// Fewer items than this per worker do not pay for waking one.
constexpr qsizetype kItemsPerWorker = 32;

// The engine's own workers: the application's global pool may be busy with work
// that waits for other things.
QThreadPool& Workers() {
  static QThreadPool Pool;
  return Pool;
}

}  // namespace

void RunSpread(qsizetype aCount, const std::function<void(qsizetype)>& aWork) {
  // Each worker and the caller take the next item until none is left, so that
  // uneven items even out.
  std::atomic<qsizetype> Next{0};
  const auto Take = [&] {
    for (qsizetype Item = Next++; Item < aCount; Item = Next++) aWork(Item);
  };
  QSemaphore Finished;
  const qsizetype Wanted =
      std::min<qsizetype>(aCount / kItemsPerWorker, std::max(Workers().maxThreadCount() - 1, 0));
  qsizetype Started = 0;
  for (; Started < Wanted; ++Started)
    if (!Workers().tryStart([&] {
          try {
            Take();
          } catch (const std::exception& aError) {
            // The items left are taken by the others.
            qCWarning(lcMail) << "a mail worker failed:" << aError.what();
          }
          Finished.release();
        }))
      break;
  Take();
  Finished.acquire(static_cast<int>(Started));
}

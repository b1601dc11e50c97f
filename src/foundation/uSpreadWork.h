#pragma once
// Work on many independent items spread over the machine's cores, for the threads
// of the mail and news downloads whose parsing would otherwise wait on one core.
#include <QtGlobal>
#include <atomic>
#include <functional>
#include <semaphore>

// Runs aWork(0) … aWork(aCount - 1), each once, on as many idle workers as pay for
// aCount items, from the start; Finish lets the calling thread take its share of
// what is left and returns when every call has returned, so that the caller may do
// other work between. aWork must touch nothing another item touches, nor anything
// the caller touches before Finish.
class TSpreadWork {
 public:
  TSpreadWork(qsizetype aCount, std::function<void(qsizetype)> aWork);
  TSpreadWork(const TSpreadWork&) = delete;
  TSpreadWork& operator=(const TSpreadWork&) = delete;
  // Without Finish the items not begun are left undone.
  ~TSpreadWork();

  void Finish();

 private:
  void Take();
  void AwaitWorkers();

  const qsizetype FCount;
  const std::function<void(qsizetype)> FWork;
  // Each worker and the caller take the next item until none is left, so that
  // uneven items even out.
  std::atomic<qsizetype> FNext{0};
  // Released by each worker when its share is done; hands the items' results to
  // the caller.
  std::counting_semaphore<> FWorkersDone{0};
  int FStarted = 0;
  bool FFinished = false;
};

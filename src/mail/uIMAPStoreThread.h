#pragma once
// The store of a header walk's batches on a thread of its own. Each commit waits
// for the disk, which on a busy machine costs as much as receiving and parsing the
// next server answer; meanwhile the IMAP thread goes on with those. Batches are
// stored in the order they were handed, each wholly or not at all, and each one's
// after-store work (the tab's posts of its messages) runs on the store's thread
// once its rows are committed, so the tab never hears of a message before it is
// stored. Batches that wait while a commit runs are committed together, up to
// kGroupMost rows: a slow disk then costs fewer commits instead of holding the
// walk back.
#include <QtGlobal>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

#include "storage/messages/uEmailDBOperations.h"

class TIMAPStoreThread {
 public:
  // Stores one transaction's rows; false when nothing of them was stored.
  using TStore = std::function<bool(const TEmailHeaderBatch&)>;
  // Rows committed together at most, and rows waiting at most before Hand waits
  // for the store: a killed program loses no more than these beyond the answer
  // it was reading, and the walk's memory stays bounded on a slow disk.
  static constexpr qsizetype kGroupMost = 1000;

  explicit TIMAPStoreThread(TStore aStore);
  TIMAPStoreThread(const TIMAPStoreThread&) = delete;
  TIMAPStoreThread& operator=(const TIMAPStoreThread&) = delete;
  // Stores what was handed, as Finish.
  ~TIMAPStoreThread();

  // Hands a batch over (an empty one only runs its work in turn); false once an
  // earlier store failed: nothing handed after that is stored, nor its work run.
  [[nodiscard]] bool Hand(TEmailHeaderBatch&& aBatch, std::function<void()> aAfterStore);
  // Returns once every batch handed is stored and its work has run; false when a
  // store failed.
  [[nodiscard]] bool Finish();

 private:
  struct THanded {
    TEmailHeaderBatch Batch;
    std::function<void()> AfterStore;
  };
  void Run();
  qsizetype WaitingRows() const;

  const TStore FStore;
  // Guards FWaiting, FBusy, FFailed and FEnding; the store thread and the walk's
  // thread meet only here.
  mutable std::mutex FLock;
  std::condition_variable FChanged;
  std::deque<THanded> FWaiting;
  bool FBusy = false;  // the store thread holds batches taken from FWaiting
  bool FFailed = false;
  bool FEnding = false;
  std::thread FThread;
};

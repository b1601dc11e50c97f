#pragma once
// One thread that runs the work handed to it in turn, so that the thread handing
// it over goes on while a slow step (a database commit) finishes. The thread starts
// with the first work; the destructor runs what is still queued and waits for it.
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

class TSerialWork {
 public:
  TSerialWork() = default;
  TSerialWork(const TSerialWork&) = delete;
  TSerialWork& operator=(const TSerialWork&) = delete;
  ~TSerialWork();

  // aWork runs after everything posted before it; one that throws is logged and
  // the next one runs. An empty aWork is not taken.
  void Post(std::function<void()> aWork);

 private:
  // The next work in turn, once there is one; empty when the destructor runs and
  // nothing is left.
  std::function<void()> Next();

  std::mutex FLock;  // guards FQueue, FEnding and the start of FThread
  std::condition_variable FQueued;
  std::deque<std::function<void()>> FQueue;
  bool FEnding = false;
  std::thread FThread;
};

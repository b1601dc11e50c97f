#pragma once
// A relay on loopback between one client and a real server that keeps a copy of
// what the client sent: the tests read in it what would have crossed the wire (a
// password in clear, say).
#include <QByteArray>
#include <QMutex>
#include <thread>

#include "support/LoopbackListener.h"

class TLoopbackTap {
 public:
  explicit TLoopbackTap(int aServerPort);
  ~TLoopbackTap();  // ends the relay
  TLoopbackTap(const TLoopbackTap&) = delete;
  TLoopbackTap& operator=(const TLoopbackTap&) = delete;

  // Where the client connects instead of the server.
  int Port() const { return FListener.Port(); }
  // The client's bytes so far, as sent.
  QByteArray FromClient() const;

 private:
  void Run();

  int FServerPort;
  TLoopbackListener FListener;
  mutable QMutex FLock;  // guards FFromClient
  QByteArray FFromClient;
  std::thread FThread;
};

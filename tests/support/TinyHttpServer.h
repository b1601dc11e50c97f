#pragma once
// An HTTP server on loopback whose answers the test writes: each connection runs in
// a thread of its own, reads one request and sends what the handler gives for its
// request line (the whole answer, status line and headers included), then closes.
// A handler may block, to hold one answer back until another has gone out.
#include <QByteArray>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "support/LoopbackListener.h"

class TTinyHttpServer {
 public:
  using THandler = std::function<QByteArray(const QByteArray& aRequestLine)>;

  explicit TTinyHttpServer(THandler aHandler);
  ~TTinyHttpServer();  // ends the listener and waits for every connection
  TTinyHttpServer(const TTinyHttpServer&) = delete;
  TTinyHttpServer& operator=(const TTinyHttpServer&) = delete;

  int Port() const { return FListener.Port(); }
  // Answers completely written so far.
  int Answered() const { return FAnswered.load(); }
  // "HTTP/1.1 200 OK" with the body as text/xml, or text/plain.
  static QByteArray Answer(const QByteArray& aBody, const QByteArray& aType = "text/plain");

 private:
  void Listen();
  void Serve(int aSocket);

  THandler FHandler;
  TLoopbackListener FListener;
  std::atomic<int> FAnswered{0};
  std::mutex FLock;  // guards FConnections
  std::vector<std::thread> FConnections;
  std::thread FThread;
};

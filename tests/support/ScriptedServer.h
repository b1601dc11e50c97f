#pragma once
// A server on loopback that plays a fixed transcript, for the error paths a real
// server will not take: it sends a greeting, then for each step reads lines until
// one matches the step's pattern (a regular expression over the whole line, without
// its line end) and sends the step's reply. After the last step it closes the
// connection. Everything it received is kept. One connection, in a thread of its own.
#include <QByteArray>
#include <QList>
#include <QMutex>
#include <thread>

#include "support/LoopbackListener.h"

struct TScriptStep {
  QByteArray Expect;  // pattern of the line that triggers the reply
  QByteArray Reply;   // sent as it stands (line ends included)
};

class TScriptedServer {
 public:
  TScriptedServer(const QByteArray& aGreeting, const QList<TScriptStep>& aSteps);
  ~TScriptedServer();  // ends the thread
  int Port() const { return FListener.Port(); }
  // Bytes received so far.
  QByteArray Received() const;
  // True once every step was played.
  bool Finished() const;

 private:
  void Run();

  QByteArray FGreeting;
  QList<TScriptStep> FSteps;
  TLoopbackListener FListener;
  mutable QMutex FLock;  // guards FReceived and FFinished
  QByteArray FReceived;
  bool FFinished = false;
  std::thread FThread;
};

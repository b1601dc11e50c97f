#pragma once
// A small IRC server of the tests' own on loopback, for what a real server will
// not do on cue: it registers a client with a fixed burst (001 to 005 and a
// MOTD), refuses chosen nicknames with 433, echoes an accepted NICK, answers
// PING, records every line it receives, and sends whatever the test pushes. In
// silent mode it accepts connections and never says a word. One client at a
// time, served by a thread of its own.
#include <QByteArray>
#include <QList>
#include <QSet>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "support/LoopbackListener.h"

class TScriptedIrcServer {
 public:
  explicit TScriptedIrcServer(bool aSilent = false);
  ~TScriptedIrcServer();
  TScriptedIrcServer(const TScriptedIrcServer&) = delete;
  TScriptedIrcServer& operator=(const TScriptedIrcServer&) = delete;

  int Port() const { return FListener.Port(); }
  void RefuseNick(const QByteArray& aNick);
  // Every line received so far, without line ends.
  QList<QByteArray> Lines() const;
  // Waits until a received line equals aLine; false after aTimeoutMs.
  bool WaitForLine(const QByteArray& aLine, int aTimeoutMs = 5000) const;
  // Waits until the client is registered (the burst went out).
  bool WaitForRegistration(int aTimeoutMs = 5000) const;
  // Raw bytes to the current client, line ends included.
  void Send(const QByteArray& aBytes);
  // Ends the current client's connection.
  void CloseClient();
  int Connections() const;

 private:
  void Run();
  void HandleLine(const QByteArray& aLine);
  void SendLocked(const QByteArray& aBytes);

  const bool FSilent;
  TLoopbackListener FListener;
  mutable std::mutex FLock;  // guards every field below
  mutable std::condition_variable FChanged;
  int FClient = -1;
  int FConnections = 0;
  QList<QByteArray> FLines;
  QSet<QByteArray> FRefused;
  QByteArray FNick;
  bool FUserSeen = false;
  bool FRegistered = false;
  std::thread FThread;
};

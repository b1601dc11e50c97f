#pragma once
// The base of the tests' real servers (nginx, vsftpd, pyftpdlib, tinyproxy, openssl
// s_server, scripted Python servers): each runs in the foreground on 127.0.0.1 on
// ports picked free for this instance, so that test programs running side by side
// do not collide, with its configuration and log in the test's temporary folder.
// Its PID is the server command's own; Stop ends it by that PID, waits for it and
// checks that its ports are free again. A server that is not installed or does
// not come up fails the test that needs it (Start is false, Error says why).
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>

#include "support/TestChild.h"

// A TCP port of 127.0.0.1 that nothing listens on at the moment of the call.
int PickFreePort();
// True once something accepts connections on 127.0.0.1:aPort.
bool PortAccepts(int aPort);

class TLoopbackServer {
 public:
  TLoopbackServer() = default;
  TLoopbackServer(const TLoopbackServer&) = delete;
  TLoopbackServer& operator=(const TLoopbackServer&) = delete;
  virtual ~TLoopbackServer();

  // Ends the server; true when it ended and its ports no longer accept connections
  // (Error says which did not hold).
  bool Stop();
  bool Running() const { return FProcess.Pid() > 0; }
  int Pid() const { return FProcess.Pid(); }
  // Why the last Start failed, with the end of the server's log.
  QString Error() const { return FError; }

 protected:
  // Picks aPortCount free ports, has aPrepare write the configuration for them and
  // name the command, starts it and waits until every port accepts connections.
  // A server that dies at once (another program took a port first) is tried again
  // on new ports.
  struct TCommand {
    QString Program;
    QStringList Arguments;
    QStringList Environment;
  };
  using TPrepare = std::function<bool(const QList<int>& aPorts, TCommand& aCommand)>;
  // Whether the server serves yet; by default every port accepts TCP connections
  // (a UDP-only server brings its own test).
  using TReady = std::function<bool(const QList<int>& aPorts)>;
  bool Launch(int aPortCount, const QString& aLogFile, const TPrepare& aPrepare, const TReady& aReady = {});
  const QList<int>& Ports() const { return FPorts; }
  void Fail(const QString& aWhy);
  // How Stop asks the server to end, before it kills what has not ended in a few
  // seconds; by default SIGTERM. A subclass that asks otherwise stops the server in
  // its own destructor, while the override still applies.
  virtual void AskToEnd();

 private:
  TChildProcess FProcess;
  QList<int> FPorts;
  // The sockets the server listens on, seen at its start.
  QSet<quint64> FListening;
  QString FLogFile;
  QString FError;
};

// Lets servers that drop to their own user (dovecot's, news, _chrony) reach
// aPath: every folder above it that others cannot enter gets o+x (a test's
// temporary folder is made 0700).
void OpenPathToServers(const QString& aPath);

// Writes a text file, creating its folder; false when it cannot.
bool WriteTextFile(const QString& aPath, const QByteArray& aText);

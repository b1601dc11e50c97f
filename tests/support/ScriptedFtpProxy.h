#pragma once
// A small FTP login proxy on 127.0.0.1, for the proxy kinds of an FTP site: it
// greets, takes its own login (USER and PASS with its user name and password), is
// told the site by "USER user@host:port", "SITE host:port", "OPEN host:port" or
// "USER user@proxyuser@host:port" with "PASS pass@proxypass", or, as a transparent
// proxy, goes to the site it was made for; then it logs in there with the site's
// user and password and relays the control connection both ways. Data connections
// are not relayed: on loopback the server's passive port is reached at the
// proxy's own address. One client at a time, in a thread of its own; every line
// the client sent is kept.
#include <QByteArray>
#include <QMutex>
#include <QString>
#include <atomic>
#include <thread>

#include "support/LoopbackListener.h"

class TScriptedFtpProxy {
 public:
  // aSitePort: where a transparent proxy goes.
  TScriptedFtpProxy(const QString& aUser, const QString& aPassword, int aSitePort);
  ~TScriptedFtpProxy();
  int Port() const { return FListener.Port(); }
  // Every line the client sent, without line ends, joined by "\n".
  QByteArray Commands() const;

 private:
  void Run();
  void Serve(int aClient);
  bool ReadLine(int aFd, QByteArray& aPending, QByteArray& aLine);
  void Relay(int aClient, int aSite, QByteArray& aPending);

  const QByteArray FUser;
  const QByteArray FPassword;
  const int FSitePort;
  TLoopbackListener FListener;
  mutable QMutex FLock;  // guards FCommands
  QByteArray FCommands;
  std::thread FThread;
};

#pragma once
// inetutils telnetd on loopback, started per connection by socat (telnetd wants
// the accepted socket on its standard input, as from inetd) and running a small
// shell program of the test instead of login on its terminal.
#include <QByteArray>
#include <QString>

#include "support/LoopbackServer.h"

class TTelnetdServer : public TLoopbackServer {
 public:
  explicit TTelnetdServer(const QString& aFolder) : FFolder(aFolder) {}
  // aProgram is the body of a /bin/sh script.
  bool Start(const QByteArray& aProgram);
  int Port() const { return Ports().value(0); }

 private:
  QString FFolder;
};

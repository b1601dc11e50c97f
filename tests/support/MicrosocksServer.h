#pragma once
// microsocks on loopback: a SOCKS5 proxy without authentication whose log names every
// connection it made for a client ("client[n] 127.0.0.1: connected to host:port").
#include <QString>

#include "support/LoopbackServer.h"

class TMicrosocksServer : public TLoopbackServer {
 public:
  explicit TMicrosocksServer(const QString& aFolder) : FFolder(aFolder) {}
  bool Start();
  int Port() const { return Ports().value(0); }
  // What the proxy logged so far.
  [[nodiscard]] QString Log() const;

 private:
  QString LogFile() const { return FFolder + QStringLiteral("/microsocks.log"); }

  QString FFolder;
};

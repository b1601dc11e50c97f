#pragma once
// tinyproxy on loopback: an HTTP proxy (CONNECT too) that asks for Basic
// authentication with the given user and password. With an upstream port it hands
// every request on to the HTTP proxy there (nginx takes requests for any name), so
// that it never looks up the name asked for.
#include <QString>

#include "support/LoopbackServer.h"

class TTinyproxyServer : public TLoopbackServer {
 public:
  explicit TTinyproxyServer(const QString& aFolder) : FFolder(aFolder) {}
  bool Start(const QString& aUser, const QString& aPassword, int aUpstreamPort = 0);
  // The log tinyproxy writes (its connections and requests).
  [[nodiscard]] QString LogFile() const { return FFolder + QStringLiteral("/tinyproxy.log"); }
  // What that log holds now (empty before tinyproxy wrote any).
  [[nodiscard]] QString Log() const;
  int Port() const { return Ports().value(0); }

 private:
  QString FFolder;
};

#pragma once
// tinyproxy on loopback: an HTTP proxy (CONNECT too) that asks for Basic
// authentication with the given user and password.
#include <QString>

#include "support/LoopbackServer.h"

class TTinyproxyServer : public TLoopbackServer {
 public:
  explicit TTinyproxyServer(const QString& aFolder) : FFolder(aFolder) {}
  bool Start(const QString& aUser, const QString& aPassword);
  int Port() const { return Ports().value(0); }

 private:
  QString FFolder;
};

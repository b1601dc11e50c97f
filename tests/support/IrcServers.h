#pragma once
// The IRC servers of the tests on loopback: ngircd (with a TLS port when given an
// identity) and InspIRCd as a second dialect. Both run in the foreground with a
// configuration of their own in the test's folder, name look-ups and ident
// queries off, so that a registration is answered at once.
#include <QString>

#include "support/LoopbackServer.h"
#include "support/TestCertificates.h"

class TNgircdServer : public TLoopbackServer {
 public:
  explicit TNgircdServer(const QString& aFolder) : FFolder(aFolder) {}
  // With aTls, a second port speaks TLS from the first byte with that identity.
  bool Start(const TServerIdentityFiles* aTls = nullptr);
  int Port() const { return Ports().value(0); }
  int TlsPort() const { return Ports().value(1); }

 private:
  QString FFolder;
};

class TInspircdServer : public TLoopbackServer {
 public:
  explicit TInspircdServer(const QString& aFolder) : FFolder(aFolder) {}
  bool Start();
  int Port() const { return Ports().value(0); }

 private:
  QString FFolder;
};

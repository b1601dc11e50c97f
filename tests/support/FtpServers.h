#pragma once
// FTP servers on loopback. vsftpd serves anonymous log-ins only (its folder is
// Root(); it answers LIST but not MLSD), optionally at a limited rate; pyftpdlib
// serves one user with a password, or anonymous log-ins.
#include <QString>

#include "support/LoopbackServer.h"

class TVsftpdServer : public TLoopbackServer {
 public:
  explicit TVsftpdServer(const QString& aFolder);
  QString Root() const { return FFolder + QStringLiteral("/vsftpd-root"); }
  // Before Start: bytes a second for anonymous transfers; 0 unlimited.
  void SetRate(int aBytesPerSecond) { FRate = aBytesPerSecond; }
  bool Start();
  int Port() const { return Ports().value(0); }

 private:
  QString FFolder;
  int FRate = 0;
};

class TPyftpdlibServer : public TLoopbackServer {
 public:
  explicit TPyftpdlibServer(const QString& aFolder);
  QString Root() const { return FFolder + QStringLiteral("/pyftpdlib-root"); }
  // Before Start: a server that answers SIZE with "500 not understood", as
  // servers without the command do.
  void SetWithoutSize(bool aValue) { FWithoutSize = aValue; }
  // Before Start: a server without MDTM ("500 not understood"): it tells no
  // modification time.
  void SetWithoutMdtm(bool aValue) { FWithoutMdtm = aValue; }
  // An empty user name serves anonymous log-ins.
  bool Start(const QString& aUser = QString(), const QString& aPassword = QString());
  int Port() const { return Ports().value(0); }

 private:
  QString FFolder;
  bool FWithoutSize = false;
  bool FWithoutMdtm = false;
};

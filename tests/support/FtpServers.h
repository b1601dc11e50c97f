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
  // Before Start: anonymous users may upload, make folders, rename and delete in
  // WritableFolder() (vsftpd refuses a writable root).
  void SetWritable(bool aValue) { FWritable = aValue; }
  QString WritableFolder() const { return Root() + QStringLiteral("/upload"); }
  // Before Start: TLS with that identity (leaf and chain, key), explicit (AUTH
  // TLS) or implicit (TLS from the first byte).
  void SetTls(const QString& aCertFile, const QString& aKeyFile, bool aImplicit) {
    FCertFile = aCertFile;
    FKeyFile = aKeyFile;
    FImplicit = aImplicit;
  }
  bool Start();
  int Port() const { return Ports().value(0); }

 private:
  QString FFolder;
  int FRate = 0;
  bool FWritable = false;
  QString FCertFile;
  QString FKeyFile;
  bool FImplicit = false;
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
  // Before Start: the user may write (upload, make folders, rename, delete).
  void SetWritable(bool aValue) { FWritable = aValue; }
  // Before Start: listen on ::1 instead of 127.0.0.1.
  void SetIpv6(bool aValue) { FIpv6 = aValue; }
  // Before Start: explicit TLS (AUTH TLS) with that identity, required for the
  // login and the data connections.
  void SetTls(const QString& aCertFile, const QString& aKeyFile) {
    FCertFile = aCertFile;
    FKeyFile = aKeyFile;
  }
  // An empty user name serves anonymous log-ins.
  bool Start(const QString& aUser = QString(), const QString& aPassword = QString());
  int Port() const { return Ports().value(0); }

 private:
  QString FFolder;
  bool FWithoutSize = false;
  bool FWithoutMdtm = false;
  bool FWritable = false;
  bool FIpv6 = false;
  QString FCertFile;
  QString FKeyFile;
};

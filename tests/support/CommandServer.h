#pragma once
// Any server command on loopback whose port is given on its command line: every
// "%PORT%" in the arguments becomes the port picked for it (openssl s_server,
// scripted Python servers).
#include <QString>
#include <QStringList>

#include "support/LoopbackServer.h"

class TCommandServer : public TLoopbackServer {
 public:
  explicit TCommandServer(const QString& aFolder) : FFolder(aFolder) {}
  // aName names the log file in the folder.
  bool Start(const QString& aName, const QString& aProgram, const QStringList& aArguments);
  int Port() const { return Ports().value(0); }

 private:
  QString FFolder;
};

// A small HTTP server (Debian's Python) that asks for Digest authentication (RFC
// 7616, qop "auth", the given algorithm: "MD5" or "SHA-256") in the given realm and
// answers 200 "digest accepted" to a correct answer for user and password, 401
// again otherwise. Written into aFolder; its path is returned.
QString WriteDigestServerScript(const QString& aFolder);

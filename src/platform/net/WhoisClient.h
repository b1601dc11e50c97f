#pragma once
// The WHOIS exchange (RFC 3912): one query line to the server, and its answer read
// until the server closes the connection. One thread uses a client; Abort may be
// called from any other.
#include <QByteArray>
#include <QString>

#include "platform/net/NetResult.h"
#include "platform/net/Socket.h"

namespace net {

// Bytes of one answer kept: real ones are a few kilobytes.
constexpr qsizetype kMaxWhoisAnswer = 4 * 1024 * 1024;

class TWhoisClient {
 public:
  TSocketSettings& Settings() { return FSocket.Settings(); }
  TWorkHook& Work() { return FSocket.Work(); }
  // aQuery goes out as it stands, followed by CR LF; one holding CR, LF or NUL is
  // refused (neBadArgument) before anything is sent.
  [[nodiscard]] TNetResult Query(const QString& aHost, int aPort, const QByteArray& aQuery, QByteArray& aAnswer);
  void Abort() { FSocket.Abort(); }

 private:
  TSocket FSocket;
};

// A server an answer refers to; Port 0 when the answer names none.
struct TWhoisServer {
  QString Host;
  int Port = 0;
};

// The server an answer refers on to: the value of a "whois server:" line that
// follows a "domain name:" line (both in any case), when it is a host name or a
// "whois://host[:port][/]" address; an empty host otherwise.
TWhoisServer WhoisReferralServer(const QByteArray& aAnswer);
// Its host alone.
QString WhoisReferral(const QByteArray& aAnswer);

}  // namespace net

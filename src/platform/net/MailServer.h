#pragma once
// What the mail clients (POP3, IMAP, SMTP) are told about their server. The TLS
// modes keep the account's stored numbers. STARTTLS "when offered" would let anyone
// on the path strip the offer and read the password, so it is required like mode 2:
// a server that offers none is refused (neTlsUnavailable).
#include <QString>

#include "platform/net/Socket.h"

namespace net {

enum TMailTls {
  mtNone = 0,              // in clear
  mtImplicit = 1,          // TLS from the first byte (ports 995, 993, 465)
  mtRequireStartTls = 2,   // STLS / STARTTLS before the log-in
  mtExplicitStartTls = 3,  // the same
};

struct TMailServer {
  QString Host;
  int Port = 0;
  QString User;
  QString Password;
  int Tls = mtNone;
  TSocketSettings Socket;
};

}  // namespace net

/*
 * Turns deadlines into poll time-outs and system or OpenSSL error codes into readable text.
 */
#include "platform/net/SocketTexts.h"

#include <openssl/err.h>
#include <openssl/ssl.h>

#include <cstring>

namespace net::detail {

int MsLeft(TClock::time_point aDeadline) {
  // The cast truncates toward zero, so with 0.9 ms left the result is already 0.
  const auto Left = std::chrono::duration_cast<std::chrono::milliseconds>(aDeadline - TClock::now()).count();
  return Left > 0 ? static_cast<int>(Left) : 0;
}

QString SystemText(int aErrno) { return QString::fromLocal8Bit(std::strerror(aErrno)); }

QString TlsErrorText() {
  const unsigned long Code = ERR_get_error();
  ERR_clear_error();
  if (Code == 0) return QStringLiteral("TLS failure");
  char Text[256];
  ERR_error_string_n(Code, Text, sizeof(Text));
  return QString::fromUtf8(Text);
}

QString TlsFailureText(int aSslError, int aErrno) {
  // Peeking leaves the queue as it is, so TlsErrorText can still take the entry.
  if (aSslError != SSL_ERROR_SYSCALL || ERR_peek_error() != 0) return TlsErrorText();
  if (aErrno != 0) return SystemText(aErrno);
  return QStringLiteral("the peer closed the connection");
}

}  // namespace net::detail

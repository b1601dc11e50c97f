/*
 * Turns each error kind into a fixed English phrase. It holds no state and reads nothing but its
 * argument; the words of the library or the peer travel apart from it, in TNetResult::Message.
 */
#include "platform/net/NetResult.h"

namespace net {

QString NetErrorName(TNetError aError) {
  // With no default label, a compiler that checks enum switches can warn when a new TNetError
  // value has no case here, so a new kind needs its phrase added too.
  switch (aError) {
    case TNetError::neNone: return QStringLiteral("no error");
    case TNetError::neBadAddress: return QStringLiteral("bad address");
    case TNetError::neUnsupported: return QStringLiteral("not supported");
    case TNetError::neConnectFailed: return QStringLiteral("connection failed");
    case TNetError::neConnectTimeout: return QStringLiteral("connect time-out");
    case TNetError::neReadTimeout: return QStringLiteral("read time-out");
    case TNetError::neCertificateRefused: return QStringLiteral("certificate refused");
    case TNetError::neTlsFailed: return QStringLiteral("TLS handshake failed");
    case TNetError::neHttpStatus: return QStringLiteral("HTTP error answer");
    case TNetError::neRedirectNotFollowed: return QStringLiteral("redirect not followed");
    case TNetError::neRedirectRefused: return QStringLiteral("redirect refused");
    case TNetError::neDecompression: return QStringLiteral("decompression failed");
    case TNetError::neProxyAuthRequired: return QStringLiteral("proxy authentication required");
    case TNetError::neLoginRefused: return QStringLiteral("login refused");
    case TNetError::neServerReply: return QStringLiteral("server refused the command");
    case TNetError::neAborted: return QStringLiteral("aborted");
    case TNetError::neWriteFailed: return QStringLiteral("write failed");
    case TNetError::neTransfer: return QStringLiteral("transfer failed");
    case TNetError::neBadArgument: return QStringLiteral("bad command argument");
    case TNetError::neTlsUnavailable: return QStringLiteral("TLS not offered");
    case TNetError::neNameNotFound: return QStringLiteral("name not found");
    case TNetError::neTooLarge: return QStringLiteral("too large");
  }
  // Reached only by a number cast to TNetError that matches no enumerator; the caller then gets a
  // null string, where running off the end would be undefined behaviour.
  return QString();
}

}  // namespace net

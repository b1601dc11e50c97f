#pragma once
// What a transfer of the network layer ended with. Each kind of failure that a
// caller acts on differently has its own value: the fetch threads retry a read
// time-out and a decompression failure once, hand an unfollowed redirect back to
// the element, and show a refused certificate apart from a broken connection.
#include <QString>

namespace net {

enum class TNetError {
  neNone,
  neBadAddress,           // the address does not parse, or names a scheme this client does not speak
  neUnsupported,          // a setting this layer cannot honour (FTP proxy methods other than none and HTTP)
  neConnectFailed,        // name not resolved, connection refused or reset while connecting
  neConnectTimeout,       // no connection (TCP and TLS handshake) within the connect time-out
  neReadTimeout,          // connected, but the peer sent nothing for longer than the read time-out
  neCertificateRefused,   // the verification hook (or, without one, the chain check) refused the peer
  neTlsFailed,            // the TLS handshake failed otherwise (protocol version, ciphers)
  neHttpStatus,           // an answer code outside 2xx that the request did not accept
  neRedirectNotFollowed,  // a redirect answer that was not followed; its target is in the response
  neRedirectRefused,      // a redirect to a scheme other than http and https, or one too many
  neDecompression,        // a gzip or deflate body that does not decode
  neProxyAuthRequired,    // the proxy answered 407
  neLoginRefused,         // the server refused the log-in
  neServerReply,          // the server refused a command (no such file or folder, no access, no such group)
  neAborted,              // stopped by Abort, by the progress hook or by the headers hook
  neWriteFailed,          // the destination refused the data
  neTransfer,             // the connection broke or the peer spoke out of turn
  neBadArgument,          // a command argument holding CR, LF or NUL, refused before anything was sent
  neTlsUnavailable,       // TLS was required but the server offers no STARTTLS (STLS)
  neNameNotFound,         // the name server knows no such name
  neTooLarge,             // the answer's body grew past the limit its caller set for it
};

struct [[nodiscard]] TNetResult {
  TNetError Error = TNetError::neNone;
  // What went wrong, in the words of the library or the peer; empty on success.
  QString Message;

  bool Ok() const { return Error == TNetError::neNone; }
};

// A short English name of the error kind, for logs and messages.
QString NetErrorName(TNetError aError);

}  // namespace net

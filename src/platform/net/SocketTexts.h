#pragma once
// Inside the network layer: what the own sockets (TSocket, TIrcTelnetLink) share
// about their waits and the texts of their failures. Not for use outside
// src/platform/net.
#include <QString>
#include <chrono>

namespace net::detail {

using TClock = std::chrono::steady_clock;

// Milliseconds until aDeadline, 0 once it has passed: a poll time-out.
int MsLeft(TClock::time_point aDeadline);
// The system's text for an errno value.
QString SystemText(int aErrno);
// The text of OpenSSL's oldest queued error, which is taken with the rest of the queue.
QString TlsErrorText();
// The text of a failed TLS call given SSL_get_error's answer and the errno right
// after the call: OpenSSL's queued error, or, for a failure of the connection under
// it with nothing queued, the system's text, or that the peer closed the connection.
QString TlsFailureText(int aSslError, int aErrno);

}  // namespace net::detail

#pragma once
// The time of a server by SNTP version 4 (RFC 4330) over UDP: one request, one
// checked answer, and the clock offset from the four time stamps. Abort may be
// called from another thread.
#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QString>

#include "platform/net/AbortSignal.h"
#include "platform/net/NetResult.h"

namespace net {

// An NTP time stamp: seconds since 1900 in the high 32 bits, the fraction below.
quint64 ToNtpTime(qint64 aUnixMs);
// Back to milliseconds since 1970; stamps with the top bit clear count from 2036
// on (RFC 4330 section 3).
qint64 FromNtpTime(quint64 aStamp);

// The 48-byte client request carrying aTransmit as its transmit time stamp.
QByteArray SntpRequest(quint64 aTransmit);

struct TSntpReply {
  int Leap = 0;
  int Version = 0;
  int Stratum = 0;
  quint64 Receive = 0;   // when the server took the request
  quint64 Transmit = 0;  // when it sent the answer
};

// Checks a server's answer to the request that carried aOriginate: its size, mode
// (server), version, leap indicator (not "unsynchronised"), stratum (1 to 15; 0 is
// a kiss-of-death, whose code goes into aError), the echoed time stamp and a
// transmit time.
[[nodiscard]] bool ParseSntpReply(QByteArrayView aPacket, quint64 aOriginate, TSntpReply& aReply, QString& aError);

class TSntpClient {
 public:
  int& ReceiveTimeoutMs() { return FReceiveTimeoutMs; }
  // The server's time now, in UTC, from its answer and the local clock.
  [[nodiscard]] TNetResult Query(const QString& aHost, int aPort, QDateTime& aTime);
  void Abort() { FAbort.Raise(); }

 private:
  int FReceiveTimeoutMs = 5000;
  TAbortSignal FAbort;
};

}  // namespace net

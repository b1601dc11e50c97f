#pragma once
// An ICMP echo (ping) of a host, IPv4 or IPv6. It opens the kernel's ICMP datagram
// socket, which needs no privilege when the user's group is inside
// net.ipv4.ping_group_range; when the kernel refuses that, a raw ICMP socket, which
// needs CAP_NET_RAW; with neither, the ping fails with neUnsupported. Abort may be
// called from another thread.
#include <QString>

#include "platform/net/AbortSignal.h"
#include "platform/net/NetResult.h"

namespace net {

enum class TPingSocket { psNone, psDatagram, psRaw };

struct TPingReply {
  QString Address;  // the address that answered
  int RoundTripMs = 0;
  TPingSocket Socket = TPingSocket::psNone;  // the kind of socket that was allowed
};

class TPinger {
 public:
  // One echo request; no answer within aTimeoutMs is neReadTimeout.
  [[nodiscard]] TNetResult Ping(const QString& aHost, int aTimeoutMs, TPingReply& aReply);
  void Abort() { FAbort.Raise(); }

 private:
  TAbortSignal FAbort;
  quint16 FSequence = 0;
};

}  // namespace net

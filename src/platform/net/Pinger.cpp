/*
 * Sends one ICMP echo request and waits for the reply that belongs to it. Ping resolves the name,
 * opens a datagram or else a raw socket, builds the packet by hand and then reads until a reply
 * matches or the time is up. The kind of socket, kept in aReply.Socket, decides how replies are
 * read: raw IPv4 ones start with an IP header, and only raw ones carry our identifier. FAbort ends
 * the wait from another thread.
 */
#include "platform/net/Pinger.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QByteArray>
#include <cerrno>
#include <chrono>
#include <cstring>

namespace net {

namespace {

// What the echo carries, so that a reply to another program's ping is not taken.
constexpr char kPayload[] = "quillmere ping!";

// Closes the socket on each way out of Ping. It must not be copied, as both copies would close the
// same descriptor.
struct TFd {
  int Fd = -1;
  ~TFd() {
    if (Fd >= 0) ::close(Fd);
  }
};

// The Internet checksum: 16-bit big-endian words are added, carries are folded back in, and the
// result is inverted. Folding may take two turns: 0x2FFFF becomes 0x10001, then 0x0002.
quint16 Checksum(const QByteArray& aData) {
  quint32 Sum = 0;
  for (qsizetype Index = 0; Index + 1 < aData.size(); Index += 2)
    Sum += (static_cast<unsigned char>(aData[Index]) << 8) | static_cast<unsigned char>(aData[Index + 1]);
  // An odd last byte counts as the high half of a word padded with zero. The echo packet needs
  // this, being 8 + 15 = 23 bytes long.
  if (aData.size() % 2) Sum += static_cast<unsigned char>(aData[aData.size() - 1]) << 8;
  while (Sum >> 16) Sum = (Sum & 0xFFFF) + (Sum >> 16);
  return static_cast<quint16>(~Sum);
}

}  // namespace

TNetResult TPinger::Ping(const QString& aHost, int aTimeoutMs, TPingReply& aReply) {
  // Clears an abort left from an earlier ping, so Abort acts only on a ping already under way.
  FAbort.Reset();
  aReply = TPingReply();
  addrinfo Hints{};
  Hints.ai_family = AF_UNSPEC;
  Hints.ai_socktype = SOCK_RAW;
  addrinfo* Found = nullptr;
  QString Host = aHost;
  // Accepts the bracketed form of an IPv6 address: "[::1]" is looked up as "::1".
  if (Host.startsWith(QLatin1Char('[')) && Host.endsWith(QLatin1Char(']'))) Host = Host.mid(1, Host.size() - 2);
  if (::getaddrinfo(Host.toUtf8().constData(), nullptr, &Hints, &Found) != 0 || !Found)
    return {TNetError::neConnectFailed, QStringLiteral("%1 does not resolve").arg(aHost)};
  // The first address found is the one pinged; it is copied because freeaddrinfo releases the
  // list.
  sockaddr_storage Target{};
  const socklen_t TargetLength = Found->ai_addrlen;
  std::memcpy(&Target, Found->ai_addr, Found->ai_addrlen);
  const int Family = Found->ai_family;
  ::freeaddrinfo(Found);
  const bool V6 = Family == AF_INET6;
  const int Protocol = V6 ? static_cast<int>(IPPROTO_ICMPV6) : static_cast<int>(IPPROTO_ICMP);

  TFd Socket;
  Socket.Fd = ::socket(Family, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, Protocol);
  aReply.Socket = TPingSocket::psDatagram;
  // Only a refusal of the datagram kind leads to the raw attempt; other errors, such as having no
  // descriptors left, are reported at once.
  if (Socket.Fd < 0 && (errno == EACCES || errno == EPERM || errno == EPROTONOSUPPORT)) {
    Socket.Fd = ::socket(Family, SOCK_RAW | SOCK_NONBLOCK | SOCK_CLOEXEC, Protocol);
    aReply.Socket = TPingSocket::psRaw;
  }
  if (Socket.Fd < 0) {
    aReply.Socket = TPingSocket::psNone;
    return {TNetError::neUnsupported,
            QStringLiteral("the system allows no ICMP socket: %1").arg(QString::fromLocal8Bit(std::strerror(errno)))};
  }

  // Keeps the low 16 bits, all the field can hold: process 70000 becomes 4464.
  const quint16 Identifier = static_cast<quint16>(::getpid());
  // Differs from ping to ping and wraps after 65535, so a late reply to the previous request does
  // not match.
  const quint16 Sequence = ++FSequence;
  // Type, code, checksum, identifier and sequence, two-byte fields high byte first. The checksum
  // bytes must still be zero while the sum is taken.
  QByteArray Packet(8, '\0');
  Packet[0] = static_cast<char>(V6 ? 128 : 8);  // echo request
  Packet[4] = static_cast<char>(Identifier >> 8);
  Packet[5] = static_cast<char>(Identifier & 0xFF);
  Packet[6] = static_cast<char>(Sequence >> 8);
  Packet[7] = static_cast<char>(Sequence & 0xFF);
  Packet.append(kPayload, sizeof(kPayload) - 1);
  if (!V6) {
    // ICMPv6 sums are the kernel's (they cover the addresses); the datagram
    // socket fills in its own identifier and sum as well.
    const quint16 Sum = Checksum(Packet);
    Packet[2] = static_cast<char>(Sum >> 8);
    Packet[3] = static_cast<char>(Sum & 0xFF);
  }
  // The clock starts after the name look-up, which counts neither towards the round trip nor the
  // time-out.
  const auto Start = std::chrono::steady_clock::now();
  if (::sendto(Socket.Fd, Packet.constData(), Packet.size(), 0, reinterpret_cast<const sockaddr*>(&Target),
               TargetLength) != Packet.size())
    return {TNetError::neConnectFailed, QStringLiteral("%1: %2").arg(aHost, QString::fromLocal8Bit(std::strerror(errno)))};

  const auto Deadline = Start + std::chrono::milliseconds(aTimeoutMs);
  for (;;) {
    // Worked out anew each round, so that unrelated packets cannot prolong the wait.
    const auto Left = std::chrono::duration_cast<std::chrono::milliseconds>(Deadline - std::chrono::steady_clock::now()).count();
    if (Left <= 0) break;
    const TWaitResult Waited = WaitFor(Socket.Fd, POLLIN, static_cast<int>(Left), FAbort);
    if (Waited == TWaitResult::wrAborted) return {TNetError::neAborted, QStringLiteral("the ping was stopped")};
    if (Waited == TWaitResult::wrTimeout) break;
    char Buffer[1500];
    sockaddr_storage From{};
    socklen_t FromLength = sizeof(From);
    const ssize_t Count = ::recvfrom(Socket.Fd, Buffer, sizeof(Buffer), 0, reinterpret_cast<sockaddr*>(&From), &FromLength);
    if (Count < 0) {
      // Nothing to read after all, or a signal came in: back to waiting for the time left.
      if (errno == EAGAIN || errno == EINTR) continue;
      return {TNetError::neTransfer, QStringLiteral("%1: %2").arg(aHost, QString::fromLocal8Bit(std::strerror(errno)))};
    }
    QByteArrayView Reply(Buffer, Count);
    // A raw IPv4 socket hands over the IP header too.
    if (!V6 && aReply.Socket == TPingSocket::psRaw && !Reply.isEmpty()) {
      // The low four bits give the header length in 4-byte words: 0x45 means 5 * 4 = 20 bytes, the
      // least an IPv4 header can have.
      const qsizetype HeaderLength = (static_cast<unsigned char>(Reply[0]) & 0x0F) * 4;
      if (HeaderLength < 20 || HeaderLength > Reply.size()) continue;
      Reply = Reply.sliced(HeaderLength);
    }
    // Also guards the fixed offsets read below.
    if (Reply.size() < Packet.size()) continue;
    const int Type = static_cast<unsigned char>(Reply[0]);
    const quint16 GotSequence = static_cast<quint16>((static_cast<unsigned char>(Reply[6]) << 8) | static_cast<unsigned char>(Reply[7]));
    const quint16 GotIdentifier = static_cast<quint16>((static_cast<unsigned char>(Reply[4]) << 8) | static_cast<unsigned char>(Reply[5]));
    // Echo replies are type 129 in ICMPv6 and 0 in IPv4. A raw socket also sees other programs'
    // ICMP traffic, so sequence and payload must match as well.
    if (Type != (V6 ? 129 : 0) || GotSequence != Sequence || Reply.sliced(8, sizeof(kPayload) - 1) != QByteArrayView(kPayload))
      continue;
    // The datagram socket's replies carry the kernel's identifier, not ours.
    if (aReply.Socket == TPingSocket::psRaw && GotIdentifier != Identifier) continue;
    // Whole milliseconds, rounded down: a reply after 0.6 ms gives 0.
    aReply.RoundTripMs = static_cast<int>(
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - Start).count());
    char Text[INET6_ADDRSTRLEN] = {};
    const void* Bytes = V6 ? static_cast<const void*>(&reinterpret_cast<const sockaddr_in6*>(&From)->sin6_addr)
                           : static_cast<const void*>(&reinterpret_cast<const sockaddr_in*>(&From)->sin_addr);
    // Taken from the reply's sender rather than from the target; it stays empty if the conversion
    // fails.
    if (::inet_ntop(Family, Bytes, Text, sizeof(Text))) aReply.Address = QString::fromLatin1(Text);
    return {};
  }
  return {TNetError::neReadTimeout, QStringLiteral("no echo from %1 within %2 ms").arg(aHost).arg(aTimeoutMs)};
}

}  // namespace net

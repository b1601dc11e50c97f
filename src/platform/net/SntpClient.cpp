/*
 * Asks a server for its time with one UDP packet and works out the current time from the answer.
 * Query stamps the request with the local clock, waits for a datagram that ParseSntpReply accepts,
 * and corrects the local clock by the offset between both sides. The time stamp sent also
 * identifies the request, because the server must echo it bit for bit. Stamps travel as 64-bit NTP
 * values and are turned into Unix milliseconds for the arithmetic.
 */
#include "platform/net/SntpClient.h"

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>

namespace net {

namespace {

// From 1900 to 1970 there are 70 years with 17 leap days: 25567 days of 86400 seconds.
constexpr qint64 kNtpToUnixSeconds = 2208988800LL;
constexpr int kPacketSize = 48;

// Reads eight bytes, highest first. The caller must have checked that aOffset + 8 lies within the
// packet.
quint64 ReadStamp(QByteArrayView aPacket, qsizetype aOffset) {
  quint64 Value = 0;
  for (qsizetype Index = 0; Index < 8; ++Index) Value = (Value << 8) | static_cast<unsigned char>(aPacket[aOffset + Index]);
  return Value;
}

qint64 NowMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

// Closes the descriptor when it goes out of scope.
struct TFd {
  int Fd = -1;
  ~TFd() {
    if (Fd >= 0) ::close(Fd);
  }
};

}  // namespace

// Expects a time from 1970 on, since the remainder must not be negative. From 2036 the seconds
// outgrow 32 bits and the shift drops the excess, which FromNtpTime adds back.
quint64 ToNtpTime(qint64 aUnixMs) {
  const qint64 Seconds = aUnixMs / 1000 + kNtpToUnixSeconds;
  // For 1 ms the fraction is (4294967296 + 999) / 1000 = 4294968, and 4294968 * 1000 >> 32 is 1
  // again. Rounded down to 4294967 it would come back as 0.
  const qint64 Ms = aUnixMs % 1000;
  // Rounded up, so that the way back gives the same millisecond.
  return (static_cast<quint64>(Seconds) << 32) | (((static_cast<quint64>(Ms) << 32) + 999) / 1000);
}

qint64 FromNtpTime(quint64 aStamp) {
  qint64 Seconds = static_cast<qint64>(aStamp >> 32);
  // The seconds wrap to 0 in February 2036. A stamp of 0 seconds becomes 4294967296, which is
  // 2085978496 seconds after 1970.
  if ((Seconds & 0x80000000LL) == 0) Seconds += 0x100000000LL;
  const qint64 Ms = static_cast<qint64>(((aStamp & 0xFFFFFFFFULL) * 1000) >> 32);
  return (Seconds - kNtpToUnixSeconds) * 1000 + Ms;
}

QByteArray SntpRequest(quint64 aTransmit) {
  QByteArray Packet(kPacketSize, '\0');
  Packet[0] = static_cast<char>((0 << 6) | (4 << 3) | 3);  // no leap warning, version 4, client
  for (int Index = 0; Index < 8; ++Index) Packet[40 + Index] = static_cast<char>(aTransmit >> (56 - 8 * Index));
  return Packet;
}

// The fields of aReply are filled before the checks and so are set even for a refused packet,
// unless it is too short. aError is written only on failure.
bool ParseSntpReply(QByteArrayView aPacket, quint64 aOriginate, TSntpReply& aReply, QString& aError) {
  if (aPacket.size() < kPacketSize) {
    aError = QStringLiteral("an answer of %1 bytes is too short").arg(aPacket.size());
    return false;
  }
  // Three fields share this byte: 36 is binary 00 100 100, so leap 0, version 4 and mode 4.
  const auto First = static_cast<unsigned char>(aPacket[0]);
  aReply.Leap = First >> 6;
  aReply.Version = (First >> 3) & 7;
  const int Mode = First & 7;
  aReply.Stratum = static_cast<unsigned char>(aPacket[1]);
  aReply.Receive = ReadStamp(aPacket, 32);
  aReply.Transmit = ReadStamp(aPacket, 40);
  if (Mode != 4) aError = QStringLiteral("the answer is not a server's (mode %1)").arg(Mode);
  else if (aReply.Version < 1 || aReply.Version > 4) aError = QStringLiteral("an answer of version %1").arg(aReply.Version);
  else if (aReply.Stratum == 0)
    aError = QStringLiteral("the server refused: %1").arg(QString::fromLatin1(aPacket.sliced(12, 4).toByteArray()).trimmed());
  else if (aReply.Stratum > 15) aError = QStringLiteral("the server is not synchronised (stratum %1)").arg(aReply.Stratum);
  else if (aReply.Leap == 3) aError = QStringLiteral("the server's clock is not synchronised");
  else if (ReadStamp(aPacket, 24) != aOriginate) aError = QStringLiteral("the answer is not to our request");
  else if (aReply.Transmit == 0) aError = QStringLiteral("the answer carries no time");
  else return true;
  return false;
}

TNetResult TSntpClient::Query(const QString& aHost, int aPort, QDateTime& aTime) {
  // Forgets an earlier Abort, so one raised before Query starts does not stop it.
  FAbort.Reset();
  addrinfo Hints{};
  Hints.ai_family = AF_UNSPEC;
  Hints.ai_socktype = SOCK_DGRAM;
  addrinfo* Found = nullptr;
  QString Host = aHost;
  if (Host.startsWith(QLatin1Char('[')) && Host.endsWith(QLatin1Char(']'))) Host = Host.mid(1, Host.size() - 2);
  const int Lookup = ::getaddrinfo(Host.toUtf8().constData(), QByteArray::number(aPort).constData(), &Hints, &Found);
  if (Lookup != 0 || !Found)
    return {TNetError::neConnectFailed, QStringLiteral("%1: %2").arg(aHost, QString::fromLocal8Bit(::gai_strerror(Lookup)))};
  TFd Socket;
  // Only the first address found is tried. Non-blocking, so that WaitFor alone decides how long to
  // wait.
  Socket.Fd = ::socket(Found->ai_family, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  // Connected, so that only the server's datagrams arrive.
  const bool Connected = Socket.Fd >= 0 && ::connect(Socket.Fd, Found->ai_addr, Found->ai_addrlen) == 0;
  // Saved here because freeing the address list may change errno.
  const int ConnectError = errno;
  ::freeaddrinfo(Found);
  if (!Connected)
    return {TNetError::neConnectFailed, QStringLiteral("%1: %2").arg(aHost, QString::fromLocal8Bit(std::strerror(ConnectError)))};

  const quint64 Originate = ToNtpTime(NowMs());
  const QByteArray Request = SntpRequest(Originate);
  if (::send(Socket.Fd, Request.constData(), Request.size(), 0) != Request.size())
    return {TNetError::neConnectFailed, QStringLiteral("%1: %2").arg(aHost, QString::fromLocal8Bit(std::strerror(errno)))};
  // One limit for the whole wait on a clock that cannot be set back: stray datagrams do not extend
  // it, and neither does a change of the system time.
  const auto Deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(FReceiveTimeoutMs);
  QString LastProblem;
  for (;;) {
    const auto Left = std::chrono::duration_cast<std::chrono::milliseconds>(Deadline - std::chrono::steady_clock::now()).count();
    if (Left <= 0) break;
    const TWaitResult Waited = WaitFor(Socket.Fd, POLLIN, static_cast<int>(Left), FAbort);
    if (Waited == TWaitResult::wrAborted) return {TNetError::neAborted, QStringLiteral("the time query was stopped")};
    if (Waited == TWaitResult::wrTimeout) break;
    char Packet[512];
    const ssize_t Count = ::recv(Socket.Fd, Packet, sizeof(Packet), 0);
    // Taken straight after the receive, so that the time spent checking the packet does not count
    // as travel time.
    const qint64 Arrival = NowMs();
    if (Count < 0) {
      if (errno == EAGAIN || errno == EINTR) continue;
      return {TNetError::neConnectFailed, QStringLiteral("%1: %2").arg(aHost, QString::fromLocal8Bit(std::strerror(errno)))};
    }
    TSntpReply Reply;
    // A rejected packet does not end the query, as the right answer may still follow. Its problem
    // is kept for the report if none does.
    if (!ParseSntpReply(QByteArrayView(Packet, Count), Originate, Reply, LastProblem)) continue;  // not ours, or refused
    // RFC 4330: offset = ((T2 - T1) + (T3 - T4)) / 2.
    const qint64 T1 = FromNtpTime(Originate);
    const qint64 T2 = FromNtpTime(Reply.Receive);
    const qint64 T3 = FromNtpTime(Reply.Transmit);
    // Assumes the trip takes equally long both ways. With T1 = 1000, T2 = 1510, T3 = 1512 and
    // arrival at 1022, the offset is (510 + 490) / 2 = 500, so the time now is 1522: 10 ms after
    // the server sent its answer.
    const qint64 Offset = ((T2 - T1) + (T3 - Arrival)) / 2;
    aTime = QDateTime::fromMSecsSinceEpoch(Arrival + Offset, Qt::UTC);
    return {};
  }
  // Something did arrive but was refused, which tells the caller more than a plain timeout.
  if (!LastProblem.isEmpty()) return {TNetError::neServerReply, LastProblem};
  return {TNetError::neReadTimeout, QStringLiteral("no time from %1 within %2 ms").arg(aHost).arg(FReceiveTimeoutMs)};
}

}  // namespace net

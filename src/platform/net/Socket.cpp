/*
 * Carries a TCP connection, in clear or under TLS, for protocols that speak in lines. Connect or
 * Adopt supplies the descriptor, and StartTls may then wrap it. Reads go from RawReceive through
 * Fill into FBuffer, from which ReadLine or Buffered with Consume take them; writes go from Write
 * to RawSend, under TLS by way of FlushTls. The socket does not block: when it has nothing to give
 * or take, WaitFor waits with a time limit and watches the abort signal. Failures during a
 * transfer go through Failure, which closes the connection, so a caller cannot go on with a
 * half-used one.
 */
#include "platform/net/Socket.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <exception>

#include "platform/net/NetLog.h"
#include "platform/net/SocketTexts.h"
#include "platform/net/TlsVerify.h"

namespace net {

namespace {

// Bytes taken from the connection at a time.
constexpr qsizetype kReceiveChunk = 64 * 1024;

using detail::MsLeft;
using detail::SystemText;
using detail::TClock;
using detail::TlsErrorText;
using detail::TlsFailureText;

struct TSslCtxFree {
  void operator()(SSL_CTX* aCtx) const { SSL_CTX_free(aCtx); }
};
struct TSslFree {
  void operator()(SSL* aSsl) const { SSL_free(aSsl); }
};

}  // namespace

// The TLS state of a connection. OpenSSL works on memory buffers; this layer moves
// the bytes between them and the socket itself, so that every wait sees the time
// limits and the abort signal, and no write can raise SIGPIPE.
struct TSocket::TTls {
  // Members are destroyed from the last to the first, so Ssl goes before the context it was made
  // from.
  std::unique_ptr<SSL_CTX, TSslCtxFree> Ctx;
  std::unique_ptr<SSL, TSslFree> Ssl;
  // Holds encrypted bytes received from the socket that TLS has yet to read; Outgoing holds those
  // TLS has made and FlushTls has yet to send.
  BIO* Incoming = nullptr;  // owned by Ssl
  BIO* Outgoing = nullptr;  // owned by Ssl
  // The TLS context is given this object's address, so it must not move. TTls lives on the heap,
  // and handing over its unique_ptr leaves it in place.
  detail::TPeerVerifier Verifier;
};

TSocket::TSocket() = default;

TSocket::~TSocket() { Close(); }

// The common way out of a broken transfer. Once the abort signal is raised every error is reported
// as neAborted, because shutting the socket down makes calls fail in ways that would otherwise
// look like network trouble.
TNetResult TSocket::Failure(TNetError aError, const QString& aText) {
  if (FAbort.Raised()) aError = TNetError::neAborted;
  const QString Text = aError == TNetError::neAborted ? QStringLiteral("the connection was stopped") : aText;
  Close();
  return {aError, Text};
}

// Tries the addresses of the host in turn until one accepts. The result is a connection in clear;
// TLS is a separate step.
TNetResult TSocket::Connect(const QString& aHost, int aPort) {
  Close();
  // A signal left from an earlier connection would stop this one at its first wait.
  FAbort.Reset();
  QString Host = aHost;
  // "[::1]" becomes "::1": the brackets set an IPv6 address off in text, but the lookup does not
  // take them.
  if (Host.startsWith(QLatin1Char('[')) && Host.endsWith(QLatin1Char(']'))) Host = Host.mid(1, Host.size() - 2);
  FHost = Host;
  FPort = aPort;
  const QString Where = QStringLiteral("%1 port %2").arg(aHost).arg(aPort);
  if (Host.isEmpty() || aPort <= 0 || aPort > 65535)
    return {TNetError::neBadAddress, QStringLiteral("no server to connect to: %1").arg(Where)};

  addrinfo Hints{};
  Hints.ai_family = AF_UNSPEC;
  Hints.ai_socktype = SOCK_STREAM;
  addrinfo* Found = nullptr;
  const int Lookup = ::getaddrinfo(Host.toUtf8().constData(), QByteArray::number(aPort).constData(), &Hints, &Found);
  if (Lookup != 0 || !Found) {
    return {TNetError::neConnectFailed,
            QStringLiteral("%1: %2").arg(Where, QString::fromLocal8Bit(::gai_strerror(Lookup)))};
  }
  // Set after the name lookup, which therefore does not count, and shared by all addresses rather
  // than granted to each.
  const auto Deadline = TClock::now() + std::chrono::milliseconds(FSettings.ConnectTimeoutMs);
  TNetResult Result{TNetError::neConnectFailed, Where};
  for (addrinfo* Address = Found; Address; Address = Address->ai_next) {
    const int Fd = ::socket(Address->ai_family, Address->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (Fd < 0) {
      Result.Message = QStringLiteral("%1: %2").arg(Where, SystemText(errno));
      continue;
    }
    {
      // From here on Abort, called from another thread, can reach the socket, even while the
      // connection is still being made.
      const std::lock_guard<std::mutex> Lock(FFdLock);
      FFd = Fd;
    }
    // Commands are short and each waits for its answer: no coalescing delay.
    const int One = 1;
    ::setsockopt(Fd, IPPROTO_TCP, TCP_NODELAY, &One, sizeof(One));
    int Error = ::connect(Fd, Address->ai_addr, Address->ai_addrlen) == 0 ? 0 : errno;
    // The usual case for a non-blocking socket: the connection is under way and its outcome is
    // known once the socket becomes writable.
    if (Error == EINPROGRESS) {
      switch (WaitFor(Fd, POLLOUT, MsLeft(Deadline), FAbort)) {
        case TWaitResult::wrReady: {
          socklen_t Length = sizeof(Error);
          // A refused connection makes the socket ready as well, so only SO_ERROR tells success
          // (0) from failure.
          if (::getsockopt(Fd, SOL_SOCKET, SO_ERROR, &Error, &Length) != 0) Error = errno;
          break;
        }
        case TWaitResult::wrTimeout:
          ::freeaddrinfo(Found);
          // The shared time is used up, so no further address is tried.
          return Failure(TNetError::neConnectTimeout,
                         QStringLiteral("%1: no connection within %2 ms").arg(Where).arg(FSettings.ConnectTimeoutMs));
        case TWaitResult::wrAborted:
          ::freeaddrinfo(Found);
          return Failure(TNetError::neAborted, QString());
        case TWaitResult::wrFailed:
          Error = errno;
          break;
      }
    }
    if (Error == 0) {
      ::freeaddrinfo(Found);
      return {};
    }
    Result.Message = QStringLiteral("%1: %2").arg(Where, SystemText(Error));
    // Closes the descriptor of the failed attempt before the next address gets its own. Result
    // keeps the message of the latest failure.
    Close();
  }
  ::freeaddrinfo(Found);
  if (FAbort.Raised()) return Failure(TNetError::neAborted, QString());
  return Result;
}

// Takes over an open connection and closes it later like its own. The descriptor should be
// non-blocking, since RawSend and RawReceive turn to WaitFor, and so to their time limits, only on
// EAGAIN. aHost is the name StartTls will verify and send.
void TSocket::Adopt(int aFd, const QString& aHost) {
  Close();
  FAbort.Reset();
  FHost = aHost;
  const int One = 1;
  ::setsockopt(aFd, IPPROTO_TCP, TCP_NODELAY, &One, sizeof(One));
  const std::lock_guard<std::mutex> Lock(FFdLock);
  FFd = aFd;
}

namespace {

// Gives an empty text for any family other than IPv4 and IPv6.
QString AddressText(const sockaddr_storage& aAddress) {
  char Text[INET6_ADDRSTRLEN] = {};
  if (aAddress.ss_family == AF_INET) {
    const auto* In = reinterpret_cast<const sockaddr_in*>(&aAddress);
    if (::inet_ntop(AF_INET, &In->sin_addr, Text, sizeof(Text))) return QString::fromLatin1(Text);
  } else if (aAddress.ss_family == AF_INET6) {
    const auto* In = reinterpret_cast<const sockaddr_in6*>(&aAddress);
    if (::inet_ntop(AF_INET6, &In->sin6_addr, Text, sizeof(Text))) return QString::fromLatin1(Text);
  }
  return QString();
}

}  // namespace

QString TSocket::LocalAddress() const {
  sockaddr_storage Address{};
  socklen_t Length = sizeof(Address);
  if (FFd < 0 || ::getsockname(FFd, reinterpret_cast<sockaddr*>(&Address), &Length) != 0) return QString();
  return AddressText(Address);
}

QString TSocket::PeerAddress() const {
  sockaddr_storage Address{};
  socklen_t Length = sizeof(Address);
  if (FFd < 0 || ::getpeername(FFd, reinterpret_cast<sockaddr*>(&Address), &Length) != 0) return QString();
  return AddressText(Address);
}

int TSocket::AddressFamily() const {
  sockaddr_storage Address{};
  socklen_t Length = sizeof(Address);
  if (FFd < 0 || ::getsockname(FFd, reinterpret_cast<sockaddr*>(&Address), &Length) != 0) return 0;
  // The family of the socket, not of the peer's notation: an IPv4 peer reached through an IPv6
  // socket counts as 6. Without a connection the result is 0.
  return Address.ss_family == AF_INET6 ? 6 : 4;
}

bool TSocket::SetKeepAlive(int aIdleMs, int aIntervalMs) {
  if (FFd < 0) return false;
  // Both times must be above 0; otherwise keep-alive is switched off.
  const int On = aIdleMs > 0 && aIntervalMs > 0 ? 1 : 0;
  if (::setsockopt(FFd, SOL_SOCKET, SO_KEEPALIVE, &On, sizeof(On)) != 0) return false;
  if (On == 0) return true;
  // The kernel counts in whole seconds and takes no 0: 2500 ms becomes 2 and 500 ms becomes 1.
  const int Idle = qMax(1, aIdleMs / 1000);
  const int Interval = qMax(1, aIntervalMs / 1000);
  return ::setsockopt(FFd, IPPROTO_TCP, TCP_KEEPIDLE, &Idle, sizeof(Idle)) == 0 &&
         ::setsockopt(FFd, IPPROTO_TCP, TCP_KEEPINTVL, &Interval, sizeof(Interval)) == 0;
}

// Goes back to clear text on the same connection. It sends the closing alert but does not wait for
// the peer's.
TNetResult TSocket::StopTls() {
  if (!FSsl) return {};
  ERR_clear_error();
  SSL_shutdown(FSsl->Ssl.get());
  // The alert is still in the memory buffer, which reset would free with everything else, so it
  // has to be sent first.
  const TNetResult Flushed = FlushTls();
  if (!Flushed.Ok()) return Flushed;
  FSsl.reset();
  return {};
}

// Runs the client handshake on the open connection; a second call on a secured one does nothing.
// With aResumeFrom, the session of another secured socket is offered to the server, which may
// shorten the handshake.
TNetResult TSocket::StartTls(const TSocket* aResumeFrom) {
  if (!Connected()) return {TNetError::neTransfer, QStringLiteral("no connection to secure")};
  if (FSsl) return {};
  auto Tls = std::make_unique<TTls>();
  Tls->Ctx.reset(SSL_CTX_new(TLS_client_method()));
  if (!Tls->Ctx || !detail::PrepareTlsContext(Tls->Ctx.get(), FSettings.Tls, &Tls->Verifier))
    return Failure(TNetError::neTlsFailed, TlsErrorText());
  Tls->Ssl.reset(SSL_new(Tls->Ctx.get()));
  Tls->Incoming = BIO_new(BIO_s_mem());
  Tls->Outgoing = BIO_new(BIO_s_mem());
  if (!Tls->Ssl || !Tls->Incoming || !Tls->Outgoing) {
    // Until SSL_set_bio the buffers belong to nobody and must be freed here. BIO_free accepts
    // null, so it does not matter which of the two is missing.
    BIO_free(Tls->Incoming);
    BIO_free(Tls->Outgoing);
    return Failure(TNetError::neTlsFailed, TlsErrorText());
  }
  // An empty incoming buffer means "wait for more", not the end of the stream.
  BIO_set_mem_eof_return(Tls->Incoming, -1);
  // From here on Ssl owns both buffers, and freeing it frees them.
  SSL_set_bio(Tls->Ssl.get(), Tls->Incoming, Tls->Outgoing);
  SSL_set_connect_state(Tls->Ssl.get());
  if (aResumeFrom && aResumeFrom->FSsl) {
    if (SSL_SESSION* Session = SSL_get1_session(aResumeFrom->FSsl->Ssl.get())) {
      SSL_set_session(Tls->Ssl.get(), Session);
      // SSL_get1_session handed out a reference of its own, and SSL_set_session takes another, so
      // this one is given back.
      SSL_SESSION_free(Session);
    }
  }
  Tls->Verifier.Begin(&FSettings.Tls, FHost);
  // Server names go in SNI; addresses may not (RFC 6066 section 3).
  in6_addr Address{};
  const QByteArray HostBytes = FHost.toUtf8();
  const bool IsAddress = ::inet_pton(AF_INET, HostBytes.constData(), &Address) == 1 ||
                         ::inet_pton(AF_INET6, HostBytes.constData(), &Address) == 1;
  if (!IsAddress) SSL_set_tlsext_host_name(Tls->Ssl.get(), FHost.toUtf8().constData());
  // Set before the handshake, because FlushTls and the loop below work through FSsl. If the
  // handshake fails, Close drops it again.
  FSsl = std::move(Tls);
  // Bytes the peer sent after its last answer in clear would be read as if they
  // came under TLS: a server that does that is out of turn.
  if (FBufferPos < FBuffer.size())
    return Failure(TNetError::neTransfer, QStringLiteral("the server sent data before the TLS handshake"));

  // The handshake gets the connect limit afresh, as one deadline for all its rounds.
  const auto Deadline = TClock::now() + std::chrono::milliseconds(FSettings.ConnectTimeoutMs);
  for (;;) {
    // SSL_get_error looks at the thread's error queue and errno as well, so leftovers from earlier
    // calls could pass for a failure of this one.
    ERR_clear_error();
    errno = 0;
    const int Done = SSL_do_handshake(FSsl->Ssl.get());
    const int SystemError = errno;
    const int Error = Done == 1 ? SSL_ERROR_NONE : SSL_get_error(FSsl->Ssl.get(), Done);
    // Sent before the outcome is looked at: on success the client's last handshake message is
    // still waiting in the buffer, and on failure an alert that tells the server why.
    const TNetResult Flushed = FlushTls();
    if (!Flushed.Ok()) return Flushed;
    if (Done == 1) return {};
    // A memory buffer always has room to write, so waiting for input is the only reason to go on.
    // The verifier is asked first, as OpenSSL alone would report a refused certificate as a
    // general handshake error.
    if (Error != SSL_ERROR_WANT_READ) {
      if (FSsl->Verifier.Refused()) return Failure(TNetError::neCertificateRefused, FSsl->Verifier.Problem());
      return Failure(TNetError::neTlsFailed,
                     QStringLiteral("TLS handshake with %1: %2").arg(FHost, TlsFailureText(Error, SystemError)));
    }
    QByteArray Incoming;
    bool End = false;
    const int Left = MsLeft(Deadline);
    if (Left <= 0) return Failure(TNetError::neConnectTimeout, QStringLiteral("no TLS handshake in time"));
    const TNetResult Received = RawReceive(Incoming, End, Left);
    // RawReceive has already closed the connection. A read timeout is renamed, since to the caller
    // this is still part of connecting.
    if (!Received.Ok()) {
      return Received.Error == TNetError::neReadTimeout
                 ? Failure(TNetError::neConnectTimeout, QStringLiteral("no TLS handshake in time"))
                 : Received;
    }
    if (End) return Failure(TNetError::neTlsFailed, QStringLiteral("the server ended the TLS handshake"));
    BIO_write(FSsl->Incoming, Incoming.constData(), static_cast<int>(Incoming.size()));
  }
}

// Sends whatever TLS has put into the outgoing buffer. It must follow every TLS call that may
// produce bytes, or the peer would wait for them.
TNetResult TSocket::FlushTls() {
  char Chunk[16 * 1024];
  while (BIO_ctrl_pending(FSsl->Outgoing) > 0) {
    const int Count = BIO_read(FSsl->Outgoing, Chunk, sizeof(Chunk));
    if (Count <= 0) break;
    const TNetResult Sent = RawSend(Chunk, Count);
    if (!Sent.Ok()) return Sent;
  }
  return {};
}

// Sends all of aSize or fails. The time limit starts again with every wait, so it bounds how long
// the server takes nothing, not the whole transfer.
TNetResult TSocket::RawSend(const char* aData, qsizetype aSize) {
  qsizetype Done = 0;
  while (Done < aSize) {
    if (FAbort.Raised()) return Failure(TNetError::neAborted, QString());
    const ssize_t Count = ::send(FFd, aData + Done, static_cast<size_t>(aSize - Done), MSG_NOSIGNAL);
    if (Count > 0) {
      Done += Count;
      continue;
    }
    if (Count < 0 && errno == EINTR) continue;
    if (Count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      switch (WaitFor(FFd, POLLOUT, FSettings.ReadTimeoutMs, FAbort)) {
        case TWaitResult::wrReady: continue;
        case TWaitResult::wrTimeout:
          return Failure(TNetError::neReadTimeout,
                         QStringLiteral("the server took nothing for %1 ms").arg(FSettings.ReadTimeoutMs));
        case TWaitResult::wrAborted: return Failure(TNetError::neAborted, QString());
        // Leaves only the switch and falls through to the failure below, with errno as the wait
        // left it.
        case TWaitResult::wrFailed: break;
      }
    }
    return Failure(TNetError::neTransfer, QStringLiteral("sending to %1: %2").arg(FHost, SystemText(errno)));
  }
  return {};
}

// Appends what has arrived, up to 64 KB, and returns as soon as there is anything. Success with
// aEnd set means the peer has finished and nothing was added.
TNetResult TSocket::RawReceive(QByteArray& aTarget, bool& aEnd, int aTimeoutMs) {
  aEnd = false;
  for (;;) {
    if (FAbort.Raised()) return Failure(TNetError::neAborted, QString());
    const qsizetype Old = aTarget.size();
    // Grown first so that recv writes straight into the array, then cut to what came: with 100
    // bytes held and 20 received, the size goes from 100 to 65636 to 120.
    aTarget.resize(Old + kReceiveChunk);
    const ssize_t Count = ::recv(FFd, aTarget.data() + Old, static_cast<size_t>(kReceiveChunk), 0);
    // Kept before the resize below, which may change errno.
    const int Error = errno;
    aTarget.resize(Old + (Count > 0 ? Count : 0));
    if (Count > 0) return {};
    if (Count == 0) {
      // After an abort the shut-down socket reads as ended.
      if (FAbort.Raised()) return Failure(TNetError::neAborted, QString());
      aEnd = true;
      return {};
    }
    if (Error == EINTR) continue;
    // Some peers end with a reset instead of a proper close; the setting makes that count as the
    // normal end, but not when our own abort is behind it.
    if (Error == ECONNRESET && FSettings.ResetEndsStream && !FAbort.Raised()) {
      aEnd = true;
      return {};
    }
    if (Error != EAGAIN && Error != EWOULDBLOCK)
      return Failure(TNetError::neTransfer, QStringLiteral("receiving from %1: %2").arg(FHost, SystemText(Error)));
    // The answer is acknowledged at once: a server that writes its status line and
    // its data apart waits for that acknowledgement before the data (Nagle), and a
    // delayed one would cost every command some 40 ms. The kernel drops the mode
    // again, so it is asked for before every wait.
    const int One = 1;
    ::setsockopt(FFd, IPPROTO_TCP, TCP_QUICKACK, &One, sizeof(One));
    switch (WaitFor(FFd, POLLIN, aTimeoutMs, FAbort)) {
      case TWaitResult::wrReady: continue;
      case TWaitResult::wrTimeout:
        return Failure(TNetError::neReadTimeout, QStringLiteral("nothing received for %1 ms").arg(aTimeoutMs));
      case TWaitResult::wrAborted: return Failure(TNetError::neAborted, QString());
      case TWaitResult::wrFailed:
        return Failure(TNetError::neTransfer, QStringLiteral("waiting for %1: %2").arg(FHost, SystemText(errno)));
    }
  }
}

// Tells the hook about moved bytes and lets it stop the transfer. Without a hook the transfer just
// goes on.
TNetResult TSocket::NoteWork(TWorkDirection aDirection, qint64 aBytes) {
  if (!FWork) return {};
  bool Go = false;
  // The hook is the caller's code, run in the middle of a transfer: what it throws
  // stops the call as an abort would.
  try {
    Go = FWork(aDirection, aBytes);
  } catch (const std::exception& E) {
    qCWarning(lcNet).noquote() << "the work hook of" << FHost << "failed:" << E.what();
  } catch (...) {
    qCWarning(lcNet).noquote() << "the work hook of" << FHost << "failed";
  }
  if (Go) return {};
  // Raised so that the stop looks the same as one from Abort to everything that checks the signal
  // later, until the next Connect or Adopt.
  FAbort.Raise();
  return Failure(TNetError::neAborted, QString());
}

// Adds at least one byte to FBuffer, or sets aEnd, or fails. It may move or reallocate the buffer,
// so views taken from Buffered before the call are no longer valid.
TNetResult TSocket::Fill(bool& aEnd) {
  aEnd = false;
  if (!Connected()) return {TNetError::neTransfer, QStringLiteral("not connected")};
  // The consumed front is cut off only when it makes up half the buffer or more, which keeps the
  // copying low: with 60 of 100 bytes read, the 40 left move to the front. This comes before
  // Before is taken, so it does not disturb the count for the hook.
  if (FBufferPos > 0 && FBufferPos >= FBuffer.size() / 2) {
    FBuffer.remove(0, FBufferPos);
    FBufferPos = 0;
  }
  const qsizetype Before = FBuffer.size();
  if (!FSsl) {
    const TNetResult Received = RawReceive(FBuffer, aEnd, FSettings.ReadTimeoutMs);
    if (!Received.Ok()) return Received;
  } else {
    for (;;) {
      char Chunk[16 * 1024];
      ERR_clear_error();
      // Tried before the socket is read, because decrypted data or whole records may already be
      // waiting in memory, and a wait for more could then run into the time limit.
      const int Count = SSL_read(FSsl->Ssl.get(), Chunk, sizeof(Chunk));
      if (Count > 0) {
        FBuffer.append(Chunk, Count);
        break;
      }
      const int Error = SSL_get_error(FSsl->Ssl.get(), Count);
      // The peer has closed TLS properly with close_notify.
      if (Error == SSL_ERROR_ZERO_RETURN) {
        aEnd = true;
        break;
      }
      if (Error != SSL_ERROR_WANT_READ)
        return Failure(TNetError::neTransfer, QStringLiteral("TLS from %1: %2").arg(FHost, TlsErrorText()));
      // Whatever TLS itself has to answer (key updates) goes out first.
      const TNetResult Flushed = FlushTls();
      if (!Flushed.Ok()) return Flushed;
      QByteArray Incoming;
      const TNetResult Received = RawReceive(Incoming, aEnd, FSettings.ReadTimeoutMs);
      if (!Received.Ok()) return Received;
      if (aEnd) break;  // ended without close_notify: taken as the end all the same
      // Encrypted bytes only; the loop goes round until they make up a record that SSL_read can
      // hand out.
      BIO_write(FSsl->Incoming, Incoming.constData(), static_cast<int>(Incoming.size()));
    }
  }
  // Counts the bytes after decryption, not those on the wire. At the end of the stream the hook is
  // told 0.
  return NoteWork(TWorkDirection::wdRead, FBuffer.size() - Before);
}

// The unread bytes without a copy. Consume only moves the position and leaves the view intact;
// Fill and Close do not.
QByteArrayView TSocket::Buffered() const {
  return QByteArrayView(FBuffer.constData() + FBufferPos, FBuffer.size() - FBufferPos);
}

void TSocket::Consume(qsizetype aCount) { FBufferPos = qMin(FBuffer.size(), FBufferPos + aCount); }

// Returns the next line without its LF or CR LF, as a copy that outlives the buffer. What follows
// the line stays buffered for the next read.
TNetResult TSocket::ReadLine(QByteArray& aLine, qsizetype aMaxLength) {
  qsizetype Scanned = 0;
  for (;;) {
    const QByteArrayView Data = Buffered();
    const qsizetype End = Data.sliced(Scanned).indexOf('\n');
    if (End >= 0) {
      const qsizetype Length = Scanned + End;
      // The one byte extra is for the CR: with a limit of 10, ten characters and CR make a Length
      // of 11 and pass, while 12 fails.
      if (Length > aMaxLength + 1)
        return Failure(TNetError::neTransfer, QStringLiteral("the server sent a line longer than %1 bytes").arg(aMaxLength));
      aLine = Data.first(Length).toByteArray();
      if (aLine.endsWith('\r')) aLine.chop(1);
      Consume(Length + 1);
      return {};
    }
    // These bytes hold no LF, so the next round searches only the new ones. The offset counts from
    // the first unread byte and therefore still fits after Fill has cut off the front.
    Scanned = Data.size();
    // Checked without an LF in sight too, so that a server that never ends its line cannot make
    // the buffer grow without bound.
    if (Scanned > aMaxLength + 1)
      return Failure(TNetError::neTransfer, QStringLiteral("the server sent a line longer than %1 bytes").arg(aMaxLength));
    bool Ended = false;
    const TNetResult Filled = Fill(Ended);
    if (!Filled.Ok()) return Filled;
    // A last line without its LF is not handed out but counts as a broken connection.
    if (Ended) return Failure(TNetError::neTransfer, QStringLiteral("%1 closed the connection").arg(FHost));
  }
}

// Returns once the kernel has taken all the data, which does not mean the peer has read it. An
// empty piece is a success and does not reach the hook.
TNetResult TSocket::Write(QByteArrayView aData) {
  if (!Connected()) return {TNetError::neTransfer, QStringLiteral("not connected")};
  if (aData.isEmpty()) return {};
  if (!FSsl) {
    const TNetResult Sent = RawSend(aData.data(), aData.size());
    if (!Sent.Ok()) return Sent;
  } else {
    ERR_clear_error();
    // Into a memory buffer: the whole piece is taken at once.
    if (SSL_write(FSsl->Ssl.get(), aData.data(), static_cast<int>(aData.size())) <= 0)
      return Failure(TNetError::neTransfer, QStringLiteral("TLS to %1: %2").arg(FHost, TlsErrorText()));
    const TNetResult Flushed = FlushTls();
    if (!Flushed.Ok()) return Flushed;
  }
  return NoteWork(TWorkDirection::wdWrite, aData.size());
}

// Ends our side first and then waits for the peer to end its own. Closing with unread input would
// make the kernel send a reset, which can cost the peer data it has not read yet.
TNetResult TSocket::CloseGracefully() {
  if (!Connected()) return {};
  TNetResult Result = StopTls();
  if (Result.Ok()) {
    ::shutdown(FFd, SHUT_WR);
    // Whatever still comes in is thrown away. The time limit applies to each silence, so a peer
    // that keeps sending keeps the loop going until it ends or Abort is called.
    for (;;) {
      QByteArray Dropped;
      bool End = false;
      Result = RawReceive(Dropped, End, FSettings.ReadTimeoutMs);
      if (!Result.Ok() || End) break;
    }
  }
  Close();
  return Result;
}

// The signal goes up before the shutdown, so that the thread woken by it already sees the abort.
// The descriptor is only shut down, not closed, as the working thread still uses it; the lock
// keeps Close from releasing the number, which the system could give to another file meanwhile.
void TSocket::Abort() {
  FAbort.Raise();
  const std::lock_guard<std::mutex> Lock(FFdLock);
  if (FFd >= 0) ::shutdown(FFd, SHUT_RDWR);
}

// May be called at any time and more than once. It drops unread data and TLS without a closing
// alert, which is left to StopTls, and keeps the host name and the abort signal, so Failure can
// still tell an abort from an error.
void TSocket::Close() {
  FSsl.reset();
  FBuffer.clear();
  FBufferPos = 0;
  const std::lock_guard<std::mutex> Lock(FFdLock);
  if (FFd >= 0) ::close(FFd);
  FFd = -1;
}

}  // namespace net

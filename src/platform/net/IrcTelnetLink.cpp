/*
 * Opens, reads, writes and closes one TCP connection, with TLS on top when the settings ask for
 * it. Connect looks the host up, tries the addresses in turn and runs the handshake; after that
 * one thread may sit in Read while others call Write. The socket is non-blocking, so waiting
 * happens in Wait, which a raised abort signal ends. FIoLock covers the TLS state and the
 * transfers, FFdLock the descriptor that Abort must reach at once; where both are needed, FIoLock
 * is taken first. The signal stays raised until Close, so a stopped link needs Close before it can
 * connect again.
 */
#include "platform/net/IrcTelnetLink.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <openssl/err.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <thread>

#include "platform/net/SocketTexts.h"
#include "platform/net/TlsVerify.h"

namespace net {

namespace {

using detail::MsLeft;
using detail::SystemText;
using detail::TClock;
using detail::TlsErrorText;
using detail::TlsFailureText;

// Bytes taken from the connection per read: a burst of a few hundred lines.
constexpr int kReadChunk = 16 * 1024;
// How often a look-up that runs on its helper thread checks for a stop.
constexpr auto kResolvePoll = std::chrono::milliseconds(20);

// TLS writes to the socket itself: a peer that closed would raise SIGPIPE and end
// the program. While a guard lives, a SIGPIPE of this thread is held and then
// dropped, unless one was already waiting before.
class TSigPipeGuard {
 public:
  TSigPipeGuard() {
    sigemptyset(&FPipe);
    sigaddset(&FPipe, SIGPIPE);
    sigset_t Pending;
    sigpending(&Pending);
    FWasPending = sigismember(&Pending, SIGPIPE) == 1;
    pthread_sigmask(SIG_BLOCK, &FPipe, &FOld);
  }
  ~TSigPipeGuard() {
    // The calls below may change errno, and the code around the guard may still want the value its
    // own call left.
    const int Saved = errno;
    sigset_t Pending;
    sigpending(&Pending);
    // The signal has to be taken while it is still blocked: restoring the old mask first would
    // deliver it. The zero timeout makes this a poll, repeated only when another signal interrupts
    // it.
    if (!FWasPending && sigismember(&Pending, SIGPIPE) == 1) {
      const timespec Now{0, 0};
      while (sigtimedwait(&FPipe, nullptr, &Now) < 0 && errno == EINTR) {
      }
    }
    pthread_sigmask(SIG_SETMASK, &FOld, nullptr);
    errno = Saved;
  }
  TSigPipeGuard(const TSigPipeGuard&) = delete;
  TSigPipeGuard& operator=(const TSigPipeGuard&) = delete;

 private:
  sigset_t FPipe;
  sigset_t FOld;
  bool FWasPending = false;
};

}  // namespace

TNetResult SystemResolve(const QString& aHost, int aPort, const TAbortSignal& aAbort,
                         std::vector<TLinkAddress>& aAddresses) {
  // getaddrinfo cannot be interrupted: it runs on a helper thread that a stop
  // leaves behind; the shared state outlives whichever side ends first.
  struct TState {
    std::mutex Lock;  // guards the fields below
    std::condition_variable Done;
    bool Finished = false;
    int Code = 0;
    std::vector<TLinkAddress> Found;
  };
  auto State = std::make_shared<TState>();
  // The helper gets its own copies of these bytes, since after a stop the caller's strings may be
  // gone while getaddrinfo still reads them.
  const QByteArray Host = aHost.toUtf8();
  const QByteArray Port = QByteArray::number(aPort);
  std::thread([State, Host, Port] {
    addrinfo Hints{};
    Hints.ai_family = AF_UNSPEC;
    // Without a socket type, getaddrinfo would list the same address once for each type.
    Hints.ai_socktype = SOCK_STREAM;
    addrinfo* List = nullptr;
    const int Code = ::getaddrinfo(Host.constData(), Port.constData(), &Hints, &List);
    std::vector<TLinkAddress> Found;
    for (addrinfo* Item = List; Code == 0 && Item != nullptr; Item = Item->ai_next) {
      TLinkAddress Address;
      std::memcpy(&Address.Address, Item->ai_addr, Item->ai_addrlen);
      Address.Length = Item->ai_addrlen;
      Found.push_back(Address);
    }
    if (List != nullptr) ::freeaddrinfo(List);
    // Locked only after the slow look-up, so the waiting side can check for a stop in the
    // meantime.
    const std::lock_guard<std::mutex> Lock(State->Lock);
    State->Code = Code;
    State->Found = std::move(Found);
    State->Finished = true;
    State->Done.notify_all();
  }).detach();
  std::unique_lock<std::mutex> Lock(State->Lock);
  // A finished look-up wakes the wait at once; a stop is noticed at the next poll, about 20 ms
  // later at worst.
  while (!State->Finished) {
    if (aAbort.Raised()) return {TNetError::neAborted, QStringLiteral("the connection was stopped")};
    State->Done.wait_for(Lock, kResolvePoll);
  }
  if (State->Code != 0 || State->Found.empty())
    return {TNetError::neConnectFailed,
            QStringLiteral("%1: %2").arg(aHost, QString::fromLocal8Bit(::gai_strerror(State->Code)))};
  aAddresses = std::move(State->Found);
  return {};
}

// Ctx is set up with a pointer to Verifier, so the three live in one heap object whose address
// stays the same when Handshake hands it over to FSsl. Ssl is declared after Ctx and is therefore
// freed before it.
struct TIrcTelnetLink::TTls {
  struct TCtxFree {
    void operator()(SSL_CTX* aCtx) const { SSL_CTX_free(aCtx); }
  };
  struct TSslFree {
    void operator()(SSL* aSsl) const { SSL_free(aSsl); }
  };
  std::unique_ptr<SSL_CTX, TCtxFree> Ctx;
  std::unique_ptr<SSL, TSslFree> Ssl;
  detail::TPeerVerifier Verifier;
};

TIrcTelnetLink::TIrcTelnetLink() = default;

TIrcTelnetLink::~TIrcTelnetLink() { CloseSocket(); }

bool TIrcTelnetLink::Connected() const {
  const std::lock_guard<std::mutex> Lock(FFdLock);
  return FFd >= 0;
}

// Raises the signal before the shutdown, so that a thread woken by the shutdown finds the flag set
// and reports a stop instead of a closed peer. It takes FFdLock alone, because a writer may hold
// FIoLock for a long wait. The descriptor is shut down but not closed: its number must not be
// reused while another thread still works with it.
void TIrcTelnetLink::Abort() {
  FAbort.Raise();
  const std::lock_guard<std::mutex> Lock(FFdLock);
  if (FFd >= 0) ::shutdown(FFd, SHUT_RDWR);
}

// Wait uses FFd without a lock, so no other thread may still be reading when this runs; StopReader
// sees to that by joining first.
void TIrcTelnetLink::Close() {
  CloseSocket();
  FAbort.Reset();
}

// False means that we stopped the link ourselves. The peer's end, a transfer error and a callback
// that returns false all give true.
bool TIrcTelnetLink::ReadUntilClosed(const std::function<bool(const QByteArray& aData)>& aReceived) {
  for (;;) {
    QByteArray Received;
    bool End = false;
    const TNetResult Result = Read(Received, End);
    if (Result.Error == TNetError::neAborted) return false;
    if (!Result.Ok() || End || !aReceived(Received)) return true;
  }
}

// The order matters: Abort wakes the reader, join waits until it has left the link, and only then
// does Close clear the signal. Cleared earlier, the stop could be missed by the reader and join
// would hang. Not to be called on the reader thread itself, which cannot join itself.
void TIrcTelnetLink::StopReader(std::thread& aReader) {
  if (aReader.joinable()) {
    Abort();
    aReader.join();
  }
  Close();
}

void TIrcTelnetLink::CloseSocket() {
  const std::lock_guard<std::mutex> Io(FIoLock);
  // Freed before the descriptor it was given is closed. With FFd at -1 a second call does nothing
  // more.
  FSsl.reset();
  const std::lock_guard<std::mutex> Lock(FFdLock);
  if (FFd >= 0) ::close(FFd);
  FFd = -1;
}

// Any caller can get neConnectTimeout from here, so a stalled Write reports that code too.
TNetResult TIrcTelnetLink::Wait(short aEvents, int aTimeoutMs) {
  switch (WaitFor(FFd, aEvents, aTimeoutMs, FAbort)) {
    case TWaitResult::wrReady: return {};
    case TWaitResult::wrTimeout: return {TNetError::neConnectTimeout, QStringLiteral("the server did not answer in time")};
    case TWaitResult::wrAborted: return Aborted();
    case TWaitResult::wrFailed: break;
  }
  return {TNetError::neTransfer, SystemText(errno)};
}

TNetResult TIrcTelnetLink::Connect(const QString& aHost, int aPort, const std::function<void()>& aResolved) {
  CloseSocket();
  QString Host = aHost;
  // "[::1]" becomes "::1", the form that the look-up and the address test in Handshake understand.
  if (Host.startsWith(QLatin1Char('[')) && Host.endsWith(QLatin1Char(']'))) Host = Host.mid(1, Host.size() - 2);
  const QString Where = QStringLiteral("%1 port %2").arg(Host).arg(aPort);
  if (Host.isEmpty() || aPort <= 0 || aPort > 65535)
    return {TNetError::neBadAddress, QStringLiteral("no server to connect to: %1").arg(Where)};
  // A stop raised before this connect began is kept: it was meant for it.
  if (FAbort.Raised()) return Aborted();
  std::vector<TLinkAddress> Addresses;
  const TNetResult Resolved = (FSettings.Resolver ? FSettings.Resolver : SystemResolve)(Host, aPort, FAbort, Addresses);
  if (!Resolved.Ok()) return FAbort.Raised() ? Aborted() : Resolved;
  if (aResolved) aResolved();
  TNetResult Result = ConnectTcp(Addresses, Where);
  if (Result.Ok() && FSettings.UseTls) Result = Handshake(Host);
  // ConnectTcp and Handshake may return with the socket still open; it is closed here. A stop can
  // look like an ordinary socket error, so the raised signal decides which result the caller gets.
  if (!Result.Ok()) {
    CloseSocket();
    if (FAbort.Raised()) return Aborted();
  }
  return Result;
}

TNetResult TIrcTelnetLink::ConnectTcp(const std::vector<TLinkAddress>& aAddresses, const QString& aWhere) {
  // One deadline for all addresses: with 10000 ms, a first address that refuses after 3000 leaves
  // 7000 for the rest. A timeout therefore ends the whole attempt, while a refusal moves on to the
  // next address. If all fail, the message is that of the last one.
  const auto Deadline = TClock::now() + std::chrono::milliseconds(FSettings.ConnectTimeoutMs);
  TNetResult Result{TNetError::neConnectFailed, aWhere};
  for (const TLinkAddress& Address : aAddresses) {
    const int Fd = ::socket(Address.Address.ss_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (Fd < 0) {
      Result.Message = QStringLiteral("%1: %2").arg(aWhere, SystemText(errno));
      continue;
    }
    {
      // Published before the signal is tested: an Abort that comes earlier is seen by the test
      // below, and a later one finds this descriptor and shuts it down.
      const std::lock_guard<std::mutex> Lock(FFdLock);
      FFd = Fd;
    }
    if (FAbort.Raised()) return Aborted();
    // Lines are short and often wait for an answer: no coalescing delay.
    const int One = 1;
    ::setsockopt(Fd, IPPROTO_TCP, TCP_NODELAY, &One, sizeof(One));
    int Error = ::connect(Fd, reinterpret_cast<const sockaddr*>(&Address.Address), Address.Length) == 0 ? 0 : errno;
    if (Error == EINPROGRESS) {
      const TNetResult Waited = Wait(POLLOUT, MsLeft(Deadline));
      if (Waited.Error == TNetError::neAborted) return Waited;
      if (Waited.Error == TNetError::neConnectTimeout)
        return {TNetError::neConnectTimeout,
                QStringLiteral("%1: no connection within %2 ms").arg(aWhere).arg(FSettings.ConnectTimeoutMs)};
      // A writable socket only means that the attempt is over. SO_ERROR tells how: 0 for
      // connected, otherwise the reason, such as ECONNREFUSED.
      socklen_t Length = sizeof(Error);
      if (::getsockopt(Fd, SOL_SOCKET, SO_ERROR, &Error, &Length) != 0) Error = errno;
    }
    if (Error == 0) return {};
    Result.Message = QStringLiteral("%1: %2").arg(aWhere, SystemText(Error));
    CloseSocket();
  }
  return Result;
}

// Works on a local TTls and moves it to FSsl only on success, so an early return frees everything
// and leaves FSsl empty. The deadline is a fresh one: with 10000 ms, connecting and handshake
// together may take 20000, besides the look-up.
TNetResult TIrcTelnetLink::Handshake(const QString& aHost) {
  auto Tls = std::make_unique<TTls>();
  Tls->Ctx.reset(SSL_CTX_new(TLS_client_method()));
  if (!Tls->Ctx || !detail::PrepareTlsContext(Tls->Ctx.get(), FSettings.Tls, &Tls->Verifier))
    return {TNetError::neTlsFailed, TlsErrorText()};
  Tls->Ssl.reset(SSL_new(Tls->Ctx.get()));
  if (!Tls->Ssl || SSL_set_fd(Tls->Ssl.get(), FFd) != 1) return {TNetError::neTlsFailed, TlsErrorText()};
  Tls->Verifier.Begin(&FSettings.Tls, aHost);
  // Server names go in SNI; addresses may not (RFC 6066 section 3).
  in6_addr Address{};
  const QByteArray HostBytes = aHost.toUtf8();
  // One buffer does for both families, as an IPv4 address needs 4 of its 16 bytes; only the return
  // values are used.
  const bool IsAddress = ::inet_pton(AF_INET, HostBytes.constData(), &Address) == 1 ||
                         ::inet_pton(AF_INET6, HostBytes.constData(), &Address) == 1;
  if (!IsAddress) SSL_set_tlsext_host_name(Tls->Ssl.get(), HostBytes.constData());
  SSL_set_connect_state(Tls->Ssl.get());
  const auto Deadline = TClock::now() + std::chrono::milliseconds(FSettings.ConnectTimeoutMs);
  for (;;) {
    // SSL_get_error also looks at this thread's error queue, so an entry left from earlier would
    // give a wrong answer for this call. The same goes for the reads and writes below.
    ERR_clear_error();
    const TSigPipeGuard NoSigPipe;
    errno = 0;
    const int Done = SSL_do_handshake(Tls->Ssl.get());
    const int SystemError = errno;
    if (Done == 1) break;
    const int Error = SSL_get_error(Tls->Ssl.get(), Done);
    if (Error != SSL_ERROR_WANT_READ && Error != SSL_ERROR_WANT_WRITE) {
      // Asked first, because a refused certificate otherwise shows up as a general handshake
      // failure.
      if (Tls->Verifier.Refused()) return {TNetError::neCertificateRefused, Tls->Verifier.Problem()};
      return {TNetError::neTlsFailed,
              QStringLiteral("TLS handshake with %1: %2").arg(aHost, TlsFailureText(Error, SystemError))};
    }
    const TNetResult Waited = Wait(Error == SSL_ERROR_WANT_READ ? POLLIN : POLLOUT, MsLeft(Deadline));
    if (!Waited.Ok()) return Waited;
  }
  const std::lock_guard<std::mutex> Io(FIoLock);
  FSsl = std::move(Tls);
  return {};
}

// Returns after the first bytes that arrive, at most one chunk, appended to aData. A good result
// with aEnd set means that the peer has ended the connection and nothing was added.
TNetResult TIrcTelnetLink::Read(QByteArray& aData, bool& aEnd) {
  aEnd = false;
  char Chunk[kReadChunk];
  for (;;) {
    if (FAbort.Raised()) return Aborted();
    short Want = POLLIN;
    {
      const std::lock_guard<std::mutex> Io(FIoLock);
      if (FFd < 0) return {TNetError::neTransfer, QStringLiteral("not connected")};
      if (FSsl) {
        ERR_clear_error();
        const TSigPipeGuard NoSigPipe;
        // Read before waiting: OpenSSL may already hold decrypted bytes, and a poll on the socket
        // would not report them.
        const int Count = SSL_read(FSsl->Ssl.get(), Chunk, sizeof(Chunk));
        if (Count > 0) {
          aData.append(Chunk, Count);
          return {};
        }
        const int Error = SSL_get_error(FSsl->Ssl.get(), Count);
        if (Error == SSL_ERROR_WANT_WRITE) {
          Want = POLLOUT;
        } else if (Error != SSL_ERROR_WANT_READ) {
          // Our own shutdown looks like the peer's end from here, hence the test for a stop before
          // aEnd is set.
          if (FAbort.Raised()) return Aborted();
          // A close without close_notify is how many servers end: the end all the same.
          if (Error == SSL_ERROR_ZERO_RETURN || Error == SSL_ERROR_SYSCALL || Error == SSL_ERROR_SSL) {
            ERR_clear_error();
            aEnd = true;
            return {};
          }
          return {TNetError::neTransfer, TlsErrorText()};
        }
      } else {
        const ssize_t Count = ::recv(FFd, Chunk, sizeof(Chunk), 0);
        const int Error = errno;
        if (Count > 0) {
          aData.append(Chunk, static_cast<qsizetype>(Count));
          return {};
        }
        if (Count == 0 || Error == ECONNRESET) {
          if (FAbort.Raised()) return Aborted();
          aEnd = true;
          return {};
        }
        if (Error != EAGAIN && Error != EWOULDBLOCK && Error != EINTR)
          return {TNetError::neTransfer, SystemText(Error)};
      }
    }
    // Without the lock: writers go on while the peer is silent.
    const TNetResult Waited = Wait(Want, -1);
    if (!Waited.Ok()) return Waited;
  }
}

// Keeps FIoLock until the last byte is out, waits included, so lines from several threads cannot
// mix; a reader has to wait that long as well. After a failure, part of the data may already have
// been sent. Empty data succeeds without a look at the connection.
TNetResult TIrcTelnetLink::Write(QByteArrayView aData) {
  const std::lock_guard<std::mutex> Io(FIoLock);
  // A peer that takes nothing for this long is gone.
  constexpr int kWriteTimeoutMs = 60000;
  qsizetype Done = 0;
  while (Done < aData.size()) {
    if (FAbort.Raised()) return Aborted();
    if (FFd < 0) return {TNetError::neTransfer, QStringLiteral("not connected")};
    short Want = POLLOUT;
    if (FSsl) {
      ERR_clear_error();
      const TSigPipeGuard NoSigPipe;
      // After a wait this repeats the call with the same data and length, as OpenSSL requires,
      // because Done has not moved.
      const int Count = SSL_write(FSsl->Ssl.get(), aData.data() + Done, static_cast<int>(aData.size() - Done));
      if (Count > 0) {
        Done += Count;
        continue;
      }
      const int Error = SSL_get_error(FSsl->Ssl.get(), Count);
      if (Error == SSL_ERROR_WANT_READ) {
        Want = POLLIN;
      } else if (Error != SSL_ERROR_WANT_WRITE) {
        return FAbort.Raised() ? Aborted() : TNetResult{TNetError::neTransfer, TlsErrorText()};
      }
    } else {
      const ssize_t Count = ::send(FFd, aData.data() + Done, static_cast<size_t>(aData.size() - Done), MSG_NOSIGNAL);
      if (Count > 0) {
        // If 200 of 512 bytes were taken, the next round sends the other 312.
        Done += Count;
        continue;
      }
      const int Error = errno;
      if (Error != EAGAIN && Error != EWOULDBLOCK && Error != EINTR)
        return FAbort.Raised() ? Aborted() : TNetResult{TNetError::neTransfer, SystemText(Error)};
    }
    // The limit holds for each wait, not for the whole write: a peer that keeps taking a little
    // keeps it going.
    const TNetResult Waited = Wait(Want, kWriteTimeoutMs);
    if (!Waited.Ok()) return Waited;
  }
  return {};
}

}  // namespace net

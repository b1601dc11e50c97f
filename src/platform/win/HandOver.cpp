/*
 * Passes a text from one process to another of the same user over a Unix socket, with a one-byte
 * answer. The sender connects, writes one record, closes its writing side and waits for the
 * answer. The server runs on Qt's event loop: Accept registers a connection, Read gathers and
 * parses its bytes, Deliver gives the text to the receiver or holds it, and Finish answers and
 * drops the connection. Listen only opens the socket; connections are taken up once Start has been
 * called.
 */
#include "platform/win/HandOver.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QFile>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>
#include <QtEndian>
#include <cerrno>
#include <cstring>

#include "platform/win/PlatformLog.h"

namespace win {

namespace {

// A sender that connected gets this long to send its record.
constexpr int kRecordTimeoutMs = 5000;
// At most this many senders are read at once; more wait in the backlog.
constexpr size_t kMaxConnections = 8;

// The path must be strictly shorter than sun_path, so that the zeroed array keeps a terminating
// zero; unlink and chmod later use it as a C string.
bool FillAddress(const QString& aPath, sockaddr_un& aAddress) {
  const QByteArray Path = QFile::encodeName(aPath);
  std::memset(&aAddress, 0, sizeof aAddress);
  aAddress.sun_family = AF_UNIX;
  if (Path.isEmpty() || static_cast<size_t>(Path.size()) >= sizeof aAddress.sun_path) return false;
  std::memcpy(aAddress.sun_path, Path.constData(), static_cast<size_t>(Path.size()));
  return true;
}

// The kernel supplies these credentials, not the peer, so the other side cannot claim another
// user.
bool PeerIsOurUser(int aFd) {
  ucred Cred{};
  socklen_t Size = sizeof Cred;
  return getsockopt(aFd, SOL_SOCKET, SO_PEERCRED, &Cred, &Size) == 0 && Cred.uid == geteuid();
}

bool WriteAll(int aFd, const QByteArray& aData) {
  qsizetype Done = 0;
  while (Done < aData.size()) {
    // A send may take only part of the data, hence the loop. MSG_NOSIGNAL turns a peer that has
    // gone into an error instead of a SIGPIPE that would end the process.
    const ssize_t N = send(aFd, aData.constData() + Done, static_cast<size_t>(aData.size() - Done), MSG_NOSIGNAL);
    if (N < 0 && errno == EINTR) continue;
    if (N <= 0) return false;
    Done += N;
  }
  return true;
}

}  // namespace

// Layout, all little-endian: the marker in bytes 0 to 7, the length of the text in bytes from byte
// 8, then the UTF-16 units after the header. "Hi" has length 4 and makes a record of the header
// size plus 4.
QByteArray EncodeHandOverRecord(const QString& aText) {
  QByteArray Record(kHandOverHeaderSize, '\0');
  const auto Bytes = static_cast<quint32>(aText.size() * 2);
  qToLittleEndian<quint64>(kHandOverMarker, Record.data());
  qToLittleEndian<quint32>(Bytes, Record.data() + 8);
  for (const QChar C : aText) {
    char Unit[2];
    qToLittleEndian<quint16>(C.unicode(), Unit);
    Record.append(Unit, 2);
  }
  return Record;
}

// Works on whatever has arrived so far and can be called again with a longer buffer. A wrong
// marker is refused from the eighth byte on, without waiting for the rest. aText is written only
// when the result is Complete.
THandOverParse ParseHandOverRecord(const QByteArray& aBuffer, QString& aText) {
  if (aBuffer.size() >= 8 && qFromLittleEndian<quint64>(aBuffer.constData()) != kHandOverMarker)
    return THandOverParse::Refused;
  if (aBuffer.size() < kHandOverHeaderSize) return THandOverParse::NeedMore;
  const quint32 Bytes = qFromLittleEndian<quint32>(aBuffer.constData() + 8);
  if (Bytes > kMaxHandOverBytes || Bytes % 2 != 0) return THandOverParse::Refused;
  const qsizetype Total = kHandOverHeaderSize + static_cast<qsizetype>(Bytes);
  if (aBuffer.size() < Total) return THandOverParse::NeedMore;
  // A connection carries exactly one record, so bytes beyond the announced length spoil it.
  if (aBuffer.size() > Total) return THandOverParse::Refused;
  aText.resize(static_cast<qsizetype>(Bytes / 2));
  for (qsizetype I = 0; I < aText.size(); ++I)
    aText[I] = QChar(qFromLittleEndian<quint16>(aBuffer.constData() + kHandOverHeaderSize + I * 2));
  return THandOverParse::Complete;
}

THandOverResult SendHandOver(const QString& aSocketPath, const QString& aText, int aConnectWaitMs,
                             int aReplyTimeoutMs) {
  sockaddr_un Address{};
  if (!FillAddress(aSocketPath, Address)) return THandOverResult::NoInstance;
  QElapsedTimer Clock;
  Clock.start();
  int Fd = -1;
  // An instance still starting may have no socket yet (ENOENT) or not listen yet (ECONNREFUSED);
  // only these two are retried, each time with a fresh socket. A wait of 0 makes one attempt; with
  // 120 the tries fall at roughly 0, 50, 100 and 150 ms, and the last one gives up.
  for (;;) {
    Fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (Fd < 0) return THandOverResult::NoInstance;
    if (connect(Fd, reinterpret_cast<const sockaddr*>(&Address), sizeof Address) == 0) break;
    const int Error = errno;
    close(Fd);
    if ((Error != ENOENT && Error != ECONNREFUSED) || Clock.elapsed() >= aConnectWaitMs)
      return THandOverResult::NoInstance;
    QThread::msleep(50);
  }
  // The folder is ours, but what listens in it must be too.
  if (!PeerIsOurUser(Fd) || !WriteAll(Fd, EncodeHandOverRecord(aText))) {
    close(Fd);
    return THandOverResult::NoInstance;
  }
  // Ends the sending direction only: the server sees the end of the record, while the answer can
  // still come back.
  shutdown(Fd, SHUT_WR);
  char Answer = 0;
  ssize_t Got = -1;
  pollfd Poll{Fd, POLLIN, 0};
  const qint64 Deadline = Clock.elapsed() + aReplyTimeoutMs;
  // The remaining time is worked out anew in each round, so interruptions do not stretch the
  // timeout. A connection closed without an answer gives Got == 0, which ends the loop and counts
  // as Refused, as a timeout does.
  while (Got < 0) {
    const qint64 Left = Deadline - Clock.elapsed();
    if (Left <= 0) break;
    const int Ready = poll(&Poll, 1, static_cast<int>(Left));
    if (Ready < 0 && errno == EINTR) continue;
    if (Ready <= 0) break;
    Got = recv(Fd, &Answer, 1, 0);
    if (Got < 0 && errno != EINTR) break;
  }
  close(Fd);
  return Got == 1 && Answer != 0 ? THandOverResult::Taken : THandOverResult::Refused;
}

// One sender being read: its bytes so far, the notifier that reports more, and the timer that
// limits its stay.
struct THandOverServer::TConnection {
  QByteArray Buffer;
  std::unique_ptr<QSocketNotifier> Notifier;
  std::unique_ptr<QTimer> Timer;
};

std::unique_ptr<THandOverServer> THandOverServer::Listen(const QString& aSocketPath) {
  sockaddr_un Address{};
  if (!FillAddress(aSocketPath, Address)) return nullptr;
  const int Fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (Fd < 0) return nullptr;
  // A socket left by an instance that died; the lock says nobody uses it.
  unlink(Address.sun_path);
  // The mode is set between bind and listen: nobody can connect before listen, so the socket never
  // accepts with wider permissions.
  if (bind(Fd, reinterpret_cast<const sockaddr*>(&Address), sizeof Address) != 0 || chmod(Address.sun_path, 0600) != 0 ||
      listen(Fd, 16) != 0) {
    qCWarning(lcPlatform, "hand-over: cannot listen at %s: %s", Address.sun_path, strerror(errno));
    close(Fd);
    return nullptr;
  }
  return std::make_unique<THandOverServer>(PassKey{}, Fd, aSocketPath);
}

THandOverServer::THandOverServer(PassKey, int aFd, QString aPath) : FFd(aFd), FPath(std::move(aPath)) {}

THandOverServer::~THandOverServer() {
  // Notifiers go before their descriptors are closed, so that none watches a closed or reused
  // number.
  FNotifier.reset();
  for (auto& [Fd, Connection] : FConnections) {
    Connection->Notifier.reset();
    close(Fd);
  }
  FConnections.clear();
  close(FFd);
  unlink(QFile::encodeName(FPath).constData());
}

void THandOverServer::Start() {
  if (FNotifier) return;
  FNotifier = std::make_unique<QSocketNotifier>(FFd, QSocketNotifier::Read);
  QObject::connect(FNotifier.get(), &QSocketNotifier::activated, FNotifier.get(), [this] { Accept(); });
}

void THandOverServer::SetReceiver(TReceiver aReceiver) {
  FReceiver = std::move(aReceiver);
  // Held texts go out in order of arrival. Each is removed before its delivery, so a receiver that
  // calls back in here does not get it twice, and FReceiver is tested again each round because it
  // may have been cleared meanwhile. Their senders were answered long ago, so the result is
  // dropped.
  while (FReceiver && !FHeld.empty()) {
    const QString Text = FHeld.front();
    FHeld.pop_front();
    Deliver(Text);
  }
}

bool THandOverServer::Deliver(const QString& aText) {
  if (!FReceiver) {
    // The program is still starting: the text waits for it, it is not lost.
    FHeld.push_back(aText);
    return true;
  }
  // An exception must not travel on into Qt's event loop; it becomes a refusal for the sender.
  try {
    return FReceiver(aText);
  } catch (const std::exception& E) {
    qCWarning(lcPlatform, "hand-over: the receiver failed: %s", E.what());
    return false;
  }
}

void THandOverServer::Accept() {
  // The listening socket does not block, so the loop empties the backlog until accept4 fails or
  // eight connections are open.
  while (FConnections.size() < kMaxConnections) {
    const int Fd = accept4(FFd, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (Fd < 0) break;
    if (!PeerIsOurUser(Fd)) {
      ++FRefused;
      qCWarning(lcPlatform, "hand-over: refused a record from another user");
      close(Fd);
      continue;
    }
    auto Connection = std::make_unique<TConnection>();
    Connection->Notifier = std::make_unique<QSocketNotifier>(Fd, QSocketNotifier::Read);
    QObject::connect(Connection->Notifier.get(), &QSocketNotifier::activated, Connection->Notifier.get(),
                     [this, Fd] { Read(Fd); });
    Connection->Timer = std::make_unique<QTimer>();
    Connection->Timer->setSingleShot(true);
    QObject::connect(Connection->Timer.get(), &QTimer::timeout, Connection->Timer.get(), [this, Fd] { Drop(Fd); });
    Connection->Timer->start(kRecordTimeoutMs);
    FConnections.emplace(Fd, std::move(Connection));
  }
  // Senders beyond the limit wait in the backlog until a connection ends.
  FNotifier->setEnabled(FConnections.size() < kMaxConnections);
}

void THandOverServer::Read(int aFd) {
  const auto It = FConnections.find(aFd);
  if (It == FConnections.end()) return;
  QByteArray& Buffer = It->second->Buffer;
  char Chunk[4096];
  bool Ended = false;
  for (;;) {
    const ssize_t N = recv(aFd, Chunk, sizeof Chunk, 0);
    if (N > 0) {
      Buffer.append(Chunk, N);
      // One byte over the largest record is enough to stop reading: the parser then refuses the
      // buffer whatever length it announces.
      if (Buffer.size() > kHandOverHeaderSize + static_cast<qsizetype>(kMaxHandOverBytes)) break;
      continue;
    }
    if (N < 0 && errno == EINTR) continue;
    // "Nothing more for now" keeps the connection open; an end of stream or a real error means no
    // further bytes will come.
    Ended = N == 0 || (errno != EAGAIN && errno != EWOULDBLOCK);
    break;
  }
  QString Text;
  switch (ParseHandOverRecord(Buffer, Text)) {
    case THandOverParse::Refused:
      ++FRefused;
      qCWarning(lcPlatform, "hand-over: refused a malformed record of %lld bytes", static_cast<long long>(Buffer.size()));
      Finish(aFd, false);
      return;
    case THandOverParse::NeedMore:
      // A record cut short gets no answer byte; the sender takes the close as Refused.
      if (Ended) Drop(aFd);
      return;
    case THandOverParse::Complete:
      // Taken out of the list first: the receiver may run a nested event loop.
      It->second->Notifier->setEnabled(false);
      It->second->Timer->stop();
      Finish(aFd, Deliver(Text));
      return;
  }
}

// The answer is tried once without blocking and its failure ignored, since the sender may have
// stopped waiting.
void THandOverServer::Finish(int aFd, bool aAnswer) {
  const char Answer = aAnswer ? 1 : 0;
  (void)send(aFd, &Answer, 1, MSG_NOSIGNAL | MSG_DONTWAIT);
  Drop(aFd);
}

void THandOverServer::Drop(int aFd) {
  const auto It = FConnections.find(aFd);
  if (It == FConnections.end()) return;
  // The notifier or timer being dropped may be the one whose signal runs now.
  It->second->Notifier->setEnabled(false);
  It->second->Timer->stop();
  It->second->Notifier.release()->deleteLater();
  It->second->Timer.release()->deleteLater();
  FConnections.erase(It);
  close(aFd);
  // Ends the pause Accept sets at the limit: with a place free again, waiting senders are taken
  // up.
  if (FNotifier) FNotifier->setEnabled(true);
}

}  // namespace win

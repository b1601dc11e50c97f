/*
 * Plays the server's side of a TLS handshake from bytes built in advance. The constructor encodes
 * the certificates, opens the listener and starts the thread; Run then takes one client through
 * the greeting, the scripted steps, the ClientHello and the certificate answer. The thread and the
 * test share FReceived and FSent under FLock, and the other members Run uses are set before the
 * thread starts. The destructor ends a waiting thread through the FWake pipe.
 */
#include "support/CertificateOnlyTlsServer.h"

#include <fcntl.h>
#include <openssl/x509.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QMutexLocker>
#include <QRegularExpression>

#include "support/ScriptedFtpServer.h"

namespace {

// Writes the lowest aBytes bytes, highest first: 300 in 3 bytes gives 00 01 2C. Higher bytes are
// dropped, so the value must fit.
QByteArray BigEndian(quint32 aValue, int aBytes) {
  QByteArray Out;
  for (int I = aBytes - 1; I >= 0; --I) Out.append(static_cast<char>((aValue >> (8 * I)) & 0xFF));
  return Out;
}

// A handshake message is one type byte, a 3-byte length and the body.
QByteArray Handshake(quint8 aType, const QByteArray& aBody) {
  return QByteArray(1, static_cast<char>(aType)) + BigEndian(static_cast<quint32>(aBody.size()), 3) + aBody;
}

// A TLS record carries at most 16384 bytes of plaintext, so long certificate chains are split:
// 40000 bytes become records of 16384, 16384 and 7232. A message may run across records.
QByteArray Records(const QByteArray& aHandshakes) {
  QByteArray Out;
  for (qsizetype At = 0; At < aHandshakes.size(); At += 16384) {
    const QByteArray Fragment = aHandshakes.mid(At, 16384);
    Out += QByteArray("\x16\x03\x03", 3) + BigEndian(static_cast<quint32>(Fragment.size()), 2) + Fragment;
  }
  return Out;
}

// TLS 1.2 with ECDHE-ECDSA-AES128-GCM-SHA256, which every client of ours offers;
// the secure-renegotiation extension is there because OpenSSL clients insist on it.
QByteArray CertificateFlight(const std::vector<X509*>& aCertificates) {
  QByteArray Hello("\x03\x03", 2);
  for (int I = 0; I < 32; ++I) Hello.append(static_cast<char>(0x40 + I));
  // The lengths are spelled out because these literals contain zero bytes, where a plain C string
  // would end.
  Hello += QByteArray("\x00\xC0\x2B\x00", 4);        // no session id, the suite, no compression
  Hello += QByteArray("\x00\x05\xFF\x01\x00\x01\x00", 7);  // renegotiation_info, empty
  QByteArray List;
  for (X509* Cert : aCertificates) {
    // The first call only measures. The second writes and moves the pointer it is given past the
    // end, hence the separate Out. A certificate that cannot be encoded is left out.
    const int Length = i2d_X509(Cert, nullptr);
    if (Length <= 0) continue;
    QByteArray Der(Length, Qt::Uninitialized);
    auto* Out = reinterpret_cast<unsigned char*>(Der.data());
    static_cast<void>(i2d_X509(Cert, &Out));
    List += BigEndian(static_cast<quint32>(Der.size()), 3) + Der;
  }
  // Each certificate has its own 3-byte length, and the list as a whole has another in front.
  const QByteArray Certificate = BigEndian(static_cast<quint32>(List.size()), 3) + List;
  return Records(Handshake(2, Hello) + Handshake(11, Certificate));
}

}  // namespace

TCertificateOnlyTlsServer::TCertificateOnlyTlsServer(const std::vector<X509*>& aCertificates,
                                                     const QByteArray& aGreeting, const QList<TScriptStep>& aSteps)
    : FCertificateFlight(CertificateFlight(aCertificates)), FGreeting(aGreeting), FSteps(aSteps) {
  FListener = ListenOnLoopback(FPort);
  // If the pipe fails, both ends are -1; poll ignores negative descriptors, so the server still
  // serves but can no longer be woken early.
  if (::pipe2(FWake, O_CLOEXEC) != 0) FWake[0] = FWake[1] = -1;
  FThread = std::thread([this] { Run(); });
}

TCertificateOnlyTlsServer::~TCertificateOnlyTlsServer() {
  // Nothing reads this byte, so the pipe stays readable and every later Wait fails at once too.
  if (FWake[1] >= 0) (void)!::write(FWake[1], "x", 1);
  // Joined before the descriptors are closed, because the thread may still be polling them.
  if (FThread.joinable()) FThread.join();
  for (const int Fd : {FListener, FWake[0], FWake[1]})
    if (Fd >= 0) ::close(Fd);
}

bool TCertificateOnlyTlsServer::CertificateSent() const {
  QMutexLocker Locker(&FLock);
  return FSent;
}

QByteArray TCertificateOnlyTlsServer::Received() const {
  QMutexLocker Locker(&FLock);
  return FReceived;
}

void TCertificateOnlyTlsServer::Run() {
  // False on a timeout of 30 seconds, on an error, or when the destructor has written to the pipe.
  const auto Wait = [this](int aFd) {
    pollfd Fds[2] = {{aFd, POLLIN, 0}, {FWake[0], POLLIN, 0}};
    return ::poll(Fds, 2, 30000) > 0 && !Fds[1].revents;
  };
  if (FListener < 0 || !Wait(FListener)) return;
  const int Client = ::accept4(FListener, nullptr, nullptr, SOCK_CLOEXEC);
  if (Client < 0) return;
  // Bytes received but not yet used. The text lines and the ClientHello share it, so what arrives
  // together with the last command is not lost.
  QByteArray Pending;
  // Reads more of what the client sends; false at its end.
  const auto ReadMore = [&]() {
    if (!Wait(Client)) return false;
    char Buffer[4096];
    const ssize_t Count = ::recv(Client, Buffer, sizeof(Buffer), 0);
    if (Count <= 0) return false;
    Pending.append(Buffer, Count);
    return true;
  };
  SendAll(Client, FGreeting);
  bool Ready = true;
  for (const TScriptStep& Step : FSteps) {
    // Anchored, so the whole line must match. Lines that do not match are recorded and passed over
    // without a reply until one does.
    const QRegularExpression Pattern(QRegularExpression::anchoredPattern(QString::fromLatin1(Step.Expect)));
    QByteArray Line;
    do {
      qsizetype End = Pending.indexOf('\n');
      while (End < 0 && (Ready = ReadMore())) End = Pending.indexOf('\n');
      if (!Ready) break;
      Line = Pending.left(End);
      Pending.remove(0, End + 1);
      if (Line.endsWith('\r')) Line.chop(1);
      // Held only to the end of this pass, so no network wait happens under the lock.
      QMutexLocker Locker(&FLock);
      FReceived += Line + '\n';
    } while (!Pattern.match(QString::fromLatin1(Line)).hasMatch());
    if (!Ready) break;
    QByteArray Reply = Step.Reply;
    // For "a1 STARTTLS" the tag becomes "a1".
    SendAll(Client, Reply.replace("{tag}", Line.left(Line.indexOf(' '))));
  }
  // One whole record: the ClientHello.
  while (Ready && (Pending.size() < 5 ||
                   Pending.size() < 5 + ((static_cast<quint8>(Pending[3]) << 8) | static_cast<quint8>(Pending[4]))))
    Ready = ReadMore();
  // The loop above waited for the 5-byte record header and the length in its last two bytes: 00 C8
  // means 205 bytes in all. Type 0x16 is a handshake record; anything else gets no certificate.
  if (Ready && Pending.startsWith('\x16')) {
    SendAll(Client, FCertificateFlight);
    QMutexLocker Locker(&FLock);
    FSent = true;
  }
  // The client's alert, then its close.
  ::shutdown(Client, SHUT_WR);
  while (ReadMore()) Pending.clear();
  ::close(Client);
}

#pragma once
// A TCP connection, in clear or under TLS, for the line clients (POP3, IMAP, SMTP,
// NNTP, WHOIS). IPv4 and IPv6; TLS either from the start or switched on in place
// (STARTTLS), always verified as TlsSettings.h says. Every wait has its limit: the
// connect time-out covers the TCP connection and the TLS handshake, the read
// time-out the idle time while waiting for the peer. One thread uses the socket;
// Abort may be called from any other and ends a blocked call at once.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <functional>
#include <memory>
#include <mutex>

#include "platform/net/AbortSignal.h"
#include "platform/net/NetResult.h"
#include "platform/net/TlsSettings.h"

namespace net {

struct TSocketSettings {
  int ConnectTimeoutMs = 30000;
  int ReadTimeoutMs = 60000;
  TTlsSettings Tls;
  // A reset by the peer reads as the end of its stream: for FTP data connections,
  // whose completeness the control connection's reply (and the size) confirms.
  // TLS servers that close right after their last record often reset.
  bool ResetEndsStream = false;
};

enum class TWorkDirection { wdRead, wdWrite };
// Bytes just moved on the connection; false stops the call (neAborted).
using TWorkHook = std::function<bool(TWorkDirection aDirection, qint64 aBytes)>;

class TSocket {
 public:
  TSocket();
  TSocket(const TSocket&) = delete;
  TSocket& operator=(const TSocket&) = delete;
  ~TSocket();

  // Changing them takes effect at the next Connect or StartTls.
  TSocketSettings& Settings() { return FSettings; }
  TWorkHook& Work() { return FWork; }

  // Opens a connection (an open one is closed first). aHost is a name or an
  // address, an IPv6 one with or without brackets.
  [[nodiscard]] TNetResult Connect(const QString& aHost, int aPort);
  // Takes over a connected descriptor (an accepted FTP data connection, say); the
  // host names the peer for the certificate check of a later StartTls.
  void Adopt(int aFd, const QString& aHost);
  // The TLS handshake on the open connection, the server judged for the host
  // given to Connect; nothing read before it may still be buffered. With
  // aResumeFrom the session of that connection is offered for resumption (FTP
  // servers want the data connection to resume the control connection's).
  [[nodiscard]] TNetResult StartTls(const TSocket* aResumeFrom = nullptr);
  // Ends TLS with a close_notify and goes on in clear (FTP's CCC).
  [[nodiscard]] TNetResult StopTls();
  // TCP keep-alive probes after aIdleMs without traffic, then every aIntervalMs;
  // zero or less switches them off. False when the system refuses.
  bool SetKeepAlive(int aIdleMs, int aIntervalMs);
  // The addresses of the two ends, as text (no brackets); empty when unknown.
  QString LocalAddress() const;
  QString PeerAddress() const;
  // 4 or 6 for the open connection's address family; 0 when not connected.
  int AddressFamily() const;
  bool Connected() const { return FFd >= 0; }
  bool Encrypted() const { return static_cast<bool>(FSsl); }
  QString Host() const { return FHost; }

  // One line without its line end (CR LF, or LF alone); longer than aMaxLength
  // bytes is neTransfer, and so is the end of the connection.
  [[nodiscard]] TNetResult ReadLine(QByteArray& aLine, qsizetype aMaxLength);
  // Bytes received and not yet taken, and taking them.
  QByteArrayView Buffered() const;
  void Consume(qsizetype aCount);
  // Waits for more bytes in Buffered(); aEnd becomes true (and nothing is added)
  // when the peer ended the connection.
  [[nodiscard]] TNetResult Fill(bool& aEnd);
  [[nodiscard]] TNetResult Write(QByteArrayView aData);

  // Any thread: ends a running call and the connection with neAborted.
  void Abort();
  // Drops the connection without a word to the peer.
  void Close();
  // Ends a connection that only sent: TLS's close_notify, the end of our stream,
  // then whatever the peer still sends is read and dropped until it closes too,
  // so that no unread byte turns the close into a reset that loses the data's
  // tail at the peer. Closed in any case.
  [[nodiscard]] TNetResult CloseGracefully();

 private:
  struct TTls;
  [[nodiscard]] TNetResult RawSend(const char* aData, qsizetype aSize);
  // Receives into aTarget; aEnd on the peer's end of the stream.
  [[nodiscard]] TNetResult RawReceive(QByteArray& aTarget, bool& aEnd, int aTimeoutMs);
  [[nodiscard]] TNetResult FlushTls();
  [[nodiscard]] TNetResult NoteWork(TWorkDirection aDirection, qint64 aBytes);
  TNetResult Failure(TNetError aError, const QString& aText);

  TSocketSettings FSettings;
  TWorkHook FWork;
  TAbortSignal FAbort;
  // Guards FFd against Abort's shutdown from another thread while the owner
  // closes it; the owner reads FFd without it.
  mutable std::mutex FFdLock;
  int FFd = -1;
  QString FHost;
  int FPort = 0;
  std::unique_ptr<TTls> FSsl;
  QByteArray FBuffer;  // received application bytes; those before FBufferPos are taken
  qsizetype FBufferPos = 0;
};

}  // namespace net

#pragma once
// The connection under the IRC and Telnet clients: a TCP stream, under TLS from the
// first byte when asked, that one reader thread reads while other threads write.
// Unlike TSocket, reading waits without holding the connection, so a write from
// the client's command thread (or a PONG from the reader) never waits for the
// server's next line. Every TLS call is serialised by one lock.
//
// Connect is abortable at every stage: the name look-up (through a replaceable
// resolver), the TCP connect and the TLS handshake end at once when Abort is
// called from another thread.
#include <sys/socket.h>

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/net/AbortSignal.h"
#include "platform/net/NetResult.h"
#include "platform/net/TlsSettings.h"

namespace net {

struct TLinkAddress {
  sockaddr_storage Address{};
  socklen_t Length = 0;
};

// Turns a host and port into addresses; must return neAborted soon after aAbort
// is raised. The default asks the system's resolver on a helper thread.
using TLinkResolver = std::function<TNetResult(const QString& aHost, int aPort, const TAbortSignal& aAbort,
                                               std::vector<TLinkAddress>& aAddresses)>;
TNetResult SystemResolve(const QString& aHost, int aPort, const TAbortSignal& aAbort,
                         std::vector<TLinkAddress>& aAddresses);

struct TLinkSettings {
  int ConnectTimeoutMs = 30000;  // the TCP connect and the TLS handshake together
  bool UseTls = false;
  TTlsSettings Tls;
  TLinkResolver Resolver = SystemResolve;
};

class TIrcTelnetLink {
 public:
  TIrcTelnetLink();
  TIrcTelnetLink(const TIrcTelnetLink&) = delete;
  TIrcTelnetLink& operator=(const TIrcTelnetLink&) = delete;
  ~TIrcTelnetLink();

  TLinkSettings& Settings() { return FSettings; }

  // The owner's thread; an open connection is closed first. aResolved, when set,
  // runs between the look-up and the TCP connect.
  [[nodiscard]] TNetResult Connect(const QString& aHost, int aPort, const std::function<void()>& aResolved = {});
  // The reader thread: waits (with no limit) until the peer sends something and
  // appends it to aData; aEnd when the peer closed the connection.
  [[nodiscard]] TNetResult Read(QByteArray& aData, bool& aEnd);
  // The reader thread: hands every block the peer sends to aReceived until the
  // peer closes the connection, a read fails or aReceived returns false (true
  // then), or Abort stops it (false: the owner is ending the connection).
  [[nodiscard]] bool ReadUntilClosed(const std::function<bool(const QByteArray& aData)>& aReceived);
  // Any thread; the whole block or a failure.
  [[nodiscard]] TNetResult Write(QByteArrayView aData);
  // Any thread: ends a running Connect, Read or Write with neAborted. The stop
  // holds (also for a Connect that has not begun yet) until Close.
  void Abort();
  // The owner, once the reader has stopped reading: closes the connection and
  // forgets an earlier stop.
  void Close();
  // The owner: stops aReader, the thread that reads this link, and closes the
  // connection as Close does.
  void StopReader(std::thread& aReader);
  bool Connected() const;

 private:
  struct TTls;
  void CloseSocket();
  [[nodiscard]] TNetResult ConnectTcp(const std::vector<TLinkAddress>& aAddresses, const QString& aWhere);
  [[nodiscard]] TNetResult Handshake(const QString& aHost);
  // Waits for aEvents on the socket, at most aTimeoutMs (negative: no limit).
  [[nodiscard]] TNetResult Wait(short aEvents, int aTimeoutMs);
  TNetResult Aborted() const { return {TNetError::neAborted, QStringLiteral("the connection was stopped")}; }

  TLinkSettings FSettings;
  TAbortSignal FAbort;
  // Guards FFd against Abort's shutdown while the owner closes it.
  mutable std::mutex FFdLock;
  int FFd = -1;
  // Guards FSsl and every call on the socket's stream (TLS is not thread-safe);
  // never held while waiting for the peer to send. Taken before FFdLock.
  std::mutex FIoLock;
  std::unique_ptr<TTls> FSsl;
};

}  // namespace net

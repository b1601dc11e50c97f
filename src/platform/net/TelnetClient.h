#pragma once
// A Telnet client for the Telnet tab's thread: a plain TCP connection whose reader
// thread answers the option negotiation itself (TelnetNegotiator.h) and hands on
// only the payload bytes.
//
// Events, by thread:
// - Status (0 resolving, 1 connecting, 2 connected, 3 disconnecting, 4
//   disconnected) and Connected: the caller's thread, inside Connect; 3, 4 and
//   Disconnected inside Disconnect.
// - DataAvailable: the reader thread, once per block received.
// - When the server closes the connection, the reader reports Status 4 and
//   nothing else: no Disconnected, and the connection counts as closed only for
//   sending until the owner disconnects or connects again.
// Set the events before the first Connect.
#include <QByteArray>
#include <QString>
#include <atomic>
#include <functional>
#include <thread>

#include "platform/net/IrcTelnetLink.h"
#include "platform/net/NetResult.h"

namespace net {

enum TTelnetStatus : int {
  tsResolving = 0,
  tsConnecting = 1,
  tsConnected = 2,
  tsDisconnecting = 3,
  tsDisconnected = 4,
};

struct TTelnetEvents {
  std::function<void(int aStatus)> Status;
  std::function<void()> Connected;
  std::function<void()> Disconnected;
  std::function<void(const QByteArray& aPayload)> DataAvailable;
};

class TTelnetClient {
 public:
  TTelnetClient();
  TTelnetClient(const TTelnetClient&) = delete;
  TTelnetClient& operator=(const TTelnetClient&) = delete;
  // Stops the reader; fires nothing.
  ~TTelnetClient();

  QString Host;
  int Port = 23;
  QByteArray TerminalType = QByteArrayLiteral("dumb");

  TTelnetEvents& Events() { return FEvents; }
  TLinkSettings& LinkSettings() { return FLink.Settings(); }

  // Blocks until connected or failed; an open connection is closed first.
  [[nodiscard]] TNetResult Connect();
  // Succeeds also without a connection, and then fires nothing.
  [[nodiscard]] TNetResult Disconnect();
  // 7-bit text: a character above U+007F goes out as "?", a CR as CR LF.
  [[nodiscard]] TNetResult SendString(const QString& aText);
  // Connected and not closed by the server.
  bool Connected() const { return FOpen.load() && !FPeerClosed.load(); }
  // Any thread: ends a running Connect (its look-up and handshake too) and the
  // connection.
  void Abort() { FLink.Abort(); }

  // The bytes SendString writes for aText.
  static QByteArray EncodeLine(const QString& aText);

 private:
  void ReadLoop();
  void StopReader();
  void Fire(const std::function<void()>& aEvent);
  void FireStatus(int aStatus);

  TTelnetEvents FEvents;
  TIrcTelnetLink FLink;
  std::thread FReader;
  std::atomic<bool> FOpen{false};        // between a connect and our close
  std::atomic<bool> FPeerClosed{false};  // the server ended the stream
};

}  // namespace net

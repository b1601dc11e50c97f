/*
 * Runs a Telnet session over FLink: Connect opens the link and then starts a reader thread, whose
 * ReadLoop passes each received block through a negotiator, writes the replies back and hands on
 * the payload. FOpen and FPeerClosed carry the connection's state between that thread and the
 * caller's.
 */
#include "platform/net/TelnetClient.h"

#include <exception>

#include "platform/net/NetLog.h"
#include "platform/net/TelnetNegotiator.h"

namespace net {

TTelnetClient::TTelnetClient() = default;

TTelnetClient::~TTelnetClient() {
  FEvents = TTelnetEvents();
  StopReader();
}

// A std::exception is logged and dropped, since one leaving the reader thread's function would end
// the program.
void TTelnetClient::Fire(const std::function<void()>& aEvent) {
  if (!aEvent) return;
  try {
    aEvent();
  } catch (const std::exception& E) {
    qCWarning(lcNet) << "a Telnet event failed:" << E.what();
  }
}

void TTelnetClient::FireStatus(int aStatus) {
  if (FEvents.Status) Fire([this, aStatus] { FEvents.Status(aStatus); });
}

QByteArray TTelnetClient::EncodeLine(const QString& aText) {
  QByteArray Bytes;
  Bytes.reserve(aText.size() + 2);
  for (const QChar Char : aText) {
    const char16_t Code = Char.unicode();
    if (Code == u'\r') {
      Bytes.append("\r\n");
    } else {
      Bytes.append(Code > 0x7F ? '?' : static_cast<char>(Code));
    }
  }
  return Bytes;
}

void TTelnetClient::StopReader() {
  FLink.StopReader(FReader);
  FOpen.store(false);
  FPeerClosed.store(false);
}

TNetResult TTelnetClient::Connect() {
  // A reader that ended by itself is still joinable, and assigning a new thread over it would
  // terminate the program.
  if (FReader.joinable() || FLink.Connected()) StopReader();
  FireStatus(tsResolving);
  const TNetResult Result = FLink.Connect(Host, Port, [this] { FireStatus(tsConnecting); });
  if (!Result.Ok()) return Result;
  FOpen.store(true);
  FPeerClosed.store(false);
  FireStatus(tsConnected);
  Fire(FEvents.Connected);
  // Started last, so that the Connected event has returned before the first DataAvailable.
  FReader = std::thread([this] { ReadLoop(); });
  return {};
}

TNetResult TTelnetClient::Disconnect() {
  // FOpen stays true when the server closes the stream, so a Disconnect after that still fires its
  // events.
  if (!FOpen.load()) {
    StopReader();
    return {};
  }
  FireStatus(tsDisconnecting);
  StopReader();
  FireStatus(tsDisconnected);
  Fire(FEvents.Disconnected);
  return {};
}

TNetResult TTelnetClient::SendString(const QString& aText) {
  if (!Connected()) return {TNetError::neTransfer, QStringLiteral("not connected")};
  return FLink.Write(EncodeLine(aText));
}

void TTelnetClient::ReadLoop() {
  // Local to the loop: each connection starts with no option agreed.
  TTelnetNegotiator Negotiator(TerminalType);
  const bool Closed = FLink.ReadUntilClosed([this, &Negotiator](const QByteArray& aReceived) {
    QByteArray Payload;
    QByteArray Replies;
    Negotiator.Feed(aReceived, Payload, Replies);
    if (!Replies.isEmpty() && !FLink.Write(Replies).Ok()) return false;
    if (!Payload.isEmpty() && FEvents.DataAvailable) Fire([this, &Payload] { FEvents.DataAvailable(Payload); });
    return true;
  });
  if (!Closed) return;
  FPeerClosed.store(true);
  FireStatus(tsDisconnected);
}

}  // namespace net

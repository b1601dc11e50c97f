/*
 * Runs one WHOIS query over a socket and finds the server an answer refers on to. Query connects,
 * sends the line and gathers the answer until the server closes; WhoisReferralServer then scans
 * such an answer line by line and passes the value it finds to ServerOf. The two are independent,
 * so following a referral is left to the caller.
 */
#include "platform/net/WhoisClient.h"

#include <QList>

#include "platform/net/Sasl.h"

namespace net {

// Failures fall through to the one Close at the end; aAnswer then keeps whatever had arrived.
TNetResult TWhoisClient::Query(const QString& aHost, int aPort, const QByteArray& aQuery, QByteArray& aAnswer) {
  aAnswer.clear();
  if (HasLineBreak(aQuery)) return {TNetError::neBadArgument, QStringLiteral("a WHOIS query holds a line break")};
  TNetResult Result = FSocket.Connect(aHost, aPort);
  if (Result.Ok()) Result = FSocket.Write(aQuery + "\r\n");
  while (Result.Ok()) {
    bool Ended = false;
    Result = FSocket.Fill(Ended);
    if (!Result.Ok()) break;
    // Appends no more than the room left: with 100 bytes to go and 500 buffered, 100 are kept, and
    // all 500 are consumed.
    aAnswer.append(FSocket.Buffered().first(qMin(FSocket.Buffered().size(), kMaxWhoisAnswer - aAnswer.size())));
    FSocket.Consume(FSocket.Buffered().size());
    if (Ended) break;
    if (aAnswer.size() >= kMaxWhoisAnswer)
      Result = {TNetError::neTransfer, QStringLiteral("the WHOIS answer is longer than %1 bytes").arg(kMaxWhoisAnswer)};
  }
  FSocket.Close();
  return Result;
}

namespace {

// Upper case fails here, so the value must be lowered beforehand, as WhoisReferralServer does.
bool IsHostName(const QByteArray& aValue) {
  if (aValue.isEmpty() || aValue.size() > 253) return false;
  for (const char Char : aValue)
    if (!((Char >= 'a' && Char <= 'z') || (Char >= '0' && Char <= '9') || Char == '-' || Char == '.')) return false;
  return true;
}

// "host", or "whois://host[:port][/]": anything else names no server.
TWhoisServer ServerOf(QByteArray aValue) {
  int Port = 0;
  if (aValue.startsWith("whois://")) {
    aValue = aValue.mid(8);
    if (aValue.endsWith('/')) aValue.chop(1);
    if (const qsizetype Colon = aValue.indexOf(':'); Colon >= 0) {
      bool Ok = false;
      Port = aValue.mid(Colon + 1).toInt(&Ok);
      if (!Ok || Port < 1 || Port > 65535) return {};
      aValue.truncate(Colon);
    }
  }
  if (!IsHostName(aValue)) return {};
  return {QString::fromLatin1(aValue), Port};
}

}  // namespace

TWhoisServer WhoisReferralServer(const QByteArray& aAnswer) {
  bool SawDomain = false;
  for (const QByteArray& RawLine : aAnswer.split('\n')) {
    const QByteArray Line = RawLine.trimmed();
    const qsizetype Colon = Line.indexOf(':');
    if (Colon < 0) continue;
    const QByteArray Key = Line.left(Colon).toLower();
    if (Key.endsWith("domain name")) SawDomain = true;
    if (!SawDomain || !Key.endsWith("whois server")) continue;
    // The first matching line decides, even when its value names no server.
    return ServerOf(Line.mid(Colon + 1).trimmed().toLower());
  }
  return {};
}

QString WhoisReferral(const QByteArray& aAnswer) { return WhoisReferralServer(aAnswer).Host; }

}  // namespace net

/*
 * Writes the first server's answer out before looking in it for a referral, so a failing second
 * query cannot lose it; only one referral is followed, as the second answer is not searched.
 */
#include "resources/elements/uWhois.h"

#include <QIODevice>

QByteArray WhoisSeparator() { return "\r\n" + QByteArray(64, '*') + "\r\n\r\n"; }

bool TWhois::WhoIs(const QString& aQuery, QIODevice* aDestination) {
  FLastError.clear();
  if (aDestination == nullptr) return false;
  const QByteArray Query = aQuery.toUtf8();
  QByteArray Answer;
  const net::TNetResult First = FClient.Query(FHost, FPort, Query, Answer);
  if (!First.Ok()) {
    FLastError = First.Message;
    return false;
  }
  if (aDestination->write(Answer) != Answer.size()) {
    FLastError = QStringLiteral("the WHOIS answer could not be kept");
    return false;
  }
  const net::TWhoisServer Server = net::WhoisReferralServer(Answer);
  const QString& Referral = Server.Host;
  if (Referral.isEmpty()) return true;
  // "=example.com" is sent on as "example.com"; only one leading sign is dropped.
  const QByteArray Referred = Query.startsWith('=') ? Query.mid(1) : Query;
  QByteArray Second;
  // A referral names its port only where its server listens elsewhere.
  const int Port = Server.Port > 0 ? Server.Port : kDefaultPort;
  const net::TNetResult Next = FClient.Query(Referral, Port, Referred, Second);
  QByteArray Tail = WhoisSeparator();
  if (Next.Ok()) {
    Tail += Second;
  } else {
    // The registry's answer stands on its own; the reader learns why no more follows.
    Tail += Referral.toUtf8() + ": " + Next.Message.toUtf8() + "\r\n";
  }
  // A short write fails the whole call, yet the first answer is already in the destination, so
  // false does not mean nothing was written.
  if (aDestination->write(Tail) != Tail.size()) {
    FLastError = QStringLiteral("the WHOIS answer could not be kept");
    return false;
  }
  return true;
}

#pragma once
// Authentication challenges of an HTTP answer (WWW-Authenticate, RFC 7235): which
// schemes the server offers and their realms, and which one this layer answers.
#include <QByteArray>
#include <QList>
#include <QString>

namespace net {

enum class TAuthScheme { asBasic, asDigest, asNTLM, asOther };

struct TAuthChallenge {
  TAuthScheme Scheme = TAuthScheme::asOther;
  QString SchemeName;  // as the server wrote it
  QString Realm;       // Basic and Digest; NTLM has none
};

// Every challenge of the header values, in order. One value may hold several
// challenges separated by commas; malformed parts are skipped, never guessed at.
QList<TAuthChallenge> ParseAuthChallenges(const QList<QByteArray>& aHeaderValues);

// The challenge to answer: Digest before NTLM before Basic (the strongest the
// server offers that this layer speaks). False when none is answerable.
bool ChooseAuthChallenge(const QList<TAuthChallenge>& aChallenges, TAuthChallenge& aChosen);

}  // namespace net

// WWW-Authenticate values come from any server; reading their challenges must never
// crash, overrun or hang, and the challenge chosen is one that was offered.
#include <QByteArray>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "platform/net/HttpAuth.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* aData, size_t aSize) {
  const QByteArray Text(reinterpret_cast<const char*>(aData), static_cast<qsizetype>(aSize));
  const QList<net::TAuthChallenge> Challenges = net::ParseAuthChallenges(Text.split('\n'));
  net::TAuthChallenge Chosen;
  if (net::ChooseAuthChallenge(Challenges, Chosen)) {
    bool Offered = false;
    for (const net::TAuthChallenge& Challenge : Challenges) {
      Offered = Offered || (Challenge.Scheme == Chosen.Scheme && Challenge.Realm == Chosen.Realm);
    }
    if (!Offered || Chosen.Scheme == net::TAuthScheme::asOther) abort();
  }
  return 0;
}

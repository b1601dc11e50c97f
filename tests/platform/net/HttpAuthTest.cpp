/*
 * Runs header values through ParseAuthChallenges and hands the resulting list to
 * ChooseAuthChallenge, as a client would on being asked for a login. The first step must split
 * challenges that share one value, although commas also separate the parameters within a
 * challenge. The second picks one challenge, or reports that none can be answered.
 */
#include <gtest/gtest.h>

#include "platform/net/HttpAuth.h"

using namespace net;

TEST(HttpAuthTest, ChallengesGiveTheirSchemesAndRealmsAndTheStrongestIsChosen) {
  struct TCase {
    const char* Name;
    QList<QByteArray> Values;
    // Runs in step with Realms, one entry per challenge in the order found; a challenge without a
    // realm has an empty string there.
    QList<TAuthScheme> Schemes;
    QStringList Realms;
    bool Answerable;
    TAuthScheme Chosen;
  };
  // The rows fix the preference: Digest and NTLM each win over Basic, whichever comes first, and
  // an unknown scheme is listed but not chosen. A comma inside quotes stays in the realm, as in
  // "a, b". A missing closing quote still yields the text up to the end.
  const TCase Cases[] = {
      {"basic", {"Basic realm=\"Quill Test Realm\""}, {TAuthScheme::asBasic}, {QStringLiteral("Quill Test Realm")},
       true, TAuthScheme::asBasic},
      {"digest with parameters, realm not first",
       {"Digest qop=\"auth\", realm=\"a, b\", nonce=\"abc\", algorithm=MD5"},
       {TAuthScheme::asDigest},
       {QStringLiteral("a, b")},
       true,
       TAuthScheme::asDigest},
      {"two challenges in one value, digest preferred",
       {"Basic realm=\"one\", Digest realm=\"two\", nonce=\"n\""},
       {TAuthScheme::asBasic, TAuthScheme::asDigest},
       {QStringLiteral("one"), QStringLiteral("two")},
       true,
       TAuthScheme::asDigest},
      {"separate values, unknown scheme skipped for basic",
       {"Bearer realm=\"api\"", "basic REALM=files"},
       {TAuthScheme::asOther, TAuthScheme::asBasic},
       {QStringLiteral("api"), QStringLiteral("files")},
       true,
       TAuthScheme::asBasic},
      {"escaped quote inside the realm", {"Basic realm=\"say \\\"hi\\\"\""}, {TAuthScheme::asBasic},
       {QStringLiteral("say \"hi\"")}, true, TAuthScheme::asBasic},
      {"NTLM token68 then basic", {"NTLM TlRMTVNTUAACAAAA==, Basic realm=\"r\""},
       {TAuthScheme::asNTLM, TAuthScheme::asBasic}, {QString(), QStringLiteral("r")}, true, TAuthScheme::asNTLM},
      {"only an unknown scheme", {"Negotiate"}, {TAuthScheme::asOther}, {QString()}, false, TAuthScheme::asOther},
      {"malformed pieces are skipped or read as unknown schemes",
       {", , =\"x\" Basic realm=\"unterminated"},
       {TAuthScheme::asOther, TAuthScheme::asBasic},
       {QString(), QStringLiteral("unterminated")},
       true,
       TAuthScheme::asBasic},
      {"nothing", {""}, {}, {}, false, TAuthScheme::asOther},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    const QList<TAuthChallenge> Found = ParseAuthChallenges(Case.Values);
    QList<TAuthScheme> Schemes;
    QStringList Realms;
    for (const TAuthChallenge& Challenge : Found) {
      Schemes << Challenge.Scheme;
      Realms << Challenge.Realm;
    }
    EXPECT_EQ(Schemes, Case.Schemes);
    EXPECT_EQ(Realms, Case.Realms);
    TAuthChallenge Chosen;
    ASSERT_EQ(ChooseAuthChallenge(Found, Chosen), Case.Answerable);
    // Chosen has a meaning only when the choice succeeded; in the other rows the expected scheme
    // is a filler.
    if (Case.Answerable) {
      EXPECT_EQ(Chosen.Scheme, Case.Chosen);
    }
  }
}

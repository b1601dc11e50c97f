/*
 * Sends requests to servers that demand a login and checks how often the client asks its Authorize
 * hook and what the caller gets back. AnswerWith installs a hook that notes each challenge and URL
 * in a TLoginRecord, which the test inspects after the request. Basic runs against the fixture's
 * nginx, Digest against a Python server started once per algorithm. FClient is shared by the cases
 * of a test, so each case installs its own hook before it sends.
 */
#include "NginxFixture.h"
#include "support/CommandServer.h"

using namespace net;

namespace {

// One hook call appends to both lists, so entries with the same index belong together.
struct TLoginRecord {
  QList<TAuthChallenge> Challenges;
  QList<QUrl> Urls;
};

// A login hook that answers every challenge with the same user and password.
void AnswerWith(THttpClient& aClient, TLoginRecord& aRecord, const QString& aUser, const QString& aPassword) {
  // The hook outlives this call and holds aRecord by reference, so the record must stay alive for
  // every request sent with this hook. User and password are captured by value because callers
  // pass temporaries.
  aClient.Hooks().Authorize = [&aRecord, aUser, aPassword](const QUrl& aUrl, const TAuthChallenge& aChallenge,
                                                           QString& aUsername, QString& aSecret) {
    aRecord.Challenges.append(aChallenge);
    aRecord.Urls.append(aUrl);
    aUsername = aUser;
    aSecret = aPassword;
    return true;
  };
}

}  // namespace

using HttpLoginTest = NginxTest;

TEST_F(HttpLoginTest, BasicChallengesAskTheHookOnceAndRetryOnce) {
  struct TCase {
    const char* Name;
    QString Password;
    bool Succeeds;
  };
  const TCase Cases[] = {
      {"right password", QStringLiteral("secret"), true},
      {"wrong password ends after one retry with the 401", QStringLiteral("wrong"), false},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    TLoginRecord Record;
    AnswerWith(FClient, Record, QStringLiteral("quill"), Case.Password);
    THttpRequest Request;
    // Accepting 401 lets the refused login come back as an Ok result with its code, so both cases
    // share the checks below.
    Request.AcceptedCodes = {401};
    QByteArray Body;
    THttpResponse Response;
    const TNetResult Result = Get(FClient, Url(QStringLiteral("/auth/small.txt")), Body, Response, Request);
    ASSERT_TRUE(Result.Ok()) << Result.Message.toStdString();
    // An assertion, because the next lines index entry 0. For the wrong password, the count also
    // shows that the second 401 does not ask the hook again.
    ASSERT_EQ(Record.Challenges.size(), 1);
    EXPECT_EQ(Record.Challenges[0].Scheme, TAuthScheme::asBasic);
    EXPECT_EQ(Record.Challenges[0].Realm, TNginxServer::Realm());
    EXPECT_EQ(Record.Urls[0], QUrl(Url(QStringLiteral("/auth/small.txt"))));
    EXPECT_EQ(Response.Code, Case.Succeeds ? 200 : 401);
    if (Case.Succeeds) {
      EXPECT_EQ(Body, "a small file\n");
    }
  }

  // A hook that does not answer leaves the 401 as the answer, after one request.
  int Asked = 0;
  FClient.Hooks().Authorize = [&](const QUrl&, const TAuthChallenge&, QString&, QString&) {
    ++Asked;
    return false;
  };
  QByteArray Body;
  THttpResponse Response;
  // No request with accepted codes is passed here, so the 401 surfaces as neHttpStatus.
  const TNetResult Result = Get(FClient, Url(QStringLiteral("/auth/small.txt")), Body, Response);
  EXPECT_EQ(Result.Error, TNetError::neHttpStatus);
  EXPECT_EQ(Response.Code, 401);
  EXPECT_EQ(Asked, 1);
}

TEST_F(HttpLoginTest, DigestAnswersAsRfc7616ComputesThem) {
  const QString Script = WriteDigestServerScript(FFolder.path());
  ASSERT_FALSE(Script.isEmpty());
  for (const QString& Algorithm : {QStringLiteral("MD5"), QStringLiteral("SHA-256")}) {
    SCOPED_TRACE(Algorithm.toStdString());
    TCommandServer Server(FFolder.path());
    ASSERT_TRUE(Server.Start(QStringLiteral("digest"), QStringLiteral("/usr/bin/python3"),
                             {Script, QStringLiteral("%PORT%"), QStringLiteral("Digest Realm"), QStringLiteral("quill"),
                              QStringLiteral("s3cret"), Algorithm}))
        << Server.Error().toStdString();
    // Digest hashes the request target with its query, so an answer computed over the path alone
    // would not match for ?x=1.
    const QString Address = QStringLiteral("http://127.0.0.1:%1/private/file?x=1").arg(Server.Port());
    for (const QString& Password : {QStringLiteral("s3cret"), QStringLiteral("wrong")}) {
      TLoginRecord Record;
      AnswerWith(FClient, Record, QStringLiteral("quill"), Password);
      QByteArray Body;
      THttpResponse Response;
      const TNetResult Result = Get(FClient, Address, Body, Response);
      ASSERT_EQ(Record.Challenges.size(), 1);
      EXPECT_EQ(Record.Challenges[0].Scheme, TAuthScheme::asDigest);
      EXPECT_EQ(Record.Challenges[0].Realm, QStringLiteral("Digest Realm"));
      if (Password == QStringLiteral("s3cret")) {
        EXPECT_TRUE(Result.Ok()) << Result.Message.toStdString();
        EXPECT_EQ(Body, "digest accepted");
      } else {
        EXPECT_EQ(Result.Error, TNetError::neHttpStatus);
        EXPECT_EQ(Response.Code, 401);
      }
    }
    EXPECT_TRUE(Server.Stop());
  }
}

/*
 * Drives the HTTP client against a real nginx server that the fixture provides, and checks both
 * what the client hands back and what reached the server. Requests go through Get, which fills a
 * body and a response and returns a result with an error kind. Hooks are set on the fixture's
 * client and stay in force for later requests in the same test, so their order matters. Some pages
 * repeat the request's fields or body, which shows what was really sent.
 */
#include <QFile>

#include "NginxFixture.h"

using namespace net;

using HttpClientTest = NginxTest;

TEST_F(HttpClientTest, FilesArriveByteForByteOverHttpAndHttps) {
  struct TCase {
    const char* Name;
    QString Url;
    QString File;
  };
  const TCase Cases[] = {
      {"empty over http", Url(QStringLiteral("/empty.bin")), QStringLiteral("empty.bin")},
      {"10 MB over http", Url(QStringLiteral("/big.bin")), QStringLiteral("big.bin")},
      {"empty over https", SecureUrl(tsGood, QStringLiteral("/empty.bin")), QStringLiteral("empty.bin")},
      {"10 MB over https", SecureUrl(tsGood, QStringLiteral("/big.bin")), QStringLiteral("big.bin")},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    QByteArray Body;
    THttpResponse Response;
    const TNetResult Result = Get(FClient, Case.Url, Body, Response);
    ASSERT_TRUE(Result.Ok()) << Result.Message.toStdString();
    EXPECT_EQ(Response.Code, 200);
    EXPECT_EQ(Response.Version, "1.1");
    // These files are sent as they are, so the count received, the announced length and the body
    // must agree, also at zero for the empty file.
    EXPECT_EQ(Response.Received, Body.size());
    EXPECT_EQ(Response.ContentLength, Body.size());
    const QByteArray Expected = Sha256SumOf(Served(Case.File));
    // A SHA-256 in hex has 64 digits. The check stops the test if the file's own sum could not be
    // made, before it is compared with anything.
    ASSERT_EQ(Expected.size(), 64);
    EXPECT_EQ(Sha256Hex(Body), Expected);
  }
}

TEST_F(HttpClientTest, ChunkedAndGzipAnswersArriveDecoded) {
  QByteArray Body;
  THttpResponse Response;
  ASSERT_TRUE(Get(FClient, Url(QStringLiteral("/chunked")), Body, Response).Ok());
  // The header still tells how the answer travelled, while the body has already lost its chunk
  // framing.
  EXPECT_EQ(Response.Header("transfer-encoding"), "chunked");
  EXPECT_EQ(Body, "first line\nsecond line\n");

  // 41 characters repeated 2000 times give 82000 bytes that pack very well.
  const QByteArray Text = QByteArray("compressible text, said again and again. ").repeated(2000);
  WriteServedFile(Served(QStringLiteral("text.txt")), Text);
  THttpRequest Compressed;
  Compressed.AcceptEncoding = "gzip, deflate, identity";
  ASSERT_TRUE(Get(FClient, Url(QStringLiteral("/gzip/text.txt")), Body, Response, Compressed).Ok());
  // Proves that the server did compress; without it a plain answer would pass the body check just
  // as well.
  EXPECT_EQ(Response.Header("content-encoding"), "gzip");
  EXPECT_EQ(Body, Text);
  // Asked for nothing but identity, the server sends it as it is.
  THttpRequest Plain;
  Plain.AcceptEncoding = "identity";
  ASSERT_TRUE(Get(FClient, Url(QStringLiteral("/gzip/text.txt")), Body, Response, Plain).Ok());
  // Response is the same object as before, so this also shows that no header of the gzip answer is
  // left in it.
  EXPECT_TRUE(Response.Header("content-encoding").isEmpty());
  EXPECT_EQ(Body, Text);
}

TEST_F(HttpClientTest, EveryRedirectHopPassesTheCookieHooks) {
  TCookieRecorder Cookies;
  Cookies.Attach(FClient.Hooks());
  QList<QPair<QUrl, QUrl>> Hops;
  // Returning true lets the hop go ahead; the pairs record where each one led from and to.
  FClient.Hooks().Redirect = [&](const QUrl& aFrom, const QUrl& aTo) {
    Hops.append({aFrom, aTo});
    return true;
  };
  THttpRequest Request;
  // Two hops are needed, so the limit of 5 does not come into play.
  Request.MaxRedirects = 5;
  QByteArray Body;
  THttpResponse Response;
  const TNetResult Result = Get(FClient, Url(QStringLiteral("/redir/one")), Body, Response, Request);
  ASSERT_TRUE(Result.Ok()) << Result.Message.toStdString();

  const QUrl One(Url(QStringLiteral("/redir/one")));
  const QUrl Two(Url(QStringLiteral("/redir/two")));
  const QUrl End(QStringLiteral("http://localhost:%1/redir/end").arg(FServer->HttpPort()));
  // The cookie hook is asked anew for each address, in the order visited, not just for the first.
  EXPECT_EQ(Cookies.Asked, (QList<QUrl>{One, Two, End}));
  // Only the two redirect answers set a cookie; the final page sets none and leaves no record.
  ASSERT_EQ(Cookies.Received.size(), 2);
  EXPECT_EQ(Cookies.Received[0].first, One);
  EXPECT_EQ(Cookies.Received[0].second, QList<QByteArray>{"one=1; Path=/"});
  EXPECT_EQ(Cookies.Received[1].first, Two);
  EXPECT_EQ(Cookies.Received[1].second, QList<QByteArray>{"two=2; Path=/"});
  EXPECT_EQ(Hops, (QList<QPair<QUrl, QUrl>>{{One, Two}, {Two, End}}));
  // The last hop got the cookies the jar handed over, and only its body arrived.
  EXPECT_EQ(Body, "cookie=one=1; two=2");
  EXPECT_EQ(Response.Url, End);
}

TEST_F(HttpClientTest, RedirectsLeaveHttpOnlyWhenAskedAndNeverForOtherSchemes) {
  struct TCase {
    const char* Name;
    QString Path;
    // 0 means that redirects are not followed, which has an error of its own, apart from the one
    // for a refused target or a limit reached.
    int MaxRedirects;
    TNetError Error;
    QString LocationScheme;
  };
  const TCase Cases[] = {
      {"not followed: handed back with its target", QStringLiteral("/redir/one"), 0, TNetError::neRedirectNotFollowed,
       QStringLiteral("http")},
      {"to ftp:", QStringLiteral("/to-ftp"), 5, TNetError::neRedirectRefused, QStringLiteral("ftp")},
      {"to file:", QStringLiteral("/to-file"), 5, TNetError::neRedirectRefused, QStringLiteral("file")},
      {"a loop ends at the limit", QStringLiteral("/loop"), 3, TNetError::neRedirectRefused, QStringLiteral("http")},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    THttpRequest Request;
    Request.MaxRedirects = Case.MaxRedirects;
    QByteArray Body;
    THttpResponse Response;
    const TNetResult Result = Get(FClient, Url(Case.Path), Body, Response, Request);
    EXPECT_EQ(Result.Error, Case.Error) << Result.Message.toStdString();
    // Even a refused target is reported, so the caller can see where the server pointed.
    EXPECT_EQ(Response.Location.scheme(), Case.LocationScheme);
    // Whatever text comes with a redirect answer is not passed on as the body.
    EXPECT_TRUE(Body.isEmpty());
  }
  // The result is dropped because the failure is expected; only the address in Location counts
  // here, and it must be complete.
  THttpResponse Response;
  QByteArray Body;
  (void)Get(FClient, Url(QStringLiteral("/redir/one")), Body, Response);
  EXPECT_EQ(Response.Location, QUrl(Url(QStringLiteral("/redir/two"))));
}

TEST_F(HttpClientTest, UserInformationAnswersItsOwnOriginOnly) {
  QList<QUrl> Asked;
  // Records each question and declines it by returning false, so an answer to a login can only
  // have come from the address itself.
  FClient.Hooks().Authorize = [&](const QUrl& aUrl, const TAuthChallenge&, QString&, QString&) {
    Asked.append(aUrl);
    return false;
  };
  QUrl Own(Url(QStringLiteral("/auth/small.txt")));
  Own.setUserName(QStringLiteral("quill"));
  Own.setPassword(QStringLiteral("secret"));
  QByteArray Body;
  THttpResponse Response;
  TNetResult Result = Get(FClient, Own.toString(), Body, Response);
  ASSERT_TRUE(Result.Ok()) << Result.Message.toStdString();
  EXPECT_EQ(Body, "a small file\n");
  // The login in the address was enough, and the hook was not troubled.
  EXPECT_TRUE(Asked.isEmpty());

  // The same login redirected to another origin that asks for one: the first
  // address's user information is not offered there; the hook is asked instead.
  QUrl Away(Url(QStringLiteral("/to-other-auth")));
  Away.setUserName(QStringLiteral("quill"));
  Away.setPassword(QStringLiteral("secret"));
  THttpRequest Request;
  Request.MaxRedirects = 2;
  Result = Get(FClient, Away.toString(), Body, Response, Request);
  // With the hook declining, the 401 stands and is returned as a status error.
  EXPECT_EQ(Result.Error, TNetError::neHttpStatus);
  EXPECT_EQ(Response.Code, 401);
  // Asked once, for the redirect's target and not for the first address, and the URL it sees
  // carries no user information.
  EXPECT_EQ(Asked, QList<QUrl>{QUrl(QStringLiteral("http://localhost:%1/auth/small.txt").arg(FServer->HttpPort()))});
}

TEST_F(HttpClientTest, RequestsCarryOnlyTheFieldsTheCallerSet) {
  THttpRequest Bare;
  QByteArray Body;
  THttpResponse Response;
  ASSERT_TRUE(Get(FClient, Url(QStringLiteral("/headers")), Body, Response, Bare).Ok());
  // The colon in "Accept:" ties the match to that one field, since other field names begin with
  // the same word.
  for (const char* Field : {"Referer", "Range", "If-Modified-Since", "If-None-Match", "Cookie", "Authorization",
                            "DNT", "Accept:", "Accept-Encoding", "Cache-Control"}) {
    EXPECT_FALSE(Body.contains(Field)) << Field << " in\n" << Body.toStdString();
  }

  THttpRequest Full;
  Full.Accept = "text/html, */*";
  Full.AcceptCharset = "utf-8";
  Full.AcceptLanguage = "en-US";
  Full.Connection = "keep-alive";
  Full.UserAgent = "Quillmere test";
  Full.Referer = "http://example.invalid/page";
  Full.IfModifiedSince = "Sat, 01 Jan 2000 00:00:00 GMT";
  Full.IfNoneMatch = "\"abc\"";
  Full.CacheControl = "max-age=0";
  Full.DoNotTrack = true;
  Full.ExtraHeaders = {{"X-Test", "yes"}};
  ASSERT_TRUE(Get(FClient, Url(QStringLiteral("/headers")), Body, Response, Full).Ok());
  for (const char* Line : {"Accept: text/html, */*", "Accept-Charset: utf-8", "Accept-Language: en-US",
                           "Connection: keep-alive", "User-Agent: Quillmere test",
                           "Referer: http://example.invalid/page", "If-Modified-Since: Sat, 01 Jan 2000 00:00:00 GMT",
                           "If-None-Match: \"abc\"", "Cache-Control: max-age=0", "DNT: 1", "X-Test: yes"}) {
    // The line end is part of the match, so a value with something added after it fails.
    EXPECT_TRUE(Body.contains(QByteArray(Line) + "\r\n")) << Line << " missing in\n" << Body.toStdString();
  }

  THttpRequest Post;
  Post.Method = "POST";
  Post.Body = "{\"name\":\"value\"}";
  Post.ContentType = "application/json";
  ASSERT_TRUE(Get(FClient, Url(QStringLiteral("/post")), Body, Response, Post).Ok());
  // The page sends back what was posted, so equality shows that the body went out unchanged.
  EXPECT_EQ(Body, Post.Body);
}

TEST_F(HttpClientTest, ErrorAnswersFailUnlessAcceptedAndDeadServersFailToConnect) {
  QByteArray Body;
  THttpResponse Response;
  TNetResult Result = Get(FClient, Url(QStringLiteral("/missing")), Body, Response);
  EXPECT_EQ(Result.Error, TNetError::neHttpStatus);
  // The message is the server's status line, while Code holds the number alone.
  EXPECT_EQ(Result.Message, QStringLiteral("HTTP/1.1 404 Not Found"));
  EXPECT_EQ(Response.Code, 404);
  EXPECT_TRUE(Body.isEmpty());

  THttpRequest Page;
  // Listing 404 makes the same answer a success: the error page now arrives as the body, and Code
  // still says 404.
  Page.AcceptedCodes = {304, 404};
  Result = Get(FClient, Url(QStringLiteral("/missing")), Body, Response, Page);
  EXPECT_TRUE(Result.Ok());
  EXPECT_EQ(Response.Code, 404);
  EXPECT_TRUE(Body.contains("404 Not Found"));

  // A headers hook that turns the answer down stops it before the body.
  FClient.Hooks().HeadersAvailable = [](const THttpResponse& aResponse) {
    // False turns the answer down. The hook goes by content type, so it stops big.bin and lets
    // small.txt through.
    return aResponse.Header("content-type") != "application/octet-stream";
  };
  Result = Get(FClient, Url(QStringLiteral("/big.bin")), Body, Response);
  EXPECT_EQ(Result.Error, TNetError::neAborted);
  // Body held the 404 page from the request before, so it must have been emptied as well as not
  // filled.
  EXPECT_TRUE(Body.isEmpty());
  Result = Get(FClient, Url(QStringLiteral("/small.txt")), Body, Response);
  EXPECT_TRUE(Result.Ok());
  // Taken off so that the requests below run without it.
  FClient.Hooks().HeadersAvailable = nullptr;

  // Nothing is expected to listen on a port just found free, so the connection itself fails.
  Result = Get(FClient, QStringLiteral("http://127.0.0.1:%1/").arg(PickFreePort()), Body, Response);
  EXPECT_EQ(Result.Error, TNetError::neConnectFailed);
  // A scheme the client does not speak counts as a bad address, not as a failed connection.
  Result = Get(FClient, QStringLiteral("gopher://127.0.0.1/"), Body, Response);
  EXPECT_EQ(Result.Error, TNetError::neBadAddress);
}

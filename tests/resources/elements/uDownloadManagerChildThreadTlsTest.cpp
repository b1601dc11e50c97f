// The fetch child thread against nginx on loopback, tinyproxy and `openssl s_server`:
// certificates, old TLS peers, the proxy, and the error pages.
#include <gtest/gtest.h>

#include "FetchChildThreadFixture.h"
#include "resources/elements/uFetchErrorPages.h"
#include "support/OpensslServer.h"
#include "support/TinyproxyServer.h"

namespace {

using namespace fetch_child_thread_test;

// Fetches pages, images and other kinds through the child thread and checks what a bad
// certificate, an old TLS version or a wrong proxy login leaves in the element. The fixture's
// owner double FOwner answers the certificate question and counts how often it was asked; the
// count adds up within a test, so each expected number includes the earlier fetches. Its settings
// are shared with the child thread and are changed under FOwner.Lock. A refused page still ends
// with RES_STATUS_OK because the error page becomes its content, so those tests read the text as
// well as the status.
struct TRefusalCase {
  const char* Name;
  int Site;
  int OtherPortSite;
};

class FetchChildThreadTlsTest : public FetchChildThreadTest, public testing::WithParamInterface<TRefusalCase> {};

TEST_P(FetchChildThreadTlsTest, OnlyAPageAsksAndOnlyAnAcceptedCertificatePasses) {
  const auto Site = static_cast<TSite>(GetParam().Site);
  const QString PageAddress = SecureUrl(Site, QStringLiteral("/page.html"));

  // Refused by the user: the page shows why.
  TResourceElement* Refused = nullptr;
  EXPECT_EQ(FetchKind(2, PageAddress, &Refused), RES_STATUS_OK);
  EXPECT_EQ(FOwner.QuestionCount(), 1);
  EXPECT_TRUE(TextOf(Refused).contains(QStringLiteral("<title>Connection error</title>")));
  EXPECT_FALSE(TextOf(Refused).contains(QStringLiteral("A page")));
  // The line breaks of the error page are its own markup. An escaped one would mean they were
  // inserted before the outside text was escaped.
  EXPECT_FALSE(TextOf(Refused).contains(QStringLiteral("&lt;br")));

  // Accepted: the page loads, and later loads of that host, port and certificate
  // pass without a question; another port asks again.
  {
    const std::lock_guard Guard(FOwner.Lock);
    FOwner.QuestionAnswer = true;
  }
  TResourceElement* Accepted = nullptr;
  EXPECT_EQ(FetchKind(2, PageAddress, &Accepted), RES_STATUS_OK);
  EXPECT_TRUE(TextOf(Accepted).contains(QStringLiteral("<p>A page</p>")));
  // One question from the refusal and one from this load: a refusal is not remembered, or the
  // accepting answer would never have been asked for.
  EXPECT_EQ(FOwner.QuestionCount(), 2);
  EXPECT_EQ(FetchKind(2, PageAddress), RES_STATUS_OK);
  EXPECT_EQ(FetchKind(1, SecureUrl(Site, QStringLiteral("/image.png"))), RES_STATUS_OK);
  EXPECT_EQ(FOwner.QuestionCount(), 2);
  {
    // The answer goes back to no, so the other port stays unaccepted for the loop over the other
    // kinds below.
    const std::lock_guard Guard(FOwner.Lock);
    FOwner.QuestionAnswer = false;
  }
  const auto Other = static_cast<TSite>(GetParam().OtherPortSite);
  EXPECT_EQ(FetchKind(2, SecureUrl(Other, QStringLiteral("/page.html"))), RES_STATUS_OK);
  EXPECT_EQ(FOwner.QuestionCount(), 3);

  // Every other kind fails without a question.
  for (const qint32 Type : {1, 3, 14}) {
    SCOPED_TRACE(Type);
    TResourceElement* Element = nullptr;
    // This must use Other: the certificate of Site has been accepted by now, and its fetches would
    // pass.
    EXPECT_EQ(FetchKind(Type, SecureUrl(Other, QStringLiteral("/style.css")), &Element), RES_STATUS_DOWNLOAD_ERROR);
    EXPECT_FALSE(Element->ResponseText.isEmpty());
  }
  EXPECT_EQ(FOwner.QuestionCount(), 3);
}

// The numbers are TSite values, cast back in the test: Expired loads from site 1 and then tries
// site 4 as the other port. The names become part of the test names, so they must be unique and
// purely alphanumeric.
INSTANTIATE_TEST_SUITE_P(Certificates, FetchChildThreadTlsTest,
                         testing::Values(TRefusalCase{"Expired", 1, 4}, TRefusalCase{"WrongHost", 2, 5},
                                         TRefusalCase{"UntrustedRoot", 3, 6}),
                         [](const testing::TestParamInfo<TRefusalCase>& aInfo) { return aInfo.param.Name; });

TEST_F(FetchChildThreadTest, AGoodCertificateLoadsSilently) {
  TResourceElement* Page = nullptr;
  EXPECT_EQ(FetchKind(2, SecureUrl(tsGood, QStringLiteral("/page.html")), &Page), RES_STATUS_OK);
  EXPECT_TRUE(TextOf(Page).contains(QStringLiteral("<p>A page</p>")));
  EXPECT_TRUE(dynamic_cast<TTextResourceElement*>(Page)->ServerInfo.VerifiedCert);
  EXPECT_EQ(FetchKind(1, SecureUrl(tsGood, QStringLiteral("/image.png"))), RES_STATUS_OK);
  EXPECT_EQ(FOwner.QuestionCount(), 0);
}

TEST_F(FetchChildThreadTest, APeerOfTls11IsRefusedThoughOpensslConnectsToIt) {
  TOpensslServer Server(sFolder->path());
  const QStringList Old = {QStringLiteral("-tls1_1"), QStringLiteral("-cipher"), QStringLiteral("DEFAULT:@SECLEVEL=0")};
  ASSERT_TRUE(Server.Start(sCerts->Good, Old)) << Server.Error().toStdString();
  // With the same options an openssl client gets through, so the failures below come from the
  // thread's refusal and not from a server that is down.
  EXPECT_TRUE(OpensslClientConnects(Server.Port(), Old));
  const QString Address = QStringLiteral("https://localhost:%1/").arg(Server.Port());
  TResourceElement* Page = nullptr;
  EXPECT_EQ(FetchKind(2, Address, &Page), RES_STATUS_OK);
  EXPECT_TRUE(TextOf(Page).contains(QStringLiteral("<title>Connection error</title>")));
  EXPECT_EQ(FetchKind(1, Address), RES_STATUS_DOWNLOAD_ERROR);
  EXPECT_EQ(FOwner.QuestionCount(), 0);
  EXPECT_TRUE(Server.Stop());
}

TEST_F(FetchChildThreadTest, TheProxyCarriesTheRequestsWhenTheSettingIsOn) {
  // Declared before the proxy, so the folder outlives the server that uses it.
  QTemporaryDir ProxyFolder;
  TTinyproxyServer Proxy(ProxyFolder.path());
  ASSERT_TRUE(Proxy.Start(QStringLiteral("proxyuser"), QStringLiteral("proxypass"))) << Proxy.Error().toStdString();
  for (const bool RightLogin : {true, false}) {
    SCOPED_TRACE(RightLogin ? "right login" : "wrong login");
    {
      const std::lock_guard Guard(FOwner.Lock);
      THTTPProxyConfig& Settings = FOwner.Config.ProxyConfig;
      Settings.UseProxySettings = true;
      Settings.Server = QStringLiteral("127.0.0.1");
      Settings.Port = Proxy.Port();
      Settings.Username = QStringLiteral("proxyuser");
      Settings.Password = RightLogin ? QStringLiteral("proxypass") : QStringLiteral("wrong");
      Settings.HTTP_BasicAuth = true;
    }
    auto& Image = NewElement<TTestImageElement>(Url(QStringLiteral("/image.png")));
    if (RightLogin) {
      EXPECT_EQ(Fetch(Image, NewThread()), RES_STATUS_OK);
      continue;
    }
    // This proxy answers a wrong login with a challenge of its own, which goes to
    // the login queue like any other; the image does not come.
    Queue(Image, NewThread());
    // Fetch would wait for an end that does not come here, so the image is only queued and the
    // test waits for the login call.
    EXPECT_TRUE(WaitFor([&] { return FOwner.LoginCallCount(QStringLiteral("SearchRealm")) > 0; }));
    {
      const std::lock_guard Guard(FOwner.Lock);
      // The recorded call names the web server's host and port, not the proxy's; only the realm
      // shows who sent the challenge.
      EXPECT_TRUE(FOwner.LoginCalls.contains(QStringLiteral("SearchRealm 127.0.0.1:%1 Tinyproxy").arg(sServer->HttpPort())))
          << FOwner.LoginCalls.join(QLatin1Char('|')).toStdString();
    }
    EXPECT_EQ(Image.Status(), RES_STATUS_LOADING);
  }
  EXPECT_TRUE(Proxy.Stop());
}

// --- Error pages -------------------------------------------------------------------------------

TEST(FetchErrorPagesTest, OutsideTextIsEscapedAndTheLinesBreakInThePage) {
  EnsureGlobalLists();
  const QString Page = BuildErrorPage(
      QStringLiteral("\r\nHTTP/1.1 502 <b>Bad</b> & worse\r\nhttp://host.test/<script>alert(1)</script>"), false);
  // The ampersand must not be escaped after the angle brackets, or &lt; would turn into &amp;lt;.
  // The line break between the two lines becomes a single <br>.
  EXPECT_TRUE(Page.contains(QStringLiteral("HTTP/1.1 502 &lt;b&gt;Bad&lt;/b&gt; &amp; worse<br>"
                                           "http://host.test/&lt;script&gt;alert(1)&lt;/script&gt;")))
      << Page.toStdString();
  EXPECT_FALSE(Page.contains(QStringLiteral("<script>")));
  EXPECT_FALSE(Page.contains(QStringLiteral("<b>Bad")));

  const QString Http = BuildHTTPErrorPage(404, false);
  EXPECT_TRUE(Http.contains(QStringLiteral("Not Found<br/><small>Error code : 404</small>"))) << Http.toStdString();
}

}  // namespace

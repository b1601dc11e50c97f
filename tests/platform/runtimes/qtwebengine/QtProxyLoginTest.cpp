// A proxy's login through the program's proxy, tinyproxy: the engine sends loopback
// addresses past any proxy, so the page is asked for by the tests' own host name,
// which tinyproxy hands on to nginx without looking it up (and the engine would map
// to loopback itself). The login carries the proxy flag with the proxy's host and
// port; continuing with the right user loads the page through the proxy.
#include <QApplication>
#include "support/TinyproxyServer.h"

#include "QtBackendFixture.h"
#include "platform/runtimes/engine/uQueuedCalls.h"
#include "QtEngineEnvironment.h"

namespace {

class QtProxyLoginTest : public QtBackendTest {
 protected:
  [[nodiscard]] static QString ProxyLog() { return ProxiedSite().Proxy->Log(); }
};

TEST_F(QtProxyLoginTest, TheProxysLoginCarriesItsHostAndPortAndTheRightUserLoadsThePageThroughIt) {
  FRuntime->HoldQuestions({"request.get_auth_credentials"}, [this](const TDeliveredCall& aCall) {
    engine::QueueCall(*qApp, [this, aCall] {
      FBackend->NoteLaterCall(aCall.Index, {{"callback", "callback"},
                                            {"call", "cont"},
                                            {"username", "proxyuser"},
                                            {"password", "proxypass"}});
    });
  });
  const QString url = QStringLiteral("http://%1/one.html").arg(CProxiedHost);
  const int id = FBackend->CreateBrowserIn(url, 0);
  FBackend->BrowserStarted(id);
  ASSERT_TRUE(AwaitLoads(1));
  const QList<TDeliveredCall> asked = FRuntime->CallsOf("request.get_auth_credentials");
  ASSERT_EQ(asked.size(), 1);
  const QJsonObject& arguments = asked.first().Arguments;
  EXPECT_EQ(arguments.value("isProxy").toInt(), 1);
  EXPECT_EQ(arguments.value("host").toString(), "127.0.0.1");
  EXPECT_EQ(arguments.value("port").toInt(), ProxiedSite().ProxyPort);
  EXPECT_EQ(arguments.value("scheme").toString(), "basic");
  ASSERT_EQ(FRuntime->CallsOf("load.on_load_end").size(), 1);
  EXPECT_EQ(FRuntime->CallsOf("load.on_load_end").first().Arguments.value("httpStatusCode").toInt(), 200);
  EXPECT_EQ(FBackend->Browsers().Find(id)->Title, "one");
  // tinyproxy took the request and handed it on.
  EXPECT_TRUE(ProxyLog().contains("GET " + url)) << ProxyLog().toStdString();
}

}  // namespace

// What the component does to requests, logins and DevTools messages before its
// owner hears of them.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "chromium/component/CefComponentEventLog.h"
#include "chromium/component/CefComponentFixture.h"
#include "chromium/wrappers/CefScriptedBrowser.h"
#include "chromium/wrappers/uCEFRequest.h"
#include "chromium/wrappers/uCEFValue.h"
#include "support/LogCapture.h"

namespace {

class CefComponentRequests : public TCefComponentFixture {};

// A component that adds the header "X-Quill: yes" and sends no referrer, through
// its own header map.
class THeaderComponent : public TChromiumCore {
 public:
  THeaderComponent() {
    SetCustomHeaderName(QStringLiteral("X-Quill"));
    SetCustomHeaderValue(QStringLiteral("yes"));
    SetSendReferrer(false);
  }
};

TEST_F(CefComponentRequests, EveryRequestCarriesTheCustomHeaderAndNoReferrerAndTheEventSeesBoth) {
  ASSERT_TRUE(LoadComponentScenario("requests.json"));
  THeaderComponent core;
  TComponentEventLog log;
  core.OnBeforeResourceLoad = [&](TChromiumCore&, TCefBrowserArg, TCefFrameArg, TCefRequestArg aRequest,
                                  const TRefPtr<ICefCallback>&, TCefReturnValue& aResult) {
    log.Add(QStringLiteral("OnBeforeResourceLoad"),
            QStringLiteral("%1 [%2] [%3] %4 %5")
                .arg(aRequest->GetUrl(), aRequest->GetHeaderByName(QStringLiteral("X-Quill")),
                     aRequest->GetReferrerUrl())
                .arg(aRequest->GetReferrerPolicy())
                .arg(aResult));
  };
  ASSERT_TRUE(core.CreateBrowser());
  ASSERT_TRUE(WaitScenarioPlayed(2));
  const QJsonArray record = ScriptedScenarioRecord();
  ASSERT_EQ(record.size(), 2);
  for (const QJsonValue& step : record) {
    EXPECT_TRUE(step["delivered"].toBool());
    EXPECT_TRUE(step["matched"].toBool()) << "the answer is RV_CONTINUE";
    EXPECT_EQ(step["out"]["request"]["headers"]["X-Quill"].toString(), "yes")
        << QJsonDocument(step.toObject()).toJson().toStdString();
    EXPECT_EQ(step["out"]["request"]["referrer_url"].toString(), "") << "the page's referrer is gone";
    EXPECT_EQ(step["out"]["request"]["referrer_policy"].toInt(), 7);
  }
  EXPECT_EQ(record[0]["out"]["request"]["headers"]["Accept"].toString(), "text/css") << "the page's own header stays";
  ASSERT_TRUE(PumpUntil([&] { return log.Events().size() == 2; }));
  EXPECT_EQ(log.Events()[0].Detail, QStringLiteral("https://www.example.test/style.css [yes] [] 7 %1").arg(RV_CONTINUE));
  EXPECT_EQ(log.Events()[1].Detail, QStringLiteral("https://www.example.test/logo.png [yes] [] 7 %1").arg(RV_CONTINUE));
  EXPECT_TRUE(CloseAndWait(core));
}

TEST_F(CefComponentRequests, WithoutAResourceEventNoRequestIsTouched) {
  ASSERT_TRUE(LoadComponentScenario("requests.json"));
  THeaderComponent core;
  ASSERT_TRUE(CreateAndWait(core));
  EXPECT_FALSE(core.ResourceRequestHandler());
  ASSERT_TRUE(WaitScenarioPlayed(2));
  for (const QJsonValue& step : ScriptedScenarioRecord()) {
    // No resource-request handler to ask, so nothing of the component's touched the request.
    EXPECT_FALSE(step["delivered"].toBool());
  }
  EXPECT_TRUE(CloseAndWait(core));
}

TEST_F(CefComponentRequests, OnlyTheConfiguredProxyGetsTheStoredLoginOtherChallengesGoToTheOwner) {
  ASSERT_TRUE(LoadComponentScenario("proxy-login.json"));
  TChromiumCore core;
  core.SetProxyType(CEF_PROXYTYPE_FIXED_SERVERS);
  core.SetProxyServer(QStringLiteral("Proxy.Example.Test"));
  core.SetProxyPort(3128);
  core.SetProxyUsername(QStringLiteral("ann"));
  core.SetProxyPassword(QStringLiteral("s3cret-proxy"));
  TComponentEventLog log;
  core.OnGetAuthCredentials = [&](TChromiumCore&, TCefBrowserArg, const QString&, bool aIsProxy,
                                  const QString& aHost, int aPort, const QString& aRealm, const QString&,
                                  const std::shared_ptr<ICefAuthCallback>& aCallback, bool& aResult) {
    log.Add(QStringLiteral("OnGetAuthCredentials"),
            QStringLiteral("%1 %2:%3 %4 %5").arg(aIsProxy).arg(aHost).arg(aPort).arg(aRealm).arg(aResult));
    EXPECT_TRUE(aCallback);
  };
  TLogCapture capture;
  ASSERT_TRUE(core.CreateBrowser());
  ASSERT_TRUE(WaitScenarioPlayed(4));
  const QJsonArray record = ScriptedScenarioRecord();
  ASSERT_EQ(record.size(), 4);
  for (const QJsonValue& step : record) EXPECT_TRUE(step["matched"].toBool());
  const QByteArray later = QJsonDocument(record[0]["later"].toArray()).toJson(QJsonDocument::Compact);
  EXPECT_TRUE(later.contains("\"cont\"")) << later.toStdString();
  EXPECT_TRUE(later.contains("ann")) << later.toStdString();
  EXPECT_TRUE(later.contains("s3cret-proxy")) << later.toStdString();
  for (int i = 1; i < 4; ++i)
    EXPECT_FALSE(QJsonDocument(record[i]["later"].toArray()).toJson().contains("s3cret-proxy"));
  ASSERT_TRUE(PumpUntil([&] { return log.Events().size() == 3; }));
  EXPECT_EQ(log.Events()[0].Detail, "1 proxy.example.test:8080 Proxy 0");
  EXPECT_EQ(log.Events()[1].Detail, "1 other.example.test:3128 Proxy 0");
  EXPECT_EQ(log.Events()[2].Detail, "0 proxy.example.test:3128 Members 0") << "a server's login is the owner's";
  for (const QString& line : capture.Warnings()) EXPECT_FALSE(line.contains(QLatin1String("s3cret-proxy")));
  EXPECT_TRUE(CloseAndWait(core));
}

TEST_F(CefComponentRequests, TheRawDevToolsEventWinsAndBytesThatAreNotJsonGiveANullValue) {
  TChromiumCore core;
  TComponentEventLog log;
  core.OnDevToolsMessage = [&](TChromiumCore&, TCefBrowserArg, const TRefPtr<ICefValue>& aValue, bool& aHandled) {
    log.Add(QStringLiteral("parsed"), aValue ? aValue->GetDictionary()->GetString(QStringLiteral("method"))
                                              : QStringLiteral("null"));
    aHandled = true;
  };
  core.OnDevToolsMethodResult = [&](TChromiumCore&, TCefBrowserArg, int aId, bool aSuccess,
                                    const TRefPtr<ICefValue>& aValue) {
    log.Add(QStringLiteral("parsed result"), QStringLiteral("%1 %2 %3").arg(aId).arg(aSuccess).arg(bool(aValue)));
  };
  core.OnDevToolsEvent = [&](TChromiumCore&, TCefBrowserArg, const QString& aMethod, const TRefPtr<ICefValue>& aValue) {
    log.Add(QStringLiteral("parsed event"), QStringLiteral("%1 %2").arg(aMethod).arg(bool(aValue)));
  };
  const QByteArray json = R"({"method":"Page.loadEventFired","params":{}})";
  const QByteArray broken = "{\"method\":\xff";
  bool handled = false;
  core.DoDevToolsMessage({}, json.constData(), static_cast<std::size_t>(json.size()), handled);
  EXPECT_TRUE(handled);
  core.DoDevToolsMessage({}, broken.constData(), static_cast<std::size_t>(broken.size()), handled);
  core.DoDevToolsMethodResult({}, 7, true, broken.constData(), static_cast<std::size_t>(broken.size()));
  core.DoDevToolsEvent({}, QStringLiteral("Network.dataReceived"), json.constData(),
                       static_cast<std::size_t>(json.size()));
  ASSERT_EQ(log.Events().size(), 4u);
  EXPECT_EQ(log.Events()[0].Detail, "Page.loadEventFired");
  EXPECT_EQ(log.Events()[1].Detail, "null");
  EXPECT_EQ(log.Events()[2].Detail, "7 1 0");
  EXPECT_EQ(log.Events()[3].Detail, "Network.dataReceived 1");

  // With the raw forms assigned too, only they are raised, with the bytes as they came.
  core.OnDevToolsRawMessage = [&](TChromiumCore&, TCefBrowserArg, const void* aData, std::size_t aSize, bool&) {
    log.Add(QStringLiteral("raw"), QString::fromUtf8(static_cast<const char*>(aData), static_cast<qsizetype>(aSize)));
    EXPECT_EQ(aData, json.constData()) << "not a copy";
  };
  core.OnDevToolsMethodRawResult = [&](TChromiumCore&, TCefBrowserArg, int aId, bool, const void*, std::size_t aSize) {
    log.Add(QStringLiteral("raw result"), QStringLiteral("%1 %2").arg(aId).arg(aSize));
  };
  core.OnDevToolsRawEvent = [&](TChromiumCore&, TCefBrowserArg, const QString& aMethod, const void*, std::size_t) {
    log.Add(QStringLiteral("raw event"), aMethod);
  };
  core.DoDevToolsMessage({}, json.constData(), static_cast<std::size_t>(json.size()), handled);
  core.DoDevToolsMethodResult({}, 8, true, json.constData(), static_cast<std::size_t>(json.size()));
  core.DoDevToolsEvent({}, QStringLiteral("Page.frameNavigated"), json.constData(),
                       static_cast<std::size_t>(json.size()));
  EXPECT_EQ(log.Names().mid(4), QStringList({"raw", "raw result", "raw event"}));
  EXPECT_EQ(log.Events()[4].Detail, QString::fromUtf8(json));
}

}  // namespace

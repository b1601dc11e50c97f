// Request contexts as engine profiles on real pages from loopback nginx: the cookies a
// page set seen through the context's mirror (shared by a context on the same
// storage, never by a private one), set before a load and sent, deleted by name and
// by the visitor's flag; preferences the engine applies and those it refuses; the
// process-wide proxy through microsocks; the DevTools methods without a port; the
// certificate exceptions of the owner's continue.
#include <QFile>
#include <QJsonArray>
#include <QNetworkProxy>
#include <QRegularExpression>
#include <QWebEngineProfile>
#include <mutex>

#include "QtBackendFixture.h"
#include "platform/runtimes/engine/uContextBackend.h"
#include "support/MicrosocksServer.h"
#include "support/TestCertificates.h"

namespace {

constexpr int CGlobal = 1, CShared = 3, CPrivate = 2;

class QtContextTest : public QtBackendTest {
 protected:
  static void SetUpTestSuite() {
    QtBackendTest::SetUpTestSuite();
    WritePage("/script.html", "<!DOCTYPE html><title>static</title><script>document.title='ran';</script>");
    WritePage("/agent.html", "<!DOCTYPE html><title>agent</title><script>document.title=navigator.userAgent;</script>");
  }

  void SetUp() override {
    QtBackendTest::SetUp();
    // The global context and one sharing its storage; a private one in memory.
    Contexts().ContextMade({CGlobal, 1, true, {}, {}, {}});
    Contexts().ContextMade({CShared, 1, false, {}, {}, {}});
    Contexts().ContextMade({CPrivate, 2, false, {}, {}, {}});
  }

  [[nodiscard]] engine::IContextBackend& Contexts() { return *FBackend->Contexts(); }

  [[nodiscard]] bool TitleBecomes(int aId, const QString& aTitle) {
    return ServeUntil([&] { return FBackend->Browsers().Find(aId)->Title == aTitle; });
  }

  // The page's text as the engine shows it.
  [[nodiscard]] QString TextOf(int aId) {
    const auto text = std::make_shared<std::pair<std::mutex, std::optional<QString>>>();
    EXPECT_TRUE(FBackend->VisitText(aId, engine::TPageText::Text, [text](const QString& aText) {
      const std::lock_guard lock(text->first);
      text->second = aText;
    }));
    EXPECT_TRUE(ServeUntil([&] {
      const std::lock_guard lock(text->first);
      return text->second.has_value();
    }));
    const std::lock_guard lock(text->first);
    return text->second.value_or(QString());
  }

  // What a page that shows the Cookie header it was sent reads in the context.
  [[nodiscard]] QString CookieHeaderIn(int aContext) {
    const int id = Open(aContext, Url("/cookie"));
    QString text;
    (void)ServeUntil([&] {
      text = TextOf(id);
      return text.startsWith(QLatin1String("cookie="));
    });
    return text;
  }

  [[nodiscard]] static QStringList Names(const QList<engine::TCookieData>& aCookies) {
    QStringList names;
    for (const engine::TCookieData& cookie : aCookies) names.append(cookie.Name);
    names.sort();
    return names;
  }
};

TEST_F(QtContextTest, ThePagesCookiesAreVisitedByAddressSharedWithTheSameStorageAndNeverInAPrivateContext) {
  const int id = Open(CGlobal, Url("/cookie-page"));
  ASSERT_TRUE(TitleBecomes(id, "set"));
  ASSERT_TRUE(ServeUntil([&] { return Contexts().Cookies(CGlobal).size() == 2; }));
  const QList<engine::TCookieData> cookies = Contexts().Cookies(CGlobal);
  EXPECT_EQ(Names(cookies), QStringList({"session", "visible"}));
  for (const engine::TCookieData& cookie : cookies) {
    EXPECT_EQ(cookie.Domain, "127.0.0.1");
    EXPECT_EQ(cookie.Path, "/");
    EXPECT_TRUE(cookie.HasExpires);
    EXPECT_GT(cookie.Expires, QDateTime::currentDateTimeUtc().addSecs(3000));
    EXPECT_EQ(cookie.HttpOnly, cookie.Name == "session") << cookie.Name.toStdString();
  }
  EXPECT_EQ(Names(Contexts().CookiesSentTo(CGlobal, QUrl(Url("/x")), false)), QStringList({"visible"}));
  EXPECT_EQ(Names(Contexts().CookiesSentTo(CGlobal, QUrl(Url("/x")), true)), QStringList({"session", "visible"}));
  EXPECT_EQ(Names(Contexts().Cookies(CShared)), QStringList({"session", "visible"}));
  EXPECT_TRUE(Contexts().Cookies(CPrivate).isEmpty());

  EXPECT_EQ(Contexts().DeleteCookies(CGlobal, QUrl(Url("/")), "visible"), 1);
  EXPECT_EQ(Names(Contexts().Cookies(CShared)), QStringList({"session"}));
  EXPECT_EQ(CookieHeaderIn(CShared), "cookie=session=s1");

  // The visitor's flag removes the cookie from the engine too.
  Contexts().RemoveCookie(CShared, Contexts().Cookies(CShared).first());
  EXPECT_TRUE(Contexts().Cookies(CGlobal).isEmpty());
  EXPECT_EQ(CookieHeaderIn(CGlobal), "cookie=");
}

TEST_F(QtContextTest, ACookieSetBeforeALoadIsSentAndStaysInItsContext) {
  engine::TCookieData given;
  given.Name = "given";
  given.Value = "g1";
  EXPECT_TRUE(Contexts().SetCookie(CPrivate, QUrl(Url("/")), given));
  // An address may not set a cookie for another domain.
  engine::TCookieData foreign = given;
  foreign.Domain = "example.org";
  EXPECT_FALSE(Contexts().SetCookie(CPrivate, QUrl(Url("/")), foreign));

  EXPECT_EQ(CookieHeaderIn(CPrivate), "cookie=given=g1");
  EXPECT_EQ(CookieHeaderIn(CGlobal), "cookie=");
  EXPECT_EQ(Names(Contexts().Cookies(CPrivate)), QStringList({"given"}));
  EXPECT_TRUE(Contexts().Cookies(CGlobal).isEmpty());
}

TEST_F(QtContextTest, APreferenceTheEngineTakesOnlyAsItStartsOrNeverIsRefusedWithItsReasonAndScriptsSwitchOffPerContext) {
  // This program's engine starts without QUIC and without a WebRTC policy: what it
  // runs with is accepted, anything else refused until it starts again.
  const struct {
    const char* Name;
    QJsonValue Running, Other;
  } kStartUp[] = {
      {"net.quic_allowed", false, true},
      {"webrtc.ip_handling_policy", "default", "disable_non_proxied_udp"},
      {"webrtc.multiple_routes_enabled", true, false},
      {"webrtc.nonproxied_udp_enabled", true, false},
  };
  for (const auto& Case : kStartUp) {
    SCOPED_TRACE(Case.Name);
    EXPECT_FALSE(Contexts().CanApplyPreference(Case.Name));
    QString error;
    EXPECT_TRUE(Contexts().ApplyPreference(CGlobal, Case.Name, Case.Running, error)) << error.toStdString();
    EXPECT_FALSE(Contexts().ApplyPreference(CGlobal, Case.Name, Case.Other, error));
    EXPECT_TRUE(error.contains(Case.Name) && error.contains("only as it starts")) << error.toStdString();
    EXPECT_FALSE(Contexts().ApplyPreference(CGlobal, Case.Name, 7, error));
  }
  for (const char* name : {"net.max_connections_per_proxy", "settings.force_google_safesearch",
                           "settings.force_youtube_restrict", "plugins.allow_outdated", "plugins.always_authorize",
                           "printing.enabled"}) {
    EXPECT_FALSE(Contexts().CanApplyPreference(name)) << name;
    QString error;
    EXPECT_FALSE(Contexts().ApplyPreference(CGlobal, name, true, error)) << name;
    EXPECT_TRUE(error.contains(name) && error.contains("cannot apply")) << error.toStdString();
  }
  EXPECT_TRUE(Contexts().CanApplyPreference("webkit.webprefs.javascript_enabled"));
  QString error;
  EXPECT_FALSE(Contexts().ApplyPreference(CPrivate, "webkit.webprefs.javascript_enabled", "no", error));
  ASSERT_TRUE(Contexts().ApplyPreference(CPrivate, "webkit.webprefs.javascript_enabled", false, error))
      << error.toStdString();

  const int off = Open(CPrivate, Url("/script.html"));
  ASSERT_TRUE(AwaitLoads(1));
  EXPECT_TRUE(TitleBecomes(off, "static"));
  const int on = Open(CGlobal, Url("/script.html"));
  EXPECT_TRUE(TitleBecomes(on, "ran"));
  EXPECT_EQ(FBackend->Browsers().Find(off)->Title, "static");
}

TEST_F(QtContextTest, AContextWithACacheFolderKeepsItsProfileThereAndOneWithoutNone) {
  QTemporaryDir cache;
  Contexts().ContextMade({5, 5, false, cache.path(), {}, {}});
  const QWebEngineProfile* kept = FBackend->ProfileOf(5);
  ASSERT_NE(kept, nullptr);
  EXPECT_FALSE(kept->isOffTheRecord());
  EXPECT_EQ(kept->persistentStoragePath(), cache.path());
  EXPECT_EQ(kept->cachePath(), cache.path());
  EXPECT_TRUE(FBackend->ProfileOf(CPrivate)->isOffTheRecord());
  // Sharing a storage is sharing its profile.
  EXPECT_EQ(FBackend->ProfileOf(CShared), FBackend->ProfileOf(CGlobal));
  EXPECT_NE(FBackend->ProfileOf(CPrivate), FBackend->ProfileOf(CGlobal));
}

TEST_F(QtContextTest, TheLanguageListAndTheCookiePolicyOfAContextReachItsRequests) {
  QString error;
  ASSERT_TRUE(Contexts().ApplyPreference(CPrivate, "intl.accept_languages", "de-DE,de", error)) << error.toStdString();
  ASSERT_TRUE(Contexts().ApplyPreference(CPrivate, "profile.default_content_setting_values.cookies", 2, error));
  const int headers = Open(CPrivate, Url("/headers"));
  QString text;
  EXPECT_TRUE(ServeUntil([&] {
    text = TextOf(headers);
    return text.contains(QLatin1String("Accept-Language"), Qt::CaseInsensitive);
  }));
  EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("Accept-Language: de-DE,de"),
                                                QRegularExpression::CaseInsensitiveOption)))
      << text.toStdString();

  // No cookie is kept nor sent while the policy blocks them.
  const int page = Open(CPrivate, Url("/cookie-page"));
  ASSERT_TRUE(TitleBecomes(page, "set"));
  EXPECT_EQ(CookieHeaderIn(CPrivate), "cookie=");
  EXPECT_TRUE(Contexts().Cookies(CPrivate).isEmpty());
  ASSERT_TRUE(Contexts().ApplyPreference(CPrivate, "profile.default_content_setting_values.cookies", 1, error));
  const int again = Open(CPrivate, Url("/cookie-page"));
  ASSERT_TRUE(TitleBecomes(again, "set"));
  EXPECT_TRUE(ServeUntil([&] { return Contexts().Cookies(CPrivate).size() == 2; }));
}

TEST_F(QtContextTest, DevToolsMethodsServeOfflineUserAgentCookiesOfAnOriginAndAnswerAnErrorForOthers) {
  const int id = Open(CGlobal, Url("/cookie-page"));
  ASSERT_TRUE(TitleBecomes(id, "set"));
  ASSERT_TRUE(ServeUntil([&] { return Contexts().Cookies(CGlobal).size() == 2; }));
  struct TAnswer {
    std::mutex Lock;  // guards the members below
    bool Came = false;
    bool Success = false;
    QJsonObject Result;
  };
  const auto call = [&](const QString& aMethod, const QJsonObject& aParams) {
    const auto answer = std::make_shared<TAnswer>();
    Contexts().CallDevToolsMethod(id, aMethod, aParams, [answer](bool aSuccess, const QJsonObject& aResult) {
      const std::lock_guard lock(answer->Lock);
      answer->Came = true;
      answer->Success = aSuccess;
      answer->Result = aResult;
    });
    EXPECT_TRUE(ServeUntil([&] {
      const std::lock_guard lock(answer->Lock);
      return answer->Came;
    }));
    const std::lock_guard lock(answer->Lock);
    return std::pair{answer->Success, answer->Result};
  };
  EXPECT_TRUE(call("Storage.clearDataForOrigin", {{"origin", Url("")}, {"storageTypes", "cookies"}}).first);
  EXPECT_TRUE(Contexts().Cookies(CShared).isEmpty());
  EXPECT_EQ(CookieHeaderIn(CGlobal), "cookie=");

  EXPECT_TRUE(call("Emulation.setUserAgentOverride", {{"userAgent", "QuillAgent/1.0"}}).first);
  const int agent = Open(CShared, Url("/agent.html"));
  EXPECT_TRUE(TitleBecomes(agent, "QuillAgent/1.0"));

  EXPECT_FALSE(FBackend->RequestValues(CShared).Offline);
  EXPECT_TRUE(call("Network.emulateNetworkConditions", {{"offline", true}, {"latency", 0}}).first);
  EXPECT_TRUE(FBackend->RequestValues(CShared).Offline);
  EXPECT_FALSE(FBackend->RequestValues(CPrivate).Offline);
  EXPECT_TRUE(call("Network.emulateNetworkConditions", {{"offline", false}}).first);
  EXPECT_FALSE(FBackend->RequestValues(CGlobal).Offline);

  const auto [success, result] = call("Page.navigate", {{"url", Url("/one.html")}});
  EXPECT_FALSE(success);
  EXPECT_EQ(result.value("code").toInt(), -32601);
  EXPECT_EQ(result.value("message").toString(), "'Page.navigate' wasn't found");

  // Last: the engine wants no navigation of the profile while its cache is cleared,
  // and does not tell when that is done.
  EXPECT_TRUE(call("Network.clearBrowserCache", {}).first);
}

// A name of this machine's hosts file for loopback that the engine does not treat as
// loopback (which it never sends through a proxy), so that no look-up leaves it.
QString LoopbackName() {
  QFile hosts(QStringLiteral("/etc/hosts"));
  if (!hosts.open(QIODevice::ReadOnly)) return {};
  for (const QString& line : QString::fromUtf8(hosts.readAll()).split(u'\n')) {
    const QStringList words = line.section(u'#', 0, 0).split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    if (words.size() < 2 || !words.first().startsWith(QLatin1String("127."))) continue;
    for (const QString& name : words.mid(1))
      if (!name.startsWith(QLatin1String("localhost")) && !name.endsWith(QLatin1String(".localhost"))) return name;
  }
  return {};
}

// The backend's info lines about the proxy, from every thread.
class TProxyLines {
 public:
  TProxyLines() { FPrevious = qInstallMessageHandler(&TProxyLines::Handler); }
  ~TProxyLines() { qInstallMessageHandler(FPrevious); }
  TProxyLines(const TProxyLines&) = delete;
  TProxyLines& operator=(const TProxyLines&) = delete;
  [[nodiscard]] static QStringList Lines() {
    const std::lock_guard lock(GLock);
    return GLines;
  }

 private:
  static void Handler(QtMsgType, const QMessageLogContext&, const QString& aMessage) {
    if (!aMessage.contains(QLatin1String("proxy"))) return;
    const std::lock_guard lock(GLock);
    GLines.append(aMessage);
  }
  static inline std::mutex GLock;  // guards GLines
  static inline QStringList GLines;
  QtMessageHandler FPrevious = nullptr;
};

class QtProxyTest : public QtContextTest {
 protected:
  static void SetUpTestSuite() {
    QtContextTest::SetUpTestSuite();
    FProxy = std::make_unique<TMicrosocksServer>(FFolder->path());
    ASSERT_TRUE(FProxy->Start()) << FProxy->Error().toStdString();
  }
  static void TearDownTestSuite() {
    if (FProxy) {
      EXPECT_TRUE(FProxy->Stop()) << FProxy->Error().toStdString();
    }
    FProxy.reset();
    QtContextTest::TearDownTestSuite();
  }
  static inline std::unique_ptr<TMicrosocksServer> FProxy;
};

TEST_F(QtProxyTest, AnotherProxyAskedWhileTheEngineRunsKeepsEveryPageOffTheNetworkUntilItsOwnIsAskedAgain) {
  const QString name = LoopbackName();
  ASSERT_FALSE(name.isEmpty()) << "the hosts file names no host of 127.0.0.1 but localhost";
  const TProxyLines lines;
  const QNetworkProxy before = QNetworkProxy::applicationProxy();
  const QJsonObject socks{{"mode", "fixed_servers"},
                          {"server", QStringLiteral("socks5://quill:hidden@127.0.0.1:%1").arg(FProxy->Port())}};
  QString error;
  EXPECT_FALSE(Contexts().ApplyPreference(CGlobal, "proxy", socks, error));
  EXPECT_TRUE(error.contains(QStringLiteral("socks5://127.0.0.1:%1").arg(FProxy->Port()))) << error.toStdString();
  EXPECT_TRUE(error.contains("starts again")) << error.toStdString();
  // The same proxy again, from another context: the one reason, no new line.
  QString again;
  EXPECT_FALSE(Contexts().ApplyPreference(CPrivate, "proxy", socks, again));
  EXPECT_EQ(again, error);
  const QStringList logged = lines.Lines();
  ASSERT_EQ(logged.size(), 1) << logged.join(u'\n').toStdString();
  EXPECT_TRUE(logged.first().contains(error));
  for (const QString& line : logged) {
    EXPECT_FALSE(line.contains("hidden")) << line.toStdString();
    EXPECT_FALSE(line.contains("quill")) << line.toStdString();
  }
  // Until then a page of any context shows the refused page, which says why, and
  // the proxy is not asked.
  const QString page = QStringLiteral("http://%1:%2/one.html").arg(name).arg(FServer->HttpPort());
  const int refused = Open(CPrivate, page);
  ASSERT_TRUE(TitleBecomes(refused, "Not loaded: the proxy changed"))
      << FBackend->Browsers().Find(refused)->Title.toStdString();
  // The title comes with the page's head, its text after it.
  QString text;
  EXPECT_TRUE(ServeUntil([&] {
    text = TextOf(refused);
    return text.contains(page);
  })) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("socks5://127.0.0.1:%1").arg(FProxy->Port()))) << text.toStdString();
  EXPECT_FALSE(text.contains("hidden")) << text.toStdString();
  EXPECT_FALSE(FProxy->Log().contains(QStringLiteral(":%1").arg(FServer->HttpPort()))) << FProxy->Log().toStdString();
  EXPECT_EQ(QNetworkProxy::applicationProxy(), before);

  // The proxy the engine runs with (this program gives it no proxy switch: the
  // system's) is accepted and ends the refusal: the refused page, loaded again, goes
  // on to its address, past the proxy.
  EXPECT_TRUE(Contexts().ApplyPreference(CGlobal, "proxy", QJsonObject{{"mode", "system"}}, error));
  EXPECT_TRUE(FBackend->CallPage(refused, engine::TPageCall::Reload));
  ASSERT_TRUE(TitleBecomes(refused, "one"));
  EXPECT_FALSE(FProxy->Log().contains(QStringLiteral(":%1").arg(FServer->HttpPort()))) << FProxy->Log().toStdString();

  // A proxy script the engine does not run with is refused for that, then the
  // engine's own proxy asked again.
  EXPECT_FALSE(Contexts().ApplyPreference(CGlobal, "proxy",
                                          QJsonObject{{"mode", "pac_script"}, {"pac_url", Url("/proxy.pac")}}, error));
  EXPECT_TRUE(error.contains("proxy script")) << error.toStdString();
  EXPECT_TRUE(Contexts().ApplyPreference(CGlobal, "proxy", QJsonObject{}, error));
}

}  // namespace

// The runtime-neutral stores: cookies matched as a browser matches them, preferences
// with defaults and refusals, storages shared by contexts, and the scenario's store
// script with bad scripts refused.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>

#include "platform/runtimes/engine/uScenario.h"
#include "platform/runtimes/engine/uStorageContexts.h"

namespace {

using engine::TCookieData;

// An empty aDomain makes the cookie host-only, and an empty aPath leaves the store to take the
// path from the setting address: /shop/cart gives /shop.
TCookieData Cookie(const QString& aName, const QString& aDomain = {}, const QString& aPath = {}) {
  TCookieData cookie;
  cookie.Name = aName;
  cookie.Value = QStringLiteral("v");
  cookie.Domain = aDomain;
  cookie.Path = aPath;
  return cookie;
}

// Keeps the store's order, so comparing the names also checks the order in which the cookies would
// be sent.
QStringList Names(const QList<TCookieData>& aCookies) {
  QStringList names;
  for (const TCookieData& cookie : aCookies) names << cookie.Name;
  return names;
}

// The expected lists show the sending order: longer paths first, then the earlier creation. For
// /shop/cart that is "deep" (/shop/cart), "host" (/shop), then the three on "/".
TEST(CookieStore, CookiesAreSentByHostDomainPathAndSchemeAsABrowserSendsThem) {
  engine::TCookieStore store;
  const QDateTime now = QDateTime::currentDateTimeUtc();
  const QUrl shop(QStringLiteral("https://www.example.test/shop/cart"));
  ASSERT_TRUE(store.Set(shop, Cookie("host"), now));                          // host only, path /shop
  // Created one second after the others though set second, so its last place in the lists shows
  // that creation time decides among equal paths, not the order of the calls.
  ASSERT_TRUE(store.Set(shop, Cookie("domain", "example.test", "/"), now.addSecs(1)));
  ASSERT_TRUE(store.Set(shop, Cookie("deep", {}, "/shop/cart"), now));
  TCookieData secure = Cookie("secure", {}, "/");
  secure.Secure = true;
  ASSERT_TRUE(store.Set(shop, secure, now));
  TCookieData httpOnly = Cookie("httponly", {}, "/");
  httpOnly.HttpOnly = true;
  ASSERT_TRUE(store.Set(shop, httpOnly, now));

  struct TCase {
    const char* Url;
    // True asks as the network does and gets http-only cookies too; false asks as a page's script
    // does and must not see them.
    bool HttpOnly;
    QStringList Sent;
  };
  const TCase cases[] = {
      {"https://www.example.test/shop/cart", true, {"deep", "host", "secure", "httponly", "domain"}},
      {"https://www.example.test/shop/cart", false, {"deep", "host", "secure", "domain"}},
      {"http://www.example.test/shop/", false, {"host", "domain"}},  // no secure cookie over http
      {"https://www.example.test/shopping", false, {"secure", "domain"}},  // /shop is no prefix of a segment
      {"https://news.example.test/shop", false, {"domain"}},
      {"https://example.test/", false, {"domain"}},
      {"https://badexample.test/", false, {}},
      {"ftp://www.example.test/shop", false, {}},
  };
  for (const TCase& c : cases) EXPECT_EQ(Names(store.SentTo(QUrl(c.Url), c.HttpOnly)), c.Sent) << c.Url;

  // Refused: a domain the host is not in, a secure cookie from http, an unusable name,
  // an address without host.
  EXPECT_FALSE(store.Set(shop, Cookie("x", "other.test"), now));
  EXPECT_FALSE(store.Set(QUrl("http://www.example.test/"), secure, now));
  EXPECT_FALSE(store.Set(shop, Cookie("a;b"), now));
  EXPECT_FALSE(store.Set(QUrl("file:///tmp/x"), Cookie("f"), now));
  // The same name, domain and path replaces; an expired one removes it.
  TCookieData changed = Cookie("host");
  // The cookie names no path, so the store derives /shop from the same address again and finds the
  // one already kept. The count therefore stays at 5.
  changed.Value = QStringLiteral("new");
  ASSERT_TRUE(store.Set(shop, changed, now));
  EXPECT_EQ(store.All().size(), 5);
  // "deep" on /shop/cart does not match /shop, which leaves "host" with the longest matching path
  // and so at index 0.
  EXPECT_EQ(store.SentTo(QUrl("https://www.example.test/shop"), false).at(0).Value, QStringLiteral("new"));
  // The path has to be given here: left empty it would become /shop, and the cookie on /shop/cart
  // would stay. Set still returns true when all it does is remove.
  TCookieData expired = Cookie("deep", {}, "/shop/cart");
  expired.HasExpires = true;
  expired.Expires = now.addDays(-1);
  ASSERT_TRUE(store.Set(shop, expired, now));
  EXPECT_EQ(store.All().size(), 4);

  // A delete matches cookies as sending does: news.example.test never set "domain" but is inside
  // example.test, so the cookie goes.
  EXPECT_EQ(store.Delete(QUrl("https://news.example.test/"), QStringLiteral("domain")), 1);
  EXPECT_EQ(store.Delete(QUrl("https://www.example.test/"), QStringLiteral("nothing")), 0);
  // With neither an address nor a name everything left goes. Of five cookies "deep" expired and
  // "domain" was deleted, so "host", "secure" and "httponly" make the 3.
  EXPECT_EQ(store.Delete(QUrl(), QString()), 3);
  EXPECT_TRUE(store.All().isEmpty());
}

// A store of its own stamps the times it sets; the mirror of an engine that tells no
// times keeps none; either keeps a replaced cookie's creation and the expiry it is given.
TEST(CookieStore, TheTimesAreTheStoresOwnOrAsToldAndAReplacedCookieKeepsItsCreation) {
  const QDateTime now = QDateTime::currentDateTimeUtc();
  const QDateTime expires = now.addDays(2);
  const QUrl site(QStringLiteral("https://www.example.test/"));
  struct TCase {
    engine::TCookieTimes Times;
    QDateTime Created;  // what the store then shows
  };
  // An empty Created is an invalid QDateTime, which is what the AsTold store must show for a
  // cookie that came without a creation time.
  for (const TCase& c : {TCase{engine::TCookieTimes::Stamped, now}, TCase{engine::TCookieTimes::AsTold, {}}}) {
    engine::TCookieStore store(c.Times);
    TCookieData cookie = Cookie("a", {}, "/");
    cookie.HasExpires = true;
    cookie.Expires = expires;
    ASSERT_TRUE(store.Set(site, cookie, now));
    cookie.Value = QStringLiteral("again");
    // Set 60 seconds later, so a store that stamped the creation anew would show now + 60 s and
    // fail below. Only the last access may move, and only in the stamping store.
    ASSERT_TRUE(store.Set(site, cookie, now.addSecs(60)));
    ASSERT_EQ(store.All().size(), 1);
    const TCookieData kept = store.All().at(0);
    EXPECT_EQ(kept.Value, QStringLiteral("again"));
    EXPECT_EQ(kept.Creation, c.Created);
    EXPECT_EQ(kept.LastAccess, c.Times == engine::TCookieTimes::Stamped ? now.addSecs(60) : QDateTime());
    EXPECT_EQ(kept.Expires, expires);
  }
  // Told a creation, the mirror keeps it for the cookie's replacements, which tell none.
  engine::TCookieStore mirror(engine::TCookieTimes::AsTold);
  TCookieData told = Cookie("b", {}, "/");
  told.Creation = now.addDays(-3);
  ASSERT_TRUE(mirror.Set(site, told, now));
  // Without this the second Set would tell the creation itself, and the check would not show that
  // the mirror kept it from the first.
  told.Creation = QDateTime();
  ASSERT_TRUE(mirror.Set(site, told, now));
  EXPECT_EQ(mirror.All().at(0).Creation, now.addDays(-3));
}

TEST(PreferenceStore, SetsGetAndResetWhileRefusalsAndWrongTypesKeepTheOldValue) {
  engine::TPreferenceStore store(QJsonObject{{"quill.page.start", "about:blank"}});
  const QHash<QString, QString> refusals{{"quill.page.start", "locked"}};
  QString error;
  // This name was not given to the constructor, so the store brings defaults of its own beside the
  // ones it is handed.
  EXPECT_TRUE(store.Has("browser.enable_spellchecking"));
  EXPECT_TRUE(store.Set("quill.page.start", QJsonValue("https://a.test/"), {}, error));
  EXPECT_FALSE(store.Set("quill.page.start", QJsonValue("https://b.test/"), refusals, error));
  EXPECT_EQ(error, "locked");
  EXPECT_FALSE(store.CanSet("quill.page.start", refusals));
  // The default is a string, which fixes the type: a number is refused although no refusal names
  // the preference.
  EXPECT_FALSE(store.Set("quill.page.start", QJsonValue(3), {}, error));
  EXPECT_FALSE(store.Set("quill.none", QJsonValue(3), {}, error));
  EXPECT_FALSE(store.CanSet("quill.none", {}));
  EXPECT_EQ(store.Get("quill.page.start"), QJsonValue("https://a.test/"));
  EXPECT_TRUE(store.Get("quill.none").isUndefined());
  // All(false) holds only what differs from the defaults, with the dotted name unfolded into
  // nested objects: quill, page, start.
  EXPECT_EQ(store.All(false), QJsonObject({{"quill", QJsonObject{{"page", QJsonObject{{"start", "https://a.test/"}}}}}}));
  // Setting null is the reset: it succeeds, the default comes back, and the name drops out of
  // All(false).
  EXPECT_TRUE(store.Set("quill.page.start", QJsonValue(QJsonValue::Null), {}, error));
  EXPECT_EQ(store.Get("quill.page.start"), QJsonValue("about:blank"));
  EXPECT_TRUE(store.All(false).isEmpty());
  EXPECT_EQ(store.All(true).value("browser").toObject().value("enable_spellchecking"), QJsonValue(true));
}

// Contexts have ids of their own but may work in one storage, so the checks compare the Storage
// behind the ids and not the ids.
TEST(StorageTable, ContextsOnOneCachePathOrSharedWorkInOneStorage) {
  engine::TStorageTable table;
  table.Reset({}, {});
  const int global = table.Global("/cache");
  // The first call settles the global context. A later call with another path gets the same id,
  // and its path changes nothing.
  EXPECT_EQ(table.Global("/elsewhere"), global);
  // An empty path means memory only: two such contexts must not meet in one storage, while a
  // context on the global one's path must share it.
  const int onCache = table.Add("/cache"), memory = table.Add(""), otherMemory = table.Add("");
  const int shared = table.AddShared(memory);
  // 0 is the answer for an unknown context to share with, so it can't be the id of a real one.
  EXPECT_EQ(table.AddShared(999), 0);
  const auto storageOf = [&](int aContext) { return table.Find(aContext)->Storage; };
  EXPECT_EQ(storageOf(onCache), storageOf(global));
  EXPECT_EQ(storageOf(shared), storageOf(memory));
  EXPECT_NE(storageOf(memory), storageOf(otherMemory));
  EXPECT_TRUE(table.Find(global)->Global);
  EXPECT_FALSE(table.Find(shared)->Global);
  table.Refuse("quill.x", "no");
  bool refused = false;
  // The refusal was given to the table without naming a context, yet it reaches the callback
  // together with this context's storage.
  EXPECT_TRUE(table.WithStorage(memory, [&](engine::TStorage&, const QHash<QString, QString>& aRefusals) {
    refused = aRefusals.value("quill.x") == "no";
  }));
  EXPECT_TRUE(refused);
  table.Reset({}, {});
  EXPECT_FALSE(table.Find(memory));
  // Ids go on counting over a Reset, so an id kept from before it finds nothing instead of another
  // context.
  EXPECT_NE(table.Global("/cache"), global) << "ids are not handed out twice";
}

TEST(StoreScript, TheSuitesStoresFileReadsAndBadScriptsAreRefused) {
  engine::TScenario scenario;
  QString error;
  ASSERT_TRUE(engine::ReadScenarioFile(QStringLiteral(QUILL_SCENARIO_DIR "/stores.json"), scenario, error))
      << error.toStdString();
  // A reference into scenario, which the loop below parses into again; what is read through it has
  // to be checked before that loop.
  const engine::TStoreScript& script = scenario.Stores;
  EXPECT_EQ(script.Hosts.value("www.example.test"), QStringList({"192.0.2.10", "2001:db8::10"}));
  const engine::TScriptedResponse* data = script.ResponseFor("https://www.example.test/data.txt");
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->Length(), 16);
  EXPECT_EQ(data->Headers.value(0).second, "chunked");
  EXPECT_TRUE(script.ResponseFor("https://www.example.test/members/")->Auth.has_value());
  EXPECT_EQ(script.AnswerFor("Runtime.evaluate").Events.size(), 1);
  EXPECT_FALSE(script.AnswerFor("Page.none").Success);
  EXPECT_EQ(script.PreferenceRefusals.size(), 1);

  // Each row is one member of the top object without the outer braces, and a part of the error it
  // must raise.
  const char* const bad[][2] = {
      {R"("stores": [])", "\"stores\" must be an object"},
      {R"("stores": {"preferences": {"refuse": {"a": ""}}})", "needs an error text"},
      {R"("stores": {"hosts": {"a.test": "192.0.2.1"}})", "address texts"},
      {R"("stores": {"urlrequests": [{"status": 200}]})", "needs a \"url\""},
      {R"("stores": {"urlrequests": [{"url": "http://a.test/", "auth": {}}]})", "needs a \"scheme\""},
      {R"("stores": {"devtools": {"A.b": {"events": [{}]}}})", "has no \"method\""},
  };
  for (const auto& [stores, fault] : bad) {
    // The rest of the scenario is well formed, so only the stores part can be at fault.
    const QByteArray json = QByteArray(R"({"browsers": [{"name": "b"}], "steps": [], )") + stores + "}";
    EXPECT_FALSE(engine::ParseScenario(json, scenario, error)) << stores;
    EXPECT_TRUE(error.startsWith("stores: ") && error.contains(fault)) << error.toStdString();
    // The text names a browser "b" and scenario was filled by the good file before, yet a failed
    // parse must leave no browsers in it.
    EXPECT_TRUE(scenario.Browsers.isEmpty());
  }
}

}  // namespace

// "Storage.clearDataForOrigin" on the real engine: a page of one site (127.0.0.1) and
// one of another (localhost, a host of its own, so its cookies are its own) each store
// a cookie, local and session storage, an IndexedDB database, a cache, a service
// worker and a file; each storage type then clears exactly its store of the first
// site, in the page that shows it, and leaves everything of the second. What the
// engine cannot clear for one site is answered as an error naming it, a database that
// a page of the site keeps open is told as not cleared, then goes with the page, a
// browser closed meanwhile is answered, and a page whose own scripts are switched off
// is cleared all the same.
#include <QJsonDocument>
#include <mutex>

#include "QtBackendFixture.h"
#include "platform/runtimes/engine/uContextBackend.h"
#include "support/SiteDataPages.h"

namespace {

constexpr int CGlobal = 1;

class QtSiteDataTest : public QtBackendTest {
 protected:
  static void SetUpTestSuite() {
    QtBackendTest::SetUpTestSuite();
    ASSERT_TRUE(WriteSiteDataPages(FServer->DocumentRoot()));
  }

  void SetUp() override {
    QtBackendTest::SetUp();
    FBackend->Contexts()->ContextMade({CGlobal, 1, true, {}, {}, {}});
  }

  [[nodiscard]] engine::IContextBackend& Contexts() { return *FBackend->Contexts(); }
  [[nodiscard]] static QString Other(const QString& aPath) { return AtLocalhost(Url(aPath)); }

  int Open(const QString& aUrl) {
    const int id = FBackend->CreateBrowser(aUrl, 0);
    (void)FBackend->Browsers().Change(id, [&](engine::TBrowserData& aData) { aData.RequestContext = CGlobal; });
    FBackend->ShowPage(id, 0, [] {});
    FBackend->BrowserStarted(id);
    return id;
  }

  // The browser's title once it is aDone's (or the page's error).
  [[nodiscard]] QString TitleOnce(int aId, const std::function<bool(const QString&)>& aDone) {
    QString title;
    EXPECT_TRUE(ServeUntil([&] {
      title = FBackend->Browsers().Find(aId)->Title;
      return aDone(title) || title.startsWith(QLatin1String("error"));
    })) << title.toStdString();
    return title;
  }
  [[nodiscard]] QString Stored(int aId) {
    return TitleOnce(aId, [](const QString& aTitle) { return aTitle == QLatin1String("stored"); });
  }

  // The browser shows aUrl and its page has stored everything.
  void Store(int aId, const QString& aUrl) {
    ASSERT_TRUE(FBackend->LoadUrl(aId, aUrl));
    ASSERT_EQ(Stored(aId), "stored");
  }

  // What the site keeps, read by its state page in the browser, which stays there.
  [[nodiscard]] TSiteKept KeptBy(int aId, const QString& aStateUrl) {
    EXPECT_TRUE(FBackend->LoadUrl(aId, aStateUrl));
    const QString title = TitleOnce(aId, [](const QString& aTitle) { return aTitle.startsWith(u'{'); });
    EXPECT_TRUE(title.startsWith(u'{')) << title.toStdString();
    const TSiteKept kept = SiteKeptOf(title);
    // The next state's title is told from this one.
    EXPECT_TRUE(FBackend->ExecuteScript(aId, QStringLiteral("document.title = 'state';")));
    EXPECT_TRUE(ServeUntil([&] { return FBackend->Browsers().Find(aId)->Title == "state"; }));
    return kept;
  }

  // The method's answer on the browser's page; aMeanwhile runs once it is asked.
  std::pair<bool, QJsonObject> Clear(int aId, const QString& aOrigin, const QString& aTypes,
                                     const std::function<void()>& aMeanwhile = {}) {
    struct TAnswer {
      std::mutex Lock;  // guards the members below
      bool Came = false;
      bool Success = false;
      QJsonObject Result;
    };
    const auto answer = std::make_shared<TAnswer>();
    Contexts().CallDevToolsMethod(aId, "Storage.clearDataForOrigin", {{"origin", aOrigin}, {"storageTypes", aTypes}},
                                  [answer](bool aSuccess, const QJsonObject& aResult) {
                                    const std::lock_guard lock(answer->Lock);
                                    answer->Came = true;
                                    answer->Success = aSuccess;
                                    answer->Result = aResult;
                                  });
    if (aMeanwhile) aMeanwhile();
    EXPECT_TRUE(ServeUntil([&] {
      const std::lock_guard lock(answer->Lock);
      return answer->Came;
    }));
    const std::lock_guard lock(answer->Lock);
    return {answer->Success, answer->Result};
  }
};

TEST_F(QtSiteDataTest, EachStorageTypeClearsExactlyItsStoreOfTheSiteAndNothingOfAnother) {
  const QString origin = Url("");
  const int other = Open(Other("/site.html"));
  ASSERT_EQ(Stored(other), "stored");
  const int site = Open(Url("/site.html"));
  ASSERT_EQ(Stored(site), "stored");
  ASSERT_EQ(KeptBy(site, Url("/state.html")), TSiteKept());

  const auto without = [](auto aMember) {
    TSiteKept kept;
    aMember(kept);
    return kept;
  };
  const struct {
    const char* Types;
    TSiteKept Kept;
    const char* NotCleared;  // null: the answer is a success
  } kRows[] = {
      {"cookies", without([](TSiteKept& k) { k.Cookie = false; }), nullptr},
      {"local_storage", without([](TSiteKept& k) { k.Local = k.Session = false; }), nullptr},
      {"indexeddb", without([](TSiteKept& k) { k.IndexedDb = false; }), nullptr},
      {"cache_storage", without([](TSiteKept& k) { k.Caches = false; }), nullptr},
      {"service_workers", without([](TSiteKept& k) { k.Workers = false; }), nullptr},
      {"file_systems", without([](TSiteKept& k) { k.Files = false; }), nullptr},
      {"cookies,indexeddb", without([](TSiteKept& k) { k.Cookie = k.IndexedDb = false; }), nullptr},
      {"appcache", TSiteKept(), "appcache: the engine has no application cache"},
      {"websql", TSiteKept(), "websql: the engine cannot list a site's WebSQL databases"},
      {"shader_cache", TSiteKept(), "shader_cache: the engine's shader cache is its whole profile's, not a site's"},
      {"all", TSiteKept{false, false, false, false, false, false, false},
       "websql: the engine cannot list a site's WebSQL databases"},
  };
  for (const auto& row : kRows) {
    SCOPED_TRACE(row.Types);
    Store(site, Url("/site.html"));
    const auto [success, result] = Clear(site, origin, row.Types);
    EXPECT_EQ(success, row.NotCleared == nullptr) << QJsonDocument(result).toJson().toStdString();
    if (row.NotCleared != nullptr) {
      EXPECT_EQ(result.value("code").toInt(), -32000);
      EXPECT_TRUE(result.value("message").toString().contains(row.NotCleared))
          << result.value("message").toString().toStdString();
    }
    EXPECT_EQ(KeptBy(site, Url("/state.html")), row.Kept);
    EXPECT_EQ(KeptBy(other, Other("/state.html")), TSiteKept()) << "the other site keeps everything";
  }
}

TEST_F(QtSiteDataTest, ADatabaseAPageKeepsOpenIsToldAsNotClearedAndGoesWhenThePageLeaves) {
  const int site = Open(Url("/site.html?hold"));
  ASSERT_EQ(Stored(site), "stored");
  const auto [success, result] = Clear(site, Url(""), "indexeddb,local_storage");
  EXPECT_FALSE(success);
  const QString message = result.value("message").toString();
  EXPECT_TRUE(message.contains("indexeddb: a page of the site keeps site open")) << message.toStdString();
  EXPECT_FALSE(message.contains("local_storage")) << message.toStdString();
  // The state page replaces the one that held it, which lets the deletion go on.
  TSiteKept expected;
  expected.Local = expected.Session = expected.IndexedDb = false;
  TSiteKept kept = KeptBy(site, Url("/state.html"));
  for (int again = 0; again < 10 && kept.IndexedDb; ++again) kept = KeptBy(site, Url("/state.html"));
  EXPECT_EQ(kept, expected);
}

TEST_F(QtSiteDataTest, ABrowserClosedWhileItsSiteIsClearedIsAnsweredAsNotCleared) {
  const int site = Open(Url("/site.html?hold"));
  ASSERT_EQ(Stored(site), "stored");
  // The held database keeps the clearing going while the browser closes.
  const auto [success, result] = Clear(site, Url(""), "indexeddb", [&] {
    (void)ServeUntil([] { return false; }, 300);
    FBackend->BrowserClosed(site);
  });
  EXPECT_FALSE(success);
  EXPECT_EQ(result.value("message").toString(),
            "Not cleared: indexeddb: the page closed before the site's data was cleared");
}

TEST_F(QtSiteDataTest, TheStoresOfAnotherSiteThanThePagesAreNotTouchedAndBadParametersAreRefused) {
  const int other = Open(Other("/site.html"));
  ASSERT_EQ(Stored(other), "stored");
  const int site = Open(Url("/site.html"));
  ASSERT_EQ(Stored(site), "stored");
  // The page shows 127.0.0.1: localhost's cookies go, its other stores are not reached.
  const auto [success, result] = Clear(site, Other(""), "cookies,local_storage");
  EXPECT_FALSE(success);
  const QString message = result.value("message").toString();
  EXPECT_TRUE(message.contains("local_storage: the page shows " + Url("") + ", not " + Other("")))
      << message.toStdString();
  TSiteKept kept;
  kept.Cookie = false;
  EXPECT_EQ(KeptBy(other, Other("/state.html")), kept);
  EXPECT_EQ(KeptBy(site, Url("/state.html")), TSiteKept());

  const struct {
    const char* Origin;
    const char* Types;
  } kRefused[] = {{"*", "all"}, {"", "all"}, {nullptr, "bogus"}, {nullptr, ""}, {nullptr, "cookies,bogus"}};
  for (const auto& row : kRefused) {
    SCOPED_TRACE(row.Types);
    const auto [refused, error] = Clear(site, row.Origin != nullptr ? QString(row.Origin) : Url(""), row.Types);
    EXPECT_FALSE(refused);
    EXPECT_EQ(error.value("code").toInt(), -32602);
  }
  EXPECT_EQ(KeptBy(site, Url("/state.html")), TSiteKept());
}

TEST_F(QtSiteDataTest, WithThePagesScriptsSwitchedOffTheSitesStoresStillGo) {
  const int site = Open(Url("/site.html"));
  ASSERT_EQ(Stored(site), "stored");
  QString error;
  ASSERT_TRUE(Contexts().ApplyPreference(CGlobal, "webkit.webprefs.javascript_enabled", false, error))
      << error.toStdString();
  // The page again, now without its script: its title stays the document's.
  FRuntime->Clear();
  ASSERT_TRUE(FBackend->LoadUrl(site, Url("/site.html")));
  ASSERT_TRUE(ServeUntil([&] { return !FRuntime->CallsOf("load.on_load_end").isEmpty(); }));
  EXPECT_TRUE(Clear(site, Url(""), "local_storage,file_systems").first);
  EXPECT_EQ(FBackend->Browsers().Find(site)->Title, "site") << "the page's own script stayed off";
  ASSERT_TRUE(Contexts().ApplyPreference(CGlobal, "webkit.webprefs.javascript_enabled", true, error));
  TSiteKept kept;
  kept.Local = kept.Session = kept.Files = false;
  EXPECT_EQ(KeptBy(site, Url("/state.html")), kept);
}

}  // namespace

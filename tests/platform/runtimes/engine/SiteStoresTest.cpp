// What a "storageTypes" text asks of the engine: the stores it clears, each once and in
// the table's order, what it leaves (a refused store named, or one it keeps left by
// "all"), and the texts it refuses.
#include <gtest/gtest.h>

#include "platform/runtimes/engine/uSiteStores.h"

namespace {

using engine::TSiteStore;

TEST(SiteStores, ATypesTextGivesTheStoresToClearAndWhatIsLeftOrIsRefused) {
  const QString kAppCache = QStringLiteral("appcache: the engine has no application cache");
  const QString kShader =
      QStringLiteral("shader_cache: the engine's shader cache is its whole profile's, not a site's");
  const QString kWebSql = QStringLiteral("websql: the engine cannot list a site's WebSQL databases");
  const struct {
    const char* Types;
    QList<TSiteStore> Clear;
    QStringList Left;
  } kRead[] = {
      {"cookies", {TSiteStore::Cookies}, {}},
      {" indexeddb , cookies,indexeddb", {TSiteStore::Cookies, TSiteStore::IndexedDb}, {}},
      {"appcache", {}, {kAppCache}},
      {"websql,local_storage", {TSiteStore::LocalStorage}, {kWebSql}},
      // The engine keeps no application cache: "all" leaves none of it behind.
      {"all",
       {TSiteStore::Cookies, TSiteStore::FileSystems, TSiteStore::IndexedDb, TSiteStore::LocalStorage,
        TSiteStore::ServiceWorkers, TSiteStore::CacheStorage},
       {kShader, kWebSql}},
      {"cookies,all",
       {TSiteStore::Cookies, TSiteStore::FileSystems, TSiteStore::IndexedDb, TSiteStore::LocalStorage,
        TSiteStore::ServiceWorkers, TSiteStore::CacheStorage},
       {kShader, kWebSql}},
  };
  for (const auto& row : kRead) {
    SCOPED_TRACE(row.Types);
    engine::TSiteStoresAsked asked;
    QString error;
    ASSERT_TRUE(engine::ReadSiteStores(QLatin1String(row.Types), asked, error)) << error.toStdString();
    EXPECT_EQ(asked.Clear, row.Clear);
    EXPECT_EQ(asked.Left, row.Left);
  }

  const struct {
    const char* Types;
    const char* Error;
  } kRefused[] = {{"", "No storage type given"},
                  {" , ", "No storage type given"},
                  {"cookies,bogus", "Unknown storage type 'bogus'"},
                  {"Cookies", "Unknown storage type 'Cookies'"}};
  for (const auto& row : kRefused) {
    SCOPED_TRACE(row.Types);
    engine::TSiteStoresAsked asked;
    QString error;
    EXPECT_FALSE(engine::ReadSiteStores(QLatin1String(row.Types), asked, error));
    EXPECT_EQ(error, QLatin1String(row.Error));
  }
}

}  // namespace

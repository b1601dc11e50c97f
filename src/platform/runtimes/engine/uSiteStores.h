#pragma once
// The stores of one site that "Storage.clearDataForOrigin" names, and which of them
// the web engine under our runtimes can clear for one site. The runtimes answer the
// method from this table; the tabs show the items of the stores it refuses disabled.
// Header-only where the tabs read it: they never link the runtimes' engine.
#include <QList>
#include <QString>
#include <QStringList>
#include <array>

namespace engine {

// In the order of the bindings' storage-type enumerations (app cache first, cache
// storage last; "all" follows them).
enum class TSiteStore { AppCache, Cookies, FileSystems, IndexedDb, LocalStorage, ShaderCache, WebSql, ServiceWorkers,
                        CacheStorage };

struct TSiteStoreRow {
  TSiteStore Store;
  const char* Name;     // the method's storage type
  const char* Refusal;  // why the engine cannot clear it for one site; null when it can
  // The engine keeps such data at all: "all" leaves a refused store it keeps, and
  // says so; one it does not keep has nothing to leave.
  bool Kept;
};

inline constexpr std::array<TSiteStoreRow, 9> kSiteStores = {{
    {TSiteStore::AppCache, "appcache", "the engine has no application cache", false},
    {TSiteStore::Cookies, "cookies", nullptr, true},
    {TSiteStore::FileSystems, "file_systems", nullptr, true},
    {TSiteStore::IndexedDb, "indexeddb", nullptr, true},
    {TSiteStore::LocalStorage, "local_storage", nullptr, true},
    {TSiteStore::ShaderCache, "shader_cache", "the engine's shader cache is its whole profile's, not a site's", true},
    {TSiteStore::WebSql, "websql", "the engine cannot list a site's WebSQL databases", true},
    {TSiteStore::ServiceWorkers, "service_workers", nullptr, true},
    {TSiteStore::CacheStorage, "cache_storage", nullptr, true},
}};

[[nodiscard]] constexpr const TSiteStoreRow& SiteStoreRow(TSiteStore aStore) {
  return kSiteStores[static_cast<std::size_t>(aStore)];
}

// What a "storageTypes" text asks of the engine.
struct TSiteStoresAsked {
  QList<TSiteStore> Clear;  // the stores the engine clears, each once
  QStringList Left;         // "<name>: <refusal>" for each refused store asked, or kept and left by "all"
};

// The text is a comma-separated list of the table's names and "all" (every store);
// false for one that names nothing or a store unknown, with aError saying which.
[[nodiscard]] bool ReadSiteStores(const QString& aTypes, TSiteStoresAsked& aAsked, QString& aError);

}  // namespace engine

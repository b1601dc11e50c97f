#pragma once
// The pages the web-engine tests of a site's stored data load from loopback nginx:
// "site.html" stores one of each store of its site (the cookie "site", local and
// session storage, an IndexedDB database, a cache, a service worker and a file) and
// is then titled "stored" (with "?hold" it keeps its database open and never lets it
// go); "state.html" is titled with a JSON object of what its site keeps; a failure
// titles either "error ...". Header only.
#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <ostream>

#include "support/EngineTestPages.h"

inline constexpr char kSiteDataStorePage[] = R"(<!DOCTYPE html><title>site</title><script>
(async () => {
  localStorage.setItem("site", "1");
  sessionStorage.setItem("site", "1");
  document.cookie = "site=1; Path=/; Max-Age=3600";
  await new Promise((resolve, reject) => {
    const open = indexedDB.open("site", 1);
    open.onupgradeneeded = () => open.result.createObjectStore("kv");
    open.onerror = () => reject(open.error);
    open.onsuccess = () => {
      const db = open.result;
      const put = db.transaction("kv", "readwrite").objectStore("kv").put("1", "site");
      put.onerror = () => reject(put.error);
      put.onsuccess = () => {
        if (location.search === "?hold") window.held = db; else db.close();
        resolve();
      };
    };
  });
  await (await caches.open("site")).put("/cached", new Response("1"));
  await navigator.serviceWorker.register("/sw.js");
  await new Promise((resolve, reject) => webkitRequestFileSystem(TEMPORARY, 0,
      (fs) => fs.root.getFile("site.txt", {create: true}, resolve, reject), reject));
  document.title = "stored";
})().catch((error) => document.title = "error " + error);
</script>)";

inline constexpr char kSiteDataStatePage[] = R"(<!DOCTYPE html><title>state</title><script>
(async () => {
  const files = await new Promise((resolve) => webkitRequestFileSystem(TEMPORARY, 0,
      (fs) => fs.root.createReader().readEntries((entries) => resolve(entries.map((e) => e.name)),
                                                 () => resolve(["?"])), () => resolve(["?"])));
  document.title = JSON.stringify({
    cookie: document.cookie.split("; ").includes("site=1"),
    local: localStorage.getItem("site") !== null,
    session: sessionStorage.getItem("site") !== null,
    indexeddb: (await indexedDB.databases()).some((d) => d.name === "site"),
    cache_storage: (await caches.keys()).includes("site"),
    service_workers: (await navigator.serviceWorker.getRegistrations()).length > 0,
    file_systems: files.includes("site.txt"),
  });
})().catch((error) => document.title = "error " + error);
</script>)";

// "site.html", "state.html" and the service worker "sw.js" in aRoot; false when one
// could not be written.
inline bool WriteSiteDataPages(const QString& aRoot) {
  return WriteEngineTestFile(aRoot + "/site.html", kSiteDataStorePage) &&
         WriteEngineTestFile(aRoot + "/state.html", kSiteDataStatePage) &&
         WriteEngineTestFile(aRoot + "/sw.js", "self.addEventListener('install', () => self.skipWaiting());");
}

// What a site keeps, one flag a store (all of them by default).
struct TSiteKept {
  bool Cookie = true;
  bool Local = true;
  bool Session = true;
  bool IndexedDb = true;
  bool Caches = true;
  bool Workers = true;
  bool Files = true;
  bool operator==(const TSiteKept&) const = default;
};

inline std::ostream& operator<<(std::ostream& aOut, const TSiteKept& aKept) {
  return aOut << "cookie " << aKept.Cookie << ", local " << aKept.Local << ", session " << aKept.Session
              << ", indexeddb " << aKept.IndexedDb << ", caches " << aKept.Caches << ", workers " << aKept.Workers
              << ", files " << aKept.Files;
}

// The state page's title read (a title that is no state keeps nothing).
inline TSiteKept SiteKeptOf(const QString& aStateTitle) {
  const QJsonObject state = QJsonDocument::fromJson(aStateTitle.toUtf8()).object();
  TSiteKept kept;
  kept.Cookie = state.value("cookie").toBool();
  kept.Local = state.value("local").toBool();
  kept.Session = state.value("session").toBool();
  kept.IndexedDb = state.value("indexeddb").toBool();
  kept.Caches = state.value("cache_storage").toBool();
  kept.Workers = state.value("service_workers").toBool();
  kept.Files = state.value("file_systems").toBool();
  return kept;
}

// The same address at "localhost": a host of its own, so its site keeps cookies of its own.
inline QString AtLocalhost(QString aUrl) {
  return aUrl.replace(QLatin1String("//127.0.0.1:"), QLatin1String("//localhost:"));
}

/*
 * Builds the JavaScript text that clears a site's stores inside its page, and the text that asks
 * how that clearing went. The first script is one async function called with its arguments as
 * JSON; it works through the stores asked in turn, catches each failure on its own so the rest
 * still run, and leaves the outcome under a key of the window. The second only reads that key.
 * Both must run in the same world with the same key, the clearing first.
 */
#include "platform/runtimes/qtwebengine/uQtSiteDataScript.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace qtengine {
namespace {

// Each store's step throws the reason it could not clear everything. Web storage,
// cache storage and service workers exist only in a secure context; persistent file
// systems only with a quota granted, which this engine never grants.
constexpr char kClearing[] = R"JS((async (origin, stores, key, blockedMs) => {
  window[key] = null;
  if (location.origin !== origin) {
    window[key] = JSON.stringify({page: "the page shows " + location.origin + ", not " + origin});
    return;
  }
  const settle = (start) => new Promise((resolve, reject) => start(resolve, reject));
  const deleteDatabase = (name) => new Promise((resolve, reject) => {
    const request = indexedDB.deleteDatabase(name);
    let wait = 0;
    request.onsuccess = () => { clearTimeout(wait); resolve(""); };
    request.onerror = () => { clearTimeout(wait); reject(request.error); };
    request.onblocked = () => { wait = setTimeout(() => resolve(name), blockedMs); };
  });
  const entriesOf = (reader) => new Promise((resolve, reject) => {
    const all = [];
    const next = () => reader.readEntries((batch) => {
      if (batch.length === 0) resolve(all); else { all.push(...batch); next(); }
    }, reject);
    next();
  });
  const clearFileSystem = async (type, noneWithoutQuota) => {
    let system;
    try {
      system = await settle((resolve, reject) => webkitRequestFileSystem(type, 0, resolve, reject));
    } catch (error) {
      if (noneWithoutQuota && error.name === "QuotaExceededError") return;
      throw error;
    }
    for (const entry of await entriesOf(system.root.createReader()))
      await settle((resolve, reject) => entry.isDirectory ? entry.removeRecursively(resolve, reject)
                                                          : entry.remove(resolve, reject));
  };
  const steps = {
    local_storage: async () => {
      localStorage.clear();
      sessionStorage.clear();
    },
    indexeddb: async () => {
      const databases = await indexedDB.databases();
      const held = (await Promise.all(databases.map((each) => deleteDatabase(each.name)))).filter((name) => name);
      if (held.length > 0)
        throw new Error("a page of the site keeps " + held.join(", ") + " open; it goes when the page lets it go");
    },
    cache_storage: async () => {
      if (typeof caches === "undefined") return;
      for (const name of await caches.keys())
        if (!await caches.delete(name)) throw new Error("the cache " + name + " stayed");
    },
    service_workers: async () => {
      if (!navigator.serviceWorker) return;
      for (const registration of await navigator.serviceWorker.getRegistrations())
        if (!await registration.unregister()) throw new Error("the worker of " + registration.scope + " stayed");
    },
    file_systems: async () => {
      if (typeof webkitRequestFileSystem === "function") {
        await clearFileSystem(TEMPORARY, false);
        await clearFileSystem(PERSISTENT, true);
      }
      if (navigator.storage && navigator.storage.getDirectory) {
        const root = await navigator.storage.getDirectory();
        const names = [];
        for await (const name of root.keys()) names.push(name);
        for (const name of names) await root.removeEntry(name, {recursive: true});
      }
    },
  };
  const outcome = {};
  for (const store of stores) {
    try {
      if (!steps[store]) throw new Error("no such store");
      await steps[store]();
      outcome[store] = "";
    } catch (error) {
      outcome[store] = String(error && error.message ? error.message : error) || "failed";
    }
  }
  window[key] = JSON.stringify(outcome);
}))JS";

}  // namespace

// The script evaluates to a promise, so the outcome travels through window[aKey]. The key is set
// to null before the first await, so a poll after the start finds it. An empty aStores ends as
// "{}"; an unknown name fails alone with "no such store".
QString SiteClearingScript(const QString& aOrigin, const QStringList& aStores, const QString& aKey, int aBlockedMs) {
  // The order must match the function's parameters: origin, stores, key, blockedMs. JSON does the
  // quoting, so a quote or backslash in a value stays inside its string. Databases are deleted
  // together, so with 2000 three held ones take about 2 seconds, not 6.
  const QJsonArray arguments{aOrigin, QJsonArray::fromStringList(aStores), aKey, aBlockedMs};
  // arg() fills only the short tail, not the script before it, so a percent sign added to the
  // script stays as written.
  return QLatin1String(kClearing) + QStringLiteral("(...%1);").arg(
                                        QString::fromUtf8(QJsonDocument(arguments).toJson(QJsonDocument::Compact)));
}

QString SiteClearingPoll(const QString& aKey) {
  // A JSON document's top level is an array or object, so the lone key goes in an array and the
  // call spreads it: k becomes (...["k"]).
  const QString key = QString::fromUtf8(QJsonDocument(QJsonArray{aKey}).toJson(QJsonDocument::Compact));
  // Tests for the key, not its value, since null means still running; a new document's window
  // lacks the key.
  return QStringLiteral("((key) => key in window ? window[key] : \"gone\")(...%1);").arg(key);
}

}  // namespace qtengine

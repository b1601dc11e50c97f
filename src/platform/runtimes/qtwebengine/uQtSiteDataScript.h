#pragma once
// The scripts that clear what one site keeps in its documents' storage, run in an
// isolated world of a page that shows the site: the page's own script can neither see
// them nor change the functions they call.
#include <QString>
#include <QStringList>

namespace qtengine {

// Starts clearing aStores (storage types: "local_storage" with the page's session
// storage, "indexeddb", "cache_storage", "service_workers", "file_systems") when the
// page's origin is aOrigin. When it ends, window[aKey] of the world holds a JSON object
// of each store asked and "" (cleared) or the reason it was not, or only "page" with
// the reason when the page shows another origin; null until then. A database that a
// page of the site keeps open is waited for aBlockedMs, then told as not cleared.
[[nodiscard]] QString SiteClearingScript(const QString& aOrigin, const QStringList& aStores, const QString& aKey,
                                         int aBlockedMs);
// What the clearing under aKey has come to: its JSON text once it ended, null while it
// runs, "gone" when the page shows another document than the one it ran in.
[[nodiscard]] QString SiteClearingPoll(const QString& aKey);

}  // namespace qtengine

#pragma once
// Clearing what one site keeps in the stores of its documents (web storage, IndexedDB,
// cache storage, service workers, file systems): the engine has no call for any of
// them but its whole profile's, so a script does it in the page that shows the site,
// as the site's own documents could. Cookies are the caller's, through its profile's
// cookie store.
#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>

#include "platform/runtimes/engine/uSiteStores.h"

class QWebEnginePage;

namespace qtengine {

// How long a clearing may take before it is told as failed, and how long a database
// that a page of the site keeps open is waited for.
inline constexpr int kSiteClearingMs = 15000;
inline constexpr int kSiteClearingBlockedMs = 2000;

// The origin as a page's script names it: "scheme://host[:port]" (the host in ASCII,
// the port left out when it is the scheme's own); empty for an address without a host.
[[nodiscard]] QString OriginText(const QUrl& aUrl);

// Main thread. Clears aStores of the site at aOrigin (cookies among them are left to
// the caller) in aPage, which must show that site; aDone hears, on the main thread and
// once, what could not be cleared, one line each (none: all went). A page that is
// null, shows another site, leaves it or goes before the end fails them all.
void ClearSiteStores(QWebEnginePage* aPage, const QUrl& aOrigin, const QList<engine::TSiteStore>& aStores,
                     std::function<void(const QStringList& aFailures)> aDone);

}  // namespace qtengine

#pragma once
// Where a profile keeps its cookies: the persistent ones of a named profile in the
// file "Cookies" in its folder, read when its first browser opens the jar and written
// at each change; a session cookie ends with the runtime, and a private profile keeps
// everything in memory. Clearing a profile's browsing data takes its cookies too.
#include "platform/runtimes/webview2/api/uWebView2Settings.h"
#include "platform/runtimes/webview2/library/uCookies.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <memory>

namespace webview2::runtime {

// The kinds of browsing data a clearing call names (bits) that hold cookies.
inline constexpr COREWEBVIEW2_BROWSING_DATA_KINDS kBrowsingDataCookies = 1 << 6;
inline constexpr COREWEBVIEW2_BROWSING_DATA_KINDS kBrowsingDataAllSite = 1 << 7;
inline constexpr COREWEBVIEW2_BROWSING_DATA_KINDS kBrowsingDataAllProfile = 1 << 14;

// The jar of the named profile whose folder is aProfileFolder, with the cookies its
// file holds (a file that cannot be read or is no cookie file is left aside, logged).
[[nodiscard]] std::shared_ptr<TCookieJar> OpenProfileCookies(const QString& aProfileFolder);
// Writes the persistent ones of aCookies to aPath, whole or not at all.
[[nodiscard]] bool SaveCookieFile(const QString& aPath, const QList<engine::TCookieData>& aCookies, QString& aError);
// Removes the jar's cookies made between aFrom and aTo (invalid times: without that
// bound) when aKinds names cookies.
void ClearCookies(TCookieJar& aJar, COREWEBVIEW2_BROWSING_DATA_KINDS aKinds, const QDateTime& aFrom = {},
                  const QDateTime& aTo = {});

}  // namespace webview2::runtime

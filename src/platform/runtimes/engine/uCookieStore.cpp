/*
 * Holds cookies in one flat list and decides which of them an address may set, receive or delete.
 * Set brings domain and path into a fixed form before storing, and SentTo and Delete rely on that
 * form when they match a lowercased host. A leading dot in the stored domain is what marks a
 * cookie as reaching sub-domains. Name, domain and path together identify a cookie, so Set
 * replaces and Remove erases by those three.
 */
#include "platform/runtimes/engine/uCookieStore.h"

#include <algorithm>

namespace engine {
namespace {

bool IsSecureScheme(const QString& aScheme) { return aScheme == QLatin1String("https") || aScheme == QLatin1String("wss"); }

bool IsCookieScheme(const QString& aScheme) {
  return IsSecureScheme(aScheme) || aScheme == QLatin1String("http") || aScheme == QLatin1String("ws");
}

// The dot is part of the compared suffix: ".example.com" covers "example.com" and "a.example.com"
// but not "badexample.com".
bool DomainMatches(const QString& aCookieDomain, const QString& aHost) {
  if (!aCookieDomain.startsWith(QLatin1Char('.'))) return aCookieDomain == aHost;
  const QStringView bare = QStringView(aCookieDomain).mid(1);
  return aHost == bare || aHost.endsWith(aCookieDomain);
}

// "/docs" covers "/docs/a" but not "/docsearch". Reading the character after the prefix stays in
// range because equal paths have already returned.
bool PathMatches(const QString& aCookiePath, const QString& aPath) {
  if (aPath == aCookiePath) return true;
  if (!aPath.startsWith(aCookiePath)) return false;
  return aCookiePath.endsWith(QLatin1Char('/')) || aPath.at(aCookiePath.size()) == QLatin1Char('/');
}

// The default path of an address: its path up to the last slash.
QString DefaultPath(const QUrl& aUrl) {
  const QString path = aUrl.path();
  const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
  // "/a/b" gives "/a"; "/a" and an empty path both give "/".
  return slash <= 0 ? QStringLiteral("/") : path.left(slash);
}

// A semicolon or equals sign would end the name early in a cookie header; an empty name passes
// here.
bool UsableName(const QString& aText) {
  return std::none_of(aText.cbegin(), aText.cend(), [](QChar c) {
    return c == QLatin1Char(';') || c == QLatin1Char('=') || c.unicode() < 0x20 || c.unicode() == 0x7f;
  });
}

}  // namespace

bool TCookieData::SameAs(const TCookieData& aOther) const {
  return Name == aOther.Name && Domain == aOther.Domain && Path == aOther.Path;
}

bool TCookieStore::Set(const QUrl& aUrl, TCookieData aCookie, const QDateTime& aNow) {
  const QString host = aUrl.host().toLower();
  if (!aUrl.isValid() || host.isEmpty() || !IsCookieScheme(aUrl.scheme())) return false;
  if (!UsableName(aCookie.Name) || aCookie.Value.contains(QLatin1Char(';'))) return false;
  // A nameless cookie is kept as long as it has a value.
  if (aCookie.Name.isEmpty() && aCookie.Value.isEmpty()) return false;
  if (aCookie.Secure && !IsSecureScheme(aUrl.scheme())) return false;
  QString domain = aCookie.Domain.toLower();
  if (domain.isEmpty()) {
    domain = host;
  } else {
    if (!domain.startsWith(QLatin1Char('.'))) domain.prepend(QLatin1Char('.'));
    // A lone dot names no domain, and a host cannot set a cookie for a domain that does not cover
    // it.
    if (domain.size() < 2 || !DomainMatches(domain, host)) return false;
  }
  aCookie.Domain = domain;
  if (aCookie.Path.isEmpty() || !aCookie.Path.startsWith(QLatin1Char('/'))) aCookie.Path = DefaultPath(aUrl);
  const auto same = std::find_if(FCookies.begin(), FCookies.end(), [&](const TCookieData& c) { return c.SameAs(aCookie); });
  // This runs before anything is stored, so an expired cookie never enters the list; the answer is
  // true even if there was nothing to remove.
  if (aCookie.HasExpires && aCookie.Expires <= aNow) {
    if (same != FCookies.end()) FCookies.erase(same);
    return true;
  }
  if (FTimes == TCookieTimes::Stamped) {
    // Only missing times are filled in; a creation time the caller supplied stays.
    if (!aCookie.Creation.isValid()) aCookie.Creation = aNow;
    if (!aCookie.LastAccess.isValid()) aCookie.LastAccess = aNow;
  }
  if (same != FCookies.end()) {
    if (same->Creation.isValid()) aCookie.Creation = same->Creation;
    *same = aCookie;
  } else {
    FCookies.append(aCookie);
  }
  return true;
}

QList<TCookieData> TCookieStore::All() const { return FCookies; }

QList<TCookieData> TCookieStore::SentTo(const QUrl& aUrl, bool aIncludeHttpOnly) const {
  const QString host = aUrl.host().toLower();
  // An address without a path asks for the root, which a cookie path of "/" must match.
  const QString path = aUrl.path().isEmpty() ? QStringLiteral("/") : aUrl.path();
  const bool secure = IsSecureScheme(aUrl.scheme());
  QList<TCookieData> sent;
  if (!aUrl.isValid() || host.isEmpty() || !IsCookieScheme(aUrl.scheme())) return sent;
  for (const TCookieData& cookie : FCookies) {
    if (!DomainMatches(cookie.Domain, host) || !PathMatches(cookie.Path, path)) continue;
    if ((cookie.Secure && !secure) || (cookie.HttpOnly && !aIncludeHttpOnly)) continue;
    sent.append(cookie);
  }
  // Longer paths first, then the older cookie, as a browser sends them (cookies of no
  // known age in the order stored).
  std::stable_sort(sent.begin(), sent.end(), [](const TCookieData& a, const TCookieData& b) {
    return a.Path.size() != b.Path.size() ? a.Path.size() > b.Path.size() : a.Creation < b.Creation;
  });
  return sent;
}

int TCookieStore::Delete(const QUrl& aUrl, const QString& aName) {
  const QString host = aUrl.host().toLower();
  // An empty address has an empty host that would match no ordinary domain, so it needs its own
  // test.
  const bool everyHost = aUrl.isEmpty();
  const auto gone = std::remove_if(FCookies.begin(), FCookies.end(), [&](const TCookieData& c) {
    return (everyHost || DomainMatches(c.Domain, host)) && (aName.isEmpty() || c.Name == aName);
  });
  const int count = int(std::distance(gone, FCookies.end()));
  FCookies.erase(gone, FCookies.end());
  return count;
}

bool TCookieStore::Remove(const TCookieData& aCookie) {
  return FCookies.removeIf([&](const TCookieData& c) { return c.SameAs(aCookie); }) > 0;
}

}  // namespace engine

#include "platform/runtimes/qtwebengine/uQtCookies.h"

#include <QDateTime>
#include <algorithm>
#include <optional>
#include <QNetworkCookie>
#include <QThread>
#include <QWebEngineCookieStore>

#include "platform/runtimes/engine/uQueuedCalls.h"

namespace qtengine {
namespace {

// The address a stored cookie belongs to: its host (a domain cookie's domain) and
// path, over https when it is secure.
QUrl OriginOf(const engine::TCookieData& aCookie) {
  QUrl origin;
  origin.setScheme(aCookie.Secure ? QStringLiteral("https") : QStringLiteral("http"));
  origin.setHost(aCookie.Domain.startsWith(u'.') ? aCookie.Domain.mid(1) : aCookie.Domain);
  origin.setPath(aCookie.Path.isEmpty() ? QStringLiteral("/") : aCookie.Path);
  return origin;
}

// The runtime's same-site values: unspecified, none, lax, strict.
int SameSiteOf(QNetworkCookie::SameSite aPolicy) {
  switch (aPolicy) {
    case QNetworkCookie::SameSite::None: return 1;
    case QNetworkCookie::SameSite::Lax: return 2;
    case QNetworkCookie::SameSite::Strict: return 3;
    default: return 0;
  }
}

QNetworkCookie::SameSite PolicyOf(int aSameSite) {
  switch (aSameSite) {
    case 1: return QNetworkCookie::SameSite::None;
    case 2: return QNetworkCookie::SameSite::Lax;
    case 3: return QNetworkCookie::SameSite::Strict;
    default: return QNetworkCookie::SameSite::Default;
  }
}

}  // namespace

engine::TCookieData CookieDataOf(const QNetworkCookie& aCookie) {
  engine::TCookieData data;
  data.Name = QString::fromUtf8(aCookie.name());
  data.Value = QString::fromUtf8(aCookie.value());
  data.Domain = aCookie.domain().toLower();
  data.Path = aCookie.path().isEmpty() ? QStringLiteral("/") : aCookie.path();
  data.Secure = aCookie.isSecure();
  data.HttpOnly = aCookie.isHttpOnly();
  data.HasExpires = !aCookie.isSessionCookie();
  if (data.HasExpires) data.Expires = aCookie.expirationDate().toUTC();
  data.SameSite = SameSiteOf(aCookie.sameSitePolicy());
  return data;
}

QNetworkCookie NetworkCookieOf(const engine::TCookieData& aCookie) {
  QNetworkCookie cookie(aCookie.Name.toUtf8(), aCookie.Value.toUtf8());
  // A host's own cookie goes without a domain: the origin it is set for names the host.
  if (aCookie.Domain.startsWith(u'.')) cookie.setDomain(aCookie.Domain);
  cookie.setPath(aCookie.Path);
  cookie.setSecure(aCookie.Secure);
  cookie.setHttpOnly(aCookie.HttpOnly);
  if (aCookie.HasExpires) cookie.setExpirationDate(aCookie.Expires);
  cookie.setSameSitePolicy(PolicyOf(aCookie.SameSite));
  return cookie;
}

void TQtCookieMirror::Follow(QWebEngineCookieStore& aStore) {
  // The signals hold the mirror only weakly: it goes with the profile's last reader.
  const std::weak_ptr<TQtCookieMirror> weak = weak_from_this();
  QObject::connect(&aStore, &QWebEngineCookieStore::cookieAdded, &aStore, [weak](const QNetworkCookie& aCookie) {
    if (const auto held = weak.lock()) held->Added(CookieDataOf(aCookie));
  });
  QObject::connect(&aStore, &QWebEngineCookieStore::cookieRemoved, &aStore, [weak](const QNetworkCookie& aCookie) {
    if (const auto held = weak.lock()) {
      const std::lock_guard lock(held->FLock);
      (void)held->FCookies.Remove(CookieDataOf(aCookie));
    }
  });
  aStore.loadAllCookies();
  QList<std::function<void(QWebEngineCookieStore&)>> early;
  {
    const std::lock_guard lock(FLock);
    FStore = &aStore;
    FFollowed = true;
    early.swap(FEarly);
  }
  for (const auto& work : early) work(aStore);
}

void TQtCookieMirror::InEngine(std::function<void(QWebEngineCookieStore&)> aWork) {
  QPointer<QWebEngineCookieStore> store;
  {
    const std::lock_guard lock(FLock);
    if (!FFollowed) {
      FEarly.append(std::move(aWork));
      return;
    }
    store = FStore;
  }
  if (store.isNull()) return;
  if (store->thread() == QThread::currentThread()) {
    aWork(*store);
    return;
  }
  engine::QueueCall(*store, [store, work = std::move(aWork)] {
    if (store) work(*store);
  });
}

void TQtCookieMirror::Added(const engine::TCookieData& aCookie) {
  engine::TCookieData stored = aCookie;
  // A host's own cookie is kept under its host: the runtime's store names it so when
  // it comes without a domain.
  if (!stored.Domain.startsWith(u'.')) stored.Domain.clear();
  const std::lock_guard lock(FLock);
  (void)FCookies.Set(OriginOf(aCookie), stored, QDateTime::currentDateTimeUtc());
}

QList<engine::TCookieData> TQtCookieMirror::All() const {
  const std::lock_guard lock(FLock);
  return FCookies.All();
}

QList<engine::TCookieData> TQtCookieMirror::SentTo(const QUrl& aUrl, bool aIncludeHttpOnly) const {
  const std::lock_guard lock(FLock);
  return FCookies.SentTo(aUrl, aIncludeHttpOnly);
}

bool TQtCookieMirror::Set(const QUrl& aUrl, const engine::TCookieData& aCookie) {
  // The engine keeps no times of the cookies it is handed: the mirror shows none that
  // the engine could not tell again.
  engine::TCookieData untimed = aCookie;
  untimed.Creation = QDateTime();
  untimed.LastAccess = QDateTime();
  // The cookie as the runtime's rules store it: its host without a domain, else the
  // domain with its leading dot.
  engine::TCookieData named = untimed;
  named.Domain = untimed.Domain.isEmpty()            ? aUrl.host().toLower()
                 : untimed.Domain.startsWith(u'.') ? untimed.Domain.toLower()
                                                   : u'.' + untimed.Domain.toLower();
  std::optional<engine::TCookieData> stored;
  {
    const std::lock_guard lock(FLock);
    if (!FCookies.Set(aUrl, untimed, QDateTime::currentDateTimeUtc())) return false;
    // What the rules made of it (its path), or nothing when it expired one.
    for (const engine::TCookieData& cookie : FCookies.All())
      if (cookie.Name == named.Name && cookie.Domain == named.Domain &&
          (!untimed.Path.startsWith(u'/') || cookie.Path == untimed.Path))
        stored = cookie;
  }
  if (!stored) {
    if (named.Path.isEmpty()) named.Path = QStringLiteral("/");
    DeleteInEngine({named});
    return true;
  }
  InEngine([cookie = NetworkCookieOf(*stored), origin = OriginOf(*stored)](QWebEngineCookieStore& aStore) {
    aStore.setCookie(cookie, origin);
  });
  return true;
}

int TQtCookieMirror::Delete(const QUrl& aUrl, const QString& aName) {
  QList<engine::TCookieData> gone;
  {
    const std::lock_guard lock(FLock);
    engine::TCookieStore kept = FCookies;
    (void)kept.Delete(aUrl, aName);
    const QList<engine::TCookieData> left = kept.All();
    for (const engine::TCookieData& cookie : FCookies.All())
      if (std::none_of(left.cbegin(), left.cend(), [&](const engine::TCookieData& c) { return c.SameAs(cookie); }))
        gone.append(cookie);
    FCookies = kept;
  }
  DeleteInEngine(gone);
  return int(gone.size());
}

bool TQtCookieMirror::Remove(const engine::TCookieData& aCookie) {
  {
    const std::lock_guard lock(FLock);
    if (!FCookies.Remove(aCookie)) return false;
  }
  DeleteInEngine({aCookie});
  return true;
}

void TQtCookieMirror::DeleteInEngine(const QList<engine::TCookieData>& aCookies) {
  if (aCookies.isEmpty()) return;
  InEngine([aCookies](QWebEngineCookieStore& aStore) {
    for (const engine::TCookieData& cookie : aCookies) aStore.deleteCookie(NetworkCookieOf(cookie), OriginOf(cookie));
  });
}

}  // namespace qtengine

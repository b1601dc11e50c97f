#pragma once
// The cookies of one storage, with the matching rules a browser applies: a cookie
// without a domain belongs to its host alone, one with a domain (kept with a leading
// dot) to the domain and its sub-domains; paths match on segment boundaries; secure
// cookies are set and sent over secure schemes only. Not locked: the storage table
// that owns the store guards it (or the mirror that keeps it).
#include <QDateTime>
#include <QList>
#include <QString>
#include <QUrl>

namespace engine {

struct TCookieData {
  QString Name;
  QString Value;
  QString Domain;  // the host, or ".domain" for a domain cookie
  QString Path;
  bool Secure = false;
  bool HttpOnly = false;
  QDateTime Creation;    // invalid: not known
  QDateTime LastAccess;  // invalid: not known
  bool HasExpires = false;
  QDateTime Expires;
  int SameSite = 0;
  int Priority = 1;

  // The same cookie: name, domain and path.
  [[nodiscard]] bool SameAs(const TCookieData& aOther) const;
};

// Whose times a store keeps: a store of its own stamps a new cookie's creation and
// last access with the time it is set; the mirror of an engine that tells neither
// keeps them as it was told (unknown stays unknown, never the time it heard of one).
enum class TCookieTimes { Stamped, AsTold };

class TCookieStore {
 public:
  TCookieStore() = default;
  explicit TCookieStore(TCookieTimes aTimes) : FTimes(aTimes) {}

  // Stores the cookie for the address (replacing the same one); false when the
  // address is not http(s)/ws(s), the name is unusable, the domain does not cover the
  // host or a secure cookie comes from an insecure address. An expired cookie removes
  // the one it names; a replaced one keeps its creation.
  [[nodiscard]] bool Set(const QUrl& aUrl, TCookieData aCookie, const QDateTime& aNow);
  // Every cookie (in the order stored), or those sent to the address.
  [[nodiscard]] QList<TCookieData> All() const;
  [[nodiscard]] QList<TCookieData> SentTo(const QUrl& aUrl, bool aIncludeHttpOnly) const;
  // Removes the cookies of the address's host (every cookie for an empty address) with
  // that name (any for an empty name); how many went.
  int Delete(const QUrl& aUrl, const QString& aName);
  // Removes one cookie; false when it is no longer stored.
  bool Remove(const TCookieData& aCookie);

 private:
  TCookieTimes FTimes = TCookieTimes::Stamped;
  QList<TCookieData> FCookies;
};

}  // namespace engine

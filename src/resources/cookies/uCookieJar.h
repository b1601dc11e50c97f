#pragma once
// The central service object as the cookie manager of a fetch or downloader thread
// sees it: the session cookies it keeps in memory and the cookie store behind it,
// and the third-party rule (from the store's side, ICookiesOwner).
#include <QString>
#include <QStringList>
#include <memory>

#include "storage/core/uBrowserCookie.h"
#include "storage/core/uCookiesOwner.h"

class TURI;

class ICookieJar : public ICookiesOwner {
 public:
  // The Cookie header value for a request to aURI from a document on the host(s);
  // aRsltCookies is emptied first. False when building it failed.
  [[nodiscard]] virtual bool GetCookies(const TURI& aURI, const QStringList& aDocHosts, QString& aRsltCookies) = 0;
  [[nodiscard]] virtual bool GetCookies(const TURI& aURI, const QString& aDocHost, QString& aRsltCookies) = 0;
  // Keeps a parsed, completed cookie that passed the third-party rule: in the store
  // (persistent, within the lifetime setting) or among the session cookies.
  virtual void StoreCookie(std::unique_ptr<TBrowserCookie> aCookie) = 0;

 protected:
  ~ICookieJar() = default;
};

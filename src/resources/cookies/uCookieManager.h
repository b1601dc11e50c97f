#pragma once
// The bridge between the HTTP client of one fetch or downloader thread and the
// central service object: before a request it asks for the Cookie header value,
// after a response it hands over the Set-Cookie values. One per thread, living as
// long as the thread; it does not own the service object.
#include <QString>
#include <QStringList>

#include "resources/cookies/uCookieJar.h"

class TCookieManager {
 public:
  explicit TCookieManager(ICookieJar* aDownloadManagerObj) : FDownloadManagerObj(aDownloadManagerObj) {}

  // The Cookie header value for a request to aURI (the address as text) made for the
  // documents on aDocHosts (or aDocHost, for a download); the client sends a Cookie
  // header only for a value that is not empty. False without the service object or
  // when building the value failed.
  [[nodiscard]] bool GetCookies(const QString& aURI, const QStringList& aDocHosts, QString& RsltCookies);
  [[nodiscard]] bool GetCookies(const QString& aURI, const QString& aDocHost, QString& RsltCookies);
  // Parses, completes and checks every Set-Cookie value of a response (one a line,
  // taken from the last to the first, so that of two values for one cookie the
  // first one stays) and hands the accepted cookies to the service object. A value
  // that is refused is dropped; the others are still taken.
  void SetCookies(const QString& aURI, const QStringList& aDocHosts, const QStringList* CookiesSL);
  void SetCookies(const QString& aURI, const QString& aDocHost, const QStringList* CookiesSL);

 private:
  template <class TDocHosts>
  bool GetCookiesFor(const QString& aURI, const TDocHosts& aDocHosts, QString& RsltCookies);
  template <class TDocHosts>
  void SetCookiesFor(const QString& aURI, const TDocHosts& aDocHosts, const QStringList* CookiesSL);

  ICookieJar* const FDownloadManagerObj;
};

/*
 * Carries cookies between the HTTP client's texts and the central service object. Both directions
 * parse the address into a TURI first; the overloads for one document host and for several share a
 * template, whose argument type picks the matching overload of the service object.
 */
#include "resources/cookies/uCookieManager.h"

#include <memory>

#include "foundation/uURI.h"

template <class TDocHosts>
bool TCookieManager::GetCookiesFor(const QString& aURI, const TDocHosts& aDocHosts, QString& RsltCookies) {
  if (FDownloadManagerObj == nullptr) return false;
  TURI uri;
  uri.SetURI(aURI);
  return FDownloadManagerObj->GetCookies(uri, aDocHosts, RsltCookies);
}

template <class TDocHosts>
void TCookieManager::SetCookiesFor(const QString& aURI, const TDocHosts& aDocHosts, const QStringList* CookiesSL) {
  if (FDownloadManagerObj == nullptr || CookiesSL == nullptr) return;
  TURI uri;
  uri.SetURI(aURI);
  for (qsizetype i = CookiesSL->size() - 1; i >= 0; --i) {
    auto cookie = std::make_unique<TBrowserCookie>();
    // Finalize must come before the third-party check, which reads the completed cookie's Domain.
    // For a refused cookie the unique_ptr frees the object at the continue.
    if (!cookie->Parse(uri, CookiesSL->at(i)) || !cookie->Finalize(uri) ||
        !FDownloadManagerObj->Check3rdPtyDomain(cookie->Domain, aDocHosts))
      continue;
    FDownloadManagerObj->StoreCookie(std::move(cookie));
  }
}

bool TCookieManager::GetCookies(const QString& aURI, const QStringList& aDocHosts, QString& RsltCookies) {
  return GetCookiesFor(aURI, aDocHosts, RsltCookies);
}

bool TCookieManager::GetCookies(const QString& aURI, const QString& aDocHost, QString& RsltCookies) {
  return GetCookiesFor(aURI, aDocHost, RsltCookies);
}

void TCookieManager::SetCookies(const QString& aURI, const QStringList& aDocHosts, const QStringList* CookiesSL) {
  SetCookiesFor(aURI, aDocHosts, CookiesSL);
}

void TCookieManager::SetCookies(const QString& aURI, const QString& aDocHost, const QStringList* CookiesSL) {
  SetCookiesFor(aURI, aDocHost, CookiesSL);
}

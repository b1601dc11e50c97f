#pragma once
// A profile's cookies on the engine's cookie store: the jar the browsers of one
// profile share, its cookies as runtime objects, the list a read completes with, and
// the manager a browser hands out.
#include "platform/runtimes/com/uComObject.h"
#include "platform/runtimes/engine/uCookieStore.h"
#include "platform/runtimes/webview2/api/uWebView2Cookies.h"
#include "platform/runtimes/webview2/library/uDelivery.h"
#include "platform/runtimes/webview2/library/uEngineCookies.h"
#include "platform/runtimes/webview2/library/uRuntimeHost.h"

#include <QDateTime>
#include <QList>
#include <QUrl>
#include <functional>
#include <memory>
#include <mutex>

namespace webview2::runtime {

// The cookies of one profile, which its browsers share: the jar's own, or, once a
// page of the engine shows, the engine's store of that profile.
// Stores a cookie as a cookie manager takes it (a domain without its leading dot is
// the host's alone); false when the store refuses it.
[[nodiscard]] bool StoreCookie(engine::TCookieStore& aStore, engine::TCookieData aCookie, const QDateTime& aNow);

class TCookieJar {
 public:
  TCookieJar() = default;  // in memory only: a private profile's
  // Persistent cookies are kept in aFile, which held aCookies.
  TCookieJar(QString aFile, engine::TCookieStore aCookies) : fStore(std::move(aCookies)), fFile(std::move(aFile)) {}

  // From now on the jar is the engine's store: what the jar held goes there, and its
  // own file is left as it is (the engine keeps its cookies itself). Once only.
  void Follow(std::shared_ptr<IEngineCookies> aEngine);
  [[nodiscard]] bool Follows() const;

  [[nodiscard]] QList<engine::TCookieData> All() const;
  [[nodiscard]] QList<engine::TCookieData> SentTo(const QUrl& aUrl, bool aIncludeHttpOnly) const;
  // Stores a cookie as a cookie manager takes it (a domain without its leading dot is
  // the host's alone); false when the store refuses it.
  [[nodiscard]] bool Store(engine::TCookieData aCookie, const QDateTime& aNow = QDateTime::currentDateTimeUtc());
  int Delete(const QUrl& aUrl, const QString& aName);
  bool Remove(const engine::TCookieData& aCookie);
  // Removes every cookie aWhich picks, at once: the jar's file is written once.
  int RemoveIf(const std::function<bool(const engine::TCookieData&)>& aWhich);

 private:
  // The jar's own store changed: its persistent cookies go to its file. Under fLock.
  void Changed();

  mutable std::mutex fLock;  // guards fStore and fEngine; taken before the engine's own
  engine::TCookieStore fStore;
  std::shared_ptr<IEngineCookies> fEngine;
  const QString fFile;
};

class TCookie final : public com::TComObject<TCookie, ICoreWebView2Cookie> {
 public:
  explicit TCookie(engine::TCookieData aData) : fData(std::move(aData)) {}

  [[nodiscard]] const engine::TCookieData& Data() const { return fData; }

  HRESULT get_Name(LPWSTR* aName) override;
  HRESULT get_Value(LPWSTR* aValue) override;
  HRESULT put_Value(LPCWSTR aValue) override;
  HRESULT get_Domain(LPWSTR* aDomain) override;
  HRESULT get_Path(LPWSTR* aPath) override;
  HRESULT get_Expires(double* aExpires) override;
  HRESULT put_Expires(double aExpires) override;
  HRESULT get_IsHttpOnly(BOOL* aIsHttpOnly) override;
  HRESULT put_IsHttpOnly(BOOL aIsHttpOnly) override;
  HRESULT get_SameSite(COREWEBVIEW2_COOKIE_SAME_SITE_KIND* aSameSite) override;
  HRESULT put_SameSite(COREWEBVIEW2_COOKIE_SAME_SITE_KIND aSameSite) override;
  HRESULT get_IsSecure(BOOL* aIsSecure) override;
  HRESULT put_IsSecure(BOOL aIsSecure) override;
  HRESULT get_IsSession(BOOL* aIsSession) override;

 private:
  TLiveObject fLive;
  engine::TCookieData fData;
};

class TCookieList final : public com::TComObject<TCookieList, ICoreWebView2CookieList> {
 public:
  explicit TCookieList(const QList<engine::TCookieData>& aCookies);

  HRESULT get_Count(std::uint32_t* aCount) override;
  HRESULT GetValueAtIndex(std::uint32_t aIndex, ICoreWebView2Cookie** aCookie) override;

 private:
  TLiveObject fLive;
  QList<com::TComPtr<TCookie>> fCookies;
};

class TCookieManager final : public com::TComObject<TCookieManager, ICoreWebView2CookieManager> {
 public:
  TCookieManager(std::uint64_t aOwnerThread, std::shared_ptr<TCookieJar> aJar);

  [[nodiscard]] const std::shared_ptr<TCookieJar>& Jar() const { return fJar; }

  HRESULT CreateCookie(LPCWSTR aName, LPCWSTR aValue, LPCWSTR aDomain, LPCWSTR aPath,
                       ICoreWebView2Cookie** aCookie) override;
  HRESULT CopyCookie(ICoreWebView2Cookie* aCookieParam, ICoreWebView2Cookie** aCookie) override;
  HRESULT GetCookies(LPCWSTR aUri, ICoreWebView2GetCookiesCompletedHandler* aHandler) override;
  HRESULT AddOrUpdateCookie(ICoreWebView2Cookie* aCookie) override;
  HRESULT DeleteCookie(ICoreWebView2Cookie* aCookie) override;
  HRESULT DeleteCookies(LPCWSTR aName, LPCWSTR aUri) override;
  HRESULT DeleteCookiesWithDomainAndPath(LPCWSTR aName, LPCWSTR aDomain, LPCWSTR aPath) override;
  HRESULT DeleteAllCookies() override;

 private:
  TLiveObject fLive;
  TDelivery fDelivery;
  const std::shared_ptr<TCookieJar> fJar;
};

}  // namespace webview2::runtime

#include "platform/runtimes/webview2/library/uCookies.h"

#include "platform/runtimes/webview2/library/uCallbackNotes.h"
#include "platform/runtimes/webview2/library/uProfileCookies.h"
#include "platform/runtimes/webview2/library/uRuntimeLog.h"
#include "platform/runtimes/webview2/library/uValues.h"

#include <QUrl>
#include <cmath>

namespace webview2::runtime {

using com::E_INVALIDARG;
using com::E_POINTER;
using com::S_OK;

namespace {

constexpr char kCookieObject[] = "ICoreWebView2Cookie";
constexpr char kManagerObject[] = "ICoreWebView2CookieManager";
// None, lax, strict.
constexpr COREWEBVIEW2_COOKIE_SAME_SITE_KIND kMostSameSite = 2;

[[nodiscard]] bool IsExpiry(double aExpires) { return aExpires == -1.0 || (std::isfinite(aExpires) && aExpires >= 0); }

void SetExpiry(engine::TCookieData& aData, double aExpires) {
  aData.HasExpires = aExpires != -1.0;
  aData.Expires =
      aData.HasExpires ? QDateTime::fromMSecsSinceEpoch(std::llround(aExpires * 1000.0), Qt::UTC) : QDateTime();
}

// Any implementation's cookie, read through its getters; false when one fails.
[[nodiscard]] bool ReadCookie(ICoreWebView2Cookie& aCookie, engine::TCookieData& aData) {
  LPWSTR name = nullptr, value = nullptr, domain = nullptr, path = nullptr;
  const bool texts = com::Succeeded(aCookie.get_Name(&name)) & com::Succeeded(aCookie.get_Value(&value)) &
                     com::Succeeded(aCookie.get_Domain(&domain)) & com::Succeeded(aCookie.get_Path(&path));
  aData.Name = com::TakeTaskMemText(name);
  aData.Value = com::TakeTaskMemText(value);
  aData.Domain = com::TakeTaskMemText(domain);
  aData.Path = com::TakeTaskMemText(path);
  double expires = -1.0;
  BOOL httpOnly = 0, secure = 0;
  COREWEBVIEW2_COOKIE_SAME_SITE_KIND sameSite = 0;
  if (!texts || com::Failed(aCookie.get_Expires(&expires)) || com::Failed(aCookie.get_IsHttpOnly(&httpOnly)) ||
      com::Failed(aCookie.get_IsSecure(&secure)) || com::Failed(aCookie.get_SameSite(&sameSite)) || !IsExpiry(expires))
    return false;
  SetExpiry(aData, expires);
  aData.HttpOnly = httpOnly != 0;
  aData.Secure = secure != 0;
  aData.SameSite = sameSite;
  return true;
}

// The address a cookie is set from: its own host and path, over a secure scheme
// when it is secure. The store keeps a domain cookie's leading dot, and a cookie
// whose domain has none belongs to that host alone.
[[nodiscard]] QUrl AddressOf(const engine::TCookieData& aData) {
  QUrl url;
  url.setScheme(aData.Secure ? QStringLiteral("https") : QStringLiteral("http"));
  url.setHost(aData.Domain.startsWith(QLatin1Char('.')) ? aData.Domain.mid(1) : aData.Domain);
  url.setPath(aData.Path.isEmpty() ? QStringLiteral("/") : aData.Path);
  return url;
}

// The store makes a cookie without a domain its host's alone.
[[nodiscard]] engine::TCookieData HostsOwn(engine::TCookieData aCookie) {
  if (!aCookie.Domain.startsWith(QLatin1Char('.'))) aCookie.Domain.clear();
  return aCookie;
}

[[nodiscard]] QJsonObject CookieArguments(const engine::TCookieData& aData) {
  return {{QStringLiteral("name"), aData.Name},
          {QStringLiteral("domain"), aData.Domain},
          {QStringLiteral("path"), aData.Path}};
}

}  // namespace

void TCookieJar::Follow(std::shared_ptr<IEngineCookies> aEngine) {
  if (!aEngine) return;
  const std::lock_guard guard(fLock);
  if (fEngine) return;
  fEngine = std::move(aEngine);
  // What a manager set before the first page showed joins the engine's cookies.
  for (const engine::TCookieData& cookie : fStore.All()) (void)fEngine->Set(AddressOf(cookie), HostsOwn(cookie));
  fStore = engine::TCookieStore();
}

bool TCookieJar::Follows() const {
  const std::lock_guard guard(fLock);
  return fEngine != nullptr;
}

QList<engine::TCookieData> TCookieJar::All() const {
  const std::lock_guard guard(fLock);
  return fEngine ? fEngine->All() : fStore.All();
}

QList<engine::TCookieData> TCookieJar::SentTo(const QUrl& aUrl, bool aIncludeHttpOnly) const {
  const std::lock_guard guard(fLock);
  return fEngine ? fEngine->SentTo(aUrl, aIncludeHttpOnly) : fStore.SentTo(aUrl, aIncludeHttpOnly);
}

bool StoreCookie(engine::TCookieStore& aStore, engine::TCookieData aCookie, const QDateTime& aNow) {
  const QUrl address = AddressOf(aCookie);
  return aStore.Set(address, HostsOwn(std::move(aCookie)), aNow);
}

bool TCookieJar::Store(engine::TCookieData aCookie, const QDateTime& aNow) {
  const std::lock_guard guard(fLock);
  if (fEngine) {
    const QUrl address = AddressOf(aCookie);
    return fEngine->Set(address, HostsOwn(std::move(aCookie)));
  }
  if (!StoreCookie(fStore, std::move(aCookie), aNow)) return false;
  Changed();
  return true;
}

int TCookieJar::Delete(const QUrl& aUrl, const QString& aName) {
  const std::lock_guard guard(fLock);
  if (fEngine) return fEngine->Delete(aUrl, aName);
  const int gone = fStore.Delete(aUrl, aName);
  if (gone > 0) Changed();
  return gone;
}

bool TCookieJar::Remove(const engine::TCookieData& aCookie) {
  const std::lock_guard guard(fLock);
  if (fEngine) return fEngine->Remove(aCookie);
  if (!fStore.Remove(aCookie)) return false;
  Changed();
  return true;
}

int TCookieJar::RemoveIf(const std::function<bool(const engine::TCookieData&)>& aWhich) {
  const std::lock_guard guard(fLock);
  int gone = 0;
  for (const engine::TCookieData& cookie : fEngine ? fEngine->All() : fStore.All())
    if (aWhich(cookie) && (fEngine ? fEngine->Remove(cookie) : fStore.Remove(cookie))) ++gone;
  if (gone > 0 && !fEngine) Changed();
  return gone;
}

void TCookieJar::Changed() {
  if (fFile.isEmpty()) return;
  if (QString error; !SaveCookieFile(fFile, fStore.All(), error)) qCWarning(lcRuntime, "cookies: %s", qPrintable(error));
}

HRESULT TCookie::get_Name(LPWSTR* aName) { return GiveText(fData.Name, aName); }
HRESULT TCookie::get_Value(LPWSTR* aValue) { return GiveText(fData.Value, aValue); }
HRESULT TCookie::put_Value(LPCWSTR aValue) {
  const QString value = TextOf(aValue);
  if (value.contains(QLatin1Char(';'))) return E_INVALIDARG;
  fData.Value = value;
  RecordCall(kCookieObject, "put_Value", {{QStringLiteral("value"), value}});
  return S_OK;
}
HRESULT TCookie::get_Domain(LPWSTR* aDomain) { return GiveText(fData.Domain, aDomain); }
HRESULT TCookie::get_Path(LPWSTR* aPath) { return GiveText(fData.Path, aPath); }
HRESULT TCookie::get_Expires(double* aExpires) {
  return GiveValue(fData.HasExpires ? static_cast<double>(fData.Expires.toMSecsSinceEpoch()) / 1000.0 : -1.0, aExpires);
}
HRESULT TCookie::put_Expires(double aExpires) {
  if (!IsExpiry(aExpires)) return E_INVALIDARG;
  SetExpiry(fData, aExpires);
  RecordCall(kCookieObject, "put_Expires", {{QStringLiteral("value"), aExpires}});
  return S_OK;
}
HRESULT TCookie::get_IsHttpOnly(BOOL* aIsHttpOnly) { return GiveFlag(fData.HttpOnly, aIsHttpOnly); }
HRESULT TCookie::put_IsHttpOnly(BOOL aIsHttpOnly) {
  return PutFlag(kCookieObject, "put_IsHttpOnly", fData.HttpOnly, aIsHttpOnly);
}
HRESULT TCookie::get_SameSite(COREWEBVIEW2_COOKIE_SAME_SITE_KIND* aSameSite) {
  return GiveValue<COREWEBVIEW2_COOKIE_SAME_SITE_KIND>(fData.SameSite, aSameSite);
}
HRESULT TCookie::put_SameSite(COREWEBVIEW2_COOKIE_SAME_SITE_KIND aSameSite) {
  if (aSameSite < 0 || aSameSite > kMostSameSite) return E_INVALIDARG;
  fData.SameSite = aSameSite;
  RecordCall(kCookieObject, "put_SameSite", {{QStringLiteral("value"), aSameSite}});
  return S_OK;
}
HRESULT TCookie::get_IsSecure(BOOL* aIsSecure) { return GiveFlag(fData.Secure, aIsSecure); }
HRESULT TCookie::put_IsSecure(BOOL aIsSecure) {
  return PutFlag(kCookieObject, "put_IsSecure", fData.Secure, aIsSecure);
}
HRESULT TCookie::get_IsSession(BOOL* aIsSession) { return GiveFlag(!fData.HasExpires, aIsSession); }

TCookieList::TCookieList(const QList<engine::TCookieData>& aCookies) {
  for (const engine::TCookieData& cookie : aCookies) fCookies.append(com::MakeComObject<TCookie>(cookie));
}

HRESULT TCookieList::get_Count(std::uint32_t* aCount) {
  return GiveValue(static_cast<std::uint32_t>(fCookies.size()), aCount);
}

HRESULT TCookieList::GetValueAtIndex(std::uint32_t aIndex, ICoreWebView2Cookie** aCookie) {
  if (!aCookie) return E_POINTER;
  *aCookie = nullptr;
  if (aIndex >= static_cast<std::uint32_t>(fCookies.size())) return E_INVALIDARG;
  return GiveObject<ICoreWebView2Cookie>(fCookies.at(aIndex).Get(), aCookie);
}

TCookieManager::TCookieManager(std::uint64_t aOwnerThread, std::shared_ptr<TCookieJar> aJar)
    : fDelivery(aOwnerThread), fJar(std::move(aJar)) {}

HRESULT TCookieManager::CreateCookie(LPCWSTR aName, LPCWSTR aValue, LPCWSTR aDomain, LPCWSTR aPath,
                                     ICoreWebView2Cookie** aCookie) {
  if (!aCookie) return E_POINTER;
  *aCookie = nullptr;
  engine::TCookieData data;
  data.Name = TextOf(aName);
  data.Value = TextOf(aValue);
  data.Domain = TextOf(aDomain).toLower();
  data.Path = TextOf(aPath).isEmpty() ? QStringLiteral("/") : TextOf(aPath);
  if (data.Name.isEmpty() || data.Domain.isEmpty() || !data.Path.startsWith(QLatin1Char('/'))) return E_INVALIDARG;
  RecordCall(kManagerObject, "CreateCookie", CookieArguments(data));
  *aCookie = com::MakeComObject<TCookie>(std::move(data)).Detach();
  return S_OK;
}

HRESULT TCookieManager::CopyCookie(ICoreWebView2Cookie* aCookieParam, ICoreWebView2Cookie** aCookie) {
  if (!aCookie) return E_POINTER;
  *aCookie = nullptr;
  engine::TCookieData data;
  if (!aCookieParam || !ReadCookie(*aCookieParam, data)) return E_INVALIDARG;
  *aCookie = com::MakeComObject<TCookie>(std::move(data)).Detach();
  return S_OK;
}

HRESULT TCookieManager::GetCookies(LPCWSTR aUri, ICoreWebView2GetCookiesCompletedHandler* aHandler) {
  if (!aHandler) return E_POINTER;
  const QString uri = TextOf(aUri);
  const QUrl url(uri, QUrl::StrictMode);
  if (!uri.isEmpty() && !url.isValid()) return E_INVALIDARG;
  RecordCall(kManagerObject, "GetCookies", {{QStringLiteral("uri"), uri}});
  const QList<engine::TCookieData> cookies = uri.isEmpty() ? fJar->All() : fJar->SentTo(url, true);
  auto list = com::MakeComObject<TCookieList>(cookies);
  auto handler = com::TComPtr<ICoreWebView2GetCookiesCompletedHandler>::Retain(aHandler);
  return fDelivery.Later(this, [handler, list] { (void)CallHandler(*handler, S_OK, list.Get()); }) ? S_OK : com::E_FAIL;
}

HRESULT TCookieManager::AddOrUpdateCookie(ICoreWebView2Cookie* aCookie) {
  engine::TCookieData data;
  if (!aCookie || !ReadCookie(*aCookie, data)) return E_INVALIDARG;
  RecordCall(kManagerObject, "AddOrUpdateCookie", CookieArguments(data));
  return fJar->Store(std::move(data)) ? S_OK : E_INVALIDARG;
}

HRESULT TCookieManager::DeleteCookie(ICoreWebView2Cookie* aCookie) {
  engine::TCookieData data;
  if (!aCookie || !ReadCookie(*aCookie, data)) return E_INVALIDARG;
  RecordCall(kManagerObject, "DeleteCookie", CookieArguments(data));
  (void)fJar->Remove(data);
  return S_OK;
}

HRESULT TCookieManager::DeleteCookies(LPCWSTR aName, LPCWSTR aUri) {
  const QUrl url(TextOf(aUri), QUrl::StrictMode);
  if (TextOf(aName).isEmpty() || !url.isValid() || url.host().isEmpty()) return E_INVALIDARG;
  RecordCall(kManagerObject, "DeleteCookies",
             {{QStringLiteral("name"), TextOf(aName)}, {QStringLiteral("uri"), url.toString()}});
  (void)fJar->Delete(url, TextOf(aName));
  return S_OK;
}

HRESULT TCookieManager::DeleteCookiesWithDomainAndPath(LPCWSTR aName, LPCWSTR aDomain, LPCWSTR aPath) {
  const QString name = TextOf(aName);
  const QString domain = TextOf(aDomain).toLower();
  const QString path = TextOf(aPath);
  if (name.isEmpty() || domain.isEmpty()) return E_INVALIDARG;
  RecordCall(kManagerObject, "DeleteCookiesWithDomainAndPath",
             {{QStringLiteral("name"), name}, {QStringLiteral("domain"), domain}, {QStringLiteral("path"), path}});
  (void)fJar->RemoveIf([&](const engine::TCookieData& aCookie) {
    return aCookie.Name == name && aCookie.Domain == domain && (path.isEmpty() || aCookie.Path == path);
  });
  return S_OK;
}

HRESULT TCookieManager::DeleteAllCookies() {
  RecordCall(kManagerObject, "DeleteAllCookies");
  (void)fJar->Delete(QUrl(), QString());
  return S_OK;
}

}  // namespace webview2::runtime

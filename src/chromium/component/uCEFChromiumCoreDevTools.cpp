// The DevTools protocol methods the component sends for network emulation, the
// user-agent override and clearing stored data. They go through the runtime's method
// call, never through a remote-debugging port; the runtime numbers each call.
#include "chromium/component/uCEFChromiumCore.h"
#include "chromium/wrappers/uCEFDictionaryValue.h"

namespace {

QString StorageTypesText(TCefClearDataStorageTypes aTypes) {
  switch (aTypes) {
    case cdstAppCache: return QStringLiteral("appcache");
    case cdstCookies: return QStringLiteral("cookies");
    case cdstFileSystems: return QStringLiteral("file_systems");
    case cdstIndexeddb: return QStringLiteral("indexeddb");
    case cdstLocalStorage: return QStringLiteral("local_storage");
    case cdstShaderCache: return QStringLiteral("shader_cache");
    case cdstWebsql: return QStringLiteral("websql");
    case cdstServiceWorkers: return QStringLiteral("service_workers");
    case cdstCacheStorage: return QStringLiteral("cache_storage");
    default: return QStringLiteral("all");
  }
}

}  // namespace

void TChromiumCore::SetOffline(bool aValue) {
  if (FOffline.exchange(aValue) == aValue || !Initialized()) return;
  const TRefPtr<ICefDictionaryValue> params = TCefDictionaryValueRef::New();
  if (!params || !params->SetBool(QStringLiteral("offline"), aValue) ||
      !params->SetDouble(QStringLiteral("latency"), 0) ||
      !params->SetDouble(QStringLiteral("downloadThroughput"), 0) ||
      !params->SetDouble(QStringLiteral("uploadThroughput"), 0))
    return;
  (void)ExecuteDevToolsMethod(0, QStringLiteral("Network.emulateNetworkConditions"), params);
}

void TChromiumCore::SetUserAgentOverride(const QString& aUserAgent, const QString& aAcceptLanguage,
                                         const QString& aPlatform) {
  if (!Initialized()) return;
  const TRefPtr<ICefDictionaryValue> params = TCefDictionaryValueRef::New();
  if (!params || !params->SetString(QStringLiteral("userAgent"), aUserAgent)) return;
  if (!aAcceptLanguage.isEmpty() && !params->SetString(QStringLiteral("acceptLanguage"), aAcceptLanguage)) return;
  if (!aPlatform.isEmpty() && !params->SetString(QStringLiteral("platform"), aPlatform)) return;
  (void)ExecuteDevToolsMethod(0, QStringLiteral("Emulation.setUserAgentOverride"), params);
}

void TChromiumCore::ClearDataForOrigin(const QString& aOrigin, TCefClearDataStorageTypes aStorageTypes) {
  if (!Initialized()) return;
  const TRefPtr<ICefDictionaryValue> params = TCefDictionaryValueRef::New();
  if (!params || !params->SetString(QStringLiteral("origin"), aOrigin) ||
      !params->SetString(QStringLiteral("storageTypes"), StorageTypesText(aStorageTypes)))
    return;
  (void)ExecuteDevToolsMethod(0, QStringLiteral("Storage.clearDataForOrigin"), params);
}

void TChromiumCore::ClearCache() {
  (void)ExecuteDevToolsMethod(0, QStringLiteral("Network.clearBrowserCache"), nullptr);
}

// The start-up's pure parts: the runtimes' folders and settings records, the
// cache-deletion rule, the folder deletion and the hand-over text.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "app/uAppLog.h"
#include "app/uQuillmereInitialization.h"
#include "foundation/uEngineProxy.h"
#include "foundation/uEngineStartUpPrefs.h"
#include "foundation/uStartUpSettings.h"
#include "foundation/uSystemInfo.h"
#include "foundation/uUserAgents.h"

namespace {

constexpr qint64 kDayMs = 86'400'000;
// 30.4375 and 365.25 days.
constexpr qint64 kMonthMs = 2'629'800'000;
constexpr qint64 kYearMs = 31'557'600'000;

constexpr char kOverlayScrollBarFeatures[] =
    "OverlayScrollbar,OverlayScrollbarFlashAfterAnyScrollUpdate,OverlayScrollbarFlashWhenMouseEnter";

QString Features(bool aLazyImageLoading, bool aOverlayScrollBars, bool aParallelDownloading) {
  QStringList List;
  if (aLazyImageLoading) List << QStringLiteral("LazyImageLoading");
  if (aOverlayScrollBars) List << QLatin1String(kOverlayScrollBarFeatures);
  // The engine splits a download into parts only by this feature: it has no switch.
  if (aParallelDownloading) List << QStringLiteral("ParallelDownloading");
  return List.join(QLatin1Char(','));
}

}  // namespace

TStartUpFolders StartUpFolders(const QString& aDataFolder, bool aPortableReadOnly, const QString& aPrivateUserData) {
  TStartUpFolders Folders;
  QString Data = aDataFolder;
  if (!Data.isEmpty() && !Data.endsWith(QLatin1Char('/'))) Data += QLatin1Char('/');
  Folders.CustomStyles = Data.isEmpty() ? QString() : Data + QStringLiteral("CustomStyles");
  if (aPortableReadOnly) {
    Folders.UserData = aPrivateUserData;
    return Folders;
  }
  if (Data.isEmpty()) return Folders;
  Folders.Cache = Data + QStringLiteral("cache");
  Folders.RootCache = Data;
  Folders.UserData = Data + QStringLiteral("User Data");
  Folders.LegacyCookies = Data + QStringLiteral("cookies");
  Folders.TempCache = Data + QStringLiteral("tempcache");
  Folders.WebView2UserData = Data + QStringLiteral("WebView/UserData");
  return Folders;
}

bool CacheDeletionDue(int aFrequency, double aLastDeletion, double aNow) {
  // Rounded to whole milliseconds first, so that exactly seven days is seven days.
  const qint64 Elapsed = std::llround(std::fabs(aNow - aLastDeletion) * static_cast<double>(kDayMs));
  switch (aFrequency) {
    case 1: return true;
    case 2: return Elapsed / kDayMs >= 1;
    case 3: return Elapsed / kDayMs >= 7;
    case 4: return Elapsed / kMonthMs >= 1;
    case 5: return Elapsed / kMonthMs >= 3;
    case 6: return Elapsed / kMonthMs >= 6;
    case 7: return Elapsed / kYearMs >= 1;
    default: return false;
  }
}

QString UserAgentOfIndex(int aIndex, const QString& aCustomUserAgent) {
  switch (aIndex) {
    case 0: return GetUserAgent(UA_KIND_OWN);
    case 1: return aCustomUserAgent.trimmed();
    case 3: return GetUserAgent(UA_KIND_FIREFOX);
    case 4: return GetUserAgent(UA_KIND_SAFARI);
    case 5: return GetUserAgent(UA_KIND_EDGE);
    case 6: return GetUserAgent(UA_KIND_IE11);
    default: return {};
  }
}

TGlobalCEFAppSettings ReadGlobalCEFAppSettings(const TStartUpFolders& aFolders, TCefProcessType aProcessType,
                                               double aNowUTC) {
  TGlobalCEFAppSettings S;
  S.Cache = aFolders.Cache;
  S.RootCache = aFolders.RootCache;
  S.UserDataPath = aFolders.UserData;
  S.Locale = GetUILanguageCode();
  S.EnableGPU = GetCEFEnableGPU();
  S.SmoothScrolling = IntToCefState(GetCEFSmoothScrolling());
  S.AutoplayPolicy = GetCEFAutoplayPolicy();
  S.EnableMediaStream = GetCEFEnableMediaStream();
  S.UseFakeUIForMediaStream = GetCEFUseFakeUIForMediaStream();
  S.ChromeRuntime = GetCEFChromeRuntime();
  S.DisableReadingFromCanvas = !GetCEFReadingFromCanvas();
  S.EnableFeatures = Features(GetCEFLazyImageLoading(), GetCEFOverlayScrollBars(), GetCEFParallelDownloading());
  if (S.EnableGPU && GetCEFGPURasterizer()) S.CustomCommandLines << QStringLiteral("--enable-gpu-rasterization");
  if (GetCEFDarkMode()) S.BlinkSettings = QStringLiteral("forceDarkModeEnabled");
  S.UserAgent = UserAgentOfIndex(GetCEFUserAgentIdx(), GetCEFUserAgent());
  if (aProcessType == TCefProcessType::ptBrowser) {
    // The engine takes its proxy only now; every web tab of the process goes through it.
    const TEngineProxySetting Proxy{GetCEFProxyType(), GetCEFProxyScheme(), GetCEFProxyServer(), GetCEFProxyPort()};
    SetStartUpEngineProxy(Proxy);
    S.CustomCommandLines << EngineProxySwitches(Proxy);
    // So do its WebRTC policy and QUIC; its sub-processes have them from it.
    const TEngineStartUpPrefs Prefs{ReadSettingInt(QStringLiteral("CEFWebRTCIPHandlingPolicy"), 0),
                                    ReadSettingInt(QStringLiteral("CEFWebRTCMultipleRoutes"), 0),
                                    ReadSettingInt(QStringLiteral("CEFWebRTCNonproxiedUDP"), 0),
                                    ReadSettingBool(QStringLiteral("CEFQuicAllowed"), true)};
    SetStartUpEnginePrefs(Prefs);
    S.CustomCommandLines << EngineStartUpPrefSwitches(Prefs);
    MoveLegacyCookies(aFolders.Cache, aFolders.LegacyCookies);
    S.DeleteCache = GetCEFDeleteCache() || CacheDeletionDue(GetCEFDeleteCacheFreq(), GetCEFLastDeleteCache(), aNowUTC);
    S.DeleteCookies = GetCEFDeleteCookies();
  }
  return S;
}

TWebView2LoaderSettings ReadWebView2LoaderSettings(const TStartUpFolders& aFolders, const QString& aLanguage) {
  TWebView2LoaderSettings S;
  S.SmartScreenProtectionEnabled = GetWV2SmartScreenProtectionEnabled();
  S.Language = aLanguage;
  S.EnableGPU = GetWV2EnableGPU();
  S.UserDataFolder = aFolders.WebView2UserData;
  S.AutoplayPolicy = GetWV2AutoplayPolicy();
  switch (GetWV2ProxyType()) {
    case 0:
      S.NoProxyServer = true;
      break;
    case 1:
      S.AutoDetectProxy = true;
      break;
    case 3:
      if (const QString Server = GetWV2ProxyServer(); !Server.isEmpty()) {
        static const char* const kSchemes[] = {"http://", "socks4://", "socks5://"};
        const int Scheme = GetWV2ProxyScheme();
        S.ProxyServer = QLatin1String(Scheme >= 0 && Scheme <= 2 ? kSchemes[Scheme] : "https://") + Server +
                        QLatin1Char(':') + QString::number(GetWV2ProxyPort());
      }
      break;
    default:
      break;
  }
  if (GetWV2DarkMode()) S.BlinkSettings = QStringLiteral("forceDarkModeEnabled");
  S.EnableFeatures = Features(GetWV2LazyImageLoading(), GetWV2OverlayScrollBars(), false);
  if (S.EnableGPU && GetWV2GPURasterizer()) S.AdditionalBrowserArguments = QStringLiteral("--enable-gpu-rasterization");
  return S;
}

void MoveLegacyCookies(const QString& aCacheFolder, const QString& aLegacyFolder) {
  if (aCacheFolder.isEmpty() || aLegacyFolder.isEmpty()) return;
  if (!QFileInfo(aCacheFolder).isDir() || !QFileInfo(aLegacyFolder).isDir()) return;
  QDir Cache(aCacheFolder);
  QDir Legacy(aLegacyFolder);
  for (const QString& Name : {QStringLiteral("Cookies"), QStringLiteral("Cookies-journal")}) {
    if (Legacy.exists(Name) && !Cache.exists(Name) && !Legacy.rename(Name, Cache.filePath(Name)))
      qCWarning(lcApp, "start-up: the old cookie file %s could not be moved", qUtf8Printable(Name));
  }
  // Only an empty folder goes.
  (void)Legacy.rmdir(Legacy.absolutePath());
}

bool DeleteFolderTree(const QString& aFolder) {
  if (aFolder.isEmpty()) return true;
  std::error_code Error;
  // remove_all removes a link, never what it points to, at every level.
  std::filesystem::remove_all(std::filesystem::path(QFile::encodeName(aFolder).toStdString()), Error);
  if (Error) qCWarning(lcApp, "start-up: %s could not be deleted: %s", qUtf8Printable(aFolder), Error.message().c_str());
  return !Error;
}

QString JoinCommandLine(const QStringList& aParameters) { return aParameters.join(QChar(0x000D)); }

// The preference entries: they write the component's preference properties into a
// browser's request context and save the context's preferences; they run on the
// runtime's UI thread.
#include <QStringList>

#include "chromium/component/uCEFChromiumCore.h"
#include "chromium/wrappers/uCEFApplicationCore.h"
#include "chromium/wrappers/uCEFBrowserHost.h"
#include "chromium/wrappers/uCEFDictionaryValue.h"
#include "chromium/wrappers/uCEFExceptions.h"
#include "chromium/wrappers/uCEFJson.h"
#include "chromium/wrappers/uCEFListValue.h"
#include "chromium/wrappers/uCEFRequestInterfaces.h"
#include "chromium/wrappers/uCEFValue.h"

namespace {

// The preferences the component remembers having written away from the runtime's
// default: once the property returns to the default, the default is written back, or
// the runtime's profile would keep the old value.
enum TPrefWrittenAway : std::uint32_t {
  pwMaxConnections = 1,
  pwIPHandlingPolicy = 2,
  pwMultipleRoutes = 4,
  pwNonproxiedUDP = 8,
  pwDictionaries = 16,
};

// The runtime's defaults of the preferences above.
constexpr int CDefaultMaxConnectionsPerProxy = 32;
const char* const CDefaultIPHandlingPolicy = "default";
constexpr bool CDefaultWebRTCState = true;

template <class TSet>
TRefPtr<ICefValue> NewValue(TSet&& aSet) {
  TRefPtr<ICefValue> value = TCefValueRef::New();
  return value && aSet(*value) ? value : TRefPtr<ICefValue>();
}

TRefPtr<ICefValue> BoolValue(bool aValue) {
  return NewValue([&](ICefValue& aTo) { return aTo.SetBool(aValue); });
}

TRefPtr<ICefValue> IntValue(int aValue) {
  return NewValue([&](ICefValue& aTo) { return aTo.SetInt(aValue); });
}

TRefPtr<ICefValue> TextValue(const QString& aValue) {
  return NewValue([&](ICefValue& aTo) { return aTo.SetString(aValue); });
}

TRefPtr<ICefValue> ListValue(const QStringList& aItems) {
  const TRefPtr<ICefListValue> list = TCefListValueRef::New();
  if (!list || !list->SetSize(std::size_t(aItems.size()))) return {};
  for (qsizetype i = 0; i < aItems.size(); ++i)
    if (!list->SetString(std::size_t(i), aItems.at(i))) return {};
  return NewValue([&](ICefValue& aTo) { return aTo.SetList(list); });
}

// The items of a comma text as the class library's string lists read it: items end at
// a comma or a blank, a double-quoted item may hold both ("" is a quote), blanks
// around items are skipped, and a comma at the very end adds an empty item.
QStringList CommaTextItems(const QString& aText) {
  QStringList items;
  const qsizetype n = aText.size();
  qsizetype at = 0;
  const auto blank = [&](qsizetype aAt) { return aAt < n && aText.at(aAt) <= QLatin1Char(' '); };
  while (blank(at)) ++at;
  while (at < n) {
    QString item;
    if (aText.at(at) == QLatin1Char('"')) {
      for (++at; at < n; ++at) {
        if (aText.at(at) != QLatin1Char('"')) {
          item += aText.at(at);
        } else if (at + 1 < n && aText.at(at + 1) == QLatin1Char('"')) {
          item += QLatin1Char('"');
          ++at;
        } else {
          ++at;
          break;
        }
      }
    } else {
      const qsizetype start = at;
      while (at < n && aText.at(at) > QLatin1Char(' ') && aText.at(at) != QLatin1Char(',')) ++at;
      item = aText.mid(start, at - start);
    }
    items << item;
    while (blank(at)) ++at;
    if (at < n && aText.at(at) == QLatin1Char(',')) {
      if (at + 1 == n) items << QString();
      do ++at;
      while (blank(at));
    }
  }
  return items;
}

QString IPHandlingPolicyText(TCefWebRTCHandlingPolicy aPolicy) {
  switch (aPolicy) {
    case TCefWebRTCHandlingPolicy::hpDefaultPublicAndPrivateInterfaces:
      return QStringLiteral("default_public_and_private_interfaces");
    case TCefWebRTCHandlingPolicy::hpDefaultPublicInterfaceOnly:
      return QStringLiteral("default_public_interface_only");
    case TCefWebRTCHandlingPolicy::hpDisableNonProxiedUDP:
      return QStringLiteral("disable_non_proxied_udp");
    default:
      return {};
  }
}

int CookiePrefValue(TCefCookiePref aPref) {
  switch (aPref) {
    case cpAllow: return 1;
    case cpBlock: return 2;
    default: return 0;
  }
}

}  // namespace

bool DefaultHyperlinkAuditing() {
  const TCefApplicationCore* app = GlobalCEFApp();
  return app == nullptr || app->CommandLineSettings().HyperlinkAuditing;
}

void TChromiumCore::SetMaxConnectionsPerProxy(int aValue) {
  if (aValue >= 7 && aValue <= 99) SetPref(&TChromiumPreferences::MaxConnectionsPerProxy, aValue);
}

TRefPtr<ICefRequestContext> TChromiumCore::ContextOf(TCefBrowserArg aBrowser) {
  const TRefPtr<ICefBrowserHost> host = aBrowser ? aBrowser->GetHost() : TRefPtr<ICefBrowserHost>();
  return host ? host->GetRequestContext() : TRefPtr<ICefRequestContext>();
}

bool TChromiumCore::UpdatePreference(TCefBrowserArg aBrowser, const QString& aName, const TRefPtr<ICefValue>& aValue) {
  return CefGuarded("TChromiumCore.UpdatePreference", false, [&] {
    const TRefPtr<ICefRequestContext> context = ContextOf(aBrowser);
    if (!context || !aValue || !context->CanSetPreference(aName)) return false;
    QString error;
    if (context->SetPreference(aName, aValue, error)) return true;
    TraceMessage(QStringLiteral("TChromiumCore.UpdatePreference error : '%1'").arg(error));
    return false;
  });
}

void TChromiumCore::UpdateProxyPrefs(TCefBrowserArg aBrowser, const TChromiumPreferences& aPrefs) {
  bool accepted = false;
  CefGuarded("TChromiumCore.UpdateProxyPrefs", [&] {
    const TRefPtr<ICefRequestContext> context = ContextOf(aBrowser);
    const TRefPtr<ICefDictionaryValue> proxy = TCefDictionaryValueRef::New();
    if (!context || !proxy) return;
    const auto put = [&](const char* aKey, const QString& aValue) {
      (void)proxy->SetString(QLatin1String(aKey), aValue);
    };
    switch (aPrefs.ProxyType) {
      case 1: put("mode", QStringLiteral("auto_detect")); break;
      case 2: put("mode", QStringLiteral("system")); break;
      case 3: {
        const QString address = aPrefs.ProxyServer + QLatin1Char(':') + QString::number(aPrefs.ProxyPort);
        put("mode", QStringLiteral("fixed_servers"));
        put("server", aPrefs.ProxyScheme == psSOCKS4   ? QStringLiteral("socks4://") + address
                      : aPrefs.ProxyScheme == psSOCKS5 ? QStringLiteral("socks5://") + address
                                                       : address);
        if (!aPrefs.ProxyByPassList.isEmpty()) put("bypass_list", aPrefs.ProxyByPassList);
        break;
      }
      case 4:
        put("mode", QStringLiteral("pac_script"));
        put("pac_url", aPrefs.ProxyScriptURL);
        break;
      default: put("mode", QStringLiteral("direct")); break;
    }
    const TRefPtr<ICefValue> value = NewValue([&](ICefValue& aTo) { return aTo.SetDictionary(proxy); });
    // Asked even when the context says it cannot set the proxy, so that the runtime's
    // reason reaches the log: a proxy left unset sends the traffic past it.
    QString error = QStringLiteral("the proxy preference could not be made");
    accepted = value && context->SetPreference(QStringLiteral("proxy"), value, error);
    if (!accepted) TraceMessage(QStringLiteral("TChromiumCore.UpdateProxyPrefs error : '%1'").arg(error));
  });
  FProxyPrefsAccepted.store(accepted);
}

void TChromiumCore::DoUpdatePreferences(TCefBrowserArg aBrowser) {
  FUpdatePreferences.store(false);
  TChromiumPreferences prefs;
  std::uint32_t away = 0;
  {
    const std::lock_guard lock(FPrefsCS);
    prefs = FPrefs;
    away = FPrefsWrittenAway;
  }
  // Always when away from the runtime's default; once more when back at it.
  const auto mustWrite = [&](std::uint32_t aBit, bool aAway) {
    const bool wasAway = (away & aBit) != 0;
    away = aAway ? away | aBit : away & ~aBit;
    return aAway || wasAway;
  };
  const auto write = [&](const char* aName, const TRefPtr<ICefValue>& aValue) {
    (void)UpdatePreference(aBrowser, QLatin1String(aName), aValue);
  };

  UpdateProxyPrefs(aBrowser, prefs);
  write("enable_do_not_track", BoolValue(prefs.DoNotTrack));
  write("enable_referrers", BoolValue(prefs.SendReferrer));
  write("enable_a_ping", BoolValue(prefs.HyperlinkAuditing));
  write("plugins.allow_outdated", BoolValue(prefs.AllowOutdatedPlugins));
  write("plugins.always_authorize", BoolValue(prefs.AlwaysAuthorizePlugins));
  write("browser.enable_spellchecking", BoolValue(prefs.SpellChecking));
  const QStringList dictionaries =
      prefs.SpellCheckerDicts.isEmpty() ? QStringList() : CommaTextItems(prefs.SpellCheckerDicts);
  if (mustWrite(pwDictionaries, !dictionaries.isEmpty())) write("spellcheck.dictionaries", ListValue(dictionaries));
  write("settings.force_google_safesearch", BoolValue(prefs.SafeSearch));
  write("settings.force_youtube_restrict", IntValue(prefs.YouTubeRestrict));
  write("printing.enabled", BoolValue(prefs.PrintingEnabled));

  QString languages = prefs.AcceptLanguageList;
  if (languages.isEmpty()) languages = Options().AcceptLanguageList;
  if (languages.isEmpty() && GlobalCEFApp() != nullptr) languages = GlobalCEFApp()->AcceptLanguageList;
  if (languages.isEmpty()) languages = QStringLiteral("en-US,en");
  write("intl.accept_languages", TextValue(languages));

  write("profile.default_content_setting_values.cookies", IntValue(CookiePrefValue(prefs.AcceptCookies)));
  write("profile.block_third_party_cookies", BoolValue(prefs.Block3rdPartyCookies));
  if (mustWrite(pwMaxConnections, prefs.MaxConnectionsPerProxy != CDefaultMaxConnectionsPerProxy))
    write("net.max_connections_per_proxy", IntValue(prefs.MaxConnectionsPerProxy));
  const QString policy = IPHandlingPolicyText(prefs.WebRTCIPHandlingPolicy);
  if (mustWrite(pwIPHandlingPolicy, !policy.isEmpty()))
    write("webrtc.ip_handling_policy",
          TextValue(policy.isEmpty() ? QString::fromLatin1(CDefaultIPHandlingPolicy) : policy));
  const auto writeState = [&](const char* aName, std::uint32_t aBit, TCefState aState) {
    if (mustWrite(aBit, aState != TCefState::STATE_DEFAULT))
      write(aName, BoolValue(aState == TCefState::STATE_DEFAULT ? CDefaultWebRTCState
                                                                 : aState == TCefState::STATE_ENABLED));
  };
  writeState("webrtc.multiple_routes_enabled", pwMultipleRoutes, prefs.WebRTCMultipleRoutes);
  writeState("webrtc.nonproxied_udp_enabled", pwNonproxiedUDP, prefs.WebRTCNonproxiedUDP);
  write("net.network_prediction_options", IntValue(static_cast<int>(prefs.NetworkPredictions)));
  write("net.quic_allowed", BoolValue(prefs.QuicAllowed));
  write("webkit.webprefs.javascript_enabled", BoolValue(prefs.JavascriptEnabled));
  write("webkit.webprefs.loads_images_automatically", BoolValue(prefs.LoadImagesAutomatically));
  {
    const std::lock_guard lock(FPrefsCS);
    FPrefsWrittenAway = away;
  }
  Raise(OnPrefsUpdated);
}

void TChromiumCore::DoUpdateOwnPreferences() {
  if (const TRefPtr<ICefBrowser> browser = Browser()) DoUpdatePreferences(browser);
}

void TChromiumCore::DoSavePreferences() {
  bool saved = false;
  if (Initialized()) {
    saved = CefGuarded("TChromiumCore.DoSavePreferences", false, [&] {
      const TRefPtr<ICefRequestContext> context = ContextOf(Browser());
      const TRefPtr<ICefDictionaryValue> all = context ? context->GetAllPreferences(true) : nullptr;
      const QString fileName = PrefsFileName();
      return all && !fileName.isEmpty() && TCEFJson::SaveToFile(all, fileName);
    });
  }
  // The result reaches the owner on the thread that made the component.
  (void)PostCompMessage(COMPWND_PREFS_SAVED, saved ? 1 : 0, 0);
}

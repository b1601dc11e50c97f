// The component's preference properties as the scripted runtime's preference store
// holds them after UpdatePreferences: the proxy dictionary, the language fallback,
// the values at the runtime's default, the dictionary list, every name with its kind,
// a refused proxy, and saving all preferences to a file.
#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QTemporaryDir>
#include <sys/stat.h>
#include <thread>

#include "chromium/component/CefComponentPrefsSupport.h"
#include "chromium/wrappers/uCEFApplicationCore.h"
#include "platform/runtimes/chromium/capi/cef_test.h"
#include "support/LogCapture.h"

namespace {

class CefComponentPrefs : public TCefComponentFixture {
 protected:
  void SetUp() override {
    TCefComponentFixture::SetUp();
    ASSERT_TRUE(LoadComponentScenario("empty.json"));
  }
  void TearDown() override {
    Refuse("proxy", nullptr);
    TCefComponentFixture::TearDown();
  }
  static void Refuse(const char* aName, const char* aError) {
    auto* refuse =
        reinterpret_cast<decltype(&quill_cef_preference_refuse)>(ScriptedCefExport("quill_cef_preference_refuse"));
    ASSERT_NE(refuse, nullptr);
    refuse(aName, aError);
  }
};

TEST_F(CefComponentPrefs, EachProxyTypeWritesItsDictionary) {
  TChromiumCore core;
  TPrefsUpdates updates(core);
  ASSERT_TRUE(updates.CreateBrowser());
  EXPECT_EQ(StorePref(core, "proxy"), QJsonObject({{"mode", "system"}})) << "the initial type is the system's";
  EXPECT_TRUE(core.ProxyPrefsAccepted());

  struct TRow {
    const char* Name;
    int Type;
    TCefProxyScheme Scheme;
    int Port;
    const char* ByPass;
    QJsonObject Expected;
  };
  const TRow rows[] = {
      {"SOCKS5 without a bypass list", 3, psSOCKS5, 1080, "",
       {{"mode", "fixed_servers"}, {"server", "socks5://tor.example.test:1080"}}},
      {"SOCKS4 with a bypass list", 3, psSOCKS4, 9050, "localhost;*.example.test",
       {{"mode", "fixed_servers"},
        {"server", "socks4://tor.example.test:9050"},
        {"bypass_list", "localhost;*.example.test"}}},
      {"HTTP has no scheme", 3, psHTTP, 3128, "",
       {{"mode", "fixed_servers"}, {"server", "tor.example.test:3128"}}},
      {"PAC script", 4, psHTTP, 80, "",
       {{"mode", "pac_script"}, {"pac_url", "https://www.example.test/proxy.pac"}}},
      {"auto-detect", 1, psHTTP, 80, "", {{"mode", "auto_detect"}}},
      {"direct", 0, psHTTP, 80, "", {{"mode", "direct"}}},
      {"an unknown type is direct", 7, psSOCKS5, 1080, "", {{"mode", "direct"}}},
      {"system", 2, psHTTP, 80, "", {{"mode", "system"}}},
  };
  core.SetProxyServer(QStringLiteral("tor.example.test"));
  core.SetProxyScriptURL(QStringLiteral("https://www.example.test/proxy.pac"));
  for (const TRow& row : rows) {
    SCOPED_TRACE(row.Name);
    core.SetProxyType(row.Type);
    core.SetProxyScheme(row.Scheme);
    core.SetProxyPort(row.Port);
    core.SetProxyByPassList(QString::fromUtf8(row.ByPass));
    ASSERT_TRUE(updates.Update());
    EXPECT_EQ(StorePref(core, "proxy"), row.Expected);
    EXPECT_TRUE(core.ProxyPrefsAccepted());
  }
  EXPECT_TRUE(CloseAndWait(core));
}

TEST_F(CefComponentPrefs, TheFirstNonEmptyLanguageListWinsAndNoneGivesEnglish) {
  TCefApplicationCore* app = GlobalCEFApp();
  ASSERT_NE(app, nullptr);
  const QString appLanguages = app->AcceptLanguageList;
  TChromiumCore core;
  TPrefsUpdates updates(core);
  ASSERT_TRUE(updates.CreateBrowser());
  struct TRow {
    const char* Component;
    const char* Options;
    const char* Global;
    const char* Expected;
  };
  // In this order, so that the last row shows "en-US,en" written over another value.
  const TRow rows[] = {
      {"fr-FR,fr", "de-DE", "it-IT", "fr-FR,fr"},
      {"", "de-DE", "it-IT", "de-DE"},
      {"", "", "it-IT", "it-IT"},
      {"", "", "", "en-US,en"},
  };
  for (const TRow& row : rows) {
    SCOPED_TRACE(row.Expected);
    core.SetAcceptLanguageList(QString::fromUtf8(row.Component));
    core.Options().AcceptLanguageList = QString::fromUtf8(row.Options);
    app->AcceptLanguageList = QString::fromUtf8(row.Global);
    ASSERT_TRUE(updates.Update());
    EXPECT_EQ(WrittenPref(core, "intl.accept_languages"), QJsonValue(row.Expected));
  }
  app->AcceptLanguageList = appLanguages;
  EXPECT_TRUE(CloseAndWait(core));
}

TEST_F(CefComponentPrefs, RuntimeDefaultsAreWrittenOnlyOnceTheComponentMovedAwayFromThem) {
  TChromiumCore core;
  core.SetMaxConnectionsPerProxy(5);
  core.SetMaxConnectionsPerProxy(100);
  EXPECT_EQ(core.MaxConnectionsPerProxy(), 32) << "5 and 100 are ignored";
  TPrefsUpdates updates(core);
  ASSERT_TRUE(updates.CreateBrowser());
  // A fresh component leaves the runtime's values of these alone.
  for (const char* name : {"net.max_connections_per_proxy", "webrtc.ip_handling_policy",
                           "webrtc.multiple_routes_enabled", "webrtc.nonproxied_udp_enabled",
                           "spellcheck.dictionaries"}) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(WrittenPref(core, name).isUndefined());
  }

  core.SetMaxConnectionsPerProxy(99);
  core.SetWebRTCIPHandlingPolicy(TCefWebRTCHandlingPolicy::hpDisableNonProxiedUDP);
  core.SetWebRTCMultipleRoutes(TCefState::STATE_DISABLED);
  core.SetWebRTCNonproxiedUDP(TCefState::STATE_ENABLED);
  core.SetSpellCheckerDicts(QStringLiteral("en-GB, de-DE"));
  EXPECT_EQ(core.MaxConnectionsPerProxy(), 99);
  ASSERT_TRUE(updates.Update());
  EXPECT_EQ(WrittenPref(core, "net.max_connections_per_proxy"), QJsonValue(99));
  EXPECT_EQ(WrittenPref(core, "webrtc.ip_handling_policy"), QJsonValue("disable_non_proxied_udp"));
  EXPECT_EQ(WrittenPref(core, "webrtc.multiple_routes_enabled"), QJsonValue(false));
  EXPECT_EQ(WrittenPref(core, "webrtc.nonproxied_udp_enabled"), QJsonValue(true));
  EXPECT_EQ(WrittenPref(core, "spellcheck.dictionaries"), QJsonArray({"en-GB", "de-DE"})) << "a list of two";

  // Back at the defaults: written back once with the runtime's own values.
  core.SetMaxConnectionsPerProxy(32);
  core.SetWebRTCIPHandlingPolicy(TCefWebRTCHandlingPolicy::hpDefault);
  core.SetWebRTCMultipleRoutes(TCefState::STATE_DEFAULT);
  core.SetWebRTCNonproxiedUDP(TCefState::STATE_DEFAULT);
  core.SetSpellCheckerDicts(QString());
  ASSERT_TRUE(updates.Update());
  EXPECT_EQ(WrittenPref(core, "net.max_connections_per_proxy"), QJsonValue(32));
  EXPECT_EQ(WrittenPref(core, "webrtc.ip_handling_policy"), QJsonValue("default"));
  EXPECT_EQ(WrittenPref(core, "webrtc.multiple_routes_enabled"), QJsonValue(true));
  EXPECT_EQ(WrittenPref(core, "webrtc.nonproxied_udp_enabled"), QJsonValue(true));
  EXPECT_EQ(WrittenPref(core, "spellcheck.dictionaries"), QJsonArray());
  EXPECT_TRUE(CloseAndWait(core));
}

TEST_F(CefComponentPrefs, EveryPreferenceReachesTheStoreWithItsKind) {
  TChromiumCore core;
  TPrefsUpdates updates(core);
  ASSERT_TRUE(updates.CreateBrowser());
  core.SetDoNotTrack(false);
  core.SetSendReferrer(false);
  core.SetHyperlinkAuditing(false);
  core.SetAllowOutdatedPlugins(true);
  core.SetAlwaysAuthorizePlugins(true);
  core.SetSpellChecking(false);
  core.SetSpellCheckerDicts(QStringLiteral("fr-FR"));
  core.SetSafeSearch(true);
  core.SetYouTubeRestrict(2);
  core.SetPrintingEnabled(false);
  core.SetAcceptLanguageList(QStringLiteral("nl-NL,nl"));
  core.SetAcceptCookies(cpBlock);
  core.SetBlock3rdPartyCookies(true);
  core.SetMaxConnectionsPerProxy(12);
  core.SetWebRTCIPHandlingPolicy(TCefWebRTCHandlingPolicy::hpDefaultPublicInterfaceOnly);
  core.SetWebRTCMultipleRoutes(TCefState::STATE_ENABLED);
  core.SetWebRTCNonproxiedUDP(TCefState::STATE_DISABLED);
  core.SetNetworkPredictions(TCefNetworkPredictionOptions::CEF_NETWORK_PREDICTION_NEVER);
  core.SetQuicAllowed(false);
  core.SetJavascriptEnabled(false);
  core.SetLoadImagesAutomatically(false);
  core.SetProxyType(0);
  ASSERT_TRUE(updates.Update());
  const std::pair<const char*, QJsonValue> rows[] = {
      {"enable_do_not_track", false},
      {"enable_referrers", false},
      {"enable_a_ping", false},
      {"plugins.allow_outdated", true},
      {"plugins.always_authorize", true},
      {"browser.enable_spellchecking", false},
      {"spellcheck.dictionaries", QJsonArray({"fr-FR"})},
      {"settings.force_google_safesearch", true},
      {"settings.force_youtube_restrict", 2},
      {"printing.enabled", false},
      {"intl.accept_languages", "nl-NL,nl"},
      {"profile.default_content_setting_values.cookies", 2},
      {"profile.block_third_party_cookies", true},
      {"net.max_connections_per_proxy", 12},
      {"webrtc.ip_handling_policy", "default_public_interface_only"},
      {"webrtc.multiple_routes_enabled", true},
      {"webrtc.nonproxied_udp_enabled", false},
      {"net.network_prediction_options", 2},
      {"net.quic_allowed", false},
      {"webkit.webprefs.javascript_enabled", false},
      {"webkit.webprefs.loads_images_automatically", false},
      {"proxy", QJsonObject({{"mode", "direct"}})},
  };
  for (const auto& [name, expected] : rows) {
    SCOPED_TRACE(name);
    EXPECT_EQ(WrittenPref(core, name), expected);
  }
  // Each cookie setting's number.
  for (const auto& [pref, number] : {std::pair{cpAllow, 1}, std::pair{cpDefault, 0}}) {
    core.SetAcceptCookies(pref);
    ASSERT_TRUE(updates.Update());
    EXPECT_EQ(WrittenPref(core, "profile.default_content_setting_values.cookies"), QJsonValue(number));
  }
  EXPECT_TRUE(CloseAndWait(core));
}

TEST_F(CefComponentPrefs, ANavigationWritesPendingPreferencesAndOnlyThem) {
  TChromiumCore core;
  TPrefsUpdates updates(core);
  ASSERT_TRUE(updates.CreateBrowser());
  ASSERT_EQ(updates.Count(), 1) << "written at creation";
  const char* const CNavigation = R"({"family": "request", "member": "on_before_browse", "thread": "UI",
      "arguments": {"request": {"url": "https://www.example.test/next", "method": "GET"}, "user_gesture": 1}})";
  ASSERT_TRUE(FireStep(core.Browser(), CNavigation));
  EXPECT_EQ(updates.Count(), 1) << "nothing pending: the navigation writes nothing";

  core.SetDoNotTrack(true);  // unchanged: not pending
  core.SetDoNotTrack(false);
  ASSERT_TRUE(FireStep(core.Browser(), CNavigation));
  EXPECT_EQ(updates.Count(), 2);
  EXPECT_EQ(WrittenPref(core, "enable_do_not_track"), QJsonValue(false));
  EXPECT_TRUE(CloseAndWait(core));
}

TEST_F(CefComponentPrefs, ARefusedProxyIsLoggedAndReadFalseWhileTheRestIsWritten) {
  TChromiumCore core;
  TPrefsUpdates updates(core);
  ASSERT_TRUE(updates.CreateBrowser());
  core.SetProxyType(3);
  core.SetProxyScheme(psSOCKS5);
  core.SetProxyServer(QStringLiteral("localhost"));
  core.SetProxyPort(9050);
  core.SetProxyUsername(QStringLiteral("ann"));
  core.SetProxyPassword(QStringLiteral("s3cret-proxy"));
  core.SetDoNotTrack(false);
  Refuse("proxy", "Proxy settings are managed by the administrator");
  {
    TLogCapture capture;
    ASSERT_TRUE(updates.Update()) << "OnPrefsUpdated is raised all the same";
    EXPECT_FALSE(core.ProxyPrefsAccepted());
    EXPECT_EQ(WrittenPref(core, "enable_do_not_track"), QJsonValue(false)) << "the others are written";
    EXPECT_EQ(StorePref(core, "proxy"), QJsonObject({{"mode", "system"}})) << "the old value stays";
    const QStringList lines = capture.WarningsOf("quill.chromium", "Proxy settings are managed by the administrator");
    ASSERT_EQ(lines.size(), 1) << capture.Warnings().join('\n').toStdString();
    EXPECT_TRUE(lines.first().contains("TChromiumCore.UpdateProxyPrefs error : "));
    for (const QString& line : capture.Warnings()) EXPECT_FALSE(line.contains("s3cret-proxy"));
  }
  Refuse("proxy", nullptr);
  ASSERT_TRUE(updates.Update());
  EXPECT_TRUE(core.ProxyPrefsAccepted());
  EXPECT_EQ(StorePref(core, "proxy"), QJsonObject({{"mode", "fixed_servers"}, {"server", "socks5://localhost:9050"}}));
  EXPECT_TRUE(CloseAndWait(core));
}

TEST_F(CefComponentPrefs, SavedPreferencesAreTheOwnersAloneAndTheResultComesOnItsThread) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString file = folder.filePath(QStringLiteral("prefs.json"));
  TChromiumCore core;
  std::vector<std::pair<bool, std::thread::id>> results;
  core.OnPrefsAvailable = [&](TChromiumCore&, bool aResultOK) {
    results.emplace_back(aResultOK, std::this_thread::get_id());
  };
  TPrefsUpdates updates(core);
  ASSERT_TRUE(updates.CreateBrowser());
  core.SetAcceptLanguageList(QStringLiteral("pt-BR"));
  ASSERT_TRUE(updates.Update());
  core.SavePreferences(QString());  // nothing
  core.SavePreferences(file);
  ASSERT_TRUE(PumpUntil([&] { return !results.empty(); }));
  EXPECT_TRUE(results.at(0).first);
  EXPECT_EQ(results.at(0).second, std::this_thread::get_id()) << "the thread that made the component";
  struct stat status {};
  ASSERT_EQ(::stat(QFile::encodeName(file).constData(), &status), 0);
  EXPECT_EQ(status.st_mode & 0777, 0600u);
  QFile saved(file);
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  const QJsonObject all = QJsonDocument::fromJson(saved.readAll()).object();
  EXPECT_EQ(all.value("intl").toObject().value("accept_languages"), QJsonValue("pt-BR"));
  EXPECT_TRUE(all.value("webrtc").toObject().contains("ip_handling_policy")) << "defaults included";
  EXPECT_TRUE(CloseAndWait(core));

  // Without a browser the result is false, and no file is written.
  QFile::remove(file);
  results.clear();
  core.DoSavePreferences();
  ASSERT_TRUE(PumpUntil([&] { return !results.empty(); }));
  EXPECT_FALSE(results.at(0).first);
  EXPECT_FALSE(QFile::exists(file));
}

}  // namespace

// The loader's browser command line, one row per property.
#include "webview2/uWVLoader.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

struct TSwitchRow {
  const char* name;
  std::function<void(TWVLoader&)> set;
  const char* expected;
};

TEST(WVLoaderSwitches, EachPropertyGivesItsSwitchInItsPlace) {
  const char* const kPitch = "--disable-features=msEdgeRose";
  const TSwitchRow rows[] = {
      {"defaults", [](TWVLoader&) {}, kPitch},
      {"no pitch notification either", [](TWVLoader& L) { L.DisableEdgePitchNotification = false; }, ""},
      {"EnableGPU false", [](TWVLoader& L) { L.EnableGPU = false; },
       "--disable-gpu --disable-gpu-compositing --disable-features=msEdgeRose"},
      {"enable features", [](TWVLoader& L) { L.EnableFeatures = QStringLiteral("A,B"); },
       "--enable-features=A,B --disable-features=msEdgeRose"},
      {"disable features joined with the added items",
       [](TWVLoader& L) {
         L.DisableFeatures = QStringLiteral("X");
         L.SmartScreenProtectionEnabled = false;
       },
       "--disable-features=X,msSmartScreenProtection,msEdgeRose"},
      {"protection off alone",
       [](TWVLoader& L) {
         L.SmartScreenProtectionEnabled = false;
         L.DisableEdgePitchNotification = false;
       },
       "--disable-features=msSmartScreenProtection"},
      {"Blink and field trials",
       [](TWVLoader& L) {
         L.DisableEdgePitchNotification = false;
         L.EnableBlinkFeatures = QStringLiteral("e");
         L.DisableBlinkFeatures = QStringLiteral("d");
         L.BlinkSettings = QStringLiteral("forceDarkModeEnabled");
         L.ForceFieldTrials = QStringLiteral("T/G/");
         L.ForceFieldTrialParams = QStringLiteral("T.G:p/v");
       },
       "--enable-blink-features=e --disable-blink-features=d --blink-settings=forceDarkModeEnabled "
       "--force-fieldtrials=T/G/ --force-fieldtrial-params=T.G:p/v"},
      {"insecure localhost and web security",
       [](TWVLoader& L) {
         L.AllowInsecureLocalhost = true;
         L.DisableWebSecurity = true;
       },
       "--disable-features=msEdgeRose --allow-insecure-localhost --disable-web-security"},
      {"touch enabled", [](TWVLoader& L) { L.TouchEvents = TWVState::STATE_ENABLED; },
       "--disable-features=msEdgeRose --touch-events=enabled"},
      {"touch disabled", [](TWVLoader& L) { L.TouchEvents = TWVState::STATE_DISABLED; },
       "--disable-features=msEdgeRose --touch-events=disabled"},
      {"no pings", [](TWVLoader& L) { L.HyperlinkAuditing = false; }, "--disable-features=msEdgeRose --no-pings"},
      {"autoplay 1", [](TWVLoader& L) { L.AutoplayPolicy = TWVAutoplayPolicy::appDocumentUserActivationRequired; },
       "--disable-features=msEdgeRose --autoplay-policy=document-user-activation-required"},
      {"autoplay 2", [](TWVLoader& L) { L.AutoplayPolicy = TWVAutoplayPolicy::appNoUserGestureRequired; },
       "--disable-features=msEdgeRose --autoplay-policy=no-user-gesture-required"},
      {"autoplay 3", [](TWVLoader& L) { L.AutoplayPolicy = TWVAutoplayPolicy::appUserGestureRequired; },
       "--disable-features=msEdgeRose --autoplay-policy=user-gesture-required"},
      {"audio, encoding, kiosk",
       [](TWVLoader& L) {
         L.MuteAudio = true;
         L.DefaultEncoding = QStringLiteral("ISO-8859-1");
         L.KioskPrinting = true;
       },
       "--disable-features=msEdgeRose --mute-audio --default-encoding=ISO-8859-1 --kiosk-printing"},
      {"no proxy suppresses every other proxy switch",
       [](TWVLoader& L) {
         L.ProxySettings() = {true, true, QStringLiteral("b"), QStringLiteral("p"), QStringLiteral("s")};
       },
       "--disable-features=msEdgeRose --no-proxy-server"},
      {"proxy detection, bypass list, PAC address and server",
       [](TWVLoader& L) {
         L.ProxySettings() = {false, true, QStringLiteral("<local>"), QStringLiteral("http://127.0.0.1/p.pac"),
                              QStringLiteral("http://127.0.0.1:3128")};
       },
       "--disable-features=msEdgeRose --proxy-auto-detect --proxy-bypass-list=<local> "
       "--proxy-pac-url=http://127.0.0.1/p.pac --proxy-server=http://127.0.0.1:3128"},
      {"file access, insecure content, background networking",
       [](TWVLoader& L) {
         L.AllowFileAccessFromFiles = true;
         L.AllowRunningInsecureContent = true;
         L.DisableBackgroundNetworking = true;
       },
       "--disable-features=msEdgeRose --allow-file-access-from-files --allow-running-insecure-content "
       "--disable-background-networking"},
      {"forced scale", [](TWVLoader& L) { L.ForcedDeviceScaleFactor = 1.25F; },
       "--disable-features=msEdgeRose --force-device-scale-factor=1.25"},
      {"debugging port", [](TWVLoader& L) { L.RemoteDebuggingPort = 9222; },
       "--disable-features=msEdgeRose --remote-debugging-port=9222"},
      {"a port of 0 or less is none", [](TWVLoader& L) { L.RemoteDebuggingPort = -1; }, kPitch},
      {"log 1", [](TWVLoader& L) { L.DebugLog = TWV2DebugLog::dlEnabled; },
       "--disable-features=msEdgeRose --enable-logging"},
      {"log 2", [](TWVLoader& L) { L.DebugLog = TWV2DebugLog::dlEnabledStdOut; },
       "--disable-features=msEdgeRose --enable-logging=stdout"},
      {"log 3", [](TWVLoader& L) { L.DebugLog = TWV2DebugLog::dlEnabledStdErr; },
       "--disable-features=msEdgeRose --enable-logging=stderr"},
      {"log level info", [](TWVLoader& L) { L.DebugLogLevel = TWV2DebugLogLevel::dllInfo; },
       "--disable-features=msEdgeRose --log-level=0"},
      {"log level fatal", [](TWVLoader& L) { L.DebugLogLevel = TWV2DebugLogLevel::dllFatal; },
       "--disable-features=msEdgeRose --log-level=3"},
      {"JavaScript flags in double quotes", [](TWVLoader& L) { L.JavaScriptFlags = QStringLiteral("--expose-gc"); },
       "--disable-features=msEdgeRose --js-flags=\"--expose-gc\""},
      {"additional arguments follow the trailing blank, nothing trimmed",
       [](TWVLoader& L) { L.AdditionalBrowserArguments = QStringLiteral(" --enable-gpu-rasterization "); },
       "--disable-features=msEdgeRose  --enable-gpu-rasterization "},
      {"the order of the steps",
       [](TWVLoader& L) {
         L.JavaScriptFlags = QStringLiteral("j");
         L.EnableGPU = false;
         L.MuteAudio = true;
         L.RemoteDebuggingPort = 1;
         L.EnableFeatures = QStringLiteral("f");
       },
       "--disable-gpu --disable-gpu-compositing --enable-features=f --disable-features=msEdgeRose --mute-audio "
       "--remote-debugging-port=1 --js-flags=\"j\""},
  };
  for (const TSwitchRow& row : rows) {
    TWVLoader loader;
    row.set(loader);
    EXPECT_EQ(loader.CustomCommandLineSwitches(), QString::fromLatin1(row.expected)) << row.name;
  }
}

TEST(WVLoaderSwitches, DefaultsAreThePropertiesTable) {
  TWVLoader loader;
  EXPECT_EQ(loader.Status(), TWV2LoaderStatus::wvlsCreated);
  EXPECT_TRUE(loader.SetCurrentDir && loader.CheckFiles && loader.ShowMessageDlg);
  EXPECT_FALSE(loader.InitCOMLibrary || loader.UseInternalLoader || loader.ReRaiseExceptions());
  EXPECT_TRUE(loader.SmartScreenProtectionEnabled && loader.HyperlinkAuditing && loader.EnableGPU &&
              loader.DisableEdgePitchNotification);
  EXPECT_EQ(loader.TargetCompatibleBrowserVersion, QStringLiteral("103.0.1264.42"));
  EXPECT_EQ(loader.ForcedDeviceScaleFactor, 0.0F);
  EXPECT_EQ(loader.DeviceScaleFactor(), ScreenScaleFactor());
  EXPECT_EQ(loader.ErrorMessage(), QString());
  EXPECT_EQ(GlobalWebView2Loader(), &loader);
  loader.ForcedDeviceScaleFactor = 2.0F;
  loader.UpdateDeviceScaleFactor();
  EXPECT_EQ(loader.DeviceScaleFactor(), 2.0F);
}

TEST(WVLoaderSwitches, TheLoaderIsTheGlobalOneWhileItLives) {
  {
    TWVLoader loader;
    loader.AppendErrorLog(QStringLiteral("one"));
    GlobalWebView2Loader()->AppendErrorLog(QStringLiteral("two"));
    EXPECT_EQ(loader.ErrorMessage(), QStringLiteral("one\r\ntwo\r\n"));
  }
  EXPECT_EQ(GlobalWebView2Loader(), nullptr);
}

}  // namespace

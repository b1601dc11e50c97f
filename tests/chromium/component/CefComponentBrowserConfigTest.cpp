// The component as the central service object configures it: what the service
// object's copy of the user's Chromium settings hands over ends up in the component,
// and in the scripted runtime's preferences once the browser exists.
#include <gtest/gtest.h>

#include "chromium/component/CefComponentPrefsSupport.h"
#include "FetchManagerHarness.h"
#include "chromium/component/ui/uCEFChromiumBrowserConfig.h"
#include "service/manager/uHTTPCEFPanelCalls.h"

namespace {

class CefComponentBrowserConfig : public TCefComponentFixture {
 protected:
  void SetUp() override {
    TCefComponentFixture::SetUp();
    ASSERT_TRUE(LoadComponentScenario("empty.json"));
  }
};

TEST_F(CefComponentBrowserConfig, TheServiceObjectsValuesReachTheComponentAndTheNewBrowser) {
  TFetchManagerHarness harness;
  TDownloadManager& manager = harness.Start();
  TDMSettings& settings = harness.Fixture().Settings();
  ASSERT_EQ(settings.Status(), 0);
  settings.SetCEFWBProxyType(100);  // Tor
  settings.SetCEFWBProxyServer(QStringLiteral("proxy.test"));
  settings.SetCEFWBProxyPort(3128);
  settings.SetCEFWBpage_size(5);  // A4
  settings.SetCEFWBDoNotTrack(false);
  settings.SetCEFWBJavascript(2);
  settings.SetCEFWBAcceptLanguageList(QStringLiteral("cs-CZ"));
  settings.SetCEFWBWebRTCIPHandlingPolicy(2);
  settings.SetCEFWBNetworkPrediction(false);

  TChromiumCore core;
  core.SetCustomHeaderName(QStringLiteral("DNT"));
  core.SetCustomHeaderValue(QStringLiteral("1"));
  TChromiumBrowserConfig config(core);
  // As the Chromium tab hands its component over; no browser yet: the push writes nothing.
  CreateHTTPCEFPanelCalls(&manager)->CopyCEFWebBrowserConfig(&config, true);
  harness.Stop();

  EXPECT_EQ(core.Options().Javascript, TCefState::STATE_DISABLED);
  EXPECT_EQ(core.Options().BackgroundColor, 0xFFFFFFFFu);
  EXPECT_EQ(core.PDFPrintOptions().page_width, 210000);
  EXPECT_EQ(core.PDFPrintOptions().page_height, 297000);
  EXPECT_TRUE(core.CustomHeaderName().isEmpty()) << "Do Not Track off clears the header";
  EXPECT_TRUE(core.CustomHeaderValue().isEmpty());
  EXPECT_EQ(core.ProxyType(), CEF_PROXYTYPE_FIXED_SERVERS);
  EXPECT_EQ(core.ProxyScheme(), psSOCKS5);
  EXPECT_EQ(core.ProxyServer(), QStringLiteral("localhost"));
  EXPECT_EQ(core.ProxyPort(), 9050);

  TPrefsUpdates updates(core);
  ASSERT_TRUE(updates.CreateBrowser());
  EXPECT_EQ(updates.Count(), 1) << "written once, at creation";
  EXPECT_EQ(StorePref(core, "proxy"), QJsonObject({{"mode", "fixed_servers"}, {"server", "socks5://localhost:9050"}}));
  EXPECT_TRUE(core.ProxyPrefsAccepted());
  EXPECT_EQ(WrittenPref(core, "enable_do_not_track"), QJsonValue(false));
  EXPECT_EQ(WrittenPref(core, "webrtc.ip_handling_policy"), QJsonValue("default_public_interface_only"));
  EXPECT_EQ(WrittenPref(core, "net.network_prediction_options"), QJsonValue(2));

  // On a live browser the push writes them again.
  core.SetQuicAllowed(false);
  static_cast<IChromiumBrowserConfig&>(config).UpdatePreferences();
  ASSERT_TRUE(PumpUntil([&] { return updates.Count() == 2; }));
  EXPECT_EQ(WrittenPref(core, "net.quic_allowed"), QJsonValue(false));
  EXPECT_TRUE(CloseAndWait(core));
}

}  // namespace

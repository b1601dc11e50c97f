// The component as the central service object configures it: the values its copy of
// the user's Chromium settings hands over end up in the component, and in the
// scripted runtime's preferences once the browser exists.
#include <gtest/gtest.h>

#include "chromium/component/CefComponentPrefsSupport.h"
#include "chromium/component/ui/uCEFChromiumBrowserConfig.h"

namespace {

class CefComponentBrowserConfig : public TCefComponentFixture {
 protected:
  void SetUp() override {
    TCefComponentFixture::SetUp();
    ASSERT_TRUE(LoadComponentScenario("empty.json"));
  }
};

TEST_F(CefComponentBrowserConfig, TheServiceObjectsValuesReachTheComponentAndTheNewBrowser) {
  TChromiumCore core;
  TChromiumBrowserConfig config(core);
  IChromiumBrowserConfig& browser = config;
  browser.SetDefaultEncoding(QStringLiteral("ISO-8859-2"));
  browser.SetJavascript(TCefState::STATE_DISABLED);
  browser.SetOptionsAcceptLanguageList(QStringLiteral("cs-CZ"));
  browser.SetBackgroundColor(0xFFFFFFFF);
  browser.SetStandardFontFamily(QStringLiteral("DejaVu Serif"));
  browser.SetMinimumFontSize(9);
  // Paper A4 as the service object gives it, in micrometres.
  TCefPdfPrintSettings print;
  print.page_width = 210000;
  print.page_height = 297000;
  print.margin_type = TCefPdfPrintMarginType::PDF_PRINT_MARGIN_MINIMUM;
  print.landscape = true;
  browser.SetPDFPrintOptions(print);
  // Proxy type 100 (Tor) as the service object turns it into a proxy.
  TCefProxySettings proxy;
  proxy.ProxyType = CEF_PROXYTYPE_FIXED_SERVERS;
  proxy.ProxyScheme = psSOCKS5;
  proxy.ProxyServer = QStringLiteral("localhost");
  proxy.ProxyPort = 9050;
  browser.SetProxy(proxy);
  // Do Not Track on, then off: the header goes.
  browser.SetCustomHeader(QStringLiteral("DNT"), QStringLiteral("1"));
  browser.SetCustomHeader(QString(), QString());
  browser.SetDoNotTrack(false);
  browser.SetWebRTCIPHandlingPolicy(TCefWebRTCHandlingPolicy::hpDefaultPublicInterfaceOnly);
  browser.SetSpellCheckerDicts(QStringLiteral("cs-CZ,en-US"));
  browser.SetNetworkPredictions(TCefNetworkPredictionOptions::CEF_NETWORK_PREDICTION_NEVER);
  browser.UpdatePreferences();  // no browser yet: nothing

  EXPECT_EQ(core.DefaultEncoding, QStringLiteral("ISO-8859-2"));
  EXPECT_EQ(core.Options().Javascript, TCefState::STATE_DISABLED);
  EXPECT_EQ(core.Options().BackgroundColor, 0xFFFFFFFFu);
  EXPECT_EQ(core.FontOptions().StandardFontFamily, QStringLiteral("DejaVu Serif"));
  EXPECT_EQ(core.FontOptions().MinimumFontSize, 9);
  EXPECT_EQ(core.PDFPrintOptions().page_width, 210000);
  EXPECT_EQ(core.PDFPrintOptions().page_height, 297000);
  EXPECT_EQ(core.PDFPrintOptions().margin_type, TCefPdfPrintMarginType::PDF_PRINT_MARGIN_MINIMUM);
  EXPECT_TRUE(core.PDFPrintOptions().landscape);
  EXPECT_TRUE(core.CustomHeaderName().isEmpty());
  EXPECT_TRUE(core.CustomHeaderValue().isEmpty());
  EXPECT_EQ(core.ProxyServer(), QStringLiteral("localhost"));

  TPrefsUpdates updates(core);
  ASSERT_TRUE(CreateAndWait(core));
  EXPECT_EQ(updates.Count(), 1) << "written once, at creation";
  EXPECT_EQ(StorePref(core, "proxy"), QJsonObject({{"mode", "fixed_servers"}, {"server", "socks5://localhost:9050"}}));
  EXPECT_TRUE(core.ProxyPrefsAccepted());
  EXPECT_EQ(WrittenPref(core, "enable_do_not_track"), QJsonValue(false));
  EXPECT_EQ(WrittenPref(core, "intl.accept_languages"), QJsonValue("cs-CZ")) << "the options' list";
  EXPECT_EQ(WrittenPref(core, "webrtc.ip_handling_policy"), QJsonValue("default_public_interface_only"));
  EXPECT_EQ(WrittenPref(core, "spellcheck.dictionaries"), QJsonArray({"cs-CZ", "en-US"}));
  EXPECT_EQ(WrittenPref(core, "net.network_prediction_options"), QJsonValue(2));

  // On a live browser the service object's push writes them again.
  browser.SetQuicAllowed(false);
  browser.UpdatePreferences();
  ASSERT_TRUE(PumpUntil([&] { return updates.Count() == 2; }));
  EXPECT_EQ(WrittenPref(core, "net.quic_allowed"), QJsonValue(false));
  EXPECT_TRUE(CloseAndWait(core));
}

}  // namespace

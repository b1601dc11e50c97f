#include <gtest/gtest.h>

#include <optional>

#include "ConfigRecordsFixture.h"
#include "foundation/uSystemInfo.h"

using namespace Qt::StringLiterals;
using config_records_test::ConfigRecords;

namespace {

class TChromiumOnly final : public IRuntimeFacts {
 public:
  explicit TChromiumOnly(std::optional<TChromiumAppFacts> aApp) : FApp(std::move(aApp)) {}
  std::optional<TChromiumAppFacts> ChromiumApp() const override { return FApp; }
  std::optional<QString> WV2WBOrigUserAgent() const override { return std::nullopt; }

 private:
  std::optional<TChromiumAppFacts> FApp;
};

std::vector<recordtest::TFieldRow<TCEFBrowserCfg>> ChromiumDefaults(const QString& aDictionaries) {
  using R = TCEFBrowserCfg;
  using E = TBrowserErrorAction;
  return {
      FIELD(R, UserAgentIdx, 2),
      FIELD(R, UserAgent, QString()),
      FIELD(R, DoNotTrack, true),
      FIELD(R, SendReferrer, true),
      FIELD(R, HyperlinkAuditing, false),
      FIELD(R, standard_font_family, QString()),
      FIELD(R, fixed_font_family, QString()),
      FIELD(R, serif_font_family, QString()),
      FIELD(R, sans_serif_font_family, QString()),
      FIELD(R, cursive_font_family, QString()),
      FIELD(R, fantasy_font_family, QString()),
      FIELD(R, default_font_size, 0),
      FIELD(R, default_fixed_font_size, 0),
      FIELD(R, minimum_font_size, 0),
      FIELD(R, minimum_logical_font_size, 0),
      FIELD(R, default_encoding, 0),
      FIELD(R, remote_fonts, 0),
      FIELD(R, javascript, 0),
      FIELD(R, webgl, 0),
      FIELD(R, ImageLoading, 0),
      FIELD(R, accept_language_list, QString()),
      FIELD(R, page_size, 0),
      FIELD(R, margin_top, 0),
      FIELD(R, margin_right, 0),
      FIELD(R, margin_bottom, 0),
      FIELD(R, margin_left, 0),
      FIELD(R, margin_type, 0),
      FIELD(R, scale_factor, 100),
      FIELD(R, header_footer_enabled, false),
      FIELD(R, landscape, false),
      FIELD(R, backgrounds_enabled, false),
      FIELD(R, ProxyType, 2),
      FIELD(R, ProxyPort, 80),
      FIELD(R, ProxyScheme, 0),
      FIELD(R, ProxyServer, QString()),
      FIELD(R, ProxyUsername, QString()),
      FIELD(R, ProxyPassword, QString()),
      FIELD(R, DeleteCacheFreq, 0),
      FIELD(R, FilterCookies, 0),
      FIELD(R, BlockUnknownProtocols, false),
      FIELD(R, QuicAllowed, true),
      FIELD(R, EnableMediaStreaming, true),
      FIELD(R, UseFakeUIForMediaStream, false),
      FIELD(R, EnableGPU, true),
      FIELD(R, DeleteCache, false),
      FIELD(R, DeleteCookies, false),
      FIELD(R, SitePerProcess, false),
      FIELD(R, ReadingFromHTML5Canvas, true),
      FIELD(R, NetworkPrediction, true),
      FIELD(R, LastDeleteCache, 0.0),
      FIELD(R, LastDeleteCookies, 0.0),
      FIELD(R, WebRTCIPHandlingPolicy, 0),
      FIELD(R, WebRTCMultipleRoutes, 0),
      FIELD(R, WebRTCNonproxiedUDP, 0),
      FIELD(R, SmoothScrolling, 0),
      FIELD(R, SpellChecking, true),
      FIELD(R, SpellCheckerDicts, aDictionaries),
      FIELD(R, AutoplayPolicy, 0),
      FIELD(R, Autofill, 2),
      FIELD(R, IgnoreAutocompleteOFF, true),
      FIELD(R, SearchBarLayout, 1),
      FIELD(R, DarkMode, false),
      FIELD(R, LazyImageLoading, false),
      FIELD(R, GPURasterizer, false),
      FIELD(R, ParallelDownloading, false),
      FIELD(R, OverlayScrollBars, false),
      FIELD(R, RenderProcErrorAction, E::beShowWarning),
      FIELD(R, JSUncaughtExceptionAction, E::beIgnore),
      FIELD(R, ChromeRuntime, false),
  };
}

}  // namespace

TEST_F(ConfigRecords, ChromiumDefaultsWithoutARuntimeTakeTheInterfaceLanguage) {
  ASSERT_TRUE(SetUserLocaleName(u"es-ES"_s));
  const QString Language = GetUILanguageCode();
  EXPECT_FALSE(Language.isEmpty());
  TCEFBrowserCfg Config;
  recordtest::ExpectFieldsAfter<TCEFBrowserCfg>(Config, ChromiumDefaults(Language), InitCEFBrowserCfg);
}

TEST_F(ConfigRecords, ChromiumDefaultsWithARuntimeTakeItsLocale) {
  for (const QString& Locale : {u"de"_s, QString()}) {
    TChromiumOnly Facts(TChromiumAppFacts{Locale, 103, u"103.0.5060.114"_s});
    SetRuntimeFacts(&Facts);
    TCEFBrowserCfg Config;
    recordtest::ExpectFieldsAfter<TCEFBrowserCfg>(Config, ChromiumDefaults(Locale), InitCEFBrowserCfg);
  }
}

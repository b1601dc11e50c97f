#include <gtest/gtest.h>

#include <optional>

#include "RecordFieldTable.h"
#include "foundation/uConfigRecords.h"
#include "foundation/uRuntimeFacts.h"
#include "foundation/uSystemInfo.h"
#include "foundation/uUserLocale.h"
#include "i18n/uTranslations.h"

using namespace Qt::StringLiterals;

namespace {
constexpr TColor kNoColor = 0x1FFFFFFF;

class TChromiumOnly final : public IRuntimeFacts {
 public:
  explicit TChromiumOnly(std::optional<TChromiumAppFacts> aApp) : FApp(std::move(aApp)) {}
  std::optional<TChromiumAppFacts> ChromiumApp() const override { return FApp; }
  std::optional<QString> WV2InstalledRuntimeVersion() const override { return std::nullopt; }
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

class ConfigRecords : public testing::Test {
 protected:
  void SetUp() override {
    SetRuntimeFacts(nullptr);
    FSavedLocale = UserLocaleName();
  }
  void TearDown() override {
    SetRuntimeFacts(nullptr);
    SetUserLocaleName(FSavedLocale);
    GlobalTranslations().DefaultEnglishValues();
  }

 private:
  QString FSavedLocale;
};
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

TEST_F(ConfigRecords, WebView2Defaults) {
  using R = TWV2BrowserCfg;
  R Config;
  recordtest::ExpectFieldsAfter<R>(
      Config,
      {FIELD(R, OrigUserAgent, QString()),
       FIELD(R, JavaScript, 0),
       FIELD(R, AutoplayPolicy, 0),
       FIELD(R, EnableGPU, true),
       FIELD(R, SmartScreenProtection, true),
       FIELD(R, DarkMode, false),
       FIELD(R, GPURasterizer, false),
       FIELD(R, LazyImageLoading, false),
       FIELD(R, OverlayScrollBars, false),
       FIELD(R, ProxyType, 2),
       FIELD(R, ProxyPort, 80),
       FIELD(R, ProxyScheme, 0),
       FIELD(R, ProxyServer, QString()),
       FIELD(R, UserAgentIdx, 5),
       FIELD(R, UserAgent, QString()),
       FIELD(R, LoginInfoAutoFill, true),
       FIELD(R, GenericInfoAutoFill, true),
       FIELD(R, landscape, false),
       FIELD(R, page_size, 0),
       FIELD(R, margin_top, 0),
       FIELD(R, margin_right, 0),
       FIELD(R, margin_bottom, 0),
       FIELD(R, margin_left, 0),
       FIELD(R, backgrounds_enabled, false),
       FIELD(R, header_footer_enabled, false),
       FIELD(R, print_selection, false),
       FIELD(R, scale_factor, 100),
       FIELD(R, FilterCookies, 0),
       FIELD(R, DeleteCacheFreq, 0),
       FIELD(R, LastDeleteCache, 0.0),
       FIELD(R, LastDeleteCookies, 0.0),
       FIELD(R, ProcessFailedAction, TBrowserErrorAction::beShowWarning)},
      InitWV2BrowserCfg);
}

TEST_F(ConfigRecords, InternetExplorerAndTorDefaults) {
  {
    using R = TIEWebBrowserCfg;
    R Config;
    recordtest::ExpectFieldsAfter<R>(
        Config,
        {FIELD(R, UserAgentIdx, 0), FIELD(R, UserAgent, QString()), FIELD(R, ImprovedResponsiveness, true),
         FIELD(R, DoNotTrack, true), FIELD(R, UseProxy, false), FIELD(R, ProxyPort, 80),
         FIELD(R, ProxyServer, QString()), FIELD(R, ProxyUsername, QString()), FIELD(R, ProxyPassword, QString())},
        InitIEWebBrowserCfg);
  }
  {
    using R = TTorControllerCfg;
    R Config;
    recordtest::ExpectFieldsAfter<R>(
        Config,
        {FIELD(R, ProxyPort, 80), FIELD(R, ProxyScheme, 0), FIELD(R, ProxyServer, QString()),
         FIELD(R, ProxyUsername, QString()), FIELD(R, ProxyPassword, QString()), FIELD(R, Bridges, QString()),
         FIELD(R, AllowedPorts, QString())},
        InitTorControllerCfg);
  }
}

TEST_F(ConfigRecords, NewsFeedAndFontDefaults) {
  {
    using R = TNNTPConfig;
    R Config;
    recordtest::ExpectFieldsAfter<R>(Config, {FIELD(R, DelOldArticles, 5), FIELD(R, DelUnsubsArts, true)},
                                     InitNNTPConfig);
    R Copy;
    CopyNNTPConfig(TNNTPConfig{9, false}, Copy);
    EXPECT_EQ(Copy.DelOldArticles, 9);
    EXPECT_FALSE(Copy.DelUnsubsArts);
  }
  {
    using R = TFeedConfig;
    R Config;
    recordtest::ExpectFieldsAfter<R>(Config, {FIELD(R, AutoDelete, 7)}, InitFeedConfig);
    R Copy;
    CopyFeedConfig(TFeedConfig{11}, Copy);
    EXPECT_EQ(Copy.AutoDelete, 11);
  }
  {
    using R = TSimpleFontSettings;
    R Font;
    recordtest::ExpectFieldsAfter<R>(Font,
                                     {FIELD(R, FontName, QString()), FIELD(R, FontSize, 0), FIELD(R, FontStyle, 0),
                                      FIELD(R, Color, kNoColor)},
                                     ClearSimpleFontSettings);
  }
}

TEST_F(ConfigRecords, ClearedChatLook) {
  using R = TIRCConfig;
  R Config;
  recordtest::ExpectFieldsAfter<R>(
      Config,
      {FIELD(R, Nickname.FontName, QString()), FIELD(R, Nickname.FontSize, 0), FIELD(R, Nickname.FontStyle, 0),
       FIELD(R, Nickname.Color, kNoColor), FIELD(R, Comment.FontName, QString()), FIELD(R, Comment.FontSize, 0),
       FIELD(R, Comment.FontStyle, 0), FIELD(R, Comment.Color, kNoColor), FIELD(R, OtherText.FontName, QString()),
       FIELD(R, OtherText.FontSize, 0), FIELD(R, OtherText.FontStyle, 0), FIELD(R, OtherText.Color, kNoColor),
       FIELD(R, BkgColor, kNoColor), FIELD(R, AddLine, true), FIELD(R, AwayMessage, QString())},
      InitIRCConfig);
}

TEST_F(ConfigRecords, DefaultChatLookSpeaksTheInterfaceLanguage) {
  const auto Rows = [](const QString& aAway) {
    using R = TIRCConfig;
    return std::vector<recordtest::TFieldRow<R>>{
        FIELD(R, Nickname.FontName, u"Tahoma"_s),  FIELD(R, Nickname.FontSize, 9),  FIELD(R, Nickname.FontStyle, 0),
        FIELD(R, Nickname.Color, 0x000000u),       FIELD(R, Comment.FontName, u"Tahoma"_s),
        FIELD(R, Comment.FontSize, 9),             FIELD(R, Comment.FontStyle, 0),  FIELD(R, Comment.Color, 0x808080u),
        FIELD(R, OtherText.FontName, u"Tahoma"_s), FIELD(R, OtherText.FontSize, 9), FIELD(R, OtherText.FontStyle, 2),
        FIELD(R, OtherText.Color, 0xC0C0C0u),      FIELD(R, BkgColor, 0xFFFFFFu),   FIELD(R, AddLine, false),
        FIELD(R, AwayMessage, aAway)};
  };
  TIRCConfig Config;
  GlobalTranslations().DefaultEnglishValues();
  recordtest::ExpectFieldsAfter<TIRCConfig>(Config, Rows(u"I'm away!"_s), SetDefaultIRCConfig);

  GlobalTranslations().DefaultSpanishValues();
  const QString Spanish = GlobalTranslations().GetItem(262);
  ASSERT_FALSE(Spanish.isEmpty());
  ASSERT_NE(Spanish, u"I'm away!"_s);
  recordtest::ExpectFieldsAfter<TIRCConfig>(Config, Rows(Spanish), SetDefaultIRCConfig);
}

TEST_F(ConfigRecords, CopiedChatLookIsAValue) {
  TIRCConfig Source;
  SetDefaultIRCConfig(Source);
  TIRCConfig Copy;
  CopyIRCConfig(Source, Copy);
  Copy.AwayMessage = u"gone fishing"_s;
  Copy.OtherText.FontName = u"Arial"_s;
  EXPECT_EQ(Source.AwayMessage, u"I'm away!"_s);
  EXPECT_EQ(Source.OtherText.FontName, u"Tahoma"_s);
  EXPECT_EQ(Copy.OtherText.Color, 0xC0C0C0u);
}

TEST_F(ConfigRecords, StoredProxySchemes) {
  const struct {
    int Stored;
    TCefProxyScheme Scheme;
  } Rows[] = {{0, psHTTP}, {1, psSOCKS4}, {2, psSOCKS5}, {3, psHTTP}, {-1, psHTTP}, {100, psHTTP}};
  for (const auto& Row : Rows) EXPECT_EQ(IntToCefProxyScheme(Row.Stored), Row.Scheme) << Row.Stored;
}

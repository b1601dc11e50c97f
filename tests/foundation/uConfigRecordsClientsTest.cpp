#include <gtest/gtest.h>

#include "ConfigRecordsFixture.h"
#include "foundation/uChromiumTypes.h"

using namespace Qt::StringLiterals;
using config_records_test::ConfigRecords;
using config_records_test::kNoColor;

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

// The catalogue itself: its size, its names and the place of the gestures. The
// values it holds are checked through the golden settings file.
#include <gtest/gtest.h>

#include <QSet>

#include "service/settings/TestDMSettings.h"
#include "support/TextDump.h"

namespace {

int IndexOf(const QString& aName) {
  const std::vector<TSettingRow>& Rows = SettingsCatalogue();
  for (size_t I = 0; I < Rows.size(); ++I)
    if (Rows[I].Name == aName) return static_cast<int>(I);
  return -1;
}

TEST(DMSettingsCatalogue, HoldsEveryStoredNameOnceInStoreOrder) {
  ASSERT_EQ(SettingsCatalogue().size(), 337u);
  QSet<QString> Names;
  for (const TSettingRow& Row : SettingsCatalogue()) {
    EXPECT_FALSE(Names.contains(Row.Name.toLower())) << Row.Name.toStdString();
    Names.insert(Row.Name.toLower());
  }
  EXPECT_EQ(IndexOf(QStringLiteral("DownloadsDir")), 0);
  EXPECT_EQ(IndexOf(QStringLiteral("GestureActions1")), IndexOf(QStringLiteral("GestureSensitivity")) + 1);
  EXPECT_EQ(IndexOf(QStringLiteral("GestureActions34")), IndexOf(QStringLiteral("GestureActions1")) + 33);
  EXPECT_EQ(IndexOf(QStringLiteral("ShowBack")), IndexOf(QStringLiteral("GestureActions34")) + 1);
  EXPECT_EQ(IndexOf(QStringLiteral("TorAllowedPorts")), 326);
  // Settings added since are appended in the order they came.
  EXPECT_EQ(IndexOf(QStringLiteral("SuggestionServiceURI")), 327);
  EXPECT_EQ(IndexOf(QStringLiteral("PublicSuffixListURI")), 328);
  EXPECT_EQ(IndexOf(QStringLiteral("ExternalIPServiceURI")), 329);
  EXPECT_EQ(IndexOf(QStringLiteral("VersionCheckURI")), 330);
  EXPECT_EQ(IndexOf(QStringLiteral("TimeServerURI")), 331);
  EXPECT_EQ(IndexOf(QStringLiteral("DictionaryServerURI")), 332);
  EXPECT_EQ(IndexOf(QStringLiteral("PhishingListURI")), 333);
  EXPECT_EQ(IndexOf(QStringLiteral("SafeBrowsingLookUpURI")), 334);
  EXPECT_EQ(IndexOf(QStringLiteral("SafeBrowsingLookUpKey")), 335);
  EXPECT_EQ(IndexOf(QStringLiteral("TorControlPassword")), 336);
}

// The process reads these before the service object exists; a rewrite of the
// store must keep them, so they must be rows.
TEST(DMSettingsCatalogue, CoversTheValuesReadAtProcessStart) {
  for (const char* Name :
       {"CEFDeleteCache", "CEFDeleteCookies", "CEFReadingFromCanvas", "CEFUserAgentIdx", "CEFUserAgent",
        "CEFDeleteCacheFreq", "CEFSmoothScrolling", "CEFEnableMediaStream", "CEFUseFakeUIForMediaStream",
        "CEFEnableGPU", "CEFLastDeleteCache", "CEFAutoplayPolicy", "CEFOpenNewInstanceInTab", "CEFDarkMode",
        "CEFLazyImageLoading", "CEFGPURasterizer", "CEFParallelDownloading", "CEFOverlayScrollBars",
        "CEFChromeRuntime", "WV2OrigUserAgent", "WV2AutoplayPolicy", "WV2EnableGPU",
        "WV2SmartScreenProtectionEnabled", "WV2DarkMode", "WV2GPURasterizer", "WV2LazyImageLoading",
        "WV2OverlayScrollBars", "WV2ProxyType", "WV2ProxyPort", "WV2ProxyScheme", "WV2ProxyServer",
        "VisualStyleName"})
    EXPECT_GE(IndexOf(QString::fromLatin1(Name)), 0) << Name;
}

// The accessors the settings table makes, one line each, so that a search for
// an accessor's name finds the row it comes from.
QByteArray AccessorList() {
  QByteArray List =
      "# The accessors of TDMSettings that uDMSettingsTable.inc makes: getter, setter, field and stored\n"
      "# name. Written by uDMSettingsCatalogueTest with QUILL_REWRITE_EXPECTED=1; do not edit.\n";
  const auto Add = [&List](const char* aName, const char* aProperty, const char* aType, const char* aField,
                           const char* aGet, const char* aSet) {
    const QByteArray Get(aGet);
    const QByteArray Set(aSet);
    if (Get == "None" && Set == "None") return;
    QByteArrayList Parts;
    if (Get != "None") Parts << QByteArray(aType) + ' ' + aProperty + "() " + Get;
    if (Set != "None") Parts << QByteArray("void Set") + aProperty + '(' + aType + ") " + Set;
    Parts << aField;
    if (qstrcmp(aName, "_") != 0) Parts << QByteArray("stored as ") + aName;
    List += Parts.join(" | ") + '\n';
  };
#define SETTING(NAME, PROPERTY, TYPE, FIELD, KIND, DEFAULT, FALLBACK, GET, SET, LOAD) \
  Add(#NAME, #PROPERTY, #TYPE, #FIELD, #GET, #SET);
#define COMPUTED(...)
#include "service/settings/uDMSettingsTable.inc"
#undef SETTING
#undef COMPUTED
  return List;
}

TEST(DMSettingsCatalogue, TheAccessorListIsCurrent) {
  EXPECT_TRUE(MatchesExpectedFile(
      AccessorList(), QStringLiteral(QUILL_TEST_DATA_DIR "/../src/service/settings/uDMSettingsAccessorList.txt")));
}

}  // namespace

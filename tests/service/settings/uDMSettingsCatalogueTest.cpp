// The catalogue itself: its size, its names and the place of the gestures. The
// values it holds are checked through the golden settings file.
#include <gtest/gtest.h>

#include <QSet>

#include "service/settings/TestDMSettings.h"

namespace {

int IndexOf(const QString& aName) {
  const std::vector<TSettingRow>& Rows = SettingsCatalogue();
  for (size_t I = 0; I < Rows.size(); ++I)
    if (Rows[I].Name == aName) return static_cast<int>(I);
  return -1;
}

TEST(DMSettingsCatalogue, HoldsEveryStoredNameOnceInStoreOrder) {
  ASSERT_EQ(SettingsCatalogue().size(), 327u);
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

}  // namespace

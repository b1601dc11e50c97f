/*
 * Checks where the early settings come from and how stored values turn into typed ones. The tests
 * fill a registry key or a settings file through TTestHost, then let EarlySettings call the
 * getters and compare the resulting lines with kDefaults, kStored or a patched copy of the
 * defaults. Without portable mode the values come from the key of the current configuration
 * instance, in portable mode from the file beside the executable. The stores are changed between
 * checks with no reload call, so the getters must see the new content at once. A value that is
 * absent or unusable gives the setting's default.
 */
#include "foundation/uStartUpSettings.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QStringList>
#include <QtEndian>
#include <cstring>
#include <limits>

#include "foundation/TestHost.h"
#include "foundation/uDateTime.h"
#include "platform/win/Registry.h"

namespace {

using namespace win;

// Spells Booleans as the lists below do; StoreInRegistry recognises the same two words.
QString Flag(bool aValue) { return aValue ? QStringLiteral("true") : QStringLiteral("false"); }

// The 32 early settings as the start-up code sees them, one "name=value" line each.
QStringList EarlySettings() {
  // The order is part of the contract: the lists are compared as a whole and tests patch single
  // lines by position, for example 11 for CEFEnableGPU and 31 for WV2ProxyServer. A setting added
  // in the middle shifts those positions and needs a line at the same place in kDefaults and
  // kStored.
  return {
      QStringLiteral("VisualStyleName=") + GetVisualStyleName(),
      QStringLiteral("CEFUserAgent=") + GetCEFUserAgent(),
      QStringLiteral("CEFUserAgentIdx=%1").arg(GetCEFUserAgentIdx()),
      QStringLiteral("CEFDeleteCache=") + Flag(GetCEFDeleteCache()),
      QStringLiteral("CEFDeleteCookies=") + Flag(GetCEFDeleteCookies()),
      QStringLiteral("CEFDeleteCacheFreq=%1").arg(GetCEFDeleteCacheFreq()),
      QStringLiteral("CEFLastDeleteCache=") + DateTimeToCompactStr(GetCEFLastDeleteCache()),
      QStringLiteral("CEFReadingFromCanvas=") + Flag(GetCEFReadingFromCanvas()),
      QStringLiteral("CEFSmoothScrolling=%1").arg(GetCEFSmoothScrolling()),
      QStringLiteral("CEFEnableMediaStream=") + Flag(GetCEFEnableMediaStream()),
      QStringLiteral("CEFUseFakeUIForMediaStream=") + Flag(GetCEFUseFakeUIForMediaStream()),
      QStringLiteral("CEFEnableGPU=") + Flag(GetCEFEnableGPU()),
      QStringLiteral("CEFAutoplayPolicy=%1").arg(static_cast<int>(GetCEFAutoplayPolicy())),
      QStringLiteral("CEFOpenNewInstanceInTab=") + Flag(GetCEFOpenNewInstanceInTab()),
      QStringLiteral("CEFDarkMode=") + Flag(GetCEFDarkMode()),
      QStringLiteral("CEFLazyImageLoading=") + Flag(GetCEFLazyImageLoading()),
      QStringLiteral("CEFGPURasterizer=") + Flag(GetCEFGPURasterizer()),
      QStringLiteral("CEFParallelDownloading=") + Flag(GetCEFParallelDownloading()),
      QStringLiteral("CEFOverlayScrollBars=") + Flag(GetCEFOverlayScrollBars()),
      QStringLiteral("CEFChromeRuntime=") + Flag(GetCEFChromeRuntime()),
      QStringLiteral("WV2OrigUserAgent=") + GetWV2OrigUserAgent(),
      QStringLiteral("WV2AutoplayPolicy=%1").arg(static_cast<int>(GetWV2AutoplayPolicy())),
      QStringLiteral("WV2EnableGPU=") + Flag(GetWV2EnableGPU()),
      QStringLiteral("WV2SmartScreenProtectionEnabled=") + Flag(GetWV2SmartScreenProtectionEnabled()),
      QStringLiteral("WV2DarkMode=") + Flag(GetWV2DarkMode()),
      QStringLiteral("WV2GPURasterizer=") + Flag(GetWV2GPURasterizer()),
      QStringLiteral("WV2LazyImageLoading=") + Flag(GetWV2LazyImageLoading()),
      QStringLiteral("WV2OverlayScrollBars=") + Flag(GetWV2OverlayScrollBars()),
      QStringLiteral("WV2ProxyType=%1").arg(GetWV2ProxyType()),
      QStringLiteral("WV2ProxyPort=%1").arg(GetWV2ProxyPort()),
      QStringLiteral("WV2ProxyScheme=%1").arg(GetWV2ProxyScheme()),
      QStringLiteral("WV2ProxyServer=") + GetWV2ProxyServer(),
  };
}

// Serves both as the expected result when nothing usable is stored and as content that
// StoreInRegistry can write, so the spelling must match what EarlySettings prints.
const QStringList kDefaults{
    "VisualStyleName=",
    "CEFUserAgent=",
    "CEFUserAgentIdx=2",
    "CEFDeleteCache=false",
    "CEFDeleteCookies=false",
    "CEFDeleteCacheFreq=0",
    "CEFLastDeleteCache=0000000000000000",
    "CEFReadingFromCanvas=true",
    "CEFSmoothScrolling=0",
    "CEFEnableMediaStream=true",
    "CEFUseFakeUIForMediaStream=false",
    "CEFEnableGPU=true",
    "CEFAutoplayPolicy=0",
    "CEFOpenNewInstanceInTab=true",
    "CEFDarkMode=false",
    "CEFLazyImageLoading=false",
    "CEFGPURasterizer=false",
    "CEFParallelDownloading=false",
    "CEFOverlayScrollBars=false",
    "CEFChromeRuntime=false",
    "WV2OrigUserAgent=",
    "WV2AutoplayPolicy=0",
    "WV2EnableGPU=true",
    "WV2SmartScreenProtectionEnabled=true",
    "WV2DarkMode=false",
    "WV2GPURasterizer=false",
    "WV2LazyImageLoading=false",
    "WV2OverlayScrollBars=false",
    "WV2ProxyType=2",
    "WV2ProxyPort=80",
    "WV2ProxyScheme=0",
    "WV2ProxyServer=",
};

// Every setting away from its default, as stored in a registry key.
const QStringList kStored{
    "VisualStyleName=Glow",
    "CEFUserAgent=Agent/1.0",
    "CEFUserAgentIdx=5",
    "CEFDeleteCache=true",
    "CEFDeleteCookies=true",
    "CEFDeleteCacheFreq=3",
    "CEFLastDeleteCache=190C07E70D2D1E00",
    "CEFReadingFromCanvas=false",
    "CEFSmoothScrolling=1",
    "CEFEnableMediaStream=false",
    "CEFUseFakeUIForMediaStream=true",
    "CEFEnableGPU=false",
    "CEFAutoplayPolicy=3",
    "CEFOpenNewInstanceInTab=false",
    "CEFDarkMode=true",
    "CEFLazyImageLoading=true",
    "CEFGPURasterizer=true",
    "CEFParallelDownloading=true",
    "CEFOverlayScrollBars=true",
    "CEFChromeRuntime=true",
    "WV2OrigUserAgent=Edge/103",
    "WV2AutoplayPolicy=2",
    "WV2EnableGPU=false",
    "WV2SmartScreenProtectionEnabled=false",
    "WV2DarkMode=true",
    "WV2GPURasterizer=true",
    "WV2LazyImageLoading=true",
    "WV2OverlayScrollBars=false",
    "WV2ProxyType=3",
    "WV2ProxyPort=8080",
    "WV2ProxyScheme=1",
    "WV2ProxyServer=proxy.local",
};

// Copies the bit pattern of the double with memcpy, which avoids aliasing trouble, and writes it
// low byte first, so the 8 bytes are the same whatever the byte order of the host.
QByteArray DateTimeBytes(double aValue) {
  quint64 Bits = 0;
  std::memcpy(&Bits, &aValue, sizeof(Bits));
  QByteArray Data(8, '\0');
  qToLittleEndian(Bits, Data.data());
  return Data;
}

// Stores "name=value" lines in a registry key with the types the settings store
// uses: texts REG_SZ, Booleans and numbers REG_DWORD, date-times 8-byte REG_BINARY.
void StoreInRegistry(const QString& aKey, const QStringList& aLines) {
  // A failing ASSERT leaves this helper but not the calling test, which goes on with a partly
  // filled key and a recorded failure.
  TRegistryKey Key;
  ASSERT_TRUE(Key.OpenKey(HKEY_CURRENT_USER, aKey, true));
  for (const QString& Line : aLines) {
    // The name ends at the first "=" and the value is everything after it, so a value may contain
    // "=" itself. "CEFUserAgent=" gives an empty value, which is no number and is stored as an
    // empty text.
    const QString Name = Line.section(u'=', 0, 0);
    const QString Value = Line.section(u'=', 1);
    bool IsNumber = false;
    const int Number = Value.toInt(&IsNumber);
    // The date-time is picked by name before the number check: the default "0000000000000000"
    // parses as the integer 0 and would otherwise be stored as a DWORD. True is written as 7, not
    // 1, so the Boolean getters must take a nonzero number other than 1 as true.
    if (Name == u"CEFLastDeleteCache") ASSERT_TRUE(Key.WriteBinaryData(Name, DateTimeBytes(CompactStrToDateTime(Value))));
    else if (Value == u"true" || Value == u"false") ASSERT_TRUE(Key.WriteInteger(Name, Value == u"true" ? 7 : 0));
    else if (IsNumber) ASSERT_TRUE(Key.WriteInteger(Name, Number));
    else ASSERT_TRUE(Key.WriteString(Name, Value));
  }
}

// Selects the configuration instance by a value in the parent key, beside the instance keys rather
// than in one of them.
void StoreInstance(quint32 aInstance) {
  TRegistryKey Key;
  ASSERT_TRUE(Key.OpenKey(HKEY_CURRENT_USER, QStringLiteral("\\Software\\Quillmere\\"), true));
  ASSERT_TRUE(Key.WriteDWord(QStringLiteral("ConfigurationInstance"), aInstance));
}

TEST(StartUpSettingsTest, WithoutAnyKeyEverySettingHasItsDefault) {
  TTestHost Host;
  // With no ConfigurationInstance value the instance is 1, not 0.
  EXPECT_EQ(GetConfigurationInstance(), 1);
  EXPECT_EQ(EarlySettings(), kDefaults);
  // For a missing name the integer and Boolean readers return the fallback passed in; the float
  // and text readers, called here without one, return 0 and an empty text.
  EXPECT_EQ(ReadSettingInt(QStringLiteral("Missing"), -3), -3);
  EXPECT_TRUE(ReadSettingBool(QStringLiteral("Missing"), true));
  EXPECT_EQ(ReadSettingFloat(QStringLiteral("Missing")), 0);
  EXPECT_TRUE(ReadSettingString(QStringLiteral("Missing")).isEmpty());
}

TEST(StartUpSettingsTest, TheInstanceKeyIsNamedByTheLowByteOfTheInstanceValue) {
  TTestHost Host;
  StoreInRegistry(QStringLiteral("\\Software\\Quillmere\\instance1\\"), kDefaults);
  StoreInRegistry(QStringLiteral("\\Software\\Quillmere\\instance44\\"), kStored);
  EXPECT_EQ(EarlySettings(), kDefaults);  // instance 1 until the value says otherwise

  // 300 is 256 + 44, so the low byte names instance44. Likewise 257 is 256 + 1 and leads back to
  // instance1.
  StoreInstance(300);
  EXPECT_EQ(GetConfigurationInstance(), 44);
  EXPECT_EQ(EarlySettings(), kStored);

  StoreInstance(257);
  EXPECT_EQ(GetConfigurationInstance(), 1);
  // 0 is a valid instance number and is not replaced by 1.
  StoreInstance(0);
  EXPECT_EQ(GetConfigurationInstance(), 0);
  EXPECT_EQ(EarlySettings(), kDefaults);  // instance0 does not exist
}

TEST(StartUpSettingsTest, AValueOfTheWrongTypeReadsAsAbsent) {
  TTestHost Host;
  {
    // The braces end the life of each key object before the settings are read.
    TRegistryKey Key;
    ASSERT_TRUE(Key.OpenKey(HKEY_CURRENT_USER, QStringLiteral("\\Software\\Quillmere\\"), true));
    // The text "3" is not converted: the instance stays 1, so the values below go into the
    // instance1 key.
    ASSERT_TRUE(Key.WriteString(QStringLiteral("ConfigurationInstance"), QStringLiteral("3")));
  }
  {
    TRegistryKey Key;
    ASSERT_TRUE(Key.OpenKey(HKEY_CURRENT_USER, QStringLiteral("\\Software\\Quillmere\\instance1\\"), true));
    ASSERT_TRUE(Key.WriteString(QStringLiteral("CEFUserAgentIdx"), QStringLiteral("5")));
    ASSERT_TRUE(Key.WriteString(QStringLiteral("CEFEnableGPU"), QStringLiteral("0")));
    // Four bytes are the size of a DWORD, but the type is binary. Taken as a number they would be
    // nonzero and turn dark mode on; the expected value is the default, false.
    ASSERT_TRUE(Key.WriteBinaryData(QStringLiteral("CEFDarkMode"), QByteArray(4, '\1')));
    ASSERT_TRUE(Key.WriteInteger(QStringLiteral("VisualStyleName"), 5));
    // Seven bytes are one short of a double, so the date-time keeps its default of zero.
    ASSERT_TRUE(Key.WriteBinaryData(QStringLiteral("CEFLastDeleteCache"), QByteArray(7, '\1')));
    // Here the type is right and the size is wrong: 8 bytes marked as a DWORD are refused and the
    // port stays 80.
    ASSERT_TRUE(Key.WriteValue(QStringLiteral("WV2ProxyPort"), REG_DWORD, QByteArray(8, '\1')));
    ASSERT_TRUE(Key.WriteExpandString(QStringLiteral("WV2ProxyServer"), QStringLiteral("%HOST%")));
    // Right type and right size, but an infinite number is refused as well and reads as 0.
    ASSERT_TRUE(Key.WriteBinaryData(QStringLiteral("Infinite"),
                                    DateTimeBytes(std::numeric_limits<double>::infinity())));
    // The bytes form a valid double, 45285.0, yet the text type makes the float reader return 0.
    ASSERT_TRUE(Key.WriteValue(QStringLiteral("Typed"), REG_SZ, DateTimeBytes(45285.0)));
  }
  EXPECT_EQ(GetConfigurationInstance(), 1);
  QStringList Expected = kDefaults;
  Expected[31] = QStringLiteral("WV2ProxyServer=%HOST%");  // an expandable text is still a text
  EXPECT_EQ(EarlySettings(), Expected);
  EXPECT_EQ(ReadSettingFloat(QStringLiteral("Infinite")), 0);
  EXPECT_EQ(ReadSettingFloat(QStringLiteral("Typed")), 0);
}

TEST(StartUpSettingsTest, PortableModeReadsTheSettingsFileBesideTheExecutable) {
  TTestHost Host;
  StoreInRegistry(QStringLiteral("\\Software\\Quillmere\\instance1\\"), kStored);  // not read in portable mode
  // True and false are accepted in any of the letter cases used here, and "+8080" reads as 8080.
  // Two lines have no effect: CEFAutoplayPolicy=7 gives policy 0, and CEFDeleteCache=1 stays false
  // because a number is no Boolean text in the file, unlike in the registry.
  ASSERT_TRUE(Host.WriteSettingsFile(
      "CEFEnableGPU=FALSE\r\n"
      "CEFAutoplayPolicy=7\r\n"
      "WV2AutoplayPolicy=1\r\n"
      "WV2LazyImageLoading=True\r\n"
      "WV2OverlayScrollBars=false\r\n"
      "CEFLastDeleteCache=190C07E70D2D1E00\r\n"
      "VisualStyleName=Carbon\r\n"
      "WV2ProxyPort=+8080\r\n"
      "CEFDeleteCache=1\r\n"));
  EXPECT_TRUE(IsPortableMode());
  // Stores the flags directly instead of calling InitStartUpFlags, so the test does not depend on
  // the writability check.
  SetStartUpFlags(true, true);
  // Lines not patched here must show defaults, although the registry key holds other values for
  // nearly all of them: the file is not topped up from the registry.
  QStringList Expected = kDefaults;
  Expected[0] = QStringLiteral("VisualStyleName=Carbon");
  Expected[6] = QStringLiteral("CEFLastDeleteCache=190C07E70D2D1E00");
  Expected[11] = QStringLiteral("CEFEnableGPU=false");
  Expected[21] = QStringLiteral("WV2AutoplayPolicy=1");
  Expected[26] = QStringLiteral("WV2LazyImageLoading=true");
  Expected[29] = QStringLiteral("WV2ProxyPort=8080");
  EXPECT_EQ(EarlySettings(), Expected);

  // "0" is no Boolean text: the default holds.
  ASSERT_TRUE(Host.WriteSettingsFile("CEFEnableGPU=0\r\n"));
  EXPECT_TRUE(GetCEFEnableGPU());

  // A file without a single pair still means portable mode, with defaults everywhere.
  ASSERT_TRUE(Host.WriteSettingsFile("just words\r\n"));
  EXPECT_TRUE(IsPortableMode());
  EXPECT_EQ(EarlySettings(), kDefaults);
}

TEST(StartUpSettingsTest, ASettingsFileInTheCurrentFolderIsNotOurs) {
  TTestHost Host;
  // The current folder belongs to the whole process, so it is put back at the end for the tests
  // that follow.
  const QString Saved = QDir::currentPath();
  const QString Elsewhere = Host.Root() + QStringLiteral("/elsewhere");
  ASSERT_TRUE(QDir().mkpath(Elsewhere));
  QFile Planted(Elsewhere + QStringLiteral("/settings.cfg"));
  ASSERT_TRUE(Planted.open(QIODevice::WriteOnly));
  Planted.write("WV2ProxyServer=attacker.example\r\nCEFEnableGPU=False\r\n");
  Planted.close();
  ASSERT_TRUE(QDir::setCurrent(Elsewhere));
  // The current folder holds a settings.cfg at this point and the program folder does not, so a
  // lookup by bare file name would wrongly report portable mode.
  EXPECT_FALSE(IsPortableMode());
  SetStartUpFlags(true, true);
  ASSERT_TRUE(Host.WriteSettingsFile("VisualStyleName=Ours\r\n"));
  EXPECT_EQ(GetVisualStyleName(), QStringLiteral("Ours"));
  // The proxy server and GPU settings are missing from our file and present in the other one;
  // defaults here show that the other file is not used to fill gaps either.
  EXPECT_TRUE(GetWV2ProxyServer().isEmpty());
  EXPECT_TRUE(GetCEFEnableGPU());
  QDir::setCurrent(Saved);
}

TEST(StartUpSettingsTest, StoredNumbersConvertToTheEngineEnumerations) {
  // The values run past both ends of the valid ranges. -1, 4 and 7 become 0 in all three
  // conversions, while 3 is valid for the margin type and the WebRTC policy but becomes 0 as a
  // state.
  for (int Value : {-1, 0, 1, 2, 3, 4, 7}) {
    SCOPED_TRACE(Value);
    EXPECT_EQ(static_cast<int>(IntToCefState(Value)), Value == 1 || Value == 2 ? Value : 0);
    EXPECT_EQ(static_cast<int>(IntToCefPdfMarginType(Value)), Value >= 1 && Value <= 3 ? Value : 0);
    EXPECT_EQ(static_cast<int>(IntToCefWebRTCPolicy(Value)), Value >= 1 && Value <= 3 ? Value : 0);
  }
  // The loop compares numbers alone; these lines tie three of them to their enumerators.
  EXPECT_EQ(IntToCefState(1), TCefState::STATE_ENABLED);
  EXPECT_EQ(IntToCefPdfMarginType(3), TCefPdfPrintMarginType::PDF_PRINT_MARGIN_CUSTOM);
  EXPECT_EQ(IntToCefWebRTCPolicy(3), TCefWebRTCHandlingPolicy::hpDisableNonProxiedUDP);
}

}  // namespace

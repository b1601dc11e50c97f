// The start-up's own parts: the runtime's settings record from the start-up
// readers, the cache-deletion rule, the user agents, the folders of each mode
// and their deletion.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QVariant>
#include <QtEndian>
#include <cstring>

#include "app/uQuillmereInitialization.h"
#include "chromium/wrappers/uCEFApplication.h"
#include "chromium/wrappers/uCEFCommandLineSwitches.h"
#include "foundation/TestHost.h"
#include "foundation/uDateTime.h"
#include "foundation/uEngineProxy.h"
#include "foundation/uEngineStartUpPrefs.h"
#include "foundation/uFileNames.h"
#include "foundation/uSystemInfo.h"
#include "foundation/uUserAgents.h"
#include "platform/runtimes/qtwebengine/uQtEngineSwitches.h"
#include "platform/win/Registry.h"

namespace {

// The runtime as the start-up sees it: records what it is given.
class TRuntimeDouble final : public IBrowserRuntime {
 public:
  // The settings are copied in, so a test can read them after the call and even after the process
  // object has gone. Each call overwrites the last record, so checks on one start must come before
  // the next. Created goes up even when Creates makes the call fail.
  bool CreateGlobalCEFApp(TCefProcessType aProcessType, const TGlobalCEFAppSettings& aSettings) override {
    ProcessType = aProcessType;
    Settings = aSettings;
    ++Created;
    return Creates;
  }
  bool StartMainProcess() override { return Starts; }
  QString LastErrorMessage() const override { return QStringLiteral("no runtime here"); }
  void DestroyGlobalCEFApp() override { ++Destroyed; }
  void SetOsmodalLoop(bool) override {}

  // It starts as ptOther, so a later check for ptBrowser can only pass if the process type was
  // really handed over.
  TCefProcessType ProcessType = TCefProcessType::ptOther;
  TGlobalCEFAppSettings Settings;
  int Created = 0;
  // A plain count instead of a flag, so that ending the runtime twice would show as 2.
  int Destroyed = 0;
  bool Creates = true;
  bool Starts = true;
};

QString Flag(bool aValue) { return aValue ? QStringLiteral("true") : QStringLiteral("false"); }

// The record as "name=value" lines, for comparing whole tables.
QStringList Dump(const TGlobalCEFAppSettings& S, const QString& aDataFolder) {
  // Cuts the folder's own prefix off and writes "<data>/" for it, so one expected table fits
  // whatever folder the host uses. With the folder "/x/", "/x/cache" becomes "<data>/cache" and
  // "/x/" itself becomes "<data>/". A path elsewhere stays whole and so fails the comparison
  // visibly.
  const auto Path = [&](const QString& aPath) {
    return aPath.startsWith(aDataFolder) ? QStringLiteral("<data>/") + aPath.mid(aDataFolder.size()) : aPath;
  };
  // The order must be that of kDefaultRecord, because the two lists are compared position by
  // position. The colour is padded to eight hexadecimal digits, so a leading zero is not lost.
  // Locale is left out, since it depends on the user interface's language; the test compares it by
  // itself.
  return {QStringLiteral("Cache=") + Path(S.Cache),
          QStringLiteral("RootCache=") + Path(S.RootCache),
          QStringLiteral("UserDataPath=") + Path(S.UserDataPath),
          QStringLiteral("EnableGPU=") + Flag(S.EnableGPU),
          QStringLiteral("CheckCEFFiles=") + Flag(S.CheckCEFFiles),
          QStringLiteral("FastUnload=") + Flag(S.FastUnload),
          QStringLiteral("DisableSafeBrowsing=") + Flag(S.DisableSafeBrowsing),
          QStringLiteral("SmoothScrolling=%1").arg(static_cast<int>(S.SmoothScrolling)),
          QStringLiteral("ShowMessageDlg=") + Flag(S.ShowMessageDlg),
          QStringLiteral("BackgroundColor=%1").arg(S.BackgroundColor, 8, 16, QLatin1Char('0')),
          QStringLiteral("SetCurrentDir=") + Flag(S.SetCurrentDir),
          QStringLiteral("AutoplayPolicy=%1").arg(static_cast<int>(S.AutoplayPolicy)),
          QStringLiteral("EnableMediaStream=") + Flag(S.EnableMediaStream),
          QStringLiteral("UseFakeUIForMediaStream=") + Flag(S.UseFakeUIForMediaStream),
          QStringLiteral("ChromeRuntime=") + Flag(S.ChromeRuntime),
          QStringLiteral("EnablePrintPreview=") + Flag(S.EnablePrintPreview),
          QStringLiteral("DisableBackgroundNetworking=") + Flag(S.DisableBackgroundNetworking),
          QStringLiteral("HyperlinkAuditing=") + Flag(S.HyperlinkAuditing),
          QStringLiteral("DisableReadingFromCanvas=") + Flag(S.DisableReadingFromCanvas),
          QStringLiteral("UncaughtExceptionStackSize=%1").arg(S.UncaughtExceptionStackSize),
          QStringLiteral("EnableFeatures=") + S.EnableFeatures,
          QStringLiteral("CustomCommandLines=") + S.CustomCommandLines.join(QLatin1Char(' ')),
          QStringLiteral("BlinkSettings=") + S.BlinkSettings,
          QStringLiteral("UserAgent=") + S.UserAgent,
          QStringLiteral("DeleteCache=") + Flag(S.DeleteCache),
          QStringLiteral("DeleteCookies=") + Flag(S.DeleteCookies)};
}

// The same form of lines for the WebView2 loader. The folder is replaced in a copy, because
// QString::replace changes the string it is called on and S is const.
QStringList Dump(const TWebView2LoaderSettings& S, const QString& aDataFolder) {
  return {QStringLiteral("SmartScreenProtectionEnabled=") + Flag(S.SmartScreenProtectionEnabled),
          QStringLiteral("Language=") + S.Language,
          QStringLiteral("EnableGPU=") + Flag(S.EnableGPU),
          QStringLiteral("UserDataFolder=") + QString(S.UserDataFolder).replace(aDataFolder, QStringLiteral("<data>/")),
          QStringLiteral("AutoplayPolicy=%1").arg(static_cast<int>(S.AutoplayPolicy)),
          QStringLiteral("NoProxyServer=") + Flag(S.NoProxyServer),
          QStringLiteral("AutoDetectProxy=") + Flag(S.AutoDetectProxy),
          QStringLiteral("ProxyServer=") + S.ProxyServer,
          QStringLiteral("BlinkSettings=") + S.BlinkSettings,
          QStringLiteral("EnableFeatures=") + S.EnableFeatures,
          QStringLiteral("AdditionalBrowserArguments=") + S.AdditionalBrowserArguments};
}

// Gives the eight bytes of a date value in the form the settings hold it. The bits are copied with
// memcpy, because reading a double through an integer pointer is undefined, and then laid out
// lowest byte first on every machine.
QByteArray DateTimeBytes(double aValue) {
  quint64 Bits = 0;
  std::memcpy(&Bits, &aValue, sizeof(Bits));
  QByteArray Data(8, '\0');
  qToLittleEndian(Bits, Data.data());
  return Data;
}

// Stores settings as the settings store does: numbers and Booleans as DWORDs,
// texts as strings.
void Store(const QList<std::pair<QString, QVariant>>& aValues) {
  win::TRegistryKey Key;
  // ASSERT_TRUE leaves only Store when it fails, not the test that called it, and it compiles here
  // only because Store returns void.
  ASSERT_TRUE(Key.OpenKey(win::HKEY_CURRENT_USER, QStringLiteral("\\Software\\Quillmere\\instance1\\"), true));
  // Names that are not listed keep what an earlier call stored, so the calls within one test add
  // up.
  for (const auto& [Name, Value] : aValues) {
    // The type of the QVariant decides the form. A double must be caught before the last branch,
    // where toInt would drop the time of day from a date; whole numbers go there and are written
    // as integers.
    if (Value.typeId() == QMetaType::QString) ASSERT_TRUE(Key.WriteString(Name, Value.toString()));
    else if (Value.typeId() == QMetaType::Double) ASSERT_TRUE(Key.WriteBinaryData(Name, DateTimeBytes(Value.toDouble())));
    else ASSERT_TRUE(Key.WriteInteger(Name, Value.toInt()));
  }
}

// Works on its own copy of the lines, so kDefaultRecord stays as it is for the next comparison. A
// change whose name has no line is dropped silently.
QStringList With(QStringList aLines, const QStringList& aChanges) {
  for (const QString& Change : aChanges) {
    // The name is the text before the first "=", so a value may hold further ones. The "=" is put
    // back for the search, so that a name cannot match a longer one that begins with it.
    const QString Name = Change.section(QLatin1Char('='), 0, 0) + QLatin1Char('=');
    for (QString& Line : aLines)
      if (Line.startsWith(Name)) Line = Change;
  }
  return aLines;
}

// What a start with no stored settings must give. A field added to Dump needs its line here at the
// same position.
const QStringList kDefaultRecord{
    "Cache=<data>/cache",
    "RootCache=<data>/",
    "UserDataPath=<data>/User Data",
    "EnableGPU=true",
    "CheckCEFFiles=false",
    "FastUnload=true",
    "DisableSafeBrowsing=true",
    "SmoothScrolling=0",
    "ShowMessageDlg=false",
    "BackgroundColor=ffffffff",
    "SetCurrentDir=true",
    "AutoplayPolicy=0",
    "EnableMediaStream=true",
    "UseFakeUIForMediaStream=false",
    "ChromeRuntime=false",
    "EnablePrintPreview=true",
    "DisableBackgroundNetworking=true",
    "HyperlinkAuditing=false",
    "DisableReadingFromCanvas=false",
    "UncaughtExceptionStackSize=1",
    "EnableFeatures=",
    "CustomCommandLines=--enable-quic",
    "BlinkSettings=",
    "UserAgent=",
    "DeleteCache=false",
    "DeleteCookies=false",
};

// Dump relies on the closing slash: without it "/x/cache" would turn into "<data>//cache", and the
// folder itself would not match "<data>/".
QString DataFolder() {
  QString Folder = GetAppDataFolder();
  if (!Folder.endsWith(QLatin1Char('/'))) Folder += QLatin1Char('/');
  return Folder;
}

}  // namespace

TEST(QuillmereStartUp, ThePropertyTableReachesTheRuntime) {
  TTestHost Host;
  auto Runtime = std::make_shared<TRuntimeDouble>();
  {
    // The inner block makes the process object end before Destroyed is read below. The runtime
    // outlives it, because the test holds a share of its own.
    TQuillmereProcess Process(Runtime);
    ASSERT_TRUE(Process.CreateGlobalCEFApp(TCefProcessType::ptBrowser));
    EXPECT_EQ(Runtime->ProcessType, TCefProcessType::ptBrowser);
    EXPECT_EQ(Dump(Runtime->Settings, DataFolder()), kDefaultRecord);
    EXPECT_EQ(Runtime->Settings.Locale, GetUILanguageCode());
  }
  // Exactly one: the first process has ended its runtime, and the second one further down does not
  // exist yet.
  EXPECT_EQ(Runtime->Destroyed, 1) << "the process ends the runtime it made";

  // Several settings change form on the way. CEFReadingFromCanvas 0 turns into
  // DisableReadingFromCanvas=true, the overlay scroll bars alone give three feature names, dark
  // mode becomes a Blink setting, and the user agent loses the spaces around it.
  Store({{"CEFEnableGPU", 1},
         {"CEFGPURasterizer", 1},
         {"CEFParallelDownloading", 1},
         {"CEFSmoothScrolling", 2},
         {"CEFAutoplayPolicy", 3},
         {"CEFEnableMediaStream", 0},
         {"CEFUseFakeUIForMediaStream", 1},
         {"CEFChromeRuntime", 1},
         {"CEFReadingFromCanvas", 0},
         {"CEFLazyImageLoading", 1},
         {"CEFOverlayScrollBars", 1},
         {"CEFDarkMode", 1},
         {"CEFUserAgentIdx", 1},
         {"CEFUserAgent", QStringLiteral("  Custom/1.0  ")},
         {"CEFDeleteCookies", 1}});
  TQuillmereProcess Process(Runtime);
  ASSERT_TRUE(Process.CreateGlobalCEFApp(TCefProcessType::ptBrowser));
  EXPECT_EQ(Dump(Runtime->Settings, DataFolder()),
            With(kDefaultRecord,
                 {"SmoothScrolling=2", "AutoplayPolicy=3", "EnableMediaStream=false", "UseFakeUIForMediaStream=true",
                  "ChromeRuntime=true", "DisableReadingFromCanvas=true",
                  "EnableFeatures=LazyImageLoading,OverlayScrollbar,OverlayScrollbarFlashAfterAnyScrollUpdate,"
                  "OverlayScrollbarFlashWhenMouseEnter,ParallelDownloading",
                  "CustomCommandLines=--enable-gpu-rasterization --enable-quic",
                  "BlinkSettings=forceDarkModeEnabled", "UserAgent=Custom/1.0", "DeleteCookies=true"}));

  // Without the GPU there is no GPU rasterizer; a sub-process deletes nothing.
  Store({{"CEFEnableGPU", 0}, {"CEFDeleteCache", 1}});
  // CEFGPURasterizer and CEFDeleteCookies still hold 1 from the first Store, so the results below
  // come from the rules and not from missing settings. Even --enable-quic is gone, since the list
  // of command lines must be empty for this process type.
  ASSERT_TRUE(Process.CreateGlobalCEFApp(TCefProcessType::ptRenderer));
  EXPECT_FALSE(Runtime->Settings.EnableGPU);
  EXPECT_TRUE(Runtime->Settings.CustomCommandLines.isEmpty());
  EXPECT_FALSE(Runtime->Settings.DeleteCache);
  EXPECT_FALSE(Runtime->Settings.DeleteCookies);
}

TEST(QuillmereStartUp, TheChromiumProxyIsTheEnginesFromItsStart) {
  TTestHost Host;
  auto Runtime = std::make_shared<TRuntimeDouble>();
  const struct {
    // In the rows below, type 0 means no proxy, 1 automatic detection, 3 a server given by hand
    // and 100 Tor. For type 3 the scheme 0 gives http, 1 gives socks4 and 2 gives socks5.
    int Type, Scheme;
    const char* Server;
    int Port;
    // Only what the proxy adds; the QUIC switch is joined to it in the comparison. The spaces
    // around a server name are cut off, but one inside it refuses the whole server, and so do an
    // empty name and port 0.
    QStringList Switches;
  } kCases[] = {
      {0, 0, "", 80, {"--no-proxy-server"}},
      {1, 0, "", 80, {"--proxy-auto-detect"}},
      {2, 0, "proxy.example.test", 3128, {}},
      {3, 0, " proxy.example.test ", 3128, {"--proxy-server=http://proxy.example.test:3128"}},
      {3, 1, "10.0.0.1", 1080, {"--proxy-server=socks4://10.0.0.1:1080"}},
      {3, 2, "[::1]", 1080, {"--proxy-server=socks5://[::1]:1080"}},
      // A server that cannot be one switch's value hands nothing over: the runtime
      // then refuses the proxy asked for, and no tab loads.
      {3, 0, "", 3128, {}},
      {3, 0, "a.test --no-sandbox", 3128, {}},
      {3, 0, "proxy.example.test", 0, {}},
      // Tor listens on this machine, whatever the stored server says.
      {100, 0, "proxy.example.test", 3128, {"--proxy-server=socks5://localhost:9050"}},
  };
  for (const auto& Case : kCases) {
    // Both values are traced, because many rows share type 3 and the type alone would not tell
    // which one failed.
    SCOPED_TRACE(Case.Type);
    SCOPED_TRACE(Case.Server);
    Store({{"CEFProxyType", Case.Type},
           {"CEFProxyScheme", Case.Scheme},
           {"CEFProxyServer", QString::fromLatin1(Case.Server)},
           {"CEFProxyPort", Case.Port}});
    TQuillmereProcess Process(Runtime);
    ASSERT_TRUE(Process.CreateGlobalCEFApp(TCefProcessType::ptBrowser));
    // The engine's QUIC follows the proxy.
    EXPECT_EQ(Runtime->Settings.CustomCommandLines, Case.Switches + QStringList{QStringLiteral("--enable-quic")});
    // This is asked of a free function and not of the process object, so the answer is kept
    // outside it. Each start must replace it: after the row with --proxy-auto-detect, the next row
    // expects an empty list and not the old switch.
    EXPECT_EQ(StartUpEngineProxySwitches(), Case.Switches);
    // The same setting asks for no restart; another proxy does.
    EXPECT_FALSE(EngineProxyNeedsRestart({Case.Type, Case.Scheme, QString::fromLatin1(Case.Server), Case.Port}));
    // The type asked for differs from the stored one in every row: 1 where the row has 0, and 0
    // everywhere else.
    EXPECT_TRUE(EngineProxyNeedsRestart({Case.Type == 0 ? 1 : 0, 0, QString(), 80}));
    // A sub-process starts no engine: no proxy switch.
    ASSERT_TRUE(Process.CreateGlobalCEFApp(TCefProcessType::ptRenderer));
    // The proxy settings of the row are still stored here, so the empty list comes from the
    // process type alone.
    EXPECT_EQ(Runtime->Settings.CustomCommandLines, QStringList());
  }
}

// The engine takes its WebRTC policy and QUIC only as it starts: the stored settings
// reach its switches through the runtime object's command line and its allow-list.
TEST(QuillmereStartUp, TheWebRTCPolicyAndQuicReachTheEnginesSwitches) {
  TTestHost Host;
  auto Runtime = std::make_shared<TRuntimeDouble>();
  // Being a QString, it lets the rows join a policy's name to it with a plain plus sign.
  const QString Policy = QStringLiteral("--force-webrtc-ip-handling-policy=");
  const struct {
    const char* What;
    // Routes and Udp are the older choices: 0 is the default, 1 enabled and 2 disabled. They count
    // only while Policy is 0. With Policy 1 and both at 2, the row still expects the policy's own
    // value.
    int Policy, Routes, Udp;
    bool Quic;
    QStringList Engine;  // the engine's switches of these settings
  } kCases[] = {
      {"the defaults", 0, 0, 0, true, {"--enable-quic"}},
      {"no QUIC", 0, 0, 0, false, {"--disable-quic"}},
      {"public and private interfaces", 1, 0, 0, true,
       {Policy + "default_public_and_private_interfaces", "--enable-quic"}},
      {"the public interface", 2, 0, 0, true, {Policy + "default_public_interface_only", "--enable-quic"}},
      {"stop the address leak", 3, 2, 2, false, {Policy + "disable_non_proxied_udp", "--disable-quic"}},
      // Under the default policy the older choices stand for one, non-proxied UDP first.
      {"one route", 0, 2, 0, true, {Policy + "default_public_interface_only", "--enable-quic"}},
      {"no non-proxied UDP", 0, 0, 2, true, {Policy + "disable_non_proxied_udp", "--enable-quic"}},
      {"both", 0, 2, 2, true, {Policy + "disable_non_proxied_udp", "--enable-quic"}},
      {"both enabled", 0, 1, 1, true, {"--enable-quic"}},
      {"a policy holds over them", 1, 2, 2, true, {Policy + "default_public_and_private_interfaces", "--enable-quic"}},
      {"a number no policy has", 7, 0, 0, true, {"--enable-quic"}},
  };
  for (const auto& Case : kCases) {
    SCOPED_TRACE(Case.What);
    Store({{"CEFWebRTCIPHandlingPolicy", Case.Policy},
           {"CEFWebRTCMultipleRoutes", Case.Routes},
           {"CEFWebRTCNonproxiedUDP", Case.Udp},
           {"CEFQuicAllowed", Case.Quic ? 1 : 0}});
    TQuillmereProcess Process(Runtime);
    ASSERT_TRUE(Process.CreateGlobalCEFApp(TCefProcessType::ptBrowser));
    // The runtime object's command line, as it rewrites the browser process's.
    TCefApplicationCore App({QByteArrayLiteral("quillmere")});
    // From here on the test follows the path of a real start: from the settings record to the
    // runtime object, from there to its switch list, and then through the engine's own filter.
    ApplyGlobalCEFAppSettings(App, Runtime->Settings);
    TCefSwitchList Line;
    AppendCommandLineSwitches(App.CommandLineSettings(), Line);
    QStringList Words;
    for (const TCefSwitch& Switch : Line.Switches()) {
      // A key may come with or without its leading dashes. They are cut off here and put back
      // below, so that each word has them exactly once.
      const QString Name = Switch.Key.startsWith(QLatin1String("--")) ? Switch.Key.mid(2) : Switch.Key;
      // A switch without a value gets no "=": "enable-quic" becomes "--enable-quic", while a
      // policy becomes "--force-webrtc-ip-handling-policy=disable_non_proxied_udp".
      Words << QStringLiteral("--") + Name + (Switch.Value.isEmpty() ? QString() : QLatin1Char('=') + Switch.Value);
    }
    QStringList Engine;
    // Only the switches sorted into Engine count, so one the allow-list does not know would be
    // missing from the result. The names are narrowed to QUIC and WebRTC, because the line may
    // carry other switches that this test says nothing about.
    for (const qtengine::TSwitch& Switch : qtengine::EngineSwitches(qtengine::SwitchesOf(Words)).Engine)
      if (Switch.first.contains(QLatin1String("quic")) || Switch.first.contains(QLatin1String("webrtc")))
        Engine << QStringLiteral("--") + Switch.first +
                      (Switch.second.isEmpty() ? QString() : QLatin1Char('=') + Switch.second);
    EXPECT_EQ(Engine, Case.Engine);
    // The same choices ask for no restart; others do.
    EXPECT_FALSE(EngineWebRTCPolicyNeedsRestart({Case.Policy, Case.Routes, Case.Udp, Case.Quic}));
    // QUIC is asked about apart from the WebRTC policy; the row's own value needs no restart and
    // its opposite does.
    EXPECT_FALSE(EngineQuicNeedsRestart(Case.Quic));
    EXPECT_TRUE(EngineQuicNeedsRestart(!Case.Quic));
    // Policy 3 asks for disable_non_proxied_udp, so a restart is due unless the row already runs
    // with it. The comparison goes by the resulting policy and not by the stored numbers: the row
    // 0, 0, 2 ends in the same switch and needs none. Where no policy is set, first() is the QUIC
    // switch and the answer is yes.
    EXPECT_EQ(EngineWebRTCPolicyNeedsRestart({3, 0, 0, Case.Quic}),
              Case.Engine.first() != Policy + "disable_non_proxied_udp");
    // A sub-process starts no engine: none of them.
    ASSERT_TRUE(Process.CreateGlobalCEFApp(TCefProcessType::ptRenderer));
    // filter keeps the entries that contain the text, so this covers both --enable-quic and
    // --disable-quic.
    EXPECT_TRUE(Runtime->Settings.CustomCommandLines.filter(QStringLiteral("quic")).isEmpty());
    EXPECT_TRUE(Runtime->Settings.CustomCommandLines.filter(QStringLiteral("webrtc")).isEmpty());
  }
}

TEST(QuillmereStartUp, TheWebView2LoaderSettings) {
  TTestHost Host;
  // The second argument is false, the writable mode, so the user data lies below the data folder
  // and the empty private folder is not used.
  const TStartUpFolders Folders = StartUpFolders(DataFolder(), false, QString());
  EXPECT_EQ(Dump(ReadWebView2LoaderSettings(Folders, QStringLiteral("en-GB")), DataFolder()),
            QStringList({"SmartScreenProtectionEnabled=true", "Language=en-GB", "EnableGPU=true",
                         "UserDataFolder=<data>/WebView/UserData", "AutoplayPolicy=0", "NoProxyServer=false",
                         "AutoDetectProxy=false", "ProxyServer=", "BlinkSettings=", "EnableFeatures=",
                         "AdditionalBrowserArguments="}));
  const struct {
    int Type;
    int Scheme;
    const char* Server;
    // One whole line of the dump. Scheme 7, which stands for none of the others, gives https here,
    // and type 2 leaves ProxyServer empty although a server is stored.
    const char* Expected;
  } Proxies[] = {{0, 0, "", "NoProxyServer=true"},
                 {1, 0, "", "AutoDetectProxy=true"},
                 {3, 0, "proxy.test", "ProxyServer=http://proxy.test:8080"},
                 {3, 1, "proxy.test", "ProxyServer=socks4://proxy.test:8080"},
                 {3, 2, "proxy.test", "ProxyServer=socks5://proxy.test:8080"},
                 {3, 7, "proxy.test", "ProxyServer=https://proxy.test:8080"},
                 {3, 0, "", "ProxyServer="},
                 {2, 0, "proxy.test", "ProxyServer="}};
  for (const auto& Row : Proxies) {
    Store({{"WV2ProxyType", Row.Type},
           {"WV2ProxyScheme", Row.Scheme},
           {"WV2ProxyServer", QString::fromLatin1(Row.Server)},
           {"WV2ProxyPort", 8080}});
    // contains compares whole entries, so "ProxyServer=" matches only an empty server and not the
    // start of an address.
    EXPECT_TRUE(Dump(ReadWebView2LoaderSettings(Folders, QString()), DataFolder()).contains(QLatin1String(Row.Expected)))
        << Row.Expected;
  }
  Store({{"WV2EnableGPU", 1}, {"WV2GPURasterizer", 1}, {"WV2DarkMode", 1}, {"WV2LazyImageLoading", 1}});
  const TWebView2LoaderSettings S = ReadWebView2LoaderSettings(Folders, QString());
  // Each option travels in a field of its own: the rasterizer as a browser argument, dark mode as
  // a Blink setting and lazy loading as a feature name.
  EXPECT_EQ(S.AdditionalBrowserArguments, QStringLiteral("--enable-gpu-rasterization"));
  EXPECT_EQ(S.BlinkSettings, QStringLiteral("forceDarkModeEnabled"));
  EXPECT_EQ(S.EnableFeatures, QStringLiteral("LazyImageLoading"));
}

TEST(QuillmereStartUp, TheCacheIsDeletedWhenItsTimeHasCome) {
  // Times are counted in days, so the half is twelve hours and an hour is 1/24.
  const double Now = 46000.5;
  const double Hour = 1.0 / 24;
  const struct {
    int Frequency;
    // Days since the last deletion. The limits are parts of a year of 365.25 days: 365.25 / 12 =
    // 30.4375, / 4 = 91.3125 and / 2 = 182.625. Reaching the limit is enough. Frequency 0 and the
    // unknown 8 are never due, 1 is due at once, and a last deletion seven days in the future
    // counts as due for the weekly choice.
    double Elapsed;
    bool Due;
  } Rows[] = {{0, 400, false},          {1, 0, true},           {2, 1 - Hour, false},  {2, 1, true},
              {3, 6 + 23 * Hour, false}, {3, 7, true},           {4, 30.4, false},      {4, 30.4375, true},
              {5, 91.3, false},          {5, 91.3125, true},     {6, 182.6, false},     {6, 182.625, true},
              {7, 365.2, false},         {7, 365.25, true},      {8, 4000, false},      {3, -7, true}};
  // The exact limits can be tested because these fractions are sums of powers of two: 46000.5 -
  // 30.4375 and back loses nothing in a double.
  for (const auto& Row : Rows)
    EXPECT_EQ(CacheDeletionDue(Row.Frequency, Now - Row.Elapsed, Now), Row.Due)
        << "frequency " << Row.Frequency << ", " << Row.Elapsed << " days";

  // The same through the stored settings of a data folder.
  TTestHost Host;
  auto Runtime = std::make_shared<TRuntimeDouble>();
  // One process object serves both rounds, so the settings must be read at each CreateGlobalCEFApp
  // and not once in the constructor.
  TQuillmereProcess Process(Runtime);
  const double Today = NowUTC();
  // Today is no round number, so subtracting exactly 7 could come back a trace short after
  // rounding. One minute more keeps clear of that, and the other value has an hour to spare for
  // the time the test takes.
  for (const auto& [Elapsed, Due] : {std::pair{6 + 23 * Hour, false}, std::pair{7.0 + Hour / 60, true}}) {
    // The frequency is stored as an integer, while the date goes through the double branch of
    // Store as eight bytes.
    Store({{"CEFDeleteCacheFreq", 3}, {"CEFLastDeleteCache", Today - Elapsed}});
    ASSERT_TRUE(Process.CreateGlobalCEFApp(TCefProcessType::ptBrowser));
    EXPECT_EQ(Runtime->Settings.DeleteCache, Due) << Elapsed << " days";
  }
}

TEST(QuillmereStartUp, TheUserAgentOfEachChoice) {
  // Index 1 is the user's own text, trimmed to "Mine/2". Indices 2, 7 and -1 give an empty text,
  // so a number out of range does not fail.
  const struct {
    int Index;
    QString Expected;
  } Rows[] = {{0, GetUserAgent(UA_KIND_OWN)},     {1, QStringLiteral("Mine/2")},
              {2, QString()},                      {3, GetUserAgent(UA_KIND_FIREFOX)},
              {4, GetUserAgent(UA_KIND_SAFARI)},   {5, GetUserAgent(UA_KIND_EDGE)},
              {6, GetUserAgent(UA_KIND_IE11)},     {7, QString()},
              {-1, QString()}};
  for (const auto& Row : Rows) EXPECT_EQ(UserAgentOfIndex(Row.Index, QStringLiteral(" Mine/2 ")), Row.Expected) << Row.Index;
  // If two kinds shared one text, rows with their kinds swapped would still pass above.
  EXPECT_NE(GetUserAgent(UA_KIND_SAFARI), GetUserAgent(UA_KIND_EDGE));
}

TEST(QuillmereStartUp, TheFoldersOfEachMode) {
  const struct {
    const char* Name;
    bool ReadOnly;
    QStringList Expected;
  } Rows[] = {
      {"writable", false,
       {"/d/cache", "/d/", "/d/User Data", "/d/cookies", "/d/tempcache", "/d/WebView/UserData", "/d/CustomStyles"}},
      {"portable read-only", true, {"", "", "/tmp/private", "", "", "", "/d/CustomStyles"}},
  };
  for (const auto& Row : Rows) {
    // The folder comes without its closing slash, and "/d/" in the first row shows that one is
    // added. Both rows get the private folder, but only the read-only one uses it. There the
    // remaining folders are empty, apart from the custom styles, which still come from the
    // program's folder.
    const TStartUpFolders F = StartUpFolders(QStringLiteral("/d"), Row.ReadOnly, QStringLiteral("/tmp/private"));
    EXPECT_EQ(QStringList({F.Cache, F.RootCache, F.UserData, F.LegacyCookies, F.TempCache, F.WebView2UserData,
                           F.CustomStyles}),
              Row.Expected)
        << Row.Name;
  }
}

TEST(QuillmereStartUp, PortableReadOnlyKeepsItsUserDataInAPrivateFolderDeletedAfterTheRun) {
  TTestHost Host;
  // The mode is a setting of the whole program, so it must be set before the process object
  // prepares its folders. The assertion stops the test here if it did not take effect.
  SetStartUpFlags(true, false);
  ASSERT_TRUE(PortableReadOnlyMode());
  auto Runtime = std::make_shared<TRuntimeDouble>();
  TQuillmereProcess Process(Runtime);
  ASSERT_TRUE(Process.CreateGlobalCEFApp(TCefProcessType::ptBrowser));
  const QString Private = Process.PrivateUserData();
  ASSERT_FALSE(Private.isEmpty());
  EXPECT_EQ(Runtime->Settings.UserDataPath, Private);
  EXPECT_TRUE(Runtime->Settings.Cache.isEmpty()) << "no disk cache in a read-only program folder";
  EXPECT_TRUE(Private.startsWith(Host.Folders().Temp)) << qPrintable(Private);
  struct stat St {};
  // lstat does not follow a link, so a link put in the folder's place would be judged by its own
  // mode and not by that of its target.
  ASSERT_EQ(lstat(QFile::encodeName(Private).constData(), &St), 0);
  // The mask drops the bits for the file type: a folder's 040700 becomes 0700, which means access
  // for the owner alone.
  EXPECT_EQ(St.st_mode & 0777, 0700u);
  // Another run's folder beside it is not ours to delete.
  const QString Other = Host.Folders().Temp + QStringLiteral("User Data");
  ASSERT_TRUE(QDir().mkpath(Other));
  // With a file inside, removing the folder takes a deletion of the whole tree; a plain rmdir
  // would fail.
  ASSERT_TRUE(QFile(Private + QStringLiteral("/Local State")).open(QIODevice::WriteOnly));

  // A sub-process makes no folder of its own.
  TQuillmereProcess SubProcess(Runtime);
  // This start overwrites the settings kept in the shared runtime, so the checks of UserDataPath
  // and Cache have to stand above it.
  ASSERT_TRUE(SubProcess.CreateGlobalCEFApp(TCefProcessType::ptRenderer));
  EXPECT_TRUE(SubProcess.PrivateUserData().isEmpty());

  // The order matters: marking only notes the wish, and FinalizeGlobalObjects carries it out.
  // Without the mark it deletes nothing, as the next test shows.
  Process.MarkFoldersForDeletion();
  Process.FinalizeGlobalObjects();
  EXPECT_FALSE(QFileInfo::exists(Private));
  EXPECT_TRUE(QFileInfo::exists(Other));
}

TEST(QuillmereStartUp, NoFolderIsDeletedWithoutANormalEnd) {
  TTestHost Host;
  SetStartUpFlags(true, false);
  TQuillmereProcess Process(std::make_shared<TRuntimeDouble>());
  // Preparing the folders is enough to make the private one; no runtime has to be created for
  // that.
  Process.PrepareFolders(TCefProcessType::ptBrowser);
  Process.FinalizeGlobalObjects();
  // The path is still known after the end, and since the folder was not marked it is still there.
  // The test therefore removes it itself in its last line.
  EXPECT_TRUE(QFileInfo::exists(Process.PrivateUserData()));
  (void)DeleteFolderTree(Process.PrivateUserData());
}

TEST(QuillmereStartUp, DeletingAFolderNeverFollowsALinkOutOfIt) {
  QTemporaryDir Root;
  const QString Outside = Root.path() + QStringLiteral("/outside");
  const QString Cache = Root.path() + QStringLiteral("/tempcache");
  ASSERT_TRUE(QDir().mkpath(Outside + QStringLiteral("/inner")));
  ASSERT_TRUE(QDir().mkpath(Cache + QStringLiteral("/sub")));
  for (const QString& File : {Outside + QStringLiteral("/keep.txt"), Outside + QStringLiteral("/inner/keep.txt"),
                              Cache + QStringLiteral("/sub/data")})
    ASSERT_TRUE(QFile(File).open(QIODevice::WriteOnly));
  // One link leads to a folder and the other, a level deeper, to a file. Following either of them
  // would delete a keep.txt outside the cache.
  ASSERT_TRUE(QFile::link(Outside, Cache + QStringLiteral("/folder-link")));
  ASSERT_TRUE(QFile::link(Outside + QStringLiteral("/keep.txt"), Cache + QStringLiteral("/sub/file-link")));

  // Success here also means that the links themselves were removed, as a folder that still holds
  // an entry cannot go.
  EXPECT_TRUE(DeleteFolderTree(Cache));
  EXPECT_FALSE(QFileInfo::exists(Cache));
  EXPECT_TRUE(QFileInfo::exists(Outside + QStringLiteral("/keep.txt")));
  EXPECT_TRUE(QFileInfo::exists(Outside + QStringLiteral("/inner/keep.txt")));

  // A link in place of the folder itself goes; its target stays.
  const QString Link = Root.path() + QStringLiteral("/cache-link");
  ASSERT_TRUE(QFile::link(Outside, Link));
  EXPECT_TRUE(DeleteFolderTree(Link));
  // isSymLink looks at the link itself, whereas exists would answer for its target.
  EXPECT_FALSE(QFileInfo(Link).isSymLink());
  EXPECT_TRUE(QFileInfo::exists(Outside + QStringLiteral("/keep.txt")));
}

TEST(QuillmereStartUp, LegacyCookiesMoveIntoTheCache) {
  QTemporaryDir Root;
  const QString Cache = Root.path() + QStringLiteral("/cache");
  const QString Legacy = Root.path() + QStringLiteral("/cookies");
  ASSERT_TRUE(QDir().mkpath(Cache));
  ASSERT_TRUE(QDir().mkpath(Legacy));
  // The file closes as the lambda returns, so its data is on disk before the cookies are moved. A
  // short write counts as a failure too.
  const auto Write = [](const QString& aPath, const QByteArray& aData) {
    QFile File(aPath);
    return File.open(QIODevice::WriteOnly) && File.write(aData) == aData.size();
  };
  ASSERT_TRUE(Write(Cache + QStringLiteral("/Cookies"), "new"));
  ASSERT_TRUE(Write(Legacy + QStringLiteral("/Cookies"), "old"));
  ASSERT_TRUE(Write(Legacy + QStringLiteral("/Cookies-journal"), "journal"));
  // Both folders hold a Cookies file, so that one stays where it is, while the journal has no
  // rival and moves. Each file is decided by itself.
  MoveLegacyCookies(Cache, Legacy);
  QFile Kept(Cache + QStringLiteral("/Cookies"));
  ASSERT_TRUE(Kept.open(QIODevice::ReadOnly));
  EXPECT_EQ(Kept.readAll(), "new") << "a cookie file in the cache is never replaced";
  EXPECT_TRUE(QFileInfo::exists(Cache + QStringLiteral("/Cookies-journal")));
  EXPECT_TRUE(QFileInfo::exists(Legacy + QStringLiteral("/Cookies"))) << "the old folder stays while not empty";

  // The journal left in the first call, so with this file gone the old folder is empty and the
  // second call can remove it.
  ASSERT_TRUE(QFile::remove(Legacy + QStringLiteral("/Cookies")));
  MoveLegacyCookies(Cache, Legacy);
  EXPECT_FALSE(QFileInfo::exists(Legacy));
}

TEST(QuillmereStartUp, TheHandOverTextJoinsTheParametersWithCarriageReturns) {
  // The return stands only between parameters, never after the last, so no parameters give an
  // empty text. The space in "My File.html" needs no quotes, because a space does not separate
  // anything here.
  EXPECT_EQ(JoinCommandLine({}), QString());
  EXPECT_EQ(JoinCommandLine({QStringLiteral("/home/u/My File.html"), QStringLiteral("-w")}),
            QStringLiteral("/home/u/My File.html\r-w"));
}

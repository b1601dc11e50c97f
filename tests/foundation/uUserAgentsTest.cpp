/*
 * Checks the user agent text built for each browser kind from the chosen platform, the host's
 * Windows version and processor, and what a loaded browser runtime reports. These inputs are
 * process-wide: the fixture sets a known state, a test overrides part of it, and GetUserAgent then
 * reads the result. TearDown puts the state back, so no test depends on the one before it.
 */
#include <gtest/gtest.h>

#include <optional>

#include "TestHost.h"
#include "foundation/uRuntimeFacts.h"
#include "foundation/uUserAgents.h"
#include "platform/win/HostVersion.h"

using namespace Qt::StringLiterals;

namespace {
// Hands out whatever its fields hold at the moment of the call. A test registers its address once
// and then changes the fields, and the next query sees the new values. An unset RecordedEdgeAgent
// means nothing was recorded, which is a different state from a recorded empty string.
class TFakeRuntimeFacts final : public IRuntimeFacts {
 public:
  std::optional<TChromiumAppFacts> App;
  std::optional<QString> RecordedEdgeAgent;
  std::optional<TChromiumAppFacts> ChromiumApp() const override { return App; }
  std::optional<QString> WV2WBOrigUserAgent() const override { return RecordedEdgeAgent; }
};

// A private registry and program folder, no runtimes, the Linux platform; the host
// version and the platform are put back afterwards.
class UserAgents : public testing::Test {
 protected:
  void SetUp() override {
    FHost = std::make_unique<TTestHost>();
    SetRuntimeFacts(nullptr);
    SetUserAgentPlatform(TUserAgentPlatform::Linux);
  }
  void TearDown() override {
    // The fakes that tests register live on the test body's stack and are gone by now, so the
    // registered pointer has to be cleared here.
    SetRuntimeFacts(nullptr);
    SetUserAgentPlatform(TUserAgentPlatform::Linux);
    win::ResetHostVersion();
    FHost.reset();
  }
  // Makes the host a given Windows version and switches the texts to the Windows form. Both steps
  // matter: the version supplies the numbers and processor tokens, the platform decides whether
  // the text names Windows or Linux.
  void AsWindows(win::DWORD aMajor, win::DWORD aMinor, win::DWORD aBuild,
                 win::WORD aArchitecture = win::PROCESSOR_ARCHITECTURE_AMD64) {
    win::THostVersion Version;
    Version.MajorVersion = aMajor;
    Version.MinorVersion = aMinor;
    Version.BuildNumber = aBuild;
    Version.ProcessorArchitecture = aArchitecture;
    win::SetHostVersion(Version);
    SetUserAgentPlatform(TUserAgentPlatform::Windows);
  }
  TTestHost& Host() { return *FHost; }

 private:
  std::unique_ptr<TTestHost> FHost;
};

const QString kOwnLinux = u"Mozilla/5.0 (X11; Linux x86_64; rv:3.3) Quillmere/3.3.0"_s;
}  // namespace

TEST_F(UserAgents, LinuxTextsPerKind) {
  // Numbers that match no kind, here 6, -1 and 99, fall back to the program's own text. Edge is
  // the exception among the known kinds: with no runtime registered it gives an empty string
  // instead of a fallback.
  const struct {
    int Kind;
    QString Text;
  } Rows[] = {
      {UA_KIND_OWN, kOwnLinux},
      {UA_KIND_IE11, u"Mozilla/5.0 (X11; Linux x86_64; Trident/7.0; rv:11.0) like Gecko"_s},
      {UA_KIND_CHROME,
       u"Mozilla/5.0 (X11; Linux x86_64) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/103.0.5060.114 Safari/537.36"_s},
      {UA_KIND_FIREFOX, u"Mozilla/5.0 (X11; Linux x86_64; rv:102.0) Gecko/20100101 Firefox/102.0"_s},
      {UA_KIND_EDGE, QString()},
      {UA_KIND_SAFARI,
       u"Mozilla/5.0 (X11; Linux x86_64) AppleWebKit/534.57.2 (KHTML, like Gecko) Version/5.1.7 Safari/534.57.2"_s},
      {6, kOwnLinux},
      {-1, kOwnLinux},
      {99, kOwnLinux},
  };
  for (const auto& Row : Rows) EXPECT_EQ(GetUserAgent(Row.Kind), Row.Text) << Row.Kind;
}

TEST_F(UserAgents, WindowsTextsOnTenOnX64) {
  AsWindows(10, 0, 19045);
  EXPECT_EQ(GetUserAgent(UA_KIND_CHROME),
            u"Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, like Gecko) "
            u"Chrome/103.0.5060.114 Safari/537.36"_s);
  // The own and IE11 texts carry the Windows version but no processor tokens, on the same host
  // where Chrome, Firefox and Safari show Win64 and x64.
  EXPECT_EQ(GetUserAgent(UA_KIND_OWN), u"Mozilla/5.0 (Windows NT 10.0; rv:3.3) Quillmere/3.3.0"_s);
  EXPECT_EQ(GetUserAgent(UA_KIND_IE11), u"Mozilla/5.0 (Windows NT 10.0; Trident/7.0; rv:11.0) like Gecko"_s);
  EXPECT_EQ(GetUserAgent(UA_KIND_FIREFOX),
            u"Mozilla/5.0 (Windows NT 10.0; Win64; x64; rv:102.0) Gecko/20100101 Firefox/102.0"_s);
  EXPECT_EQ(GetUserAgent(UA_KIND_SAFARI),
            u"Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/534.57.2 (KHTML, like Gecko) Version/5.1.7 "
            u"Safari/534.57.2"_s);
  EXPECT_EQ(GetUserAgent(UA_KIND_EDGE), QString());
}

TEST_F(UserAgents, WindowsVersionAndProcessorTokens) {
  // The Firefox text is used because it shows both the version and the processor tokens. Win64
  // appears in the AMD64 rows only. The build number never reaches the text, so 19045 and 22631
  // both read 10.0, and version 3.51 is written without the "NT" that the later ones have.
  const struct {
    const char* Name;
    win::DWORD Major, Minor, Build;
    win::WORD Architecture;
    QString Firefox;
  } Rows[] = {
      {"ARM64 has no Win64", 10, 0, 19045, win::PROCESSOR_ARCHITECTURE_ARM64,
       u"Mozilla/5.0 (Windows NT 10.0; x64; rv:102.0) Gecko/20100101 Firefox/102.0"_s},
      {"32-bit has no Win64", 10, 0, 19045, win::PROCESSOR_ARCHITECTURE_INTEL,
       u"Mozilla/5.0 (Windows NT 10.0; x64; rv:102.0) Gecko/20100101 Firefox/102.0"_s},
      {"Windows 11 still says 10.0", 10, 0, 22631, win::PROCESSOR_ARCHITECTURE_AMD64,
       u"Mozilla/5.0 (Windows NT 10.0; Win64; x64; rv:102.0) Gecko/20100101 Firefox/102.0"_s},
      {"Windows 7", 6, 1, 7601, win::PROCESSOR_ARCHITECTURE_AMD64,
       u"Mozilla/5.0 (Windows NT 6.1; Win64; x64; rv:102.0) Gecko/20100101 Firefox/102.0"_s},
      {"older than NT 4", 3, 51, 1057, win::PROCESSOR_ARCHITECTURE_INTEL,
       u"Mozilla/5.0 (Windows 3.51; x64; rv:102.0) Gecko/20100101 Firefox/102.0"_s},
  };
  // Each pass replaces the whole host version, so nothing carries over from the previous row.
  for (const auto& Row : Rows) {
    AsWindows(Row.Major, Row.Minor, Row.Build, Row.Architecture);
    EXPECT_EQ(GetUserAgent(UA_KIND_FIREFOX), Row.Firefox) << Row.Name;
  }
}

// Whichever of the version tests and the host's own report knows more wins.
TEST_F(UserAgents, OSVersionTakesTheLargerOfTestedAndReported) {
  AsWindows(6, 3, 9600);
  quint32 Major = 0, Minor = 0;
  GetUserAgentOSVersion(Major, Minor);
  EXPECT_EQ(Major, 6u);
  EXPECT_EQ(Minor, 3u);

  // A failed query reports zeros, so the version tests, which still recognise 10.0, supply the
  // larger answer. On the 6.3 host above both sources agree.
  win::THostVersion Broken;
  Broken.MajorVersion = 10;
  Broken.QueryFails = true;
  win::SetHostVersion(Broken);
  GetUserAgentOSVersion(Major, Minor);
  EXPECT_EQ(Major, 10u) << "the version tests still answer";
  EXPECT_EQ(Minor, 0u);
}

TEST_F(UserAgents, ChromeVersionOfALoadedRuntime) {
  TFakeRuntimeFacts Facts;
  SetRuntimeFacts(&Facts);
  EXPECT_EQ(GetDefaultChromeVersion(), u"103.0.5060.114"_s) << "no runtime object";

  // A runtime that is present but reports version 0 counts the same as no runtime, so the built-in
  // 103.0.5060.114 stays in use.
  Facts.App = TChromiumAppFacts{u"de"_s, 0, u"0.0.0.0"_s};
  EXPECT_EQ(GetDefaultChromeVersion(), u"103.0.5060.114"_s) << "no version read yet";

  Facts.App = TChromiumAppFacts{u"de"_s, 120, u"120.0.6099.71"_s};
  EXPECT_EQ(GetDefaultChromeVersion(), u"120.0.6099.71"_s);
  EXPECT_TRUE(GetUserAgent(UA_KIND_CHROME).contains(u" Chrome/120.0.6099.71 "_s));
  // A version passed in by the caller is used as it stands, even though the registered runtime
  // reports 120.
  EXPECT_EQ(GetChromeUserAgent(u"1.2.3.4"_s),
            u"Mozilla/5.0 (X11; Linux x86_64) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/1.2.3.4 Safari/537.36"_s);
}

// The WebView2 runtime's agent is the engine's: no Edge text is made up before it told it.
TEST_F(UserAgents, EdgeIsTheAgentTheWebView2RuntimeTold) {
  TFakeRuntimeFacts Facts;
  SetRuntimeFacts(&Facts);
  EXPECT_EQ(GetUserAgent(UA_KIND_EDGE), QString()) << "nothing told yet";
  Facts.App = TChromiumAppFacts{u"de"_s, 120, u"120.0.6099.71"_s};
  EXPECT_EQ(GetUserAgent(UA_KIND_EDGE), QString()) << "the Chromium runtime's version is no Edge agent";

  // With no agent recorded by the runtime, the text comes from the settings file. The expected
  // value lacks the space after the equals sign and the line end, so neither is part of what is
  // stored.
  ASSERT_TRUE(Host().WriteSettingsFile("WV2OrigUserAgent = Stored Edge agent\r\n"));
  SetStartUpFlags(true, true);
  EXPECT_EQ(GetUserAgent(UA_KIND_EDGE), u"Stored Edge agent"_s);

  // A recorded empty string is set but holds no agent, so the stored text still answers. Only a
  // recorded text with content takes precedence.
  Facts.RecordedEdgeAgent = QString();
  EXPECT_EQ(GetUserAgent(UA_KIND_EDGE), u"Stored Edge agent"_s) << "recorded but still empty";
  // The spaces at both ends check that a recorded agent is not trimmed, unlike the value read from
  // the settings file.
  Facts.RecordedEdgeAgent = u"  Recorded agent "_s;
  EXPECT_EQ(GetUserAgent(UA_KIND_EDGE), u"  Recorded agent "_s) << "returned unchanged";
}

TEST_F(UserAgents, StoredChoicesMapToKinds) {
  // Stored choices are numbered differently from the kinds, so they must pass through this mapping
  // before GetUserAgent. Choice 1 gives -1, which is no kind, and GetUserAgent answers that with
  // the own text. Choices outside the list, such as 7 and -3, map to the own kind directly.
  const struct {
    int Choice;
    int Kind;
  } Rows[] = {{0, UA_KIND_OWN},  {1, -1},        {2, UA_KIND_CHROME}, {3, UA_KIND_FIREFOX}, {4, UA_KIND_SAFARI},
              {5, UA_KIND_EDGE}, {6, UA_KIND_IE11}, {7, UA_KIND_OWN},  {-3, UA_KIND_OWN}};
  for (const auto& Row : Rows) EXPECT_EQ(UserAgentKindOfChoice(Row.Choice), Row.Kind) << Row.Choice;
}

TEST_F(UserAgents, ProductTexts) {
  // The name takes a space before the version here and a slash in the product token; the slash
  // form is the one that ends the own agent text.
  EXPECT_EQ(GetAppNameAndVersion(), u"Quillmere 3.3.0"_s);
  EXPECT_EQ(GetProductToken(), u"Quillmere/3.3.0"_s);
}

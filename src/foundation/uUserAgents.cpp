/*
 * Builds user-agent texts by placing platform tokens and version numbers into each browser's
 * pattern. A stored choice goes through UserAgentKindOfChoice to a kind, and GetUserAgent turns
 * the kind into text; the Edge text is looked up instead of built. The only state kept here is the
 * platform, which has to be set before Windows forms are asked for. What the Chromium and WebView2
 * runtimes report is read again on each call, so a text can change once a runtime has told its
 * version.
 */
#include "foundation/uUserAgents.h"

#include <algorithm>
#include <atomic>
#include <optional>

#include "foundation/uConfigRecords.h"
#include "foundation/uRuntimeFacts.h"
#include "foundation/uStartUpSettings.h"
#include "foundation/uWindowsVersion.h"
#include "platform/win/HostVersion.h"

using namespace Qt::StringLiterals;

namespace {
constexpr int kProductMajor = 3;
constexpr int kProductMinor = 3;
constexpr int kProductRelease = 0;

const QString kDefaultChromeVersion = QStringLiteral("103.0.5060.114");
const QString kChromeWebKitVersion = QStringLiteral("537.36");
const QString kFirefoxVersion = QStringLiteral("102.0");
const QString kSafariVersion = QStringLiteral("5.1.7");
const QString kSafariWebKitVersion = QStringLiteral("534.57.2");
const QString kLinuxPlatform = QStringLiteral("X11; Linux x86_64");

// Atomic, so that setting it while another thread builds a text is no data race. Each built text
// loads it once and therefore never mixes two platforms.
std::atomic<TUserAgentPlatform> Platform{TUserAgentPlatform::Linux};

QString ProductVersion() {
  return QStringLiteral("%1.%2.%3").arg(kProductMajor).arg(kProductMinor).arg(kProductRelease);
}

// The operating-system part inside the parentheses; the processor tokens only where
// the browser being named sends them.
QString PlatformTokens(bool aWithProcessor) {
  if (Platform.load() == TUserAgentPlatform::Linux) return kLinuxPlatform;
  quint32 Major = 0;
  quint32 Minor = 0;
  GetUserAgentOSVersion(Major, Minor);
  // A Windows 10 host gives "Windows NT 10.0", and on AMD64 with processor tokens "Windows NT
  // 10.0; Win64; x64".
  QString Result = IsWindowsNT4OrNewer() ? QStringLiteral("Windows NT") : QStringLiteral("Windows");
  Result += QStringLiteral(" %1.%2").arg(Major).arg(Minor);
  if (aWithProcessor) {
    if (win::HostVersion().ProcessorArchitecture == win::PROCESSOR_ARCHITECTURE_AMD64) Result += u"; Win64"_s;
    Result += u"; x64"_s;
  }
  return Result;
}

// The WebView2 runtime's own agent is the web engine's. Until the runtime has told it
// (this run or an earlier one) no text is known, and none is made up: empty, which
// every user of the text takes as the engine's own agent.
QString EdgeUserAgent() {
  if (const IRuntimeFacts* Facts = RuntimeFacts()) {
    const std::optional<QString> Recorded = Facts->WV2WBOrigUserAgent();
    // An empty recorded text counts as not told yet, so the stored setting is tried next.
    if (Recorded && !Recorded->isEmpty()) return *Recorded;
  }
  return ReadSettingString(QStringLiteral("WV2OrigUserAgent"));
}
}  // namespace

void SetUserAgentPlatform(TUserAgentPlatform aPlatform) { Platform.store(aPlatform); }

QString GetUserAgent(int aKind) {
  switch (aKind) {
    case UA_KIND_IE11:
      return u"Mozilla/5.0 ("_s + PlatformTokens(false) + u"; Trident/7.0; rv:11.0) like Gecko"_s;
    case UA_KIND_CHROME:
      return GetChromeUserAgent();
    case UA_KIND_FIREFOX:
      return u"Mozilla/5.0 ("_s + PlatformTokens(true) + u"; rv:"_s + kFirefoxVersion + u") Gecko/20100101 Firefox/"_s +
             kFirefoxVersion;
    case UA_KIND_EDGE:
      return EdgeUserAgent();
    case UA_KIND_SAFARI:
      return u"Mozilla/5.0 ("_s + PlatformTokens(true) + u") AppleWebKit/"_s + kSafariWebKitVersion +
             u" (KHTML, like Gecko) Version/"_s + kSafariVersion + u" Safari/"_s + kSafariWebKitVersion;
    default:
      // Unknown kinds end here too, including the -1 that stands for a custom choice, so a caller
      // must pick out -1 and use the stored text before calling. On Linux the result is
      // "Mozilla/5.0 (X11; Linux x86_64; rv:3.3) Quillmere/3.3.0".
      return u"Mozilla/5.0 ("_s + PlatformTokens(false) + QStringLiteral("; rv:%1.%2) ").arg(kProductMajor).arg(kProductMinor) +
             GetProductToken();
  }
}

// Choices and kinds are numbered differently, so a stored choice must not be handed to
// GetUserAgent directly: choice 4 is Safari, but kind 4 is Edge.
int UserAgentKindOfChoice(int aChoice) {
  switch (aChoice) {
    case UA_CHOICE_CUSTOM:
      return -1;
    case UA_CHOICE_CHROME:
      return UA_KIND_CHROME;
    case UA_CHOICE_FIREFOX:
      return UA_KIND_FIREFOX;
    case UA_CHOICE_SAFARI:
      return UA_KIND_SAFARI;
    case UA_CHOICE_EDGE:
      return UA_KIND_EDGE;
    case UA_CHOICE_IE11:
      return UA_KIND_IE11;
    default:
      // A stored number outside the known choices gets the program's own text, just as choice 0
      // does.
      return UA_KIND_OWN;
  }
}

void GetUserAgentOSVersion(quint32& aMajor, quint32& aMinor) {
  quint32 TestedMajor = 0;
  quint32 TestedMinor = 0;
  GetWindowsVersion(TestedMajor, TestedMinor);
  // A host may pass the version tests for less than it reports of itself.
  win::OSVERSIONINFO Reported;
  // A host that cannot say leaves the tested version alone.
  if (!win::GetVersionEx(Reported)) Reported = {};
  aMajor = std::max(TestedMajor, Reported.dwMajorVersion);
  aMinor = std::max(TestedMinor, Reported.dwMinorVersion);
}

QString GetDefaultChromeVersion() {
  const IRuntimeFacts* Facts = RuntimeFacts();
  const std::optional<TChromiumAppFacts> App = Facts ? Facts->ChromiumApp() : std::nullopt;
  // The facts, the app record or its version may each be absent. Only a major version above 0 lets
  // the reported text be used; otherwise the fixed version keeps the user agent complete.
  if (App && App->VersionMajor > 0) return App->ChromeVersion;
  return kDefaultChromeVersion;
}

QString GetChromeUserAgent(const QString& aChromeVersion) {
  const QString Version = aChromeVersion.isEmpty() ? GetDefaultChromeVersion() : aChromeVersion;
  // The WebKit version goes in twice, after AppleWebKit and after Safari. With the default version
  // the text ends in "Chrome/103.0.5060.114 Safari/537.36".
  return u"Mozilla/5.0 ("_s + PlatformTokens(true) + u") AppleWebKit/"_s + kChromeWebKitVersion +
         u" (KHTML, like Gecko) Chrome/"_s + Version + u" Safari/"_s + kChromeWebKitVersion;
}

QString GetAppNameAndVersion() { return u"Quillmere "_s + ProductVersion(); }

QString GetProductToken() { return u"Quillmere/"_s + ProductVersion(); }

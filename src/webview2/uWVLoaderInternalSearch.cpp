// The locator's search: the overrides, the given or registered runtime folder,
// its client library and the version texts.
#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <iterator>

#include "platform/runtimes/webview2/api/uWebView2Exports.h"
#include "platform/win/Registry.h"
#include "platform/win/SpecialFolders.h"
#include "webview2/uWVFileChecks.h"
#include "webview2/uWVLoaderInternal.h"
#include "webview2/uWVMiscFunctions.h"

namespace wvlocator {

namespace {

using com::HResultFromSystemError;
using webview2::HRESULT;

// The Windows codes whose results stand for ours: the program's path cannot be
// read, and a file holds no version note.
constexpr std::int32_t kErrorBadPathName = 161;
constexpr std::int32_t kErrorResourceTypeNotFound = 1813;

const QString kPolicyRoot = QStringLiteral("Software\\Policies\\Microsoft\\Edge\\WebView2\\");
const QString kOverrideRoot = QStringLiteral("Software\\Policies\\Microsoft\\EmbeddedBrowserWebView\\LoaderOverride\\");

struct TChannel {
  const char* updateClientId;
  const char* text;
};
// By index: stable, beta, dev, canary, internal. Their package family names
// have no use without a package query.
constexpr TChannel kChannels[] = {
    {"{F3017226-FE2A-4295-8BDF-00C3A9A7E4C5}", ""},         {"{2CD8A007-E189-409D-A2C8-9AF4EF3C72AA}", "beta"},
    {"{0D50BFEC-CD6A-4F9A-964C-C7416E3ACB10}", "dev"},      {"{65C35B14-6C1D-4122-AC46-7148CC9D6497}", "canary"},
    {"{BE59E8FD-089A-411B-A3B0-051D9E417818}", "internal"},
};
constexpr std::array<std::uint32_t, 4> kMinimumRuntimeVersion{86, 0, 616, 0};

// A non-empty text value, or nothing; any failure to read is a miss.
std::optional<QString> ReadText(win::HKEY aRoot, const QString& aKey, const QString& aName) {
  win::TRegistryKey key;
  QString value;
  if (!key.OpenKeyReadOnly(aRoot, aKey) || !key.ReadString(aName, value) || value.isEmpty()) return std::nullopt;
  return value;
}

// The program's executable file name; empty when its path cannot be read.
QString ExecutableFileName() { return QFileInfo(win::SystemFolders()->ModuleFileName()).fileName(); }

// One setting: the environment variable, then the policy layouts under the
// machine and the user, then the override layouts likewise, each for the
// executable's file name and then "*".
std::optional<QString> LookUpSetting(const QString& aSetting, const char* aVariable) {
  const QString variable = qEnvironmentVariable(aVariable);
  if (!variable.isEmpty()) return variable;
  const bool policyRoot =
      win::RegKeyExists(win::HKEY_CURRENT_USER, kPolicyRoot) || win::RegKeyExists(win::HKEY_LOCAL_MACHINE, kPolicyRoot);
  const QStringList identities{ExecutableFileName(), QStringLiteral("*")};
  const auto attempt = [&](win::HKEY aRoot, bool aPolicy) -> std::optional<QString> {
    for (const QString& identity : identities) {
      std::optional<QString> found;
      if (aPolicy && policyRoot) {
        found = ReadText(aRoot, kPolicyRoot + aSetting,
                         identity);  // an empty name reads the default value
      } else if (!identity.isEmpty()) {
        found = ReadText(aRoot, (aPolicy ? kPolicyRoot : kOverrideRoot) + identity, aSetting);
      }
      if (found) return found;
    }
    return std::nullopt;
  };
  for (const auto& [root, policy] :
       {std::pair{win::HKEY_LOCAL_MACHINE, true}, std::pair{win::HKEY_CURRENT_USER, true},
        std::pair{win::HKEY_LOCAL_MACHINE, false}, std::pair{win::HKEY_CURRENT_USER, false}}) {
    if (auto found = attempt(root, policy)) return found;
  }
  return std::nullopt;
}

bool AtLeastMinimum(const std::array<std::uint32_t, 4>& aVersion) { return aVersion >= kMinimumRuntimeVersion; }

QString ClientPathIn(const QString& aFolder) {
  return QDir(aFolder).filePath(QString::fromLatin1(webview2::kClientLibraryPath));
}

// The client library of a registered runtime folder, when the folder's name is
// a version new enough and the library is there.
std::optional<QString> UsableRegisteredRuntime(win::HKEY aRoot, const QString& aKey, QString& aVersion) {
  const auto folder = ReadText(aRoot, aKey, QStringLiteral("EBWebView"));
  if (!folder) return std::nullopt;
  const QString version = folder->mid(folder->lastIndexOf(u'/') + 1);
  const auto numbers = ParseVersion(version);
  if (!numbers || !AtLeastMinimum(*numbers)) return std::nullopt;
  const QString client = ClientPathIn(*folder);
  if (!QFileInfo(client).isFile()) return std::nullopt;
  aVersion = version;
  return client;
}

}  // namespace

std::optional<std::array<std::uint32_t, 4>> ParseVersion(const QString& aText) {
  std::array<std::uint32_t, 4> numbers{};
  qsizetype at = 0;
  for (auto& number : numbers) {
    if (at >= aText.size()) return std::nullopt;
    std::uint64_t value = 0;
    for (; at < aText.size() && aText[at].isDigit() && aText[at].unicode() < 0x80; ++at) {
      value = value * 10 + static_cast<std::uint64_t>(aText[at].unicode() - u'0');
      if (value > UINT32_MAX) return std::nullopt;
    }
    number = static_cast<std::uint32_t>(value);
    ++at;  // the character that ended the number
  }
  return numbers;
}

void ApplyLoaderOverrides(TWebView2EnvironmentParams& aParams) {
  if (auto folder = LookUpSetting(QStringLiteral("browserExecutableFolder"), "WEBVIEW2_BROWSER_EXECUTABLE_FOLDER"))
    aParams.embeddedEdgeSubFolder = *folder;
  if (auto userData = LookUpSetting(QStringLiteral("userDataFolder"), "WEBVIEW2_USER_DATA_FOLDER"))
    aParams.userDataDir = *userData;
  // Looked up like the others; what a value would select is not settled, so the
  // search keeps the stable order.
  (void)LookUpSetting(QStringLiteral("releaseChannelPreference"), "WEBVIEW2_RELEASE_CHANNEL_PREFERENCE");
}

HRESULT ResolveBrowserFolder(const QString& aFolder, QString& aClientPath) {
  QString folder = aFolder;
  // A relative folder lies in the program's folder, never in the current one.
  if (!folder.startsWith(u'/')) {
    const QString programFolder = ModuleFolder();
    if (programFolder.isEmpty()) return HResultFromSystemError(kErrorBadPathName);
    folder = QDir(programFolder).filePath(folder);
  }
  const QString client = ClientPathIn(QDir::cleanPath(folder));
  if (!QFileInfo(client).isFile()) return com::kFileNotFound;
  aClientPath = client;
  return com::S_OK;
}

HRESULT FindInstalledRuntime(TWebView2ReleaseChannelPreference aPreference, QString& aClientPath, QString& aVersion,
                             QString& aChannel) {
  constexpr int kChannelCount = static_cast<int>(std::size(kChannels));
  for (int i = 0; i < kChannelCount; ++i) {
    const TChannel& channel =
        kChannels[aPreference == TWebView2ReleaseChannelPreference::kCanary ? kChannelCount - 1 - i : i];
    const QString id = QString::fromLatin1(channel.updateClientId);
    for (const QString& base : {QStringLiteral("Software\\Microsoft\\EdgeUpdate\\ClientState\\"),
                                QStringLiteral("Software\\WOW6432Node\\Microsoft\\EdgeUpdate\\ClientState\\")}) {
      for (const win::HKEY root : {win::HKEY_CURRENT_USER, win::HKEY_LOCAL_MACHINE}) {
        QString version;
        if (auto client = UsableRegisteredRuntime(root, base + id, version)) {
          aClientPath = *client;
          aVersion = version;
          aChannel = QString::fromLatin1(channel.text);
          return com::S_OK;
        }
      }
    }
  }
  return com::kFileNotFound;
}

HRESULT ReadProductVersion(const QString& aFile, QString& aVersion) {
  if (!QFileInfo(aFile).isFile()) return com::kFileNotFound;
  const auto version = ReadFileVersionNote(aFile);
  if (!version) return HResultFromSystemError(kErrorResourceTypeNotFound);
  aVersion = version->ToString();
  return com::S_OK;
}

}  // namespace wvlocator

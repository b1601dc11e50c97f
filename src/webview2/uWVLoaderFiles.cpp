// The loader's checks of the runtime's files and its registry records. Our runtime
// files are ELF: a file's version is the version note it carries, read from the
// file without loading it, and its machine is the ELF header's. Every path is
// absolute; nothing is looked for in the current folder.
#include "webview2/uWVLoader.h"

#include <QDir>
#include <QFileInfo>
#include <utility>

#include "foundation/uProductAddresses.h"
#include "platform/runtimes/webview2/api/uWebView2Exports.h"
#include "platform/win/Registry.h"
#include "webview2/uWVConstants.h"
#include "webview2/uWVLibFunctions.h"

namespace {

// Each part is narrowed to 16 bits, so it must lie in 0..65535; 65536 would wrap to 0 and make the
// expected version look older.
com::TModuleVersion VersionOf(const std::array<int, 4>& aParts) {
  return {static_cast<std::uint16_t>(aParts[0]), static_cast<std::uint16_t>(aParts[1]),
          static_cast<std::uint16_t>(aParts[2]), static_cast<std::uint16_t>(aParts[3])};
}

// The browser executable in a runtime folder.
QString BrowserExecutableIn(const QString& aFolder) {
  // Accepts the folder with or without its closing slash: "/opt/rt" and "/opt/rt/" give the same
  // file path.
  QString folder = aFolder;
  if (!folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
  return folder + QLatin1String(webview2::kBrowserExecutableName);
}

// The key's non-empty "pv" value, when the key and the value exist.
bool CheckInstalledRuntimeRegEntry(win::HKEY aRoot, const QString& aKey, QString& aVersion) {
  // aVersion is written only on success, so the caller can hand the same variable to one place
  // after another.
  return Guard(QStringLiteral("TWVLoader.CheckInstalledRuntimeRegEntry"), false, [&] {
    if (!win::RegKeyExists(aRoot, aKey)) return false;
    win::TRegistryKey key;
    QString version;
    // The tests run from left to right and stop at the first failure, so the value is read only
    // from an open key that has it. An empty "pv" counts as no runtime.
    if (!key.OpenKeyReadOnly(aRoot, aKey) || !key.ValueExists(QStringLiteral("pv")) ||
        !key.ReadString(QStringLiteral("pv"), version) || version.isEmpty())
      return false;
    aVersion = version;
    return true;
  });
}

// One uninstall list: a sub-key whose display name and publisher hold the two texts.
bool SearchUninstallKey(win::HKEY aRoot, const QString& aKey, const QString& aName, const QString& aPublisher) {
  // Both sides are lowered, so the match ignores case, and it is a part match: "Microsoft Edge
  // WebView2 Runtime" is found by "WebView2 Runtime". An empty search text would match whatever
  // entry comes first.
  win::TRegistryKey list;
  if (!list.OpenKeyReadOnly(aRoot, aKey)) return false;
  const QString name = aName.toLower();
  const QString publisher = aPublisher.toLower();
  for (const QString& subKey : list.GetKeyNames()) {
    win::TRegistryKey entry;
    // An entry that cannot be opened is passed over, so one unreadable sub-key does not end the
    // search.
    if (!entry.OpenKeyReadOnly(aRoot, aKey + QLatin1Char('\\') + subKey)) continue;
    // Declared inside the loop so that both start empty for every entry; a text left from the
    // previous program could otherwise complete a false match.
    QString displayName;
    QString entryPublisher;
    (void)entry.ReadString(QStringLiteral("DisplayName"), displayName);
    (void)entry.ReadString(QStringLiteral("Publisher"), entryPublisher);
    if (displayName.toLower().contains(name) && entryPublisher.toLower().contains(publisher)) return true;
  }
  return false;
}

}  // namespace

QString TWVLoader::LoaderLibraryPath() const {
  // The result is recomputed on each call, so a change to LoaderDllPath shows at once in the
  // checks that ask for the path.
  const QString path = LoaderDllPath.isEmpty() ? QString::fromLatin1(kWVDefaultLoaderLibrary) : LoaderDllPath;
  if (QDir::isAbsolutePath(path)) return QDir::cleanPath(path);
  // The two texts are simply joined, so ModuleFolder() has to end with a separator. cleanPath then
  // folds "." and "..": "/app/bin/../lib/x.so" becomes "/app/lib/x.so".
  return QDir::cleanPath(ModuleFolder() + path);
}

// With CheckFiles off the answer is true without a look at the disk or the registry; a missing
// file then shows up only in a later step.
bool TWVLoader::CheckWebView2Files() {
  if (!CheckFiles) return true;
  // SetCurrentDir has nothing to do: every path the checks read is absolute, so the
  // process's current folder (shared by all its threads) is never changed.
  if (!CheckBrowserExecPath()) return false;
  // UseInternalLoader skips the loader library's version and machine checks, but not the browser
  // check above.
  return UseInternalLoader || CheckWebView2LoaderDLL();
}

// A set BrowserExecPath is decisive: if the executable is not there, the check fails without
// falling back to an installed runtime. Only an empty path leads to the registry.
bool TWVLoader::CheckBrowserExecPath() {
  return Guard(QStringLiteral("TWVLoader.CheckBrowserExecPath"), false, [&] {
    if (!BrowserExecPath.isEmpty()) {
      if (QFileInfo(BrowserExecutableIn(BrowserExecPath)).isFile()) return true;
      Fail({QStringLiteral("The Browser Executable Folder doesn't exist.")});
      return false;
    }
    // The update client's keys are asked first; the longer walk through the uninstall lists runs
    // only when they give no version. Either record is enough.
    if (!InstalledRuntimeVersion().isEmpty() ||
        SearchInstalledProgram(QStringLiteral("WebView2 Runtime"), QStringLiteral("Microsoft Corporation")))
      return true;
    Fail({QStringLiteral("WebView2 Runtime is not installed correctly."),
          QStringLiteral("Download and run the Evergreen Standalone Installer from "),
          QString::fromLatin1(kWebView2RuntimeDownloadURL)});
    return false;
  });
}

// Version first, then machine; the machine is not looked at when the version is too old or cannot
// be read.
bool TWVLoader::CheckWebView2LoaderDLL() {
  const QString path = LoaderLibraryPath();
  if (!CheckDLLVersion(path, VersionOf(kExpectedLoaderVersion))) {
    QStringList lines{QStringLiteral("Unsupported WebView2Loader.dll version !")};
    // The expected and found versions are logged only when the file has a readable version. A
    // missing file, or one without a version note, leaves just the "Unsupported" line.
    if (const auto found = GetFileVersion(path)) {
      lines << QStringLiteral("Expected WebView2Loader.dll version : ") + ExpectedLoaderVersionText()
            << QStringLiteral("Found WebView2Loader.dll version : ") + found->ToString();
    }
    Fail(lines);
    return false;
  }
  return CheckLoaderMachine(path);
}

bool TWVLoader::CheckLoaderMachine(const QString& aPath) {
  const auto machine = Guard(QStringLiteral("TWVLoader.GetDLLHeaderMachine"), std::optional<std::uint16_t>(),
                             [&] { return com::ReadElfMachine(aPath); });
  // A header that cannot be read says nothing against the file.
  if (!machine) return true;
  // The ELF machine is translated to its PE counterpart so that the cases can use the PE
  // constants. Only x64 passes; x86 has its own message, and other machines fall to the default.
  switch (com::PeMachineFromElf(*machine)) {
    case com::kPeMachineX64:
      return true;
    case com::kPeMachineX86:
      Fail({QStringLiteral("Wrong WebView2Loader.dll !"),
            QStringLiteral("Use the 32 bit loader DLL with 32 bits applications only.")});
      return false;
    default:
      Fail({QStringLiteral("Unknown WebView2Loader.dll !")});
      return false;
  }
}

bool TWVLoader::CheckDLLVersion(const QString& aPath, const com::TModuleVersion& aExpected) {
  const auto version = GetFileVersion(aPath);
  return version && *version >= aExpected;
}

std::optional<com::TModuleVersion> TWVLoader::GetFileVersion(const QString& aPath) {
  return Guard(QStringLiteral("TWVLoader.GetFileVersion"), std::optional<com::TModuleVersion>(), [&] {
    // The empty optional is spelled out because the lambda's returns must agree on one type. A
    // missing file returns quietly; a file without a version note also leaves a trace line.
    if (!QFileInfo(aPath).isFile()) return std::optional<com::TModuleVersion>();
    auto version = com::ReadModuleVersion(aPath);
    if (!version) DebugTrace(QStringLiteral("TWVLoader.GetExtendedFileVersion error: no version note in ") + aPath);
    return version;
  });
}

// The first place with a version wins and the versions are not compared: a user record of 120 is
// returned even if the machine record says 125.
wvstring TWVLoader::InstalledRuntimeVersion() const {
  const std::pair<win::HKEY, const char*> places[] = {{win::HKEY_CURRENT_USER, kWVUpdateClientKey},
                                                      {win::HKEY_CURRENT_USER, kWVUpdateClientKey32},
                                                      {win::HKEY_LOCAL_MACHINE, kWVUpdateClientKey},
                                                      {win::HKEY_LOCAL_MACHINE, kWVUpdateClientKey32}};
  QString version;
  for (const auto& [root, key] : places)
    if (CheckInstalledRuntimeRegEntry(root, QString::fromLatin1(key), version)) return version;
  return {};
}

// One match in one of the four lists is enough. It shows only that an uninstall record exists;
// neither its version nor its files are examined.
bool TWVLoader::SearchInstalledProgram(const QString& aName, const QString& aPublisher) {
  return Guard(QStringLiteral("TWVLoader.SearchInstalledProgram"), false, [&] {
    const std::pair<win::HKEY, const char*> places[] = {{win::HKEY_LOCAL_MACHINE, kWVUninstallKey},
                                                        {win::HKEY_CURRENT_USER, kWVUninstallKey},
                                                        {win::HKEY_LOCAL_MACHINE, kWVUninstallKey32},
                                                        {win::HKEY_CURRENT_USER, kWVUninstallKey32}};
    for (const auto& [root, key] : places)
      if (SearchUninstallKey(root, QString::fromLatin1(key), aName, aPublisher)) return true;
    return false;
  });
}

// Advisory only: it adds a line to the log but returns nothing and leaves Status alone, so an old
// runtime does not stop the start here.
void TWVLoader::CheckWebView2RuntimeVersion() {
  // Starts as false so that the case with neither a BrowserExecPath nor a bound
  // CompareBrowserVersions also logs the warning.
  bool passed = false;
  if (!BrowserExecPath.isEmpty()) {
    passed = CheckDLLVersion(BrowserExecutableIn(BrowserExecPath), VersionOf(kExpectedRuntimeVersion));
  } else if (CompareBrowserVersions != nullptr) {
    // Both texts are kept in named locals because utf16() points into their buffers, which must
    // last until the comparison returns.
    const QString installed = InstalledRuntimeVersion();
    const QString expected = ExpectedRuntimeVersionText();
    std::int32_t result = 0;
    const webview2::HRESULT hr = Guard(QStringLiteral("TWVLoader.CheckWebView2RuntimeVersion"), com::E_FAIL, [&] {
      return CompareBrowserVersions(reinterpret_cast<const char16_t*>(installed.utf16()),
                                    reinterpret_cast<const char16_t*>(expected.utf16()), &result);
    });
    // Both tests are needed: result starts at 0, so a failed call that never wrote it would pass
    // on the second test alone. An answer of -1 means older and fails; 0 and 1 pass.
    passed = com::Succeeded(hr) && result >= 0;
  }
  if (!passed)
    AppendErrorLog(QStringLiteral("The WebView Runtime version is older than expected! Some Tallowkit features won't work."));
}

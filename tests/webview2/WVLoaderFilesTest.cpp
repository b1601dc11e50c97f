// The loader's file checks over patched copies of the built runtime library and
// its browser marker, and its registry checks over the test's own hives.
#include "webview2/uWVLoader.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/runtimes/webview2/WebView2TestObjects.h"
#include "platform/runtimes/webview2/api/uWebView2Exports.h"
#include "platform/win/Registry.h"
#include "webview2/WVPatchedFiles.h"
#include "webview2/WVTempRegistry.h"
#include "webview2/uWVLibFunctions.h"

namespace {

using webview2test::LibraryPath;
using webview2test::RuntimeFolder;

constexpr std::uint16_t kElfI386 = 3;
constexpr std::uint16_t kElfAArch64 = 183;

QStringList Lines(const TWVLoader& aLoader) {
  return aLoader.ErrorMessage().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
}

class WVLoaderFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    fLoader.ShowMessageDlg = false;
    ASSERT_TRUE(fRegistry.SetString(win::HKEY_LOCAL_MACHINE, QString::fromLatin1(kWVUpdateClientKey),
                                    QStringLiteral("pv"), QStringLiteral("103.0.1264.42")));
  }

  TWVTempRegistry fRegistry;
  TWVPatchedFiles fFiles;
  TWVLoader fLoader;
};

TEST_F(WVLoaderFiles, TheLoaderLibraryChecksGiveThePartsLines) {
  const QString unsupported = QStringLiteral("Unsupported WebView2Loader.dll version !");
  struct TRow {
    const char* name;
    QString path;
    bool passes;
    QStringList lines;
  } const rows[] = {
      {"the built library", fFiles.CopyOf(LibraryPath(), QStringLiteral("plain.so")), true, {}},
      {"a missing file", fFiles.Folder() + QStringLiteral("/missing.so"), false, {unsupported}},
      {"an older note",
       fFiles.WithVersion(LibraryPath(), QStringLiteral("older.so"), com::TModuleVersion{1, 0, 1264, 41}), false,
       {unsupported, QStringLiteral("Expected WebView2Loader.dll version : 1.0.1264.42"),
        QStringLiteral("Found WebView2Loader.dll version : 1.0.1264.41")}},
      {"a newer note", fFiles.WithVersion(LibraryPath(), QStringLiteral("newer.so"), com::TModuleVersion{2, 0, 0, 0}),
       true, {}},
      {"a note older in its last part only",
       fFiles.WithVersion(LibraryPath(), QStringLiteral("build.so"), com::TModuleVersion{1, 0, 1265, 0}), true, {}},
      {"an ELF file without our note", fFiles.CopyOf(QStringLiteral("/bin/true"), QStringLiteral("true.so")), false,
       {unsupported}},
      {"the i386 machine", fFiles.WithMachine(LibraryPath(), QStringLiteral("i386.so"), kElfI386), false,
       {QStringLiteral("Wrong WebView2Loader.dll !"),
        QStringLiteral("Use the 32 bit loader DLL with 32 bits applications only.")}},
      {"an unknown machine", fFiles.WithMachine(LibraryPath(), QStringLiteral("arm.so"), kElfAArch64), false,
       {QStringLiteral("Unknown WebView2Loader.dll !")}},
  };
  for (const TRow& row : rows) {
    TWVLoader loader;
    loader.ShowMessageDlg = false;
    loader.LoaderDllPath = row.path;
    ASSERT_FALSE(row.path.isEmpty()) << row.name;
    EXPECT_EQ(loader.CheckWebView2LoaderDLL(), row.passes) << row.name;
    EXPECT_EQ(Lines(loader), row.lines) << row.name;
    EXPECT_EQ(loader.Status(), row.passes ? TWV2LoaderStatus::wvlsCreated : TWV2LoaderStatus::wvlsError) << row.name;
  }
}

TEST_F(WVLoaderFiles, AHeaderThatCannotBeReadPassesTheMachineCheck) {
  const QString broken = fFiles.WithBrokenHeader(LibraryPath(), QStringLiteral("broken.so"));
  ASSERT_FALSE(broken.isEmpty());
  EXPECT_TRUE(fLoader.CheckLoaderMachine(broken));
  EXPECT_TRUE(fLoader.CheckLoaderMachine(fFiles.Folder() + QStringLiteral("/missing.so")));
  EXPECT_EQ(fLoader.ErrorMessage(), QString());
  // Its version cannot be read either, so the whole check fails on the version.
  fLoader.LoaderDllPath = broken;
  EXPECT_FALSE(fLoader.CheckWebView2LoaderDLL());
  EXPECT_EQ(Lines(fLoader), QStringList{QStringLiteral("Unsupported WebView2Loader.dll version !")});
}

TEST_F(WVLoaderFiles, ABrowserFolderWithoutTheExecutableLoadsNothing) {
  QTemporaryDir empty;
  fLoader.BrowserExecPath = empty.path();
  fLoader.LoaderDllPath = LibraryPath();
  EXPECT_FALSE(fLoader.StartWebView2());
  EXPECT_EQ(Lines(fLoader), QStringList{QStringLiteral("The Browser Executable Folder doesn't exist.")});
  EXPECT_EQ(fLoader.Status(), TWV2LoaderStatus::wvlsError);
  EXPECT_EQ(CreateCoreWebView2EnvironmentWithOptions, nullptr);
  // The runtime's own folder has it, with or without the final "/".
  fLoader.BrowserExecPath = RuntimeFolder() + QLatin1Char('/');
  EXPECT_TRUE(fLoader.CheckBrowserExecPath());
  fLoader.BrowserExecPath = RuntimeFolder();
  EXPECT_TRUE(fLoader.CheckBrowserExecPath());
}

TEST_F(WVLoaderFiles, AnEmptyRegistryGivesTheThreeNotInstalledLines) {
  TWVTempRegistry empty;
  EXPECT_FALSE(fLoader.CheckWebView2Files());
  EXPECT_EQ(Lines(fLoader), (QStringList{QStringLiteral("WebView2 Runtime is not installed correctly."),
                                         QStringLiteral("Download and run the Evergreen Standalone Installer from "),
                                         QStringLiteral("https://quillmere.example/webview2-runtime")}));
  EXPECT_EQ(fLoader.Status(), TWV2LoaderStatus::wvlsError);
}

TEST_F(WVLoaderFiles, AnUninstallEntryOfTheRuntimeCountsAsInstalled) {
  TWVTempRegistry registry;
  const QString list = QString::fromLatin1(kWVUninstallKey32);
  ASSERT_TRUE(registry.SetString(win::HKEY_CURRENT_USER, list + QStringLiteral("\\Other"),
                                 QStringLiteral("DisplayName"), QStringLiteral("WebView2 Runtime")));
  ASSERT_TRUE(registry.SetString(win::HKEY_CURRENT_USER, list + QStringLiteral("\\Other"),
                                 QStringLiteral("Publisher"), QStringLiteral("Somebody Else")));
  EXPECT_FALSE(TWVLoader::SearchInstalledProgram(QStringLiteral("WebView2 Runtime"),
                                                 QStringLiteral("Microsoft Corporation")));
  ASSERT_TRUE(registry.SetString(win::HKEY_CURRENT_USER, list + QStringLiteral("\\Runtime"),
                                 QStringLiteral("DisplayName"), QStringLiteral("Microsoft Edge WEBVIEW2 runtime")));
  ASSERT_TRUE(registry.SetString(win::HKEY_CURRENT_USER, list + QStringLiteral("\\Runtime"),
                                 QStringLiteral("Publisher"), QStringLiteral("Microsoft Corporation")));
  EXPECT_TRUE(TWVLoader::SearchInstalledProgram(QStringLiteral("WebView2 Runtime"),
                                                QStringLiteral("Microsoft Corporation")));
  EXPECT_TRUE(fLoader.CheckBrowserExecPath());
}

}  // namespace

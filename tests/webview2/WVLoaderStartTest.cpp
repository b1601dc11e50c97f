// The loader against the scripted runtime: its status through the start sequence,
// failures at the load and at the environment, versions, and the internal loader.
#include "webview2/uWVLoader.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "foundation/TestDialogService.h"
#include "platform/runtimes/webview2/WebView2TestExports.h"
#include "platform/runtimes/webview2/WebView2TestObjects.h"
#include "platform/runtimes/webview2/api/uWebView2Test.h"
#include "platform/win/Messages.h"
#include "platform/win/Registry.h"
#include "webview2/WVTempRegistry.h"
#include "webview2/uWVLibFunctions.h"

namespace {

using webview2test::LibraryPath;
using webview2test::RuntimeExport;

constexpr std::uint32_t kFileNotFound = 0x80070002;
constexpr std::uint32_t kAccessDenied = 0x80070005;

class WVLoaderStart : public ::testing::Test {
 protected:
  void SetUp() override {
    SetDialogService(fDialogs);
    ASSERT_TRUE(fRegistry.SetString(win::HKEY_LOCAL_MACHINE, QString::fromLatin1(kWVUpdateClientKey),
                                    QStringLiteral("pv"), QStringLiteral("103.0.1264.42")));
    fLoader.LoaderDllPath = LibraryPath();
    fLoader.UserDataFolder = fData.path();
  }
  void TearDown() override {
    if (const auto forget = RuntimeExport<webview2::TQuillWebView2TestForgetFailures>(
            webview2::kQuillWebView2TestForgetFailuresName))
      forget();
    SetDialogService(nullptr);
  }
  [[nodiscard]] bool WaitUntil(TWV2LoaderStatus aStatus) {
    return win::RunUntil([&] { return fLoader.Status() == aStatus; }, 5000);
  }

  std::shared_ptr<TTestDialogService> fDialogs = std::make_shared<TTestDialogService>();
  TWVTempRegistry fRegistry;
  QTemporaryDir fData;
  TWVLoader fLoader;
};

TEST_F(WVLoaderStart, GoesThroughEveryStatusAndInitializesOnlyFromTheLoop) {
  EXPECT_EQ(fLoader.Status(), TWV2LoaderStatus::wvlsCreated);
  ASSERT_TRUE(fLoader.CheckWebView2Files());
  ASSERT_TRUE(fLoader.LoadWebView2Library());
  EXPECT_EQ(fLoader.Status(), TWV2LoaderStatus::wvlsLoaded);
  ASSERT_TRUE(fLoader.LoadLibProcedures());
  EXPECT_EQ(fLoader.Status(), TWV2LoaderStatus::wvlsImported);
  EXPECT_NE(CreateCoreWebView2EnvironmentWithOptions, nullptr);
  std::int32_t result = 7;
  EXPECT_FALSE(fLoader.CompareVersions(QStringLiteral("2.0"), QStringLiteral("1.0"), result));
  EXPECT_EQ(result, 0);
  EXPECT_EQ(fLoader.AvailableBrowserVersion(), QString());

  int created = 0;
  fLoader.OnEnvironmentCreated = [&](TWVLoader&) { ++created; };
  ASSERT_TRUE(fLoader.CreateEnvironment());
  // Never inside the call: the answer comes from the main thread's loop.
  EXPECT_EQ(fLoader.Status(), TWV2LoaderStatus::wvlsImported);
  EXPECT_EQ(fLoader.Environment(), nullptr);
  ASSERT_TRUE(WaitUntil(TWV2LoaderStatus::wvlsInitialized));
  EXPECT_EQ(created, 1);
  EXPECT_NE(fLoader.Environment(), nullptr);
  EXPECT_TRUE(fLoader.SupportsCompositionController());
  // A runtime of our own version leaves the log empty.
  EXPECT_EQ(fLoader.ErrorMessage(), QString());

  EXPECT_TRUE(fLoader.CompareVersions(QStringLiteral("103.0.1264.42"), QStringLiteral("103.0.1264.9"), result));
  EXPECT_GT(result, 0);
  EXPECT_TRUE(fLoader.CompareVersions(QStringLiteral("1.0"), QStringLiteral("1.0"), result));
  EXPECT_EQ(result, 0);
  EXPECT_FALSE(fLoader.CompareVersions(QStringLiteral("x"), QStringLiteral("1.0"), result));
  EXPECT_EQ(result, 0);
  // The runtime's text is copied and its buffer freed (a leak shows under ASan).
  EXPECT_EQ(fLoader.AvailableBrowserVersion(), QStringLiteral("103.0.1264.42"));

  fLoader.UnLoadWebView2Library();
  EXPECT_EQ(fLoader.Status(), TWV2LoaderStatus::wvlsUnloaded);
  EXPECT_EQ(CreateCoreWebView2EnvironmentWithOptions, nullptr);
}

TEST_F(WVLoaderStart, StartWebView2RunsTheWholeSequence) {
  ASSERT_TRUE(fLoader.StartWebView2());
  EXPECT_EQ(fLoader.Status(), TWV2LoaderStatus::wvlsImported);
  ASSERT_TRUE(WaitUntil(TWV2LoaderStatus::wvlsInitialized));
  EXPECT_TRUE(fLoader.Initialized());
  EXPECT_TRUE(fDialogs->Boxes.empty());
}

TEST_F(WVLoaderStart, ALoadFailureGivesTheCodeInTheLog) {
  fLoader.CheckFiles = false;
  fLoader.ShowMessageDlg = false;
  fLoader.LoaderDllPath = fData.filePath(QStringLiteral("missing.so"));
  EXPECT_FALSE(fLoader.StartWebView2());
  EXPECT_EQ(fLoader.Status(), TWV2LoaderStatus::wvlsError);
  EXPECT_EQ(fLoader.ErrorCode(), 126);
  const QStringList lines = fLoader.ErrorMessage().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
  ASSERT_EQ(lines.size(), 3);
  EXPECT_EQ(lines[0], QStringLiteral("Error loading ") + fLoader.LoaderDllPath);
  EXPECT_EQ(lines[1], QStringLiteral("Error code : 0x0000007E"));
  EXPECT_TRUE(fDialogs->Boxes.empty());
}

TEST_F(WVLoaderStart, AFailureAtTheEnvironmentCallGivesTheFirstLinesAndItsBox) {
  // A browser folder without the runtime's executable, unchecked: the runtime refuses.
  fLoader.CheckFiles = false;
  fLoader.BrowserExecPath = fData.path();
  EXPECT_FALSE(fLoader.StartWebView2());
  EXPECT_EQ(fLoader.Status(), TWV2LoaderStatus::wvlsError);
  EXPECT_EQ(fLoader.ErrorCode(), static_cast<std::int32_t>(kFileNotFound));
  const QStringList lines = fLoader.ErrorMessage().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
  ASSERT_GE(lines.size(), 3);
  EXPECT_EQ(lines[lines.size() - 3], QStringLiteral("There was an error creating the browser environment. (1)"));
  EXPECT_EQ(lines[lines.size() - 2], QStringLiteral("Error code : 0x80070002"));
  EXPECT_EQ(lines.last(), EnvironmentErrorText(static_cast<com::HRESULT>(kFileNotFound)));
  ASSERT_EQ(fDialogs->Boxes.size(), 1U);
  EXPECT_EQ(fDialogs->Boxes[0].Title, QStringLiteral("Error"));
  EXPECT_EQ(fDialogs->Boxes[0].Text, fLoader.ErrorMessage());
  EXPECT_EQ(fDialogs->Boxes[0].Icon, TMessageBoxIcon::Error);
}

TEST_F(WVLoaderStart, AFailureAtTheCompletionRaisesInitializationErrorWithoutABox) {
  const auto inject =
      RuntimeExport<webview2::TQuillWebView2TestInjectFailure>(webview2::kQuillWebView2TestInjectFailureName);
  ASSERT_NE(inject, nullptr);
  ASSERT_TRUE(fLoader.LoadWebView2Library() && fLoader.LoadLibProcedures());
  ASSERT_EQ(inject(static_cast<std::int32_t>(webview2::TFailureSite::Environment),
                   static_cast<com::HRESULT>(kAccessDenied)),
            com::S_OK);
  int errors = 0;
  fLoader.OnInitializationError = [&](TWVLoader&) { ++errors; };
  ASSERT_TRUE(fLoader.CreateEnvironment());
  ASSERT_TRUE(WaitUntil(TWV2LoaderStatus::wvlsError));
  EXPECT_EQ(errors, 1);
  EXPECT_EQ(fLoader.ErrorCode(), static_cast<std::int32_t>(kAccessDenied));
  EXPECT_EQ(fLoader.ErrorMessage(), QStringLiteral("There was a problem initializing the browser environment.\r\n"
                                                   "Error code : 0x80070005\r\n") +
                                        EnvironmentErrorText(static_cast<com::HRESULT>(kAccessDenied)) +
                                        QStringLiteral("\r\n"));
  EXPECT_TRUE(fDialogs->Boxes.empty());
}

TEST_F(WVLoaderStart, AnOlderInstalledRuntimeAddsOneWarningAndChangesNoStatus) {
  struct TRow {
    const char* installed;
    int lines;
  } const rows[] = {{"103.0.1264.9", 1}, {"103.0.1264.42", 0}, {"104.0.0.0", 0}, {"102.9.9999.99", 1}};
  for (const TRow& row : rows) {
    ASSERT_TRUE(fRegistry.SetString(win::HKEY_LOCAL_MACHINE, QString::fromLatin1(kWVUpdateClientKey),
                                    QStringLiteral("pv"), QString::fromLatin1(row.installed)));
    TWVLoader loader;
    loader.LoaderDllPath = LibraryPath();
    ASSERT_TRUE(loader.CheckWebView2Files() && loader.LoadWebView2Library() && loader.LoadLibProcedures())
        << row.installed;
    EXPECT_EQ(loader.Status(), TWV2LoaderStatus::wvlsImported) << row.installed;
    const QStringList lines = loader.ErrorMessage().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), row.lines) << row.installed;
    if (row.lines == 1) {
      EXPECT_EQ(lines[0],
                QStringLiteral("The WebView Runtime version is older than expected! Some Tallowkit features won't work."));
    }
  }
}

TEST_F(WVLoaderStart, InstalledRuntimeVersionTakesTheFirstNonEmptyOfTheFourKeys) {
  const QString user = QString::fromLatin1(kWVUpdateClientKey);
  const QString user32 = QString::fromLatin1(kWVUpdateClientKey32);
  EXPECT_EQ(fLoader.InstalledRuntimeVersion(), QStringLiteral("103.0.1264.42"));
  ASSERT_TRUE(fRegistry.SetString(win::HKEY_LOCAL_MACHINE, user32, QStringLiteral("pv"), QStringLiteral("4")));
  EXPECT_EQ(fLoader.InstalledRuntimeVersion(), QStringLiteral("103.0.1264.42"));
  ASSERT_TRUE(fRegistry.SetString(win::HKEY_CURRENT_USER, user32, QStringLiteral("pv"), QStringLiteral("2")));
  EXPECT_EQ(fLoader.InstalledRuntimeVersion(), QStringLiteral("2"));
  // An empty value counts as none.
  ASSERT_TRUE(fRegistry.SetString(win::HKEY_CURRENT_USER, user, QStringLiteral("pv"), QString()));
  EXPECT_EQ(fLoader.InstalledRuntimeVersion(), QStringLiteral("2"));
  ASSERT_TRUE(fRegistry.SetString(win::HKEY_CURRENT_USER, user, QStringLiteral("pv"), QStringLiteral("1")));
  EXPECT_EQ(fLoader.InstalledRuntimeVersion(), QStringLiteral("1"));
  ASSERT_TRUE(win::RegDeleteKey(win::HKEY_CURRENT_USER, user));
  ASSERT_TRUE(win::RegDeleteKey(win::HKEY_CURRENT_USER, user32));
  ASSERT_TRUE(win::RegDeleteKey(win::HKEY_LOCAL_MACHINE, user));
  EXPECT_EQ(fLoader.InstalledRuntimeVersion(), QStringLiteral("4"));
}

TEST_F(WVLoaderStart, TheInternalLoaderLoadsNoLibraryAndIsNeverUnloaded) {
  fLoader.UseInternalLoader = true;
  fLoader.LoaderDllPath = fData.filePath(QStringLiteral("missing.so"));
  ASSERT_TRUE(fLoader.CheckWebView2Files());
  ASSERT_TRUE(fLoader.LoadWebView2Library());
  EXPECT_EQ(fLoader.Status(), TWV2LoaderStatus::wvlsCreated);
  ASSERT_TRUE(fLoader.LoadLibProcedures());
  EXPECT_EQ(fLoader.Status(), TWV2LoaderStatus::wvlsImported);
  EXPECT_NE(CreateCoreWebView2EnvironmentWithOptions, nullptr);
  fLoader.UnLoadWebView2Library();
  EXPECT_EQ(fLoader.Status(), TWV2LoaderStatus::wvlsImported);
}

TEST_F(WVLoaderStart, TheLibraryPathIsAlwaysAbsolute) {
  fLoader.LoaderDllPath.clear();
  EXPECT_EQ(fLoader.LoaderLibraryPath(), QDir::cleanPath(ModuleFolder() + QLatin1String(kWVDefaultLoaderLibrary)));
  fLoader.LoaderDllPath = QStringLiteral("lib/../other/loader.so");
  EXPECT_EQ(fLoader.LoaderLibraryPath(), QDir::cleanPath(ModuleFolder() + QStringLiteral("other/loader.so")));
  fLoader.LoaderDllPath = QStringLiteral("/opt/x/loader.so");
  EXPECT_EQ(fLoader.LoaderLibraryPath(), QStringLiteral("/opt/x/loader.so"));
}

}  // namespace

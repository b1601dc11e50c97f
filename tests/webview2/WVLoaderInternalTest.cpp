// The runtime locator against its own registry, program folder and runtime
// folders made of the built runtime's files: the overrides, the registered
// folders it takes or skips, the version texts and their comparison, and
// environments made through the client library, with its one retry.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "WVPatchedFiles.h"
#include "WVTempRegistry.h"
#include "platform/runtimes/webview2/WebView2Browsers.h"
#include "platform/runtimes/webview2/WebView2TestExports.h"
#include "platform/win/Messages.h"
#include "support/TestSystemFolders.h"
#include "webview2/uWVLoaderInternal.h"

namespace {

using namespace webview2test;

const QString kStableKey = QStringLiteral(
    "Software\\Microsoft\\EdgeUpdate\\ClientState\\"
    "{F3017226-FE2A-4295-8BDF-00C3A9A7E4C5}");
const QString kStableWowKey = QStringLiteral(
    "Software\\WOW6432Node\\Microsoft\\EdgeUpdate\\ClientState\\"
    "{F3017226-FE2A-4295-8BDF-00C3A9A7E4C5}");
const QString kBetaKey = QStringLiteral(
    "Software\\Microsoft\\EdgeUpdate\\ClientState\\"
    "{2CD8A007-E189-409D-A2C8-9AF4EF3C72AA}");
const QString kPolicyRoot = QStringLiteral("Software\\Policies\\Microsoft\\Edge\\WebView2\\");
const QString kOverrideRoot = QStringLiteral("Software\\Policies\\Microsoft\\EmbeddedBrowserWebView\\LoaderOverride\\");

// An environment variable set (or removed) for one scope.
class TScopedVariable {
 public:
  TScopedVariable(const char* aName, const std::optional<QByteArray>& aValue)
      : FName(aName), FOld(qEnvironmentVariableIsSet(aName) ? std::optional(qgetenv(aName)) : std::nullopt) {
    Set(aValue);
  }
  ~TScopedVariable() { Set(FOld); }
  TScopedVariable(const TScopedVariable&) = delete;
  TScopedVariable& operator=(const TScopedVariable&) = delete;

 private:
  void Set(const std::optional<QByteArray>& aValue) {
    if (aValue) {
      (void)qputenv(FName, *aValue);
    } else {
      (void)qunsetenv(FName);
    }
  }
  const char* FName;
  std::optional<QByteArray> FOld;
};

class WVLoaderInternal : public WebView2Browsers {
 protected:
  void SetUp() override {
    WebView2Browsers::SetUp();
    ASSERT_TRUE(FRegistry.IsValid());
    ASSERT_TRUE(FCopies.IsValid());
    ASSERT_TRUE(FProgram.IsValid());
    ASSERT_TRUE(QDir().mkpath(ProgramFolder()));
  }
  void TearDown() override {
    if (const auto forget = RuntimeExport<TQuillWebView2TestForgetFailures>(kQuillWebView2TestForgetFailuresName))
      forget();
    WebView2Browsers::TearDown();
  }

  QString ProgramFolder() { return QFileInfo(FProgram.Folders().ExecutablePath).absolutePath(); }

  // A runtime folder aName below aParent made of the built runtime: the runtime
  // library and the browser marker themselves (linked, so the client library finds
  // the library already loaded) and a copy of the client library carrying aVersion
  // when it is given.
  QString MakeRuntimeFolder(const QString& aParent, const QString& aName,
                            const std::optional<TWVFileVersion>& aVersion = std::nullopt) {
    const QString folder = QDir(aParent).filePath(aName);
    EXPECT_TRUE(QDir().mkpath(folder));
    for (const char* file : {kRuntimeLibraryFileName, kBrowserExecutableName}) {
      const QString name = QString::fromLatin1(file);
      EXPECT_TRUE(QFile::link(QDir(RuntimeFolder()).filePath(name), QDir(folder).filePath(name)));
    }
    const QString client = QDir(RuntimeFolder()).filePath(QString::fromLatin1(kClientLibraryPath));
    const QString target =
        QDir(aParent).relativeFilePath(QDir(folder).filePath(QString::fromLatin1(kClientLibraryPath)));
    if (aParent == FCopies.Folder()) {
      EXPECT_FALSE(
          (aVersion ? FCopies.WithVersion(client, target, *aVersion) : FCopies.CopyOf(client, target)).isEmpty());
    } else {
      const QString path = QDir(folder).filePath(QString::fromLatin1(kClientLibraryPath));
      EXPECT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
      EXPECT_TRUE(QFile::copy(client, path));
    }
    return folder;
  }
  QString Registered(win::HKEY aRoot, const QString& aKey, const QString& aName) {
    const QString folder = MakeRuntimeFolder(FCopies.Folder(), aName);
    EXPECT_TRUE(FRegistry.SetString(aRoot, aKey, QStringLiteral("EBWebView"), folder));
    return folder;
  }

  // The available version text, or the failure's code as text.
  static QString AvailableVersion(const QString& aFolder = QString()) {
    LPWSTR version = reinterpret_cast<LPWSTR>(1);
    const HRESULT result =
        InternalGetAvailableBrowserVersionString(aFolder.isEmpty() ? nullptr : Wide(aFolder), &version);
    if (com::Failed(result)) {
      EXPECT_EQ(version, nullptr);
      return QStringLiteral("0x%1").arg(static_cast<std::uint32_t>(result), 8, 16, QLatin1Char('0'));
    }
    return com::TakeTaskMemText(version);
  }

  TWVTempRegistry FRegistry;
  TWVPatchedFiles FCopies;
  TTempSystemFolders FProgram;
  TScopedVariable FNoFolder{"WEBVIEW2_BROWSER_EXECUTABLE_FOLDER", std::nullopt};
  TScopedVariable FNoUserData{"WEBVIEW2_USER_DATA_FOLDER", std::nullopt};
  TScopedVariable FNoChannel{"WEBVIEW2_RELEASE_CHANNEL_PREFERENCE", std::nullopt};
};

TEST_F(WVLoaderInternal, OverridesComeFromTheEnvironmentThenPolicyThenOverrideKeys) {
  const auto userData = [] {
    TWebView2EnvironmentParams params;
    params.userDataDir = QStringLiteral("/caller");
    wvlocator::ApplyLoaderOverrides(params);
    return params.userDataDir;
  };
  EXPECT_EQ(userData(), QStringLiteral("/caller"));
  {
    TScopedVariable empty("WEBVIEW2_USER_DATA_FOLDER", QByteArray());
    EXPECT_EQ(userData(), QStringLiteral("/caller"));
  }
  ASSERT_TRUE(FRegistry.SetString(win::HKEY_CURRENT_USER, kOverrideRoot + QStringLiteral("*"),
                                  QStringLiteral("userDataFolder"), QStringLiteral("/override-any")));
  EXPECT_EQ(userData(), QStringLiteral("/override-any"));
  ASSERT_TRUE(FRegistry.SetString(win::HKEY_CURRENT_USER, kOverrideRoot + QStringLiteral("quillmere"),
                                  QStringLiteral("userDataFolder"), QStringLiteral("/override-own")));
  EXPECT_EQ(userData(), QStringLiteral("/override-own"));
  // The policy layout once its root exists: the setting's key, a value per
  // program.
  const QString policyKey = kPolicyRoot + QStringLiteral("userDataFolder");
  ASSERT_TRUE(FRegistry.SetString(win::HKEY_CURRENT_USER, policyKey, QStringLiteral("*"), QStringLiteral("/user-any")));
  EXPECT_EQ(userData(), QStringLiteral("/user-any"));
  ASSERT_TRUE(FRegistry.SetString(win::HKEY_LOCAL_MACHINE, policyKey, QStringLiteral("*"), QStringLiteral("/any")));
  EXPECT_EQ(userData(), QStringLiteral("/any"));
  ASSERT_TRUE(FRegistry.SetString(win::HKEY_LOCAL_MACHINE, policyKey, QStringLiteral("quillmere"), QStringLiteral("")));
  EXPECT_EQ(userData(), QStringLiteral("/any")) << "an empty value counts as none";
  ASSERT_TRUE(
      FRegistry.SetString(win::HKEY_LOCAL_MACHINE, policyKey, QStringLiteral("quillmere"), QStringLiteral("/own")));
  EXPECT_EQ(userData(), QStringLiteral("/own"));
  {
    TScopedVariable set("WEBVIEW2_USER_DATA_FOLDER", QByteArray("/from-env"));
    EXPECT_EQ(userData(), QStringLiteral("/from-env"));
  }
}

TEST_F(WVLoaderInternal, RegisteredFoldersNeedAFourPartVersionNewEnoughAndTheClientLibrary) {
  EXPECT_EQ(AvailableVersion(), QStringLiteral("0x80070002"));
  (void)Registered(win::HKEY_CURRENT_USER, kStableKey, QStringLiteral("85.0.999.0"));
  (void)Registered(win::HKEY_LOCAL_MACHINE, kStableKey, QStringLiteral("103.0.1264"));
  EXPECT_EQ(AvailableVersion(), QStringLiteral("0x80070002"));
  const QString noClient = QDir(FCopies.Folder()).filePath(QStringLiteral("104.0.0.0"));
  ASSERT_TRUE(QDir().mkpath(noClient));
  ASSERT_TRUE(FRegistry.SetString(win::HKEY_CURRENT_USER, kStableWowKey, QStringLiteral("EBWebView"), noClient));
  EXPECT_EQ(AvailableVersion(), QStringLiteral("0x80070002"));
  const QString taken = Registered(win::HKEY_LOCAL_MACHINE, kStableWowKey, QStringLiteral("86.0.616.0"));
  EXPECT_EQ(AvailableVersion(), QStringLiteral("86.0.616.0"));
  QString client;
  QString version;
  QString channel;
  EXPECT_EQ(wvlocator::FindInstalledRuntime(TWebView2ReleaseChannelPreference::kStable, client, version, channel),
            com::S_OK);
  EXPECT_EQ(client, QDir(taken).filePath(QString::fromLatin1(kClientLibraryPath)));
  EXPECT_EQ(channel, QString());
}

TEST_F(WVLoaderInternal, AChannelOtherThanStableNamesItselfInTheVersionText) {
  (void)Registered(win::HKEY_LOCAL_MACHINE, kBetaKey, QStringLiteral("104.0.1293.25"));
  EXPECT_EQ(AvailableVersion(), QStringLiteral("104.0.1293.25 beta"));
  (void)Registered(win::HKEY_LOCAL_MACHINE, kStableKey, QStringLiteral("103.0.1264.42"));
  EXPECT_EQ(AvailableVersion(), QStringLiteral("103.0.1264.42"));
}

TEST_F(WVLoaderInternal, VersionsCompareNumberByNumber) {
  const struct {
    const char* first;
    const char* second;
    HRESULT result;
    std::int32_t order;
  } cases[] = {
      {"103.0.1264.42", "103.0.1264.9", com::S_OK, 1},
      {"103.0.1264.9", "103.0.1264.42", com::S_OK, -1},
      {"103.0.1264.42", "103.0.1264.42", com::S_OK, 0},
      {"104.0.1293.25 beta", "104.0.1293.25", com::S_OK, 0},
      {"4294967295.0.0.0", "1.0.0.0", com::S_OK, 1},
      {"1..2.3", "1.0.2.3", com::S_OK, 0},
      {"1.2.3", "1.2.3.4", com::E_INVALIDARG, 7},
      {"1.2.3.4", "1.2.3.", com::E_INVALIDARG, 7},
      {"4294967296.0.0.0", "1.0.0.0", com::E_INVALIDARG, 7},
      {"", "1.2.3.4", com::E_INVALIDARG, 7},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(std::string(row.first) + " / " + row.second);
    std::int32_t order = 7;
    EXPECT_EQ(InternalCompareBrowserVersions(Wide(QString::fromLatin1(row.first)),
                                             Wide(QString::fromLatin1(row.second)), &order),
              row.result);
    EXPECT_EQ(order, row.order);
  }
  std::int32_t order = 7;
  EXPECT_EQ(InternalCompareBrowserVersions(nullptr, u"1.2.3.4", &order), com::E_INVALIDARG);
  EXPECT_EQ(InternalCompareBrowserVersions(u"1.2.3.4", u"1.2.3.4", nullptr), com::E_POINTER);
}

TEST_F(WVLoaderInternal, AGivenFolderIsAbsoluteOrInsideTheProgramFolder) {
  QString client;
  EXPECT_EQ(wvlocator::ResolveBrowserFolder(QStringLiteral("runtime"), client), com::kFileNotFound);
  const QString inProgram = MakeRuntimeFolder(ProgramFolder(), QStringLiteral("runtime"));
  EXPECT_EQ(wvlocator::ResolveBrowserFolder(QStringLiteral("runtime"), client), com::S_OK);
  EXPECT_EQ(client, QDir(inProgram).filePath(QString::fromLatin1(kClientLibraryPath)));
  EXPECT_TRUE(client.startsWith(ProgramFolder() + u'/'));
  // Whatever the current folder holds.
  const QString current = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(FCopies.Folder()));
  (void)MakeRuntimeFolder(FCopies.Folder(), QStringLiteral("elsewhere"));
  EXPECT_EQ(wvlocator::ResolveBrowserFolder(QStringLiteral("elsewhere"), client), com::kFileNotFound);
  ASSERT_TRUE(QDir::setCurrent(current));
  // A double slash is a path like any other, checked.
  EXPECT_EQ(wvlocator::ResolveBrowserFolder(QStringLiteral("//server/share"), client), com::kFileNotFound);

  // The version of a given folder is its client library's note, with no
  // channel.
  const QString patched =
      MakeRuntimeFolder(FCopies.Folder(), QStringLiteral("fixed"), TWVFileVersion{104, 0, 1293, 25});
  EXPECT_EQ(AvailableVersion(patched), QStringLiteral("104.0.1293.25"));
  EXPECT_EQ(AvailableVersion(QStringLiteral("runtime")), QStringLiteral("103.0.1264.42"));
  EXPECT_EQ(AvailableVersion(QStringLiteral("missing")), QStringLiteral("0x80070002"));
  const QString stripped = QDir(FCopies.Folder()).filePath(QStringLiteral("stripped"));
  ASSERT_TRUE(QDir().mkpath(stripped + QStringLiteral("/EBWebView/x64")));
  ASSERT_TRUE(
      QFile::copy(QStringLiteral("/bin/true"), QDir(stripped).filePath(QString::fromLatin1(kClientLibraryPath))));
  EXPECT_EQ(AvailableVersion(stripped), QStringLiteral("0x80070715")) << "no version note";
  EXPECT_EQ(InternalGetAvailableBrowserVersionString(nullptr, nullptr), com::E_POINTER);
}

// What an environment's creation handed the caller's handler.
struct TOutcome {
  HRESULT started = 1;
  int calls = 0;
  HRESULT code = 1;
  bool made = false;
};

TEST_F(WVLoaderInternal, EnvironmentsComeThroughTheClientLibraryLater) {
  const auto create = [&](const QString& aFolder, bool aWithHandler = true) {
    TOutcome outcome;
    auto handler = com::MakeComObject<TEnvironmentCompleted>([&](HRESULT aResult, ICoreWebView2Environment* aMade) {
      outcome.code = aResult;
      outcome.made = aMade != nullptr;
      return com::S_OK;
    });
    const QString data = fFolder.filePath(QStringLiteral("data"));
    outcome.started = InternalCreateEnvironmentWithOptions(aFolder.isEmpty() ? nullptr : Wide(aFolder), Wide(data),
                                                           nullptr, aWithHandler ? handler.Get() : nullptr);
    EXPECT_EQ(handler->Calls(), 0) << "delivered inside the call";
    (void)win::RunUntil([&] { return handler->Calls() > 0; }, com::Succeeded(outcome.started) ? kPumpMs : 200);
    outcome.calls = handler->Calls();
    return outcome;
  };
  TOutcome none = create(QString());
  EXPECT_EQ(none.started, com::kFileNotFound);
  EXPECT_EQ(none.calls, 0);
  EXPECT_EQ(create(QString(), false).started, com::E_POINTER);
  EXPECT_EQ(InternalCreateEnvironment(nullptr), com::E_POINTER);

  (void)Registered(win::HKEY_LOCAL_MACHINE, kStableKey, QStringLiteral("103.0.1264.42"));
  const TOutcome installed = create(QString());
  EXPECT_EQ(installed.started, com::S_OK);
  EXPECT_EQ(installed.calls, 1);
  EXPECT_EQ(installed.code, com::S_OK);
  EXPECT_TRUE(installed.made);
  const TOutcome given = create(MakeRuntimeFolder(FCopies.Folder(), QStringLiteral("fixed")));
  EXPECT_EQ(given.calls, 1);
  EXPECT_TRUE(given.made);
}

TEST_F(WVLoaderInternal, AFailedCreationIsTriedOnceMore) {
  const auto inject = RuntimeExport<TQuillWebView2TestInjectFailure>(kQuillWebView2TestInjectFailureName);
  ASSERT_TRUE(inject);
  (void)Registered(win::HKEY_LOCAL_MACHINE, kStableKey, QStringLiteral("103.0.1264.42"));
  constexpr HRESULT kFirst = static_cast<HRESULT>(0x80070005u);
  constexpr HRESULT kSecond = static_cast<HRESULT>(0x8007139Fu);
  for (const bool failAgain : {false, true}) {
    SCOPED_TRACE(failAgain ? "both fail" : "the second succeeds");
    TOutcome outcome;
    auto handler = com::MakeComObject<TEnvironmentCompleted>([&](HRESULT aResult, ICoreWebView2Environment* aMade) {
      outcome.code = aResult;
      outcome.made = aMade != nullptr;
      return com::S_OK;
    });
    ASSERT_EQ(inject(static_cast<std::int32_t>(TFailureSite::Environment), kFirst), com::S_OK);
    EXPECT_EQ(InternalCreateEnvironment(handler.Get()), com::S_OK);
    // The first failure was taken at the call; the next creation, the retry,
    // takes this one.
    if (failAgain) {
      ASSERT_EQ(inject(static_cast<std::int32_t>(TFailureSite::Environment), kSecond), com::S_OK);
    }
    EXPECT_TRUE(win::RunUntil([&] { return handler->Calls() > 0; }, kPumpMs));
    (void)win::ProcessMessages();
    EXPECT_EQ(handler->Calls(), 1);
    EXPECT_EQ(outcome.code, failAgain ? kSecond : com::S_OK);
    EXPECT_EQ(outcome.made, !failAgain);
  }
}

// A retry whose new search finds nothing tells the caller at once.
TEST_F(WVLoaderInternal, ARetryThatCannotStartReachesTheCaller) {
  HRESULT code = 1;
  auto handler = com::MakeComObject<TEnvironmentCompleted>([&](HRESULT aResult, ICoreWebView2Environment*) {
    code = aResult;
    return com::S_OK;
  });
  auto retry = com::MakeComObject<TEnvironmentCreatedRetryHandler>(
      TWebView2EnvironmentParams{},
      com::TComPtr<ICoreWebView2CreateCoreWebView2EnvironmentCompletedHandler>::Retain(handler.Get()), 1);
  EXPECT_EQ(retry->Invoke(com::E_FAIL, nullptr), com::S_OK);
  EXPECT_EQ(handler->Calls(), 1);
  EXPECT_EQ(code, com::kFileNotFound);
  EXPECT_EQ(retry->Invoke(com::E_ABORT, nullptr), com::S_OK);
  EXPECT_EQ(handler->Calls(), 2);
  EXPECT_EQ(code, com::E_ABORT) << "no retry left";
}

}  // namespace

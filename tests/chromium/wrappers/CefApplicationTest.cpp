// The runtime object against the scripted runtime: its status machine, what the
// runtime's settings record receives, the clearing of the cache before the start
// and the order of its shut-down.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cerrno>
#include <functional>

#include "chromium/wrappers/CefApplicationFixture.h"
#include "chromium/wrappers/uCEFFileFunctions.h"
#include "chromium/wrappers/uCEFLibFunctions.h"
#include "chromium/wrappers/uCEFSchemeRegistrar.h"
#include "chromium/wrappers/uCEFStrings.h"
#include "foundation/TestDialogService.h"
#include "platform/runtimes/chromium/capi/cef_test.h"
#include "platform/win/Thread.h"
#include "support/LogCapture.h"

namespace {

using TStatus = TCefAplicationStatus;

// The settings record the runtime took, one "field=value" line per field.
QStringList RecordedSettings() {
  // Returns an empty list when the export is missing or reports 0, which then differs from an
  // expected list. The order of the lines matters, because the tests compare whole lists.
  auto* recorded =
      reinterpret_cast<decltype(&quill_cef_recorded_settings)>(ScriptedCefExport("quill_cef_recorded_settings"));
  cef_settings_t s{};
  if (recorded == nullptr || recorded(&s) == 0) return {};
  // Takes the string by non-const reference because the conversion also clears it, so a field can
  // be read once from this local record.
  const auto text = [](cef_string_t& aString) { return CefStringToTextAndClear(&aString); };
  const auto number = [](auto aValue) { return QString::number(aValue); };
  return {
      "size=" + number(s.size),
      "no_sandbox=" + number(s.no_sandbox),
      "browser_subprocess_path=" + text(s.browser_subprocess_path),
      "framework_dir_path=" + text(s.framework_dir_path),
      "main_bundle_path=" + text(s.main_bundle_path),
      "chrome_runtime=" + number(s.chrome_runtime),
      "multi_threaded_message_loop=" + number(s.multi_threaded_message_loop),
      "external_message_pump=" + number(s.external_message_pump),
      "windowless_rendering_enabled=" + number(s.windowless_rendering_enabled),
      "command_line_args_disabled=" + number(s.command_line_args_disabled),
      "cache_path=" + text(s.cache_path),
      "root_cache_path=" + text(s.root_cache_path),
      "user_data_path=" + text(s.user_data_path),
      "persist_session_cookies=" + number(s.persist_session_cookies),
      "persist_user_preferences=" + number(s.persist_user_preferences),
      "user_agent=" + text(s.user_agent),
      "user_agent_product=" + text(s.user_agent_product),
      "locale=" + text(s.locale),
      "log_file=" + text(s.log_file),
      "log_severity=" + number(static_cast<int>(s.log_severity)),
      "javascript_flags=" + text(s.javascript_flags),
      "resources_dir_path=" + text(s.resources_dir_path),
      "locales_dir_path=" + text(s.locales_dir_path),
      "pack_loading_disabled=" + number(s.pack_loading_disabled),
      "remote_debugging_port=" + number(s.remote_debugging_port),
      "uncaught_exception_stack_size=" + number(s.uncaught_exception_stack_size),
      "background_color=" + number(s.background_color),
      "accept_language_list=" + text(s.accept_language_list),
      "cookieable_schemes_list=" + text(s.cookieable_schemes_list),
      "cookieable_schemes_exclude_defaults=" + number(s.cookieable_schemes_exclude_defaults),
  };
}

// aBase with the lines of aChanges put in place of the lines of their fields.
QStringList WithChanges(QStringList aBase, const QStringList& aChanges) {
  // The field name is cut at the first '=' and the '=' is put back, so "user_agent=Quill/1"
  // replaces the line that starts with "user_agent=" and not the one of "user_agent_product=". A
  // later '=' inside the value does no harm. A change whose field is not in aBase has no effect.
  for (const QString& change : aChanges) {
    const QString field = change.section(QLatin1Char('='), 0, 0) + QLatin1Char('=');
    for (QString& line : aBase)
      if (line.startsWith(field)) line = change;
  }
  return aBase;
}

// An existing file is truncated, and the parent folder must already exist because opening does not
// create it. A short write counts as a failure.
bool WriteFile(const QString& aPath, const QByteArray& aBytes = "x") {
  QFile file(aPath);
  return file.open(QIODevice::WriteOnly) && file.write(aBytes) == aBytes.size();
}

class CefApplication : public TCefApplicationFixture {};

// Follows one object from asLoading through asInitialized to asShuttingDown, with a rival object
// in between.
TEST_F(CefApplication, AStartedRuntimeRefusesASecondStartAndASecondLoad) {
  auto app = std::make_unique<TCefApplication>();
  PrepareForTest(*app);
  EXPECT_EQ(GlobalCEFApp(), app.get());
  EXPECT_EQ(app->Status(), TStatus::asLoading);
  EXPECT_EQ(app->ProcessType(), TCefProcessType::ptBrowser);
  EXPECT_TRUE(app->ApiHashUniversal().isEmpty()) << "no hash before loading";
  // The callback must be set before the start, since the start is what registers the schemes; the
  // recorded count of 1 below depends on it.
  app->OnRegCustomSchemes = [](TCefSchemeRegistrarRef& aRegistrar) {
    EXPECT_TRUE(aRegistrar.AddCustomScheme(QStringLiteral("quill"), CEF_SCHEME_OPTION_STANDARD));
  };

  ASSERT_TRUE(app->StartMainProcess()) << app->LastErrorMessage().toStdString();
  EXPECT_EQ(app->Status(), TStatus::asInitialized);
  EXPECT_TRUE(app->LibLoaded());
  EXPECT_EQ(ScriptedRecordedState("window_resolver"), 1) << "the resolver was not in place before cef_initialize";
  EXPECT_EQ(ScriptedRecordedState("custom_schemes"), 1);
  EXPECT_FALSE(app->ApiHashUniversal().isEmpty());
  // Kept for comparison: if the refused second start reached the runtime with other settings, the
  // record read after it would differ.
  const QStringList settings = RecordedSettings();

  EXPECT_FALSE(app->StartMainProcess());
  EXPECT_EQ(app->Status(), TStatus::asInitialized);
  // A repeated start is refused quietly: it returns false but leaves neither an error status nor a
  // message. The second object below does get both, because it fails while loading.
  EXPECT_TRUE(app->LastErrorMessage().isEmpty());
  EXPECT_EQ(RecordedSettings(), settings);
  {
    // A second object in the same process: it is not GlobalCEFApp, cannot load the
    // library again, and leaves the first one's runtime alone when it goes.
    TCefApplication second;
    // The second object is told to use the same scripted folder, so its failure comes from the
    // library being loaded already and not from a wrong path.
    PrepareForTest(second);
    EXPECT_EQ(GlobalCEFApp(), app.get());
    EXPECT_FALSE(second.StartMainProcess());
    EXPECT_EQ(second.Status(), TStatus::asErrorLoadingLibrary);
    EXPECT_EQ(second.LastErrorMessage(), QStringLiteral("GlobalCEFApp can only be initialized once per process."));
  }
  // Checked after the second object's destructor has run, which must not unload a library it did
  // not load itself.
  EXPECT_TRUE(app->LibLoaded());
  EXPECT_TRUE(CefLibLoaded());

  app->SetOsmodalLoop(true);
  EXPECT_EQ(ScriptedRecordedState("osmodal_loop"), 1);
  app->SetOsmodalLoop(false);
  app->ShutDown();
  EXPECT_EQ(app->Status(), TStatus::asShuttingDown);
  // A repeated shut-down must leave the status as it is, and the destructor then runs on an object
  // that was already shut down by hand.
  app->ShutDown();
  EXPECT_EQ(app->Status(), TStatus::asShuttingDown);
  app.reset();
  EXPECT_EQ(GlobalCEFApp(), nullptr);
}

TEST_F(CefApplication, ASubProcessRunsToItsEndAndAnswersFalse) {
  // The first entry stands for the program's name, as in argv; the process type comes from the
  // --type switch after it.
  const QList<QByteArray> gpu{"quillmere", "--type=gpu-process"};
  {
    // The inner scopes destroy one object before the next is made, so that each can load the
    // library afresh.
    TCefApplication app(gpu);
    PrepareForTest(app);
    EXPECT_EQ(app.ProcessType(), TCefProcessType::ptGPU);
    EXPECT_FALSE(app.StartMainProcess()) << "the sub-process has ended";
    // A false answer alone could also mean a failed load. The status asLoaded tells the two apart:
    // the library was loaded and the sub-process ran, but no browser process was initialised.
    EXPECT_EQ(app.Status(), TStatus::asLoaded);
  }
  {
    // With a separate sub-process executable the sub-process starts this way.
    TCefApplication app(gpu);
    PrepareForTest(app);
    EXPECT_TRUE(app.StartSubProcess());
  }
  TCefApplication browser;
  PrepareForTest(browser);
  // StartSubProcess is refused for the browser type before anything is loaded, which is why the
  // status is still asLoading.
  EXPECT_FALSE(browser.StartSubProcess());
  EXPECT_EQ(browser.Status(), TStatus::asLoading);
}

// Loads the library without initialising the runtime, the state in which shut-down and modal-loop
// calls must do nothing.
TEST_F(CefApplication, ShutDownActsOnlyOnAnInitialisedRuntime) {
  TCefApplication app;
  PrepareForTest(app);
  ASSERT_TRUE(app.LoadRuntimeLibrary());
  EXPECT_EQ(app.Status(), TStatus::asLoaded);
  const int modal = ScriptedRecordedState("osmodal_loop");
  // The argument is chosen to be the opposite of the recorded state, so a call that did get
  // through would show. With a recorded 0 it passes true, with a recorded 1 it passes false.
  app.SetOsmodalLoop(modal == 0);  // not running: nothing to tell
  EXPECT_EQ(ScriptedRecordedState("osmodal_loop"), modal);
  app.ShutDown();
  EXPECT_EQ(app.Status(), TStatus::asLoaded);

  // The failed second load replaces the status asLoaded with an error although the library stays
  // in place, and from then on StartMainProcess is refused too.
  EXPECT_FALSE(app.LoadRuntimeLibrary());
  EXPECT_EQ(app.Status(), TStatus::asErrorLoadingLibrary);
  EXPECT_EQ(app.LastErrorMessage(), QStringLiteral("GlobalCEFApp can only be initialized once per process."));
  EXPECT_FALSE(app.StartMainProcess()) << "only a loading object starts";

  // Freeing works from the error status as well. It is also needed here, since the fixture's
  // TearDown expects the library to be marked as not loaded.
  app.FreeLibcefLibrary();
  EXPECT_EQ(app.Status(), TStatus::asUnloaded);
  EXPECT_FALSE(app.LibLoaded());
  EXPECT_FALSE(CefLibLoaded());
}

TEST_F(CefApplication, ALibraryThatCannotBeUsedLeavesItsReasonInTheMessage) {
  // This text has a line break before "docs/", while the one CheckRuntimeVersion leaves in a later
  // test has none. The two are compared exactly, so they cannot share a constant.
  const QString unsupported = QStringLiteral(
      "Unsupported CEF version !\r\n\r\nUse only the CEF binaries specified in the Morrowkit Readme.md file at "
      "\r\ndocs/");
  // Plant receives the path where the object will look for its library, inside an empty folder,
  // and returns whether the preparation worked. The "missing" row plants nothing and returns true.
  struct TCase {
    const char* Name;
    std::function<bool(const QString& aLibrary)> Plant;
    TStatus Status;
    QString Message;
  };
  // The load errors combine a fixed hexadecimal code with the system's own text for an errno
  // value: a missing file pairs 0x0000007E with ENOENT, a file that is no library pairs 0x000000C1
  // with ENOEXEC. The text is built with qt_error_string so that it follows the system's wording.
  const std::vector<TCase> cases{
      {"missing", [](const QString&) { return true; }, TStatus::asErrorLoadingLibrary,
       "Error loading libquillcef.so\r\n\r\nError code : 0x0000007E\r\n" + qt_error_string(ENOENT)},
      {"not a library", [](const QString& aLibrary) { return WriteFile(aLibrary, "not a library"); },
       TStatus::asErrorLoadingLibrary,
       "Error loading libquillcef.so\r\n\r\nError code : 0x000000C1\r\n" + qt_error_string(ENOEXEC)},
      // Last: its binding leaves the table half pointing into it until the fixture rebinds.
      {"without group 50",
       [](const QString& aLibrary) { return QFile::link(QStringLiteral(QUILL_CEF_LIBRARY_NO_WINDOW), aLibrary); },
       TStatus::asErrorDLLVersion, unsupported},
  };
  for (const TCase& row : cases) {
    SCOPED_TRACE(row.Name);
    // Declared before the object, so it is destroyed after it and the planted library stays on
    // disk for the object's whole life.
    QTemporaryDir framework;
    ASSERT_TRUE(row.Plant(framework.filePath(QStringLiteral("libquillcef.so"))));
    TCefApplication app;
    PrepareForTest(app);
    // Must follow PrepareForTest, which sets the scripted folder and would overwrite this one.
    app.SetFrameworkDirPath(framework.path());
    EXPECT_EQ(app.LibCefPath(), framework.filePath(QStringLiteral("libquillcef.so")));
    EXPECT_FALSE(app.StartMainProcess());
    EXPECT_EQ(app.Status(), row.Status);
    EXPECT_EQ(app.LastErrorMessage(), row.Message);
    EXPECT_FALSE(app.LibLoaded());
    EXPECT_FALSE(CefLibLoaded());
  }
}

TEST_F(CefApplication, AnErrorIsShownWhenAskedAndThrownOnlyIntoTheReport) {
  // The folder stays empty, so the start fails for want of a library and gives the test its error.
  QTemporaryDir framework;
  const auto dialogs = std::make_shared<TTestDialogService>();
  SetDialogService(dialogs);
  const TLogCapture log;
  TCefApplication app;
  PrepareForTest(app);
  app.SetFrameworkDirPath(framework.path());
  // PrepareForTest switches the message boxes off, so they are switched on again after it.
  app.ShowMessageDlg = true;
  app.MissingBinariesException = true;
  EXPECT_FALSE(app.StartMainProcess());
  // Taken out before the first ASSERT, which leaves the test at once on failure and would
  // otherwise keep the test's service installed for later tests. The local shared pointer keeps
  // the recorded boxes readable.
  SetDialogService(nullptr);
  EXPECT_EQ(app.Status(), TStatus::asErrorLoadingLibrary);
  ASSERT_EQ(dialogs->Boxes.size(), 1U);
  EXPECT_EQ(dialogs->Boxes[0].Title, QStringLiteral("Error"));
  EXPECT_EQ(dialogs->Boxes[0].Text, app.LastErrorMessage());
  EXPECT_EQ(dialogs->Boxes[0].Icon, TMessageBoxIcon::Error);
  // With MissingBinariesException set, the error ends as one warning in the log. StartMainProcess
  // still returns false and lets no exception out to its caller.
  EXPECT_EQ(log.WarningsOf("quill.chromium", "TCefApplicationCore.SingleExeProcessing error : Error loading").size(), 1);
}

TEST_F(CefApplication, TheOptionalChecksNameWhatIsMissingAndRefuseAForeignLibrary) {
  TCefApplication app;
  PrepareForTest(app);
  // The scripted folder lacks files the check asks for, so the start stops before the library is
  // loaded, as LibLoaded shows below.
  app.CheckCEFFiles = true;
  EXPECT_FALSE(app.StartMainProcess());
  EXPECT_EQ(app.Status(), TStatus::asErrorMissingFiles);
  EXPECT_TRUE(app.LastErrorMessage().startsWith("CEF binaries missing !\r\n\r\nThe missing files are :\r\n"));
  // The message carries the list without its outer white space, so the list is trimmed before the
  // comparison.
  EXPECT_TRUE(app.LastErrorMessage().endsWith(app.MissingLibFiles().trimmed()));
  EXPECT_FALSE(app.LibLoaded());

  TCefApplication version;
  PrepareForTest(version);
  // Our runtime carries no Windows version resource.
  EXPECT_FALSE(version.CheckRuntimeVersion());
  EXPECT_EQ(version.Status(), TStatus::asErrorDLLVersion);
  EXPECT_EQ(version.LastErrorMessage(),
            "Unsupported CEF version !\r\n\r\nUse only the CEF binaries specified in the Morrowkit Readme.md file at "
            "docs/");
}

// Each row starts a fresh object with one group of changes and compares the full record, so a
// setting that leaks into another field is noticed as well.
TEST_F(CefApplication, TheSettingsRecordCarriesTheProperties) {
  QTemporaryDir framework;
  // The link leads to the scripted library's own file, which dlopen recognises as the one already
  // open. ScriptedCefExport therefore reads the record of the same copy the object started, even
  // though the path differs.
  ASSERT_TRUE(QFile::link(QStringLiteral(QUILL_CEF_LIBRARY_SCRIPTED), framework.filePath("libquillcef.so")));
  ASSERT_TRUE(WriteFile(framework.filePath("cef.pak")));
  // The pak files let the object recognise this folder as the place of its resources and locales;
  // the "computed folders" row expects both paths, while in the defaults they stay empty.
  ASSERT_TRUE(QDir(framework.path()).mkpath("locales") && WriteFile(framework.filePath("locales/en-US.pak")));
  const QString folder = ScriptedCefFolder();
  // The module path ends with a separator, so file names are appended to it directly.
  const QString exe = GetModulePath();
  // Must list the fields in the order RecordedSettings returns them. A field added there needs its
  // line here, or every row fails.
  const QStringList defaults{
      "size=440", "no_sandbox=1", "browser_subprocess_path=", "framework_dir_path=" + folder, "main_bundle_path=",
      "chrome_runtime=0", "multi_threaded_message_loop=1", "external_message_pump=0",
      "windowless_rendering_enabled=0", "command_line_args_disabled=0", "cache_path=", "root_cache_path=",
      "user_data_path=", "persist_session_cookies=0", "persist_user_preferences=0", "user_agent=",
      "user_agent_product=", "locale=", "log_file=", "log_severity=99", "javascript_flags=",
      "resources_dir_path=", "locales_dir_path=", "pack_loading_disabled=0", "remote_debugging_port=0",
      "uncaught_exception_stack_size=0", "background_color=0", "accept_language_list=",
      "cookieable_schemes_list=", "cookieable_schemes_exclude_defaults=0"};
  struct TCase {
    const char* Name;
    std::function<void(TCefApplication&)> Change;
    QStringList Expected;  // the lines that differ from the defaults
  };
  const std::vector<TCase> cases{
      {"defaults", [](TCefApplication&) {}, {}},
      {"booleans",
       [](TCefApplication& aApp) {
         // The one boolean here whose default is 1, so it is switched off while the others are
         // switched on. Each value thus differs from its default.
         aApp.NoSandbox = false;
         aApp.ChromeRuntime = true;
         aApp.WindowlessRenderingEnabled = true;
         aApp.CommandLineArgsDisabled = true;
         aApp.PersistSessionCookies = true;
         aApp.PersistUserPreferences = true;
         aApp.PackLoadingDisabled = true;
         aApp.CookieableSchemesExcludeDefaults = true;
       },
       {"no_sandbox=0", "chrome_runtime=1", "windowless_rendering_enabled=1", "command_line_args_disabled=1",
        "persist_session_cookies=1", "persist_user_preferences=1", "pack_loading_disabled=1",
        "cookieable_schemes_exclude_defaults=1"}},
      {"texts and numbers",
       [](TCefApplication& aApp) {
         aApp.MainBundlePath = QStringLiteral("bundle");
         aApp.UserAgent = QString::fromUtf8("Quill/1.0 (Grüße)");
         aApp.UserAgentProduct = QStringLiteral("Quill/1");
         aApp.Locale = QStringLiteral("de");
         aApp.LogFile = QStringLiteral("/tmp/quill-cef.log");
         aApp.LogSeverity = LOGSEVERITY_WARNING;
         aApp.JavaScriptFlags = QStringLiteral("--expose-gc");
         aApp.RemoteDebuggingPort = 9222;
         aApp.UncaughtExceptionStackSize = 5;
         // The highest bit is set, so the expected line is formatted as an unsigned number; a
         // signed conversion would give a negative text.
         aApp.BackgroundColor = 0xFF102030;
         aApp.AcceptLanguageList = QStringLiteral("de-DE,en");
         aApp.CookieableSchemesList = QStringLiteral("quill");
       },
       {"main_bundle_path=bundle", QString::fromUtf8("user_agent=Quill/1.0 (Grüße)"),
        "user_agent_product=Quill/1", "locale=de", "log_file=/tmp/quill-cef.log", "log_severity=3",
        "javascript_flags=--expose-gc", "remote_debugging_port=9222", "uncaught_exception_stack_size=5",
        "background_color=" + QString::number(0xFF102030U), "accept_language_list=de-DE,en",
        "cookieable_schemes_list=quill"}},
      {"absolute paths",
       [](TCefApplication& aApp) {
         // Relative paths are resolved against the program's folder and dot segments are removed:
         // "data/./user" becomes the program's folder plus "data/user". An absolute path keeps its
         // trailing slash, so "/tmp/quill/../quill-root/" becomes "/tmp/quill-root/".
         aApp.SetCache(QStringLiteral("cache"));
         aApp.SetRootCache(QStringLiteral("/tmp/quill/../quill-root/"));
         aApp.SetUserDataPath(QStringLiteral("data/./user"));
       },
       {"cache_path=" + exe + "cache", "root_cache_path=/tmp/quill-root/", "user_data_path=" + exe + "data/user"}},
      {"computed folders",
       [&framework](TCefApplication& aApp) { aApp.SetFrameworkDirPath(framework.path() + "/"); },
       {"framework_dir_path=" + framework.path(), "resources_dir_path=" + framework.path(),
        "locales_dir_path=" + framework.path() + "/locales"}},
      {"start-up values",
       [](TCefApplication& aApp) {
         // Only the locale is set. The other two expected lines, the background colour 4294967295
         // (0xFFFFFFFF) and the stack size 1, come from applying start-up values left at their
         // defaults.
         TGlobalCEFAppSettings startUp;
         startUp.Locale = QStringLiteral("fr");
         ApplyGlobalCEFAppSettings(aApp, startUp);
         // Run a second time so that the test's choices are written last, after the start-up
         // values have been applied.
         PrepareForTest(aApp);
       },
       {"locale=fr", "background_color=4294967295", "uncaught_exception_stack_size=1"}},
  };
  for (const TCase& row : cases) {
    SCOPED_TRACE(row.Name);
    auto app = std::make_unique<TCefApplication>();
    PrepareForTest(*app);
    // Applied after PrepareForTest, so a row may replace the framework folder, and before the
    // start, which hands the settings to the runtime.
    row.Change(*app);
    ASSERT_TRUE(app->StartMainProcess()) << app->LastErrorMessage().toStdString();
    EXPECT_EQ(RecordedSettings(), WithChanges(defaults, row.Expected));
  }
}

// Needs no start: the setters alone adjust the dependent values, and the library is not loaded.
TEST_F(CefApplication, PathPropertiesAndTheSwitchesTiedToThem) {
  TCefApplication app;
  EXPECT_TRUE(app.CommandLineSettings().DisableGPUCache) << "no cache folder yet";
  app.SetCache(QStringLiteral("/tmp/quill-cache"));
  EXPECT_EQ(app.Cache(), QStringLiteral("/tmp/quill-cache"));
  EXPECT_FALSE(app.CommandLineSettings().DisableGPUCache);
  TCefCommandLineSettings switches = app.CommandLineSettings();
  // Asks for the opposite of what the cache folder implies. The setter must override this one
  // field, since a set cache folder keeps the shader cache on.
  switches.DisableGPUCache = true;
  app.SetCommandLineSettings(switches);
  EXPECT_FALSE(app.CommandLineSettings().DisableGPUCache) << "the shader cache follows the cache folder";
  app.SetCache({});
  EXPECT_TRUE(app.CommandLineSettings().DisableGPUCache);

  EXPECT_FALSE(app.CommandLineSettings().EnablePrintPreview);
  app.SetKioskPrinting(true);
  EXPECT_TRUE(app.CommandLineSettings().KioskPrinting);
  EXPECT_TRUE(app.CommandLineSettings().EnablePrintPreview);
  // A fresh record leaves EnablePrintPreview unset, so the true value below can only come from the
  // setter deriving it from KioskPrinting.
  TCefCommandLineSettings kiosk;
  kiosk.KioskPrinting = true;
  app.SetCommandLineSettings(kiosk);
  EXPECT_TRUE(app.CommandLineSettings().EnablePrintPreview);

  // A folder that does not exist is stored as an empty path, and the library path falls back to
  // the program's folder. A name without a slash would make dlopen search the system's library
  // directories instead.
  app.SetFrameworkDirPath(QStringLiteral("/nonexistent/quill-framework"));
  EXPECT_TRUE(app.FrameworkDirPath().isEmpty());
  EXPECT_EQ(app.LibCefPath(), GetModulePath() + "libquillcef.so") << "never a bare name";
  app.SetBrowserSubprocessPath(QStringLiteral("helper"));
  EXPECT_EQ(app.BrowserSubprocessPath(), GetModulePath() + "helper");
  EXPECT_EQ(app.ChromeVersion(), QStringLiteral("103.0.5060.114"));
  EXPECT_EQ(app.LibCefVersion(), QStringLiteral("103.0.9.0"));
}

TEST_F(CefApplication, TheCacheIsClearedAsAskedBeforeTheRuntimeStarts) {
  struct TCase {
    bool DeleteCache;
    bool DeleteCookies;
    QStringList Left;  // what stays in the cache folder of the five planted entries
  };
  // The order matters: the loop below collects the surviving names in this order, and the rows
  // list theirs the same way.
  const QStringList all{"Cookies", "Cookies-journal", "LocalPrefs.json", "data_1", "Cache"};
  // The two switches work independently: DeleteCache alone spares the two cookie files, and
  // DeleteCookies alone removes just those two.
  const std::vector<TCase> cases{
      {true, true, {}},
      {true, false, {"Cookies", "Cookies-journal"}},
      {false, true, {"LocalPrefs.json", "data_1", "Cache"}},
      {false, false, all},
  };
  for (const TCase& row : cases) {
    SCOPED_TRACE(testing::Message() << "DeleteCache " << row.DeleteCache << ", DeleteCookies " << row.DeleteCookies);
    QTemporaryDir root;
    const QString cache = root.filePath("cache");
    // The existing "cache(1)" takes the first name for a moved-aside folder, so the object has to
    // go on to "cache(2)". It also shows that a neighbouring folder survives.
    ASSERT_TRUE(QDir(root.path()).mkpath("cache/Cache") && QDir(root.path()).mkpath("cache(1)"));
    for (const char* name : {"Cookies", "Cookies-journal", "LocalPrefs.json", "data_1", "Cache/f_000001"})
      ASSERT_TRUE(WriteFile(cache + "/" + name));
    auto app = std::make_unique<TCefApplication>();
    PrepareForTest(*app);
    app->SetCache(cache);
    app->DeleteCache = row.DeleteCache;
    app->DeleteCookies = row.DeleteCookies;
    ASSERT_TRUE(app->StartMainProcess());
    // Looked at right after the start, without polling: the entries must be gone from the cache
    // folder by then, even if the moved folder is still being deleted.
    QStringList left;
    for (const QString& name : all)
      if (QFileInfo::exists(cache + "/" + name)) left << name;
    EXPECT_EQ(left, row.Left);
    if (row.DeleteCache) {
      EXPECT_TRUE(WaitUntil([&] { return !QFileInfo::exists(root.filePath("cache(2)")); }))
          << "the moved-aside cache was not deleted in the background";
    }
    EXPECT_TRUE(QFileInfo(root.filePath("cache(1)")).isDir());
    app.reset();
    // The background deletion runs on a thread of its own, and none may be left running once the
    // object is gone.
    EXPECT_EQ(win::LiveThreadCount(), 0);
  }
}

// The table's shut-down functions, interposed to see the order of the destruction.
QStringList GSteps;
// Kept at namespace scope because the table holds plain function pointers. A lambda converts to
// one only if it captures nothing, so the replacements reach the real functions through these
// variables.
decltype(GCefExports.cef_clear_scheme_handler_factories) GRealClear = nullptr;
decltype(GCefExports.cef_shutdown) GRealShutdown = nullptr;

QString GlobalState() { return GlobalCEFApp() != nullptr ? "GlobalCEFApp set" : "GlobalCEFApp clear"; }

TEST_F(CefApplication, DestructionClearsTheFactoriesAndTheGlobalThenShutsDownAndUnloads) {
  auto app = std::make_unique<TCefApplication>();
  PrepareForTest(*app);
  // Asks the object to unload the library as well, so that the last step of the destruction can be
  // observed.
  app->MustFreeLibrary = true;
  ASSERT_TRUE(app->StartMainProcess());
  GSteps.clear();
  // Replaced after the start, when the table holds the scripted copy's functions; before it, the
  // saved pointer would belong to the built library. std::exchange stores the old pointer before
  // the replacement can be called.
  GRealClear = std::exchange(GCefExports.cef_clear_scheme_handler_factories, [] {
    GSteps << "clear factories, " + GlobalState() + (CefLibLoaded() ? ", loaded" : "");
    return GRealClear();
  });
  GRealShutdown = std::exchange(GCefExports.cef_shutdown, [] {
    // Records the state before passing the call on, so the entry shows what the runtime finds on
    // entering its shut-down.
    GSteps << "shut down, " + GlobalState() + (CefLibLoaded() ? ", loaded" : "");
    GRealShutdown();
  });
  app.reset();
  // The replacements are taken out before the checks, so the table does not keep lambdas that
  // write into GSteps.
  GCefExports.cef_clear_scheme_handler_factories = GRealClear;
  GCefExports.cef_shutdown = GRealShutdown;
  // The global object is still set while the factories are cleared and already gone when the
  // runtime shuts down, with the library loaded in both steps. The flag checked afterwards places
  // the unloading behind them.
  EXPECT_EQ(GSteps, (QStringList{"clear factories, GlobalCEFApp set, loaded", "shut down, GlobalCEFApp clear, loaded"}));
  EXPECT_FALSE(CefLibLoaded()) << "unloaded last";
}

}  // namespace

// The runtime started as the browser process: the process type, the settings record,
// the command-line rewrite on the runtime's UI thread and the context start.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <thread>

#include <unistd.h>

#include "CefRuntimeTestApp.h"
#include "CefTestStrings.h"
#include "support/CefLedgerFixture.h"

namespace {

// Each test calls the process-level entry points directly: cef_execute_process with made-up
// arguments, cef_initialize with a full settings record, and cef_launch_process with a real
// program. What the runtime did is read back through the quill_cef_recorded functions, the fields
// the app's callbacks filled, and the reference counts. A count of 1 means that only the test's
// own reference is left. A successful cef_initialize must be paired with cef_shutdown before the
// app on the test's stack goes away.
class CefStartUp : public TCefLedgerFixture {};

// The arguments are taken by value because argv holds writable pointers into these strings, which
// have to last until the call returns. Each call gives away one app reference, or passes null.
int ExecuteWith(std::vector<std::string> aArguments, TTestApp* aApp) {
  std::vector<char*> argv;
  for (std::string& argument : aArguments) argv.push_back(argument.data());
  const cef_main_args_t args{static_cast<int>(argv.size()), argv.data()};
  return cef_execute_process(&args, aApp != nullptr ? aApp->Give() : nullptr, nullptr);
}

TEST_F(CefStartUp, ProcessTypesDecideWhetherTheCallerIsTheBrowserProcess) {
  TTestApp app;
  // -1 tells the caller to go on as the browser process; 0 is the exit code of a child. The switch
  // name matches in any case, and a type nobody knows still counts as a child.
  const struct {
    std::vector<std::string> Arguments;
    int Answer;
  } rows[] = {
      {{"/opt/quillmere"}, -1},
      {{"/opt/quillmere", "--type="}, -1},  // an empty type is the browser process
      {{"/opt/quillmere", "--TYPE=gpu-process"}, 0},
      {{"/opt/quillmere", "--type=utility"}, 0},
      {{"/opt/quillmere", "--type=crashpad-handler"}, 0},
      {{"/opt/quillmere", "--type=something-new"}, 0},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(ExecuteWith(row.Arguments, &app), row.Answer) << row.Arguments.back();
    // Checked after every row, so a leak is pinned to the process type that caused it.
    EXPECT_EQ(app.Refs.load(), 1) << "the app's reference is given back";
  }
  EXPECT_EQ(ExecuteWith({"/opt/quillmere"}, nullptr), -1);
}

TEST_F(CefStartUp, InitializeRecordsTheSettingsRewritesOnTheUiThreadAndStartsTheContextOnce) {
  TTestApp app;
  {
    TTestSettings given;
    const cef_main_args_t args{0, nullptr};
    ASSERT_EQ(cef_initialize(&args, &given.Settings, app.Give(), nullptr), 1);
    // The record's strings were lent for the call only.
    for (QString& text : given.Texts) text.fill(u'x');
    // This call carries the x-filled texts, so the comparison below also shows that a refused
    // start leaves the first record alone.
    EXPECT_EQ(cef_initialize(&args, &given.Settings, app.Give(), nullptr), 0) << "a second start is refused";

    cef_settings_t recorded{};
    ASSERT_EQ(quill_cef_recorded_settings(&recorded), 1);
    // A fresh record is needed to compare with, since the texts of the given one were overwritten.
    TTestSettings expected;
    const cef_settings_t& e = expected.Settings;
    // A literal instead of sizeof, so that a change in the record's layout is noticed here.
    EXPECT_EQ(recorded.size, 440u);
    EXPECT_EQ(recorded.no_sandbox, e.no_sandbox);
    EXPECT_EQ(recorded.multi_threaded_message_loop, 1);
    EXPECT_EQ(recorded.persist_session_cookies, 1);
    EXPECT_EQ(recorded.persist_user_preferences, 1);
    EXPECT_EQ(recorded.chrome_runtime, 1);
    EXPECT_EQ(recorded.external_message_pump, 1);
    EXPECT_EQ(recorded.windowless_rendering_enabled, 1);
    // TTestSettings leaves this field at zero, so it shows that a switch that was not set is not
    // recorded as set.
    EXPECT_EQ(recorded.command_line_args_disabled, 0);
    EXPECT_EQ(recorded.pack_loading_disabled, 1);
    EXPECT_EQ(recorded.log_severity, e.log_severity);
    EXPECT_EQ(recorded.remote_debugging_port, 9229);
    EXPECT_EQ(recorded.uncaught_exception_stack_size, 10);
    EXPECT_EQ(recorded.background_color, 0xFF102030u);
    EXPECT_EQ(recorded.cookieable_schemes_exclude_defaults, 1);
    // Same order as the list in TTestSettings, because the texts are compared by position.
    const cef_string_t* strings[] = {&recorded.browser_subprocess_path, &recorded.framework_dir_path,
                                     &recorded.main_bundle_path, &recorded.cache_path, &recorded.root_cache_path,
                                     &recorded.user_data_path, &recorded.user_agent, &recorded.user_agent_product,
                                     &recorded.locale, &recorded.log_file, &recorded.javascript_flags,
                                     &recorded.resources_dir_path, &recorded.locales_dir_path,
                                     &recorded.accept_language_list, &recorded.cookieable_schemes_list};
    QStringList texts;
    for (const cef_string_t* string : strings) texts << Text(*string);
    EXPECT_EQ(texts, expected.Texts);
    // The recorded strings are copies that belong to the caller. The cast is needed because the
    // list holds pointers to const, though the record itself is not const.
    for (const cef_string_t* string : strings) cef_string_utf16_clear(const_cast<cef_string_t*>(string));
  }

  EXPECT_TRUE(app.RewriteOnUi);
  EXPECT_NE(app.RewriteThread.load(), ThisThreadId());
  // Empty means the browser process. The field starts as "(not called)", so this also proves that
  // the callback ran.
  EXPECT_EQ(app.RewriteType, QString());
  EXPECT_FALSE(cef_currently_on(TID_UI));

  // Exactly the rewritten switches: the program's own arguments are gone.
  cef_command_line_t* global = cef_command_line_get_global();
  // The program's path depends on where the test was built, so it is read from the line and only
  // the rest is spelled out.
  const QString program = TakeText(global->get_program(global));
  EXPECT_EQ(TakeText(global->get_command_line_string(global)), program + " --enable-quill --lang=fr");
  EXPECT_FALSE(global->has_arguments(global));
  Release(global);

  ASSERT_TRUE(app.Handler.WaitInitialized(5000));
  // The wait ends at the first start; the pause gives a second, unwanted one time to arrive before
  // the count is checked.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_EQ(quill_cef_recorded_state("context_initialized"), 1);
  {
    // The callback changes the counter under this lock, so the test reads it under the same one.
    const std::lock_guard lock(app.Handler.Lock);
    EXPECT_EQ(app.Handler.Initialized, 1);
  }
  EXPECT_EQ(quill_cef_recorded_state("custom_schemes"), 1);
  cef_set_osmodal_loop(1);
  cef_enable_highdpi_support();
  EXPECT_EQ(quill_cef_recorded_state("osmodal_loop"), 1);
  EXPECT_EQ(quill_cef_recorded_state("highdpi_support"), 1);
  cef_do_message_loop_work();  // the loop is the runtime's own: nothing to do
  cef_quit_message_loop();

  cef_shutdown();
  // Shutdown has to give back the references to both objects, as they live on this stack and are
  // destroyed when the test ends.
  EXPECT_EQ(app.Refs.load(), 1);
  EXPECT_EQ(app.Handler.Refs.load(), 1);
  // Back to this process's own command line.
  global = cef_command_line_get_global();
  const QString rewritten = "enable-quill";
  const cef_string_t vrewritten = View(rewritten);
  EXPECT_FALSE(global->has_switch(global, &vrewritten));
  Release(global);
}

TEST_F(CefStartUp, LaunchProcessStartsTheCommandLinesProgramWithItsWordsAsTheyAre) {
  // The process id keeps parallel runs apart. For id 42 the name ends in "quill-launch-42 a;b",
  // which a shell would split into several words and a second command.
  const QString marker = QDir::temp().filePath(QString("quill-launch-%1 a;b").arg(getpid()));
  // A marker left over from an earlier run would make the check pass without a launch.
  QFile::remove(marker);
  cef_command_line_t* line = cef_command_line_create();
  const QString program = "/usr/bin/touch";
  const cef_string_t vprogram = View(program), vmarker = View(marker);
  line->set_program(line, &vprogram);
  line->append_argument(line, &vmarker);
  // The launch uses up the reference to the line, so the test does not release it.
  EXPECT_TRUE(cef_launch_process(line));
  // The call returns without waiting for the program to finish, so the file is polled for, at most
  // 10 seconds.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!QFile::exists(marker) && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_TRUE(QFile::exists(marker)) << "one word with its blank and semicolon, no shell";
  QFile::remove(marker);
  cef_command_line_t* missing = cef_command_line_create();
  const QString nothing = "/nonexistent/program";
  const cef_string_t vnothing = View(nothing);
  missing->set_program(missing, &vnothing);
  // A program that does not exist is reported by the call itself, not by a child that fails later.
  EXPECT_FALSE(cef_launch_process(missing));
}

TEST_F(CefStartUp, ASettingsRecordOfAnotherSizeIsRefused) {
  TTestApp app;
  TTestSettings given;
  // Everything else in the record is valid, so the size alone causes the refusal: 400 instead of
  // 440.
  given.Settings.size = 400;
  const cef_main_args_t args{0, nullptr};
  EXPECT_EQ(cef_initialize(&args, &given.Settings, app.Give(), nullptr), 0);
  // Missing settings are refused too, with 0 rather than a crash.
  EXPECT_EQ(cef_initialize(&args, nullptr, nullptr, nullptr), 0);
  // A refused start still gives back the app's reference; there is nothing to shut down.
  EXPECT_EQ(app.Refs.load(), 1);
}

}  // namespace

// The browser switches of an environment's options pass an allow-list before any
// backend sees them: what the backend of the environment was given is what the
// allow-list kept, and what was dropped is logged once, by name.
#include <gtest/gtest.h>

#include "platform/runtimes/webview2/WebView2TestExports.h"
#include "platform/runtimes/webview2/WebView2TestObjects.h"
#include "platform/win/Messages.h"
#include "support/LogCapture.h"
#include "support/comhost/ComTestLoops.h"

namespace webview2test {
namespace {

constexpr win::DWORD kPumpMs = 5000;

TQuillWebView2TestBackendArguments BackendArgumentsExport() {
  return RuntimeExport<TQuillWebView2TestBackendArguments>(kQuillWebView2TestBackendArgumentsName);
}

class WebView2Switches : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Runtime().Bound()) << Runtime().error.toStdString();
    ASSERT_NE(BackendArgumentsExport(), nullptr);
    Runtime().setMessageLoops(&fLoops);
  }
  void TearDown() override {
    if (Runtime().Bound()) Runtime().setMessageLoops(nullptr);
  }

  // Makes an environment whose options add aArguments; what its backend was given.
  QString BackendArgumentsFor(const QString& aArguments) {
    auto options = com::MakeComObject<TTestEnvironmentOptions>();
    options->arguments = aArguments;
    auto handler = com::MakeComObject<TEnvironmentCompleted>();
    EXPECT_EQ(Runtime().createWithOptions(nullptr, nullptr, options.Get(), handler.Get()), com::S_OK);
    EXPECT_TRUE(win::RunUntil([&] { return handler->Calls() > 0; }, kPumpMs));
    LPWSTR given = nullptr;
    EXPECT_EQ(BackendArgumentsExport()(&given), com::S_OK);
    return com::TakeTaskMemText(given);
  }

  TComTestLoops fLoops;
};

TEST_F(WebView2Switches, RemoteDebuggingAndDisabledWebSecurityReachNoBackendAndTheLogNamesBothOnce) {
  const TLogCapture log;
  const QString given = BackendArgumentsFor(
      "--disable-gpu --remote-debugging-port=9222 --disable-web-security --mute-audio --remote-debugging-port=9333");
  EXPECT_EQ(given, "--disable-gpu --mute-audio");

  const QStringList warnings = log.WarningsOf("quill.webview2.runtime", "dropped");
  ASSERT_EQ(warnings.size(), 1) << warnings.join('\n').toStdString();
  EXPECT_EQ(warnings[0].count("--remote-debugging-port"), 1) << warnings[0].toStdString();
  EXPECT_EQ(warnings[0].count("--disable-web-security"), 1) << warnings[0].toStdString();
  EXPECT_FALSE(warnings[0].contains("9222")) << "values stay out of the log";
  EXPECT_FALSE(warnings[0].contains("mute-audio"));
}

TEST_F(WebView2Switches, OnlyTheSwitchesALoaderBuildsPass) {
  const struct {
    const char* what;
    QString arguments;
    QString given;
  } cases[] = {
      {"the loader's default", "--disable-features=msEdgeRose", "--disable-features=msEdgeRose"},
      {"none", "", ""},
      {"file access and insecure content", "--allow-file-access-from-files --allow-running-insecure-content", ""},
      {"other spellings of remote debugging",
       "--Remote-Debugging-Port=1 -remote-debugging-pipe --remote-debugging-address=0.0.0.0", ""},
      {"a quoted value stays in its switch", "--js-flags=\"--expose-gc --max-old-space-size=64\"   --no-pings",
       "--js-flags=\"--expose-gc --max-old-space-size=64\" --no-pings"},
      {"an unclosed quote passes nothing after it",
       "--mute-audio --js-flags=\"--expose-gc --remote-debugging-port=9222", "--mute-audio"},
      {"a proxy with its values", "--proxy-server=http://127.0.0.1:3128 --proxy-bypass-list=<local>",
       "--proxy-server=http://127.0.0.1:3128 --proxy-bypass-list=<local>"},
      {"no switch and an unknown one", "page.html --user-data-dir=/tmp/elsewhere --log-level=2", "--log-level=2"},
  };
  for (const auto& c : cases) EXPECT_EQ(BackendArgumentsFor(c.arguments), c.given) << c.what;
}

}  // namespace
}  // namespace webview2test

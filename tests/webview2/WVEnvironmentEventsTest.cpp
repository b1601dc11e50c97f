/*
 * Checks which environment events reach a loader sink and a browser sink registered through
 * TCoreWebView2Environment, and that a loader sink hears nothing once the wrapper is destroyed.
 * Each RaiseEvents call makes another browser, plays its three steps and waits until the running
 * total of recorded steps has grown by three. The sinks write into the shared fRecord, and its
 * entries are compared by prefix with the text Heard builds from the environment's address.
 */
#include "webview2/uWVCoreWebView2Environment.h"

#include "platform/runtimes/webview2/WebView2Scenarios.h"
#include "webview2/WVRecordingEvents.h"

#include <QJsonArray>
#include <gtest/gtest.h>
#include <vector>

namespace {

using webview2test::Step;
using webview2test::TCallRecord;

// The environment's three events, raised by the runtime while a browser plays its
// steps; heard through the wrapper's registrations.
class WVEnvironmentEvents : public webview2test::WebView2Scenarios {
 protected:
  void SetUp() override {
    WebView2Scenarios::SetUp();
    const QJsonArray steps{Step("environment", "browser_process_exited"),
                           Step("environment", "new_browser_version_available"),
                           Step("environment", "process_infos_changed"),
                           Step("environment", "browser_process_exited", {}, "second"),
                           Step("environment", "new_browser_version_available", {}, "second"),
                           Step("environment", "process_infos_changed", {}, "second")};
    UseScenario(steps, {}, 2);
  }

  // Plays the next browser's three events and waits until their steps are recorded.
  void RaiseEvents() {
    fBrowsers.push_back(Browser());
    ASSERT_TRUE(fBrowsers.back().webView);
    Play(fBrowsers.back().webView);
    // The target is cumulative, 3 after the first call and 6 after the second, so the first
    // browser's steps cannot satisfy the second wait.
    fRecorded += 3;
    (void)WaitForRecords(fRecorded);
  }

  // Builds a record's start up to its first argument, for example
  // "loader.HandleProcessInfosChanged(@1f00, ", with the address in unpadded lower-case hex.
  [[nodiscard]] QString Heard(const char* aOwner, const char* aMethod) const {
    return QStringLiteral("%1.%2(@%3, ").arg(QLatin1String(aOwner), QLatin1String(aMethod))
        .arg(reinterpret_cast<quintptr>(fEnvironment.Get()), 0, 16);
  }

  void TearDown() override {
    // Left to the fixture's destructor, the browsers would outlive the base teardown.
    fBrowsers.clear();
    WebView2Scenarios::TearDown();
  }

  TCallRecord fRecord;
  qsizetype fRecorded = 0;
  std::vector<webview2test::TBrowser> fBrowsers;
};

TEST_F(WVEnvironmentEvents, TheLoaderHearsAllThreeUntilTheWrapperGoes) {
  webview2test::TRecordingLoaderEvents loader(fRecord);
  ASSERT_TRUE(Environment());
  {
    TCoreWebView2Environment wrapper(fEnvironment.Get());
    ASSERT_TRUE(wrapper.AddAllLoaderEvents(&loader));
    RaiseEvents();
    ASSERT_EQ(fRecord.calls.size(), 3) << fRecord.calls.join(u'\n').toStdString();
    EXPECT_TRUE(fRecord.calls[0].startsWith(Heard("loader", "HandleBrowserProcessExited")));
    EXPECT_TRUE(fRecord.calls[1].startsWith(Heard("loader", "HandleNewBrowserVersionAvailable")));
    EXPECT_TRUE(fRecord.calls[2].startsWith(Heard("loader", "HandleProcessInfosChanged")));
  }
  // The wrapper is gone but the loader sink still exists, so a count that stays at 3 shows that
  // the registrations ended.
  RaiseEvents();
  EXPECT_EQ(fRecord.calls.size(), 3);
}

TEST_F(WVEnvironmentEvents, ABrowserHearsItsTwo) {
  webview2test::TRecordingBrowserEvents browser(fRecord);
  ASSERT_TRUE(Environment());
  TCoreWebView2Environment wrapper(fEnvironment.Get());
  ASSERT_TRUE(wrapper.AddAllBrowserEvents(&browser));
  RaiseEvents();
  // Three events were raised; the new-version one is not among a browser's registrations.
  ASSERT_EQ(fRecord.calls.size(), 2) << fRecord.calls.join(u'\n').toStdString();
  EXPECT_TRUE(fRecord.calls[0].startsWith(Heard("browser", "HandleBrowserProcessExited")));
  EXPECT_TRUE(fRecord.calls[1].startsWith(Heard("browser", "HandleProcessInfosChanged")));
}

}  // namespace

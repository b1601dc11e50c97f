// Starting the one engine of a process: the switches of every runtime collected once,
// the allow-list, the shared OpenGL contexts and the sandbox, which only root loses.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QJsonObject>
#include <cstdlib>

#include <unistd.h>

#include "QtEngineEnvironment.h"
#include "platform/runtimes/qtwebengine/shared/uQtEngineShared.h"
#include "platform/runtimes/qtwebengine/uQtEngineSwitches.h"
#include "platform/runtimes/qtwebengine/uQtProxy.h"
#include "support/TestChild.h"

namespace {

using qtengine::TFlagOutcome;

// Turns command-line switches into the engine's own list, merges the offers of several runtimes
// into one process-wide flag list, and compares a requested proxy with the switches in force. The
// switch and proxy tests only compare returned values, while the shared-engine tests work on state
// that a process sets up once through PrepareEngine. Those two therefore call it first and ignore
// its result, since another test may have got there earlier. The sandbox test needs a fresh start
// for each user id, so it hands every case to a child process that answers through its exit code.
TEST(QtEngineSwitches, KeepsTheAllowedOnesAfterTheDefaultSetAndNeverTheDebuggingPort) {
  const qtengine::TEngineSwitches switches = qtengine::EngineSwitches(
      {{QStringLiteral("remote-debugging-port"), QStringLiteral("9222")},
       {QStringLiteral("proxy-server"), QStringLiteral("127.0.0.1:8080")},
       {QStringLiteral("proxy-server"), QStringLiteral("127.0.0.1:8080")},
       {QStringLiteral("single-process"), QString()},
       {QStringLiteral("use-fake-ui-for-media-stream"), QString()}});
  // Five switches go in and three come out: the default one leads although nobody passed it, and
  // the repeated proxy-server is merged into a single entry.
  const QList<qtengine::TSwitch> expected{{QStringLiteral("disable-background-networking"), QString()},
                                          {QStringLiteral("proxy-server"), QStringLiteral("127.0.0.1:8080")},
                                          {QStringLiteral("use-fake-ui-for-media-stream"), QString()}};
  EXPECT_EQ(switches.Engine, expected);
  // The two dropped are remote-debugging-port and single-process; the second proxy-server is a
  // duplicate and does not count as dropped.
  ASSERT_EQ(switches.Dropped.size(), 2);
  EXPECT_EQ(switches.Dropped.first().first, QStringLiteral("remote-debugging-port"));
  EXPECT_TRUE(switches.AutomaticMediaGrant);
  // The empty list shows that the grant depends on the switches passed and is not simply on for
  // everyone.
  EXPECT_FALSE(qtengine::EngineSwitches({}).AutomaticMediaGrant);
}

// What the page settings make of the command line, as the program builds it: the
// engine takes each of these; media streaming is always on in it and has no switch.
TEST(QtEngineSwitches, ThePageSettingsSwitchesReachTheEngine) {
  const QList<qtengine::TSwitch> taken = qtengine::SwitchesOf(
      {"--blink-settings=forceDarkModeEnabled", "--disable-reading-from-canvas", "--enable-smooth-scrolling",
       "--disable-smooth-scrolling", "--enable-gpu-rasterization",
       "--enable-features=LazyImageLoading,ParallelDownloading"});
  const qtengine::TEngineSwitches switches =
      qtengine::EngineSwitches(taken + qtengine::SwitchesOf({"--enable-media-stream=0"}));
  // Index 0 holds the default switch, so mid(1) leaves what came from the command line, which must
  // match in content and in order.
  EXPECT_EQ(switches.Engine.mid(1), taken);
  EXPECT_EQ(switches.Dropped, qtengine::SwitchesOf({"--enable-media-stream=0"}));
}

TEST(QtEngineShared, TwoRuntimesShareOneFlagListAndAConflictIsLoggedOnce) {
  (void)qtengine::PrepareEngine(geteuid(), true);  // as the first view does
  // Kept as plain integers so that a failed comparison prints readable numbers. The order is that
  // of the second runtime's offers: one agrees, two conflict and one is new.
  const QList<int> outcomes{static_cast<int>(TFlagOutcome::Same), static_cast<int>(TFlagOutcome::Conflict),
                            static_cast<int>(TFlagOutcome::Conflict), static_cast<int>(TFlagOutcome::Taken)};
  EXPECT_EQ(SecondRuntimeOutcomes(), outcomes);
  EXPECT_EQ(qtengine::OfferingRuntimes(), (QStringList{"chromium", "test-runtime"}));
  // A flag already in the list keeps its first value on a conflict, so --lang stays en-US and no
  // second --lang is added.
  EXPECT_EQ(qtengine::CollectedFlags(),
            (QStringList{"--disable-background-networking", "--use-fake-device-for-media-stream", "--disable-gpu",
                         "--lang=en-US", "--autoplay-policy=no-user-gesture-required"}));
  // Two offers ended in Conflict above, yet only one warning may appear in the log.
  EXPECT_EQ(EngineStartLog().WarningsOf("quill.runtime.qtengine", QStringLiteral("conflicts")).size(), 1);
  // Qt WebEngine reads its Chromium flags from this variable, so this checks what the engine is
  // really given and not just the collected list. The language checks compare whole entries; the
  // debugging check searches the joined text, so it also finds the name inside a longer flag.
  const QStringList applied = QString::fromLocal8Bit(qgetenv("QTWEBENGINE_CHROMIUM_FLAGS")).split(u' ');
  EXPECT_TRUE(applied.contains(QStringLiteral("--lang=en-US")));
  EXPECT_FALSE(applied.contains(QStringLiteral("--lang=de-DE")));
  EXPECT_FALSE(applied.join(u' ').contains(QStringLiteral("remote-debugging")));
}

TEST(QtEngineShared, StartsOnceAndIgnoresLaterSwitches) {
  (void)qtengine::PrepareEngine(geteuid(), true);  // as the first view does
  EXPECT_TRUE(qtengine::EnginePrepared());
  // The arguments differ from the first call on purpose: a repeated call returns false whatever it
  // asks for.
  EXPECT_FALSE(qtengine::PrepareEngine(0, false));
  // Once the engine is prepared an offer is answered with Late, even for a flag nobody has offered
  // before, and the collected list stays as it was.
  EXPECT_EQ(qtengine::OfferFlag(QStringLiteral("late"), QStringLiteral("disable-sync"), QString()),
            TFlagOutcome::Late);
  EXPECT_FALSE(qtengine::CollectedFlags().contains(QStringLiteral("--disable-sync")));
  // Qt honours this attribute only if it is set before the application object is created, so it
  // cannot be made up for later.
  EXPECT_TRUE(QCoreApplication::testAttribute(Qt::AA_ShareOpenGLContexts));
}

// A child prepares its own engine as the user id it is given and says whether the
// sandbox was switched off.
const TRegisterTestChild GSandboxChild("qtengine-sandbox", [](const QStringList& aArgs) {
  // The child inherits its parent's environment, where the variable may already be set; without
  // clearing it, the answer could be the parent's and not the child's.
  unsetenv("QTWEBENGINE_DISABLE_SANDBOX");
  // The user id is an argument, so the root case can be tried without being root. A missing id
  // reads as 0, which is root. Exit code 2 means that the preparation did not happen, which keeps
  // it apart from the answers 0 and 1.
  if (!qtengine::PrepareEngine(static_cast<uid_t>(aArgs.value(0).toUInt()), aArgs.value(1) == "no-sandbox")) return 2;
  return qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX") ? 1 : 0;
});

TEST(QtEngineShared, OnlyRootSwitchesTheSandboxOff) {
  struct TCase {
    const char* User;
    const char* Asked;
    int Expected;
  };
  // User 1000 keeps the sandbox even when asking for it to go, while user 0 loses it without
  // asking, so the user id decides in these cases and not the request.
  for (const TCase& each : {TCase{"1000", "no-sandbox", 0}, TCase{"1000", "sandbox", 0}, TCase{"0", "sandbox", 1}}) {
    TChildProcess child;
    ASSERT_TRUE(child.StartTestChild(QStringLiteral("qtengine-sandbox"), {each.User, each.Asked}));
    EXPECT_EQ(child.Wait(10000), each.Expected) << each.User << " " << each.Asked;
  }
}

}  // namespace

// The proxy asked for against the switches the engine started with: only what the
// engine really does is accepted.
TEST(QtProxy, AProxyAskedIsAcceptedOnlyWhereTheEnginesSwitchesSendThatWay) {
  using qtengine::TEngineProxy;
  const struct {
    const char* What;
    QJsonObject Asked;
    QStringList Switches;
    bool Follows;
  } kCases[] = {
      {"no switch is the system's proxy", QJsonObject{{"mode", "system"}}, {}, true},
      {"an empty dictionary is the system's proxy", QJsonObject{}, {"--lang=en-US"}, true},
      {"direct", QJsonObject{{"mode", "direct"}}, {"--no-proxy-server"}, true},
      {"direct asked, a proxy running", QJsonObject{{"mode", "direct"}}, {"--proxy-server=http://p.test:3128"}, false},
      {"a server asked, none running", QJsonObject{{"mode", "fixed_servers"}, {"server", "p.test:3128"}}, {}, false},
      {"the server without its scheme is HTTP",
       QJsonObject{{"mode", "fixed_servers"}, {"server", "P.test:3128"}}, {"--proxy-server=http://p.test:3128"}, true},
      {"the login is not the engine's", QJsonObject{{"mode", "fixed_servers"}, {"server", "socks5://u:pw@p.test:1080"}},
       {"--proxy-server=socks5://p.test:1080"}, true},
      {"another port", QJsonObject{{"mode", "fixed_servers"}, {"server", "socks5://p.test:1081"}},
       {"--proxy-server=socks5://p.test:1080"}, false},
      {"another scheme", QJsonObject{{"mode", "fixed_servers"}, {"server", "socks4://p.test:1080"}},
       {"--proxy-server=socks5://p.test:1080"}, false},
      {"the last switch of a name holds", QJsonObject{{"mode", "fixed_servers"}, {"server", "http://b.test:80"}},
       {"--proxy-server=http://a.test:80", "--proxy-server=http://b.test:80"}, true},
      {"no proxy wins over a server", QJsonObject{{"mode", "fixed_servers"}, {"server", "http://a.test:80"}},
       {"--proxy-server=http://a.test:80", "--no-proxy-server"}, false},
      {"a bypass list counts where one is asked",
       QJsonObject{{"mode", "fixed_servers"}, {"server", "a.test:80"}, {"bypass_list", "*.lan"}},
       {"--proxy-server=http://a.test:80"}, false},
      {"a bypass list of the environment is kept", QJsonObject{{"mode", "fixed_servers"}, {"server", "a.test:80"}},
       {"--proxy-bypass-list=<-loopback>", "--proxy-server=http://a.test:80"}, true},
      {"detection", QJsonObject{{"mode", "auto_detect"}}, {"--proxy-auto-detect"}, true},
      {"a script", QJsonObject{{"mode", "pac_script"}, {"pac_url", "http://w.test/p.pac"}},
       {"--proxy-pac-url=http://w.test/p.pac"}, true},
      {"another script", QJsonObject{{"mode", "pac_script"}, {"pac_url", "http://w.test/q.pac"}},
       {"--proxy-pac-url=http://w.test/p.pac"}, false},
      {"a server that does not read", QJsonObject{{"mode", "fixed_servers"}, {"server", "p.test"}}, {}, false},
      {"a mode the engine does not know", QJsonObject{{"mode", "carrier_pigeon"}}, {}, false},
  };
  for (const auto& Case : kCases) {
    SCOPED_TRACE(Case.What);
    TEngineProxy asked;
    QString error;
    const bool read = qtengine::ProxyOfDictionary(Case.Asked, asked, error);
    // The && stops at a dictionary that could not be read, so a half-filled proxy is never
    // compared.
    EXPECT_EQ(read && qtengine::FollowsProxy(qtengine::ProxyOfSwitches(Case.Switches), asked), Case.Follows);
    // An error text belongs to an unreadable dictionary alone: a readable proxy that merely
    // differs from the running one, such as another port, must leave it empty.
    EXPECT_EQ(read, error.isEmpty());
  }
}

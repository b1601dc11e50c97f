// Starting the one engine of a process: the switches of every runtime collected once,
// the allow-list, the shared OpenGL contexts and the sandbox, which only root loses.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <cstdlib>

#include <unistd.h>

#include "QtEngineEnvironment.h"
#include "platform/runtimes/qtwebengine/shared/uQtEngineShared.h"
#include "platform/runtimes/qtwebengine/uQtEngineSwitches.h"
#include "support/TestChild.h"

namespace {

using qtengine::TFlagOutcome;

TEST(QtEngineSwitches, KeepsTheAllowedOnesAfterTheDefaultSetAndNeverTheDebuggingPort) {
  const qtengine::TEngineSwitches switches = qtengine::EngineSwitches(
      {{QStringLiteral("remote-debugging-port"), QStringLiteral("9222")},
       {QStringLiteral("proxy-server"), QStringLiteral("127.0.0.1:8080")},
       {QStringLiteral("proxy-server"), QStringLiteral("127.0.0.1:8080")},
       {QStringLiteral("single-process"), QString()},
       {QStringLiteral("use-fake-ui-for-media-stream"), QString()}});
  const QList<qtengine::TSwitch> expected{{QStringLiteral("disable-background-networking"), QString()},
                                          {QStringLiteral("proxy-server"), QStringLiteral("127.0.0.1:8080")},
                                          {QStringLiteral("use-fake-ui-for-media-stream"), QString()}};
  EXPECT_EQ(switches.Engine, expected);
  ASSERT_EQ(switches.Dropped.size(), 2);
  EXPECT_EQ(switches.Dropped.first().first, QStringLiteral("remote-debugging-port"));
  EXPECT_TRUE(switches.AutomaticMediaGrant);
  EXPECT_FALSE(qtengine::EngineSwitches({}).AutomaticMediaGrant);
}

TEST(QtEngineShared, TwoRuntimesShareOneFlagListAndAConflictIsLoggedOnce) {
  (void)qtengine::PrepareEngine(geteuid(), true);  // as the first view does
  const QList<int> outcomes{static_cast<int>(TFlagOutcome::Same), static_cast<int>(TFlagOutcome::Conflict),
                            static_cast<int>(TFlagOutcome::Conflict), static_cast<int>(TFlagOutcome::Taken)};
  EXPECT_EQ(SecondRuntimeOutcomes(), outcomes);
  EXPECT_EQ(qtengine::OfferingRuntimes(), (QStringList{"chromium", "test-runtime"}));
  EXPECT_EQ(qtengine::CollectedFlags(),
            (QStringList{"--disable-background-networking", "--use-fake-device-for-media-stream", "--disable-gpu",
                         "--lang=en-US", "--autoplay-policy=no-user-gesture-required"}));
  EXPECT_EQ(EngineStartLog().WarningsOf("quill.runtime.qtengine", QStringLiteral("conflicts")).size(), 1);
  const QStringList applied = QString::fromLocal8Bit(qgetenv("QTWEBENGINE_CHROMIUM_FLAGS")).split(u' ');
  EXPECT_TRUE(applied.contains(QStringLiteral("--lang=en-US")));
  EXPECT_FALSE(applied.contains(QStringLiteral("--lang=de-DE")));
  EXPECT_FALSE(applied.join(u' ').contains(QStringLiteral("remote-debugging")));
}

TEST(QtEngineShared, StartsOnceAndIgnoresLaterSwitches) {
  (void)qtengine::PrepareEngine(geteuid(), true);  // as the first view does
  EXPECT_TRUE(qtengine::EnginePrepared());
  EXPECT_FALSE(qtengine::PrepareEngine(0, false));
  EXPECT_EQ(qtengine::OfferFlag(QStringLiteral("late"), QStringLiteral("disable-sync"), QString()),
            TFlagOutcome::Late);
  EXPECT_FALSE(qtengine::CollectedFlags().contains(QStringLiteral("--disable-sync")));
  EXPECT_TRUE(QCoreApplication::testAttribute(Qt::AA_ShareOpenGLContexts));
}

// A child prepares its own engine as the user id it is given and says whether the
// sandbox was switched off.
const TRegisterTestChild GSandboxChild("qtengine-sandbox", [](const QStringList& aArgs) {
  unsetenv("QTWEBENGINE_DISABLE_SANDBOX");
  if (!qtengine::PrepareEngine(static_cast<uid_t>(aArgs.value(0).toUInt()), aArgs.value(1) == "no-sandbox")) return 2;
  return qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX") ? 1 : 0;
});

TEST(QtEngineShared, OnlyRootSwitchesTheSandboxOff) {
  struct TCase {
    const char* User;
    const char* Asked;
    int Expected;
  };
  for (const TCase& each : {TCase{"1000", "no-sandbox", 0}, TCase{"1000", "sandbox", 0}, TCase{"0", "sandbox", 1}}) {
    TChildProcess child;
    ASSERT_TRUE(child.StartTestChild(QStringLiteral("qtengine-sandbox"), {each.User, each.Asked}));
    EXPECT_EQ(child.Wait(10000), each.Expected) << each.User << " " << each.Asked;
  }
}

}  // namespace

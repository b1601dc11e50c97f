#include "QtEngineEnvironment.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <memory>

#include <dlfcn.h>

#include "platform/runtimes/qtwebengine/shared/uQtEngineShared.h"
#include "platform/runtimes/qtwebengine/uQtEngineSwitches.h"

namespace {

std::unique_ptr<TLogCapture> GStartLog;
QList<int> GSecondOutcomes;

class TEngineEnvironment final : public testing::Environment {
 public:
  void SetUp() override {
    GStartLog = std::make_unique<TLogCapture>();
    // The program's own runtime: a debugging port it may not open, the tests' fake
    // capture device, no GPU on a machine without one.
    const qtengine::TEngineSwitches switches = qtengine::EngineSwitches(
        {{QStringLiteral("remote-debugging-port"), QStringLiteral("9222")},
         {QStringLiteral("use-fake-device-for-media-stream"), QString()},
         {QStringLiteral("disable-gpu"), QString()},
         {QStringLiteral("lang"), QStringLiteral("en-US")}});
    qtengine::OfferSwitches(QStringLiteral("chromium"), switches);
    qtengine::NoteRuntimeStart(QStringLiteral("chromium"));
    static int argc = 1;
    static char name[] = "test_runtime_qtwebengine";
    static char* argv[] = {name, nullptr};
    FApplication = std::make_unique<QApplication>(argc, argv);
    // A second runtime starts later, before the engine's first view: its switches still count.
    void* library = dlopen(QUILL_QTENGINE_TEST_RUNTIME, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(library, nullptr) << dlerror();
    using TOffer = int (*)(const char*, const char*);
    const auto offer = reinterpret_cast<TOffer>(dlsym(library, "quill_test_offer_switch"));
    ASSERT_NE(offer, nullptr);
    GSecondOutcomes = {offer("disable-gpu", ""), offer("lang", "de-DE"), offer("lang", "fr-FR"),
                       offer("autoplay-policy", "no-user-gesture-required")};
  }
  void TearDown() override { FApplication.reset(); }

 private:
  std::unique_ptr<QApplication> FApplication;
};

[[maybe_unused]] testing::Environment* const GEnvironment =
    testing::AddGlobalTestEnvironment(new TEngineEnvironment);  // gtest owns it

}  // namespace

const TLogCapture& EngineStartLog() { return *GStartLog; }

QList<int> SecondRuntimeOutcomes() { return GSecondOutcomes; }

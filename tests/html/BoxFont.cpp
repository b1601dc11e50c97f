/*
 * Registers the box font for a test and makes the Qt GUI application when the process has none,
 * which the global test environment then holds until the run ends.
 */
#include "BoxFont.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <gtest/gtest.h>
#include <memory>

namespace {
class TBoxFontEnvironment : public testing::Environment {
 public:
  void TearDown() override {
    // Null when the application was made elsewhere or never needed; its fonts are then left alone.
    if (!FApplication) return;
    QFontDatabase::removeAllApplicationFonts();
    FApplication.reset();
  }
  void EnsureApplication() {
    if (QGuiApplication::instance() != nullptr) return;
    // QGuiApplication keeps references to argc and argv, so both must outlive it.
    static int argc = 1;
    static char name[] = "quill-tests";
    static char* argv[] = {name, nullptr};
    FApplication = std::make_unique<QGuiApplication>(argc, argv);
  }

 private:
  std::unique_ptr<QGuiApplication> FApplication;
};

// The test framework owns the environment.
TBoxFontEnvironment* const gBoxFont =
    static_cast<TBoxFontEnvironment*>(testing::AddGlobalTestEnvironment(new TBoxFontEnvironment));
}  // namespace

void EnsureBoxFont() {
  gBoxFont->EnsureApplication();
  ASSERT_TRUE(RegisterBoxFont());
}

// The lookup tables a document's text resource decodes and escapes with, made once
// for every test of this program as the program makes them at start-up; and the GUI
// application that measuring and painting need, ended when the tests end.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <memory>

#include "DocumentFixture.h"

namespace {
class TDocumentTestEnvironment : public testing::Environment {
 public:
  void SetUp() override {
    MakeLookupTables();
    if (QGuiApplication::instance() != nullptr) return;
    static int argc = 1;
    static char name[] = "quill-document-tests";
    static char* argv[] = {name, nullptr};
    FApplication = std::make_unique<QGuiApplication>(argc, argv);
  }
  void TearDown() override { FApplication.reset(); }

 private:
  std::unique_ptr<QGuiApplication> FApplication;
};

// The test framework owns the environment.
[[maybe_unused]] testing::Environment* const gDocumentTests =
    testing::AddGlobalTestEnvironment(new TDocumentTestEnvironment);
}  // namespace

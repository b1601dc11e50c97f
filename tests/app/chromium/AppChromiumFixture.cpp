#include "AppChromiumFixture.h"

#include <QFile>

#include "app/uChromiumBkgBrowser.h"
#include "app/uChromiumEngines.h"
#include "app/uChromiumRuntimeLink.h"
#include "app/uQuillmereInitialization.h"
#include "chromium/wrappers/uCEFApplication.h"
#include "support/TestChild.h"
#include "uCefViewRuntime.h"

namespace {

// The runtime's helper processes (render hosts) of this program, on the program's
// own sub-process path over the same copy of the runtime library.
int RunRuntimeSubProcess(int argc, char** argv) {
  InitializeProcessFlags();
  RegisterChromiumRuntime(CefViewRuntimeFolder());
  QStringList Parameters;
  for (int I = 1; I < argc; ++I) Parameters << QFile::decodeName(argv[I]);
  return RunChromiumSubProcess(Parameters);
}
const TRegisterSubProcessEntry GEntry(&RunRuntimeSubProcess);

// The one runtime of the process, started before the application object as the
// program starts it, and shut down after the last test.
class TRuntimeEnvironment final : public testing::Environment {
 public:
  void SetUp() override {
    QString Error;
    TCefApplication* Runtime = StartCefViewRuntime(Error);
    ASSERT_NE(Runtime, nullptr) << Error.toStdString();
    (void)EnsureApplication();
    ASSERT_TRUE(WaitForCefViewContext(*Runtime, 30000)) << "the runtime's context did not become ready";
  }
  void TearDown() override { DestroyGlobalCEFApp(); }
};

[[maybe_unused]] testing::Environment* const GEnvironment =
    testing::AddGlobalTestEnvironment(new TRuntimeEnvironment);  // gtest owns it

}  // namespace

void TAppChromiumTest::SetUp() {
  TAppTest::SetUp();
  ASSERT_TRUE(Folder.isValid());
  Server = std::make_unique<TNginxServer>(Folder.path());
  PrepareServer(*Server);
  ASSERT_TRUE(Server->Start()) << Server->Error().toStdString();
}

void TAppChromiumTest::TearDown() {
  if (Server) {
    EXPECT_TRUE(Server->Stop());
  }
  TAppTest::TearDown();
}

TMainDataModule& TAppChromiumTest::ChromiumModule(TMainModuleServices aServices) {
  aServices.Engines = MakeChromiumEngines(nullptr);
  return MakeModule(std::move(aServices));
}

bool TAppChromiumTest::StartAndLoad(TMainDataModule& aModule) {
  return StartModule(aModule) &&
         PumpUntil([&] { return aModule.BrowserStatus() == TBkgBrowserStatus::bsLoaded; }, 20000);
}

TCEFBkgBrowser* TAppChromiumTest::HiddenBrowser(TMainDataModule& aModule) {
  return dynamic_cast<TCEFBkgBrowser*>(aModule.CEFWebBrowser());
}

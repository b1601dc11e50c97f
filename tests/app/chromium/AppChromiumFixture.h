#pragma once
// The main module over the program's copy of the Chromium runtime (the Qt
// WebEngine backend), with the program's own Chromium engines and a loopback
// nginx. The runtime is the process's one, started before the application
// object as the program starts it; its sub-processes run this program again,
// which takes the program's own sub-process path.
#include <memory>

#include <QStringList>
#include <QTemporaryDir>

#include "AppTestSupport.h"
#include "support/NginxServer.h"

class TCEFBkgBrowser;

class TAppChromiumTest : public TAppTest {
 protected:
  static constexpr int kWatchdogMs = 6000;

  void SetUp() override;
  void TearDown() override;
  // A module on the program's Chromium engines, not started.
  TMainDataModule& ChromiumModule(TMainModuleServices aServices);
  TMainDataModule& ChromiumModule() { return ChromiumModule(TestServices()); }
  // Starts the module and waits for its hidden browser's first page.
  [[nodiscard]] bool StartAndLoad(TMainDataModule& aModule);
  static TCEFBkgBrowser* HiddenBrowser(TMainDataModule& aModule);
  // Before the server starts.
  virtual void PrepareServer(TNginxServer&) {}

  QTemporaryDir Folder;
  std::unique_ptr<TNginxServer> Server;
};

#pragma once
// What the main module is made with: the checks of the required libraries and
// the collaborators that later work builds. The program's entry passes the
// defaults; tests pass doubles. A collaborator left empty is missing: the
// module then does what the program does without it (see TMainDataModule).
#include <functional>
#include <memory>

class IBrowserEngines;
class IMainMenuManager;
class ITorControl;
class TDownloadManager;
class TMainDataModule;

struct TMainModuleServices {
  // The required libraries, tried in this order; the first that fails stops
  // the start-up. The defaults open Debian's Hunspell, libwebp and SQLite.
  std::function<bool()> LoadHunspellLibrary;
  std::function<bool()> LoadWebPLibrary;
  std::function<bool()> LoadSQLiteLibrary;

  // The engines' bindings; null: no engine, and the start-up fails at the
  // hidden Chromium browser.
  std::shared_ptr<IBrowserEngines> Engines;
  std::function<std::unique_ptr<ITorControl>(TMainDataModule&)> CreateTorControl;
  std::function<std::unique_ptr<IMainMenuManager>(TMainDataModule&)> CreateMainMenuManager;
  // Runs on the new central service object before its threads start (tests
  // give its rows threads of their own).
  std::function<void(TDownloadManager&)> PrepareDownloadManager;

  // The defaults: the three libraries, the registered engines' bindings (none
  // unless the start-up registered them), every other collaborator missing.
  static TMainModuleServices Defaults();
};

// The engines' bindings the defaults take; set once at start-up, main thread only.
void SetDefaultBrowserEngines(std::shared_ptr<IBrowserEngines> aEngines);

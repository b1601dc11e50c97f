#pragma once
// What the dialog bases ask of the main module: the hidden main form knows its
// main data module, which owns the central service object. The main module
// implements both; without it (before start-up, during shutdown, in tests
// without one) the bases answer none.
class TDownloadManager;

class IMainDataModule {
 public:
  // nullptr while the module has none.
  virtual TDownloadManager* DownloadManager() const = 0;
  // Applies the configuration again to every window, after a window changed a
  // setting that all of them show (the bookmark explorers' speeds).
  virtual void UpdateAllCfg() = 0;

 protected:
  ~IMainDataModule() = default;
};

class IMainDataModuleForm {
 public:
  virtual IMainDataModule* MainDataModule() const = 0;

 protected:
  ~IMainDataModuleForm() = default;
};

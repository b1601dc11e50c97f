#pragma once
// The program's side of the Chromium binding at start-up: the process's runtime
// object over the program's copy of the runtime library, set up as the start-up's
// settings say, with the render-process events that are registered; the window
// layer's host services and the component's widget hooks in place before it
// starts; and the runtime facts the foundation reads, answered from the object.
// Every process makes it, so the same executable serves every sub-process.
//
// Main thread only, but for the runtime facts (see ChromiumApp).
#include <QString>
#include <memory>
#include <optional>

#include "app/uBrowserRuntimeLink.h"
#include "foundation/uRuntimeFacts.h"

class TCefApplication;
class TCefWindowLayerHostServices;
class TCefWidgetWindowHooks;

// The folder "runtimes/chromium" beside the running executable.
[[nodiscard]] QString ProgramChromiumRuntimeFolder();

class TChromiumRuntime final : public IBrowserRuntime, public IRuntimeFacts {
 public:
  // aFrameworkFolder holds the runtime library.
  explicit TChromiumRuntime(QString aFrameworkFolder);
  // Frees the runtime object when it is still there and takes the facts back.
  ~TChromiumRuntime() override;
  TChromiumRuntime(const TChromiumRuntime&) = delete;
  TChromiumRuntime& operator=(const TChromiumRuntime&) = delete;

  // The object reads its process type from the process's own arguments, with the
  // classifier the entry used: the type given here is that one.
  [[nodiscard]] bool CreateGlobalCEFApp(TCefProcessType aProcessType, const TGlobalCEFAppSettings& aSettings) override;
  [[nodiscard]] bool StartMainProcess() override;
  QString LastErrorMessage() const override;
  void DestroyGlobalCEFApp() override;
  void SetOsmodalLoop(bool aLoop) override;

  // Any thread: the object's properties do not change once it is set up, and it
  // goes only after every thread that asks has stopped.
  std::optional<TChromiumAppFacts> ChromiumApp() const override;
  // The WebView2 side answers with its own item.
  std::optional<QString> WV2WBOrigUserAgent() const override { return std::nullopt; }

 private:
  const QString FFrameworkFolder;
  TCefApplication* FApp = nullptr;
  QString FLastError;
  std::unique_ptr<TCefWindowLayerHostServices> FHostServices;
  std::unique_ptr<TCefWidgetWindowHooks> FWindowHooks;
};

// Registers the program's Chromium runtime with the process entry and its facts
// with the foundation, over the library in aFrameworkFolder: the program's own
// copy, or the build's for a tool that makes the program's main module.
void RegisterChromiumRuntime(const QString& aFrameworkFolder = ProgramChromiumRuntimeFolder());

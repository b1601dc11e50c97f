#include "app/uChromiumRuntimeLink.h"

#include <QDir>
#include <QFileInfo>

#include "app/uAppLog.h"
#include "chromium/component/ui/uCEFWidgetWindowHooks.h"
#include "chromium/component/ui/uCEFWindowLayerHostServices.h"
#include "chromium/component/uCEFWindowHooks.h"
#include "chromium/wrappers/uCEFApplication.h"
#include "chromium/wrappers/uCEFHostServices.h"
#include "chromium/wrappers/uCEFRenderProcessEvents.h"
#include "platform/win/Processes.h"

QString ProgramChromiumRuntimeFolder() {
  return QFileInfo(win::CurrentExePath()).absoluteDir().absoluteFilePath(QStringLiteral("runtimes/chromium"));
}

TChromiumRuntime::TChromiumRuntime(QString aFrameworkFolder) : FFrameworkFolder(std::move(aFrameworkFolder)) {}

TChromiumRuntime::~TChromiumRuntime() {
  if (RuntimeFacts() == this) SetRuntimeFacts(nullptr);
  DestroyGlobalCEFApp();
}

bool TChromiumRuntime::CreateGlobalCEFApp(TCefProcessType, const TGlobalCEFAppSettings& aSettings) {
  if (FApp != nullptr) return true;
  FLastError.clear();
  // The runtime's windows are the window layer's from its first one on, and the
  // component hooks its browsers' widgets; both stay until the runtime has gone.
  if (!FHostServices) FHostServices = std::make_unique<TCefWindowLayerHostServices>();
  if (!FWindowHooks) FWindowHooks = std::make_unique<TCefWidgetWindowHooks>();
  SetCefHostServices(FHostServices.get());
  SetCefWindowHooks(FWindowHooks.get());
  FApp = ::CreateGlobalCEFApp();
  if (FApp == nullptr) {
    FLastError = QStringLiteral("The process has a browser runtime object already.");
    return false;
  }
  ApplyGlobalCEFAppSettings(*FApp, aSettings);
  FApp->SetFrameworkDirPath(FFrameworkFolder);
  // No sub-process path: the runtime starts this executable for every sub-process.
  AssignRenderProcessEvents(*FApp);
  return true;
}

bool TChromiumRuntime::StartMainProcess() {
  if (FApp == nullptr) return false;
  const bool started = FApp->StartMainProcess();
  if (started)
    qCInfo(lcApp, "start-up: the Chromium runtime %s (Chromium %s) started from %s",
           qUtf8Printable(FApp->LibCefVersion()), qUtf8Printable(FApp->ChromeVersion()),
           qUtf8Printable(FApp->LibCefPath()));
  return started;
}

QString TChromiumRuntime::LastErrorMessage() const {
  if (FApp == nullptr) return FLastError;
  if (!FApp->LastErrorMessage().isEmpty()) return FApp->LastErrorMessage();
  // A status without a text of its own: the library is where the runtime was looked for.
  return QStringLiteral("The browser runtime in %1 did not start.").arg(FApp->LibCefPath());
}

void TChromiumRuntime::DestroyGlobalCEFApp() {
  if (FApp == nullptr) return;
  FApp = nullptr;
  ::DestroyGlobalCEFApp();
  SetCefWindowHooks(nullptr);
  SetCefHostServices(nullptr);
}

void TChromiumRuntime::SetOsmodalLoop(bool aLoop) {
  if (FApp != nullptr) FApp->SetOsmodalLoop(aLoop);
}

std::optional<TChromiumAppFacts> TChromiumRuntime::ChromiumApp() const {
  const TCefApplicationCore* app = GlobalCEFApp();
  if (app == nullptr) return std::nullopt;
  TChromiumAppFacts facts;
  facts.Locale = app->Locale;
  // The version is the running runtime's only once its library is bound.
  if (app->LibLoaded()) {
    facts.VersionMajor = app->ChromeMajorVer();
    facts.ChromeVersion = app->ChromeVersion();
  }
  return facts;
}

void RegisterChromiumRuntime(const QString& aFrameworkFolder) {
  auto runtime = std::make_shared<TChromiumRuntime>(aFrameworkFolder);
  SetRuntimeFacts(runtime.get());
  SetBrowserRuntime(std::move(runtime));
}

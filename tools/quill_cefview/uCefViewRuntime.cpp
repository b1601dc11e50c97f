#include "uCefViewRuntime.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>

#include "chromium/component/ui/uCEFWidgetWindowHooks.h"
#include "chromium/component/ui/uCEFWindowLayerHostServices.h"
#include "chromium/wrappers/uCEFApplication.h"
#include "platform/win/Messages.h"

QString CefViewRuntimeFolder() { return QStringLiteral(QUILL_CEFVIEW_RUNTIME_DIR); }

TCefApplication* StartCefViewRuntime(QString& aError) {
  aError.clear();
  // The runtime's windows are the window layer's, from its first window on, and the
  // component hooks its browsers' widgets.
  static TCefWindowLayerHostServices host;
  SetCefHostServices(&host);
  static TCefWidgetWindowHooks hooks;
  SetCefWindowHooks(&hooks);
  TCefApplication* runtime = CreateGlobalCEFApp();
  if (runtime == nullptr) {
    aError = QStringLiteral("the process has a runtime object already");
    return nullptr;
  }
  // The program's defaults, but for the GPU (virtual screens have none) and the
  // working folder (the tool's file arguments are relative to it).
  TGlobalCEFAppSettings settings;
  settings.EnableGPU = false;
  settings.SetCurrentDir = false;
  ApplyGlobalCEFAppSettings(*runtime, settings);
  runtime->SetFrameworkDirPath(CefViewRuntimeFolder());
  if (runtime->StartMainProcess()) return runtime;
  if (runtime->ProcessType() == TCefProcessType::ptBrowser) {
    aError = runtime->LastErrorMessage();
    if (aError.isEmpty()) aError = QStringLiteral("the runtime library in %1 did not start").arg(CefViewRuntimeFolder());
  }
  DestroyGlobalCEFApp();
  return nullptr;
}

bool WaitForCefViewContext(const TCefApplication& aRuntime, int aTimeoutMs) {
  QElapsedTimer waited;
  waited.start();
  while (!aRuntime.GlobalContextInitialized()) {
    if (waited.elapsed() > aTimeoutMs) return false;
    (void)win::ProcessMessages();
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  return true;
}
